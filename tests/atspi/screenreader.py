"""Reads Wortello over AT-SPI, as a screen reader does.

A private desktop for one test run: an X server (Xvfb) with a window manager (openbox), the
accessibility bus of the D-Bus session the run started in, and Wortello on it. The reader listens
to the events a screen reader speaks from (a window coming to the front, the focus moving), and
reads the accessible tree: names, roles, descriptions and states, nothing from inside the program.

Everything waits by polling against a deadline, so a slow machine only makes the run slower.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # CTest's code for a test that could not run here
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Set in the copy of the test that runs inside its own D-Bus session.
SESSION_MARKER = "WORTELLO_ATSPI_SESSION"


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


def in_own_session(argv):
    """Runs the calling script again inside a D-Bus session of its own, unless it is that copy.

    A screen reader finds the accessibility bus through the session bus; a private one keeps the
    run away from any desktop the machine has."""
    if os.environ.get(SESSION_MARKER):
        return
    session = shutil.which("dbus-run-session")
    if not session:
        skip("needs dbus-run-session (package dbus-daemon)")
    env = dict(os.environ, **{SESSION_MARKER: "1"})
    sys.exit(subprocess.call([session, "--", sys.executable] + argv, env=env))


class Desktop:
    """Xvfb, openbox and the accessibility bus, stopped again by stop()."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="wortello-atspi-")
        self.display = None

    def start(self):
        missing = [tool for tool in ("Xvfb", "openbox") if not shutil.which(tool)]
        if not os.access(BUS_LAUNCHER, os.X_OK):
            missing.append("at-spi2-core")
        if missing:
            skip("needs " + ", ".join(missing))

        # Xvfb picks a free display itself and writes its number once it takes clients.
        read_end, write_end = os.pipe()
        screen = "%dx%dx24" % self.size
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        number = self._read_line(read_end, 15)
        os.close(read_end)
        if not number:
            skip("Xvfb did not start")
        self.display = ":" + number
        os.environ["DISPLAY"] = self.display

        marker = os.path.join(self.folder, "openbox-ready")
        self._spawn(["openbox", "--sm-disable", "--startup", "touch " + marker])
        if not poll(lambda: os.path.exists(marker), 15):
            skip("openbox did not start")

        # The session bus starts the accessibility bus on the first question for it, and one
        # only: a second one started beside it would split the program and the reader between
        # two buses. What it starts must find the display: the keys a screen reader sends go
        # through it.
        if subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus",
                           "org.freedesktop.DBus.UpdateActivationEnvironment",
                           "dict:string:string:DISPLAY,%s" % self.display],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            skip("the D-Bus session takes no environment for what it starts")
        if not poll(self._bus_is_up, 15):
            skip("the accessibility bus did not start")
        return self

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        shutil.rmtree(self.folder, ignore_errors=True)

    def _spawn(self, args, **options):
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    @staticmethod
    def _read_line(fd, seconds):
        import select
        line = b""
        deadline = time.monotonic() + seconds
        while not line.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                break
            chunk = os.read(fd, 1)
            if not chunk:
                break
            line += chunk
        return line.decode().strip()

    @staticmethod
    def _bus_is_up():
        result = subprocess.run(["dbus-send", "--session", "--print-reply",
                                 "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return result.returncode == 0


def poll(condition, seconds, step=0.05):
    """True as soon as condition() is; False when the deadline passes first."""
    deadline = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(step)


class Wortello:
    """The program under test, with folders of its own for settings and data."""

    def __init__(self, program, desktop, args=(), settings=None, environment=None):
        self.home = os.path.join(desktop.folder, "home-%d" % len(desktop.processes))
        config = os.path.join(self.home, "config")
        os.makedirs(os.path.join(config, "Kestrelworks"))
        if settings:
            with open(os.path.join(config, "Kestrelworks", "Wortello.conf"), "w") as f:
                f.write("[General]\n")
                for key, value in settings.items():
                    f.write("%s=%s\n" % (key, value))
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_RUNTIME_DIR": runtime,
            "HOME": self.home,
            "LANG": "C.UTF-8",
        })
        env.pop("QT_SCALE_FACTOR", None)
        env.update(environment or {})
        self.log = open(os.path.join(self.home, "output.txt"), "w+")
        self.process = subprocess.Popen([program] + list(args), env=env, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        desktop.processes.append(self.process)

    def setting(self, name):
        """A value of the program's settings file, as it stands on disk now."""
        path = os.path.join(self.home, "config", "Kestrelworks", "Wortello.conf")
        try:
            with open(path, encoding="utf-8") as f:
                for line in f:
                    key, _, value = line.rstrip("\n").partition("=")
                    if key == name:
                        # Values holding a comma are written in quotes.
                        if len(value) >= 2 and value[0] == value[-1] == '"':
                            value = value[1:-1]
                        return value
        except OSError:
            pass
        return None

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def running(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Failure(AssertionError):
    pass


KEYSYMS = {
    "Return": 0xff0d, "Escape": 0xff1b, "Tab": 0xff09, "Down": 0xff54, "Up": 0xff52,
    "Home": 0xff50, "End": 0xff57, "space": 0x20, "F4": 0xffc1, "F5": 0xffc2, "F6": 0xffc3,
}
CONTROL_MASK = 1 << 2
ALT_MASK = 1 << 3  # Mod1
SHIFT_MASK = 1 << 0


class Reader:
    """What a screen reader hears from one program: the window that comes to the front, the
    object that takes the focus and what changes on it, and the tree it can walk."""

    def __init__(self, pid=None):
        import pyatspi
        from gi.repository import GLib
        self.atspi = pyatspi
        self.context = GLib.MainContext.default()
        self.pid = pid
        self.app = None
        self.heard = []          # everything spoken, in order
        self.window = None       # the window last brought to the front
        self.focus = None        # the locus of focus: the object that last took the focus
        self.window_names = []   # names of the windows activated, in order
        pyatspi.Registry.registerEventListener(
            self._event, "window:activate", "window:deactivate", "object:state-changed:focused",
            "object:property-change:accessible-name",
            "object:property-change:accessible-description")

    # -- listening ------------------------------------------------------------------------

    def _mine(self, source):
        try:
            return source.get_process_id() == self.pid
        except Exception:
            return False

    def _event(self, event):
        try:
            source = event.source
            if not self._mine(source):
                return
            kind = event.type
            if kind.startswith("window:activate"):
                self.window = source
                self.window_names.append(source.name)
                self.heard.append(self.say_window(source))
            elif kind.startswith("window:deactivate"):
                if self.window is not None and self._same(self.window, source):
                    self.window = None
            elif kind.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focus = source
                    self.heard.append(self.say(source))
            elif self.focus is not None and self._same(self.focus, source):
                # A screen reader speaks what changes on the object it stands on.
                if kind.endswith("accessible-name"):
                    self.heard.append(source.name)
                else:
                    self.heard.append(source.description)
        except Exception:
            # An object gone before its event was read: nothing a screen reader could say.
            pass

    @staticmethod
    def _same(a, b):
        try:
            return a == b or (a.path == b.path and a.get_bus_name() == b.get_bus_name())
        except Exception:
            return False

    def pump(self, seconds=0.0):
        """Lets the events that have arrived be heard, for at least the given time."""
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def wait(self, condition, seconds, what):
        """Waits until condition() is true, hearing events meanwhile; Failure after seconds."""
        deadline = time.monotonic() + seconds
        while True:
            self.pump()
            try:
                if condition():
                    return
            except Exception:
                pass  # an object gone while asked: try again
            if time.monotonic() > deadline:
                raise Failure("waited %gs for %s; last heard: %s"
                              % (seconds, what, " | ".join(self.heard[-6:])))
            time.sleep(0.02)

    # -- finding ----------------------------------------------------------------------------

    def application(self, seconds=30):
        def found():
            for app in self.atspi.Registry.getDesktop(0):
                if app is not None and self._mine(app):
                    self.app = app
                    return True
            return False
        self.wait(found, seconds, "the program on the accessibility bus")
        return self.app

    def windows(self):
        return [w for w in self.app if w is not None]

    def active_window(self):
        for window in self.windows():
            if window.getState().contains(self.atspi.STATE_ACTIVE):
                return window
        return None

    def wait_for_window(self, name, seconds=20, role=None):
        """The window of that name (and role), once it is the active one and has been heard
        coming to the front."""
        found = []
        def active():
            window = self.window  # asking the window may let further events in
            if (window is not None and window.name == name
                    and (role is None or window.getRoleName() == role)
                    and window.getState().contains(self.atspi.STATE_ACTIVE)):
                found.append(window)
                return True
            return False
        self.wait(active, seconds, "the window '%s' to come to the front" % name)
        return found[-1]

    def wait_for_focus(self, test, seconds, what):
        """The locus of focus, once test(it) holds and it really has the focus."""
        found = []
        def focused():
            focus = self.focus
            if (focus is not None and focus.getState().contains(self.atspi.STATE_FOCUSED)
                    and test(focus)):
                found.append(focus)
                return True
            return False
        self.wait(focused, seconds, what)
        return found[-1]

    def find(self, root, test, showing_only=True):
        """Every object below root (itself included) for which test holds."""
        found = []
        def walk(acc, depth):
            if acc is None or depth > 12:
                return
            try:
                if showing_only and not acc.getState().contains(self.atspi.STATE_SHOWING):
                    return
                if test(acc):
                    found.append(acc)
                for child in acc:
                    walk(child, depth + 1)
            except Exception:
                return
        walk(root, 0)
        return found

    def named(self, root, name, role=None):
        matches = self.find(root, lambda a: a.name == name
                            and (role is None or a.getRoleName() == role))
        if not matches:
            raise Failure("no '%s'%s in '%s'; it holds: %s"
                          % (name, " (%s)" % role if role else "", root.name,
                             "; ".join(self.lines(root))))
        return matches[0]

    def lines(self, root):
        """The showing objects of a window as a screen reader's review lists them."""
        return [self.say(a) for a in self.find(root, lambda a: True)]

    # -- speaking ---------------------------------------------------------------------------

    def say_window(self, window):
        return ", ".join(p for p in (window.name, window.getRoleName(), window.description) if p)

    def say(self, acc):
        """What a screen reader says for an object it lands on: its name, role, its position
        among the rows of a list, its text (a text box) and its description."""
        parts = [acc.name, acc.getRoleName()]
        try:
            parent = acc.parent
            if parent is not None and parent.getRoleName() in ("list", "table", "tree"):
                parts.append("%d of %d" % (acc.getIndexInParent() + 1, parent.childCount))
        except Exception:
            pass
        if acc.getRoleName() in ("text", "entry"):
            try:
                text = acc.queryText()
                parts.append(text.getText(0, text.characterCount))
            except Exception:
                pass
        parts.append(acc.description)
        return ", ".join(p for p in parts if p)

    def heard_since(self, mark):
        return " | ".join(self.heard[mark:])

    # -- the keyboard -----------------------------------------------------------------------

    def press(self, key, modifiers=0):
        registry = self.atspi.Registry
        if modifiers:
            registry.generateKeyboardEvent(modifiers, None, self.atspi.KEY_LOCKMODIFIERS)
        keysym = KEYSYMS.get(key)
        if keysym is None:
            keysym = ord(key)
        registry.generateKeyboardEvent(keysym, None, self.atspi.KEY_SYM)
        if modifiers:
            registry.generateKeyboardEvent(modifiers, None, self.atspi.KEY_UNLOCKMODIFIERS)
        self.pump()

    def type(self, text):
        self.atspi.Registry.generateKeyboardEvent(0, text, self.atspi.KEY_STRING)
        self.pump()
