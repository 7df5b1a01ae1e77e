// Times a program's start-up as a user sees it: from the fork until a top-level window whose
// title contains the given text is mapped on the X display. Then the program is ended and its
// peak resident size read from the kernel. One start per run; the script interleaves runs.
//
//   startup_probe TITLE PROGRAM [ARGS...]
// prints: <milliseconds to the mapped window> <peak RSS in KiB>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

std::string titleOf(Display *display, Window window)
{
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; } // windows may vanish while we look

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::set<Window> watched;
    auto mappedWithTitle = [&](Window window) {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes)
               && attributes.map_state == IsViewable
               && titleOf(display, window).find(wanted) != std::string::npos;
    };
    double shown = -1;
    const int fd = ConnectionNumber(display);
    while (shown < 0 && nowMs() - start < 30000) {
        if (!XPending(display)) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval wait{0, 100000};
            select(fd + 1, &fds, nullptr, nullptr, &wait);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "the program ended before its window was shown\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        Window window = None;
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            window = event.xcreatewindow.window;
            // Follow the window itself: after the window manager reparents it, its own map
            // and title changes still reach us.
            XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
            watched.insert(window);
            XSync(display, False);
        } else if (event.type == MapNotify && watched.count(event.xmap.window)) {
            window = event.xmap.window;
        } else if (event.type == PropertyNotify && watched.count(event.xproperty.window)) {
            window = event.xproperty.window;
        }
        if (window != None && mappedWithTitle(window))
            shown = nowMs() - start;
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (shown < 0) {
        std::fprintf(stderr, "no window titled '%s' within 30 s\n", wanted.c_str());
        return 1;
    }
    std::printf("%.1f %ld\n", shown, usage.ru_maxrss);
    return 0;
}
