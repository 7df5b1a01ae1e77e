"""What a blind learner hears from Wortello, read over AT-SPI as a screen reader reads it.

    tst_screenReader.py WORTELLO SCENARIO

Each scenario starts the program on a private X display with a window manager and an
accessibility bus of its own, drives it by the keyboard alone (keys go in as the screen reader's
own key synthesis sends them) and checks what is heard: the window that comes to the front, the
object that takes the focus, what changes on it, and the tree below each window. Exit code 77
(skipped) only when no X server, window manager or accessibility bus can be started here.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screenreader as sr  # noqa: E402

TIMEOUT = 20  # seconds for anything to happen; a loaded machine is slow, not wrong
TRIES = 20  # openings of a window whose closing must give the focus back

PAIRS = [("der Hund", "the dog"), ("die Katze", "the cat"), ("die Maus", "the mouse")]
OPTIONS = {"ModeIsPractice": "True", "doRandom": "False", "askEnglish": "True",
           "checkGrammar": "False"}


def write_list(folder, name, pairs):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        for german, english in pairs:
            f.write((german + "\r\n" + english + "\r\n").encode("cp1252"))
    return path


FAULTS = []


def check(condition, message):
    """A fault that does not stop the scenario: what follows is still worth hearing."""
    if not condition:
        FAULTS.append(message)
        print("FAULT: " + message, flush=True)


class Session:
    """One run of the program with a reader listening to it."""

    def __init__(self, program, desktop, args=(), settings=OPTIONS, environment=None):
        # Listening before the program starts: its first window and focus are heard too.
        self.reader = sr.Reader()
        self.program = sr.Wortello(program, desktop, args, settings, environment)
        self.reader.pid = self.program.process.pid
        self.reader.application(TIMEOUT)
        self.read_through = set()

    def window(self, name, role=None):
        """The window once it is in front; the first time, its tree is read through too."""
        window = self.reader.wait_for_window(name, TIMEOUT, role)
        if (name, role) not in self.read_through and name not in QT_DIALOGS:
            self.read_through.add((name, role))
            check_tree(self.reader, window)
        return window

    def focus(self, test, what):
        return self.reader.wait_for_focus(test, TIMEOUT, what)

    def focus_on(self, name, role=None):
        return self.focus(lambda a: a.name == name and (role is None or a.getRoleName() == role),
                          "the focus on '%s'" % name)

    def answer_box(self, prompt):
        """The main window in front with the focus in the answer box, asking the prompt."""
        self.window(MAIN)
        return self.focus(lambda a: a.name == "Answer" and a.description == "Translate: " + prompt,
                          "the answer box asking '%s'" % prompt)

    def press(self, key, modifiers=0):
        self.reader.press(key, modifiers)

    def type(self, text):
        self.reader.type(text)

    def heard(self, mark, text, what):
        """Waits until the text has been heard since the mark; a fault when it never is."""
        try:
            self.reader.wait(lambda: text in self.reader.heard_since(mark), TIMEOUT,
                             "%s to be heard ('%s')" % (what, text))
        except sr.Failure as failure:
            check(False, str(failure))

    def mark(self):
        return len(self.reader.heard)


MAIN = "Wortello - 'tiere'"
# Qt's own file dialog and message boxes: what they say is Qt's.
QT_DIALOGS = {"Open List", "Save?"}


# -- the trees -------------------------------------------------------------------------------

# Kinds of object a screen reader names as it lands on them or reads a window; a separator or a
# scroll bar needs no name.
NAMED_ROLES = {"label", "image", "frame", "panel", "filler", "push button", "check box",
               "radio button", "text", "list", "table", "list item", "dialog", "alert"}


def check_named(reader, window, placed_only=False):
    """Every object a screen reader finds showing in the window says what it is; with
    placed_only, every one that has a place on the screen (one without is never landed on)."""
    unnamed = []
    for acc in reader.find(window, lambda a: True):
        role = acc.getRoleName()
        # A plain container (a filler holding the controls) is passed over unnamed.
        container = role == "filler" and acc.childCount > 0
        if role in NAMED_ROLES and not acc.name.strip() and not container:
            try:
                box = acc.queryComponent().getExtents(reader.atspi.DESKTOP_COORDS)
                size = "%dx%d" % (box.width, box.height)
            except NotImplementedError:
                if placed_only:
                    continue
                size = "of no place"
            unnamed.append("%s %s in '%s'" % (role, size, acc.parent.name if acc.parent else ""))
    check(not unnamed, "'%s' has unnamed objects: %s" % (window.name, unnamed))


def check_tree(reader, window):
    """Every object a screen reader finds showing in the window says what it is, and only what
    can be used takes the focus."""
    check_named(reader, window)
    focusable = []
    for acc in reader.find(window, lambda a: a.getRoleName() in ("label", "image")):
        if acc.getState().contains(reader.atspi.STATE_FOCUSABLE):
            focusable.append("%s '%s'" % (acc.getRoleName(), acc.name))
    check(not focusable, "'%s' has labels that take the focus: %s" % (window.name, focusable))


# -- the lists -------------------------------------------------------------------------------

def list_items(reader, window, name):
    """The rows a screen reader finds in the list of that name: (count it says, their names)."""
    lists = reader.find(window, lambda a: a.name == name and a.getRoleName() in ("list", "table"))
    check(lists, "no list '%s' in '%s': %s" % (name, window.name, "; ".join(reader.lines(window))))
    view = lists[0]
    items = [child.name for child in view if child is not None
             and child.getRoleName() not in ("scroll bar", "filler", "table column header")]
    return view, items


def check_list(reader, window, name, expected):
    view, items = list_items(reader, window, name)
    check(view.childCount == len(expected),
          "'%s' in '%s' says it holds %d items, shows %d rows: %s"
          % (name, window.name, view.childCount, len(expected), items))
    check(items == expected, "'%s' in '%s' names its rows %s, shows %s"
          % (name, window.name, items, expected))
    try:
        table = view.queryTable()
        check(table.nColumns == 1, "'%s' in '%s' has %d columns"
              % (name, window.name, table.nColumns))
        check(table.nRows == len(expected), "'%s' in '%s' has %d rows"
              % (name, window.name, table.nRows))
    except NotImplementedError:
        pass
    return view


def walk_rows(session, window, name, expected):
    """Moves through the list by row from its first row and checks that each row spoken is the
    one highlighted, in the list's own language, counted among the list's own rows."""
    reader = session.reader
    for _ in range(12):
        focus = reader.focus
        if focus is not None and (focus.name == name or (focus.parent is not None
                                                         and focus.parent.name == name)):
            break
        session.press("Tab")
        reader.pump(0.1)
    # To the last row and back: a row already current is not announced again.
    session.press("Home")
    session.press("End")
    session.focus(lambda a: a.parent is not None and a.parent.name == name
                  and a.name == expected[-1], "the last row of '%s' to be spoken" % name)
    session.press("Home")
    for row, entry in enumerate(expected):
        if row:
            session.press("Down")
        item = session.focus(lambda a: a.parent is not None and a.parent.name == name
                             and a.name == entry,
                             "row %d '%s' of '%s' to be spoken" % (row + 1, entry, name))
        spoken = reader.say(item)
        check("%d of %d" % (row + 1, len(expected)) in spoken,
              "row %d of '%s' is spoken as '%s'" % (row + 1, name, spoken))
        check(item.getState().contains(reader.atspi.STATE_SELECTED),
              "the row spoken, '%s', is not the one highlighted" % entry)


# -- scenarios -------------------------------------------------------------------------------

def whole_test(program, desktop):
    """A whole test by keyboard: right and wrong answers, the Wrong window and the retype, the
    big word, the results and the review."""
    path = write_list(desktop.folder, "tiere.lst", PAIRS)
    s = Session(program, desktop, [path])
    r = s.reader
    main = s.window(MAIN)
    s.answer_box("the dog")

    end = r.named(main, "End Test", "push button")
    check("end" in end.description.lower() and "start" not in end.description.lower(),
          "the End Test button is described as '%s'" % end.description)

    mark = s.mark()
    s.press("F6")
    big = s.window("Wortello", "dialog")
    s.heard(mark, "the dog", "the big word")
    check(any(a.name == "the dog" or "the dog" in a.description
              for a in r.find(big, lambda a: True)),
          "the big word window does not hold the word: %s" % r.lines(big))
    s.press("Escape")
    s.answer_box("the dog")

    s.type("der Hund")
    s.press("Return")
    mark = s.mark()
    s.window("Correct!")
    s.heard(mark, "That's correct!", "the verdict")
    s.press("Return")
    s.answer_box("the cat")

    for typed, expected, next_prompt in (("die Kaze", "die Katze", "the mouse"),
                                         ("der Maus", "die Maus", "the cat")):
        s.type(typed)
        s.press("Return")
        mark = s.mark()
        wrong = s.window("Wrong")
        s.heard(mark, "Correct German Word: " + expected, "the right answer")
        # The button that says the right answer aloud is named for what it does, and says its key.
        speak = r.named(wrong, "Speak the right answer", "push button")
        check("F8" in speak.description, "the Speak button is described as '%s'" % speak.description)
        s.focus_on("Correct answer", "text")
        s.type(expected)
        s.press("Return")
        s.answer_box(next_prompt)

    s.type("die Katze")
    s.press("Return")
    s.window("Correct!")
    s.press("Return")
    s.answer_box("the mouse")
    s.type("die Maus")
    s.press("Return")
    s.window("Correct!")
    s.press("Return")

    s.window("High Score!")
    s.focus_on("Name", "text")
    s.type("Eve")
    mark = s.mark()
    s.press("Return")
    scores = s.window("High Scores")
    # The entry was written before the window was shown: name, comma, final/maximum.
    final, maximum = s.program.setting("s1").split(",", 1)[1].split("/")
    labels = r.find(scores, lambda a: a.getRoleName() == "label")
    names = [a.name for a in labels]
    lines = r.lines(scores)
    s.heard(mark, "%s of %s" % (final, maximum), "the learner's own score")
    s.heard(mark, "Rank 1", "the learner's rank")
    own = "Rank 1: Eve, %s of %s" % (final, maximum)
    check(own in names, "no row reads '%s': %s" % (own, lines))
    check(any(n.startswith("Rank 2:") and "empty" in n.lower() for n in names),
          "an empty row does not say it is empty: %s" % lines)
    unnamed_rows = names.count("High Scores")
    check(not unnamed_rows, "%d rows are read as 'High Scores': %s" % (unnamed_rows, lines))
    for caption in ("Total: 5", "Correct: 3", "Percent: 60", "Score: %s of %s" % (final, maximum)):
        check(caption in names, "no '%s' in the results: %s" % (caption, lines))
    bare = [n for n in names if n.replace("/", "").isdigit()]
    check(not bare, "bare numbers in the results: %s" % bare)
    s.press("Return")

    review = s.window("Wrong Words")
    check_list(r, review, "German words", ["die Katze", "die Maus"])
    check_list(r, review, "English words", ["the cat", "the mouse"])
    walk_rows(s, review, "English words", ["the cat", "the mouse"])
    walk_rows(s, review, "German words", ["die Katze", "die Maus"])
    s.press("Escape")

    main = s.window(MAIN)
    s.focus_on("Start Test", "push button")
    start = r.named(main, "Start Test", "push button")
    check("start" in start.description.lower(),
          "Start Test is described as '%s'" % start.description)


def lists_and_finders(program, desktop):
    """The editor, extract and the finders: their lists and what a search says."""
    path = write_list(desktop.folder, "tiere.lst", PAIRS)
    s = Session(program, desktop, [path])
    r = s.reader
    s.answer_box("the dog")
    s.press("F5")
    s.focus_on("Start Test", "push button")

    s.press("e", sr.CONTROL_MASK)
    editor = s.window("ListEditor - 'tiere'")
    check_list(r, editor, "German words", [p[0] for p in PAIRS])
    check_list(r, editor, "English words", [p[1] for p in PAIRS])
    walk_rows(s, editor, "German words", [p[0] for p in PAIRS])
    walk_rows(s, editor, "English words", [p[1] for p in PAIRS])

    # The Speech menu after File names its command.
    s.press("p", sr.ALT_MASK)
    r.wait(lambda: any(a.getRoleName() == "menu item" and a.name == "Speak Entry"
                       for a in r.find(editor, lambda a: True)), TIMEOUT, "the Speech menu")
    s.press("Escape")
    editor = s.window("ListEditor - 'tiere'")

    s.press("f", sr.ALT_MASK)
    r.wait(lambda: any(a.getRoleName() == "popup menu" for a in r.find(editor, lambda a: True)),
           TIMEOUT, "the File menu")
    s.press("e")
    extract = s.window("Extract Words to File")
    check_list(r, extract, "German words", [p[0] for p in PAIRS])
    check_list(r, extract, "English words", [p[1] for p in PAIRS])
    s.press("Escape")
    editor = s.window("ListEditor - 'tiere'")
    s.press("x", sr.CONTROL_MASK)
    s.window(MAIN)
    s.focus_on("Start Test", "push button")

    s.press("w", sr.CONTROL_MASK)
    finder = s.window("Word Finder - 'tiere'")
    s.focus_on("Find German word", "text")
    for typed, found, spoken in (("die", ["die Katze", "die Maus"], "2 pairs found for die"),
                                 ("xyz", ["No items found"], "No items found for xyz")):
        mark = s.mark()
        s.type(typed)
        s.press("Return")
        s.heard(mark, spoken, "the result of the search for '%s'" % typed)
        check_list(r, finder, "German words", found)
        check_list(r, finder, "English words", [dict(PAIRS).get(g, g) for g in found])
    names = [a.name for a in r.find(finder, lambda a: a.getRoleName() == "label")]
    check("German search: xyz" in names, "the searched text has no caption: %s" % names)
    s.press("Escape")
    s.window(MAIN)
    s.focus_on("Start Test", "push button")

    s.press("a", sr.CONTROL_MASK)
    finder = s.window("Find Article")
    s.focus(lambda a: a.getRoleName() == "text", "the focus in the noun box")
    for typed, result in (("hund", "der Hund"), ("Hun", "Not found"), ("hund", "der Hund")):
        mark = s.mark()
        s.press("a", sr.CONTROL_MASK)  # the box's text, to be typed over
        s.type(typed)
        s.press("Return")
        s.heard(mark, "Result: " + result, "the article found for '%s'" % typed)
        names = [a.name for a in r.find(finder, lambda a: a.getRoleName() == "label")]
        check("Result: " + result in names, "the result line has no caption: %s" % names)
    s.press("Escape")
    s.window(MAIN)
    s.focus_on("Start Test", "push button")


def back_in_main_window(s, control, role, what, lost):
    """Waits for the main window in front with the focus on the control. When it does not come,
    the try is counted in `lost` and the learner's way out is taken (a click on the window), so
    that the tries after it still tell."""
    try:
        s.window(MAIN)
        s.focus_on(control, role)
        return
    except sr.Failure as failure:
        lost.append("%s: %s" % (what, failure))
    r = s.reader
    for window in r.windows():
        if window.name == MAIN:
            label = r.named(window, "Correct", "label")
            box = label.queryComponent().getExtents(r.atspi.DESKTOP_COORDS)
            r.atspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                                "b1c")
    s.window(MAIN)


def focus_at_start_and_after_open_list(program, desktop):
    """At a start without a list the focus is on a control that says how to open one; after
    the Open List dialog (a list chosen, or cancelled) the main window is in front again with
    the focus on Start Test. Tried again and again: the window manager hands the focus on in its
    own time."""
    path = write_list(desktop.folder, "tiere.lst", PAIRS)
    s = Session(program, desktop)
    r = s.reader
    # The splash window closes on any key.
    s.reader.wait(lambda: r.active_window() is not None, TIMEOUT, "the splash window")
    s.press("space")
    s.window("Wortello", "frame")
    try:
        s.focus(lambda a: "Open List" in a.description,
                "the focus on a control that says how to open a list")
    except sr.Failure as failure:
        check(False, "at a start without a list: %s" % failure)

    lost = []
    for attempt in range(TRIES):
        s.press("o", sr.CONTROL_MASK)
        s.window("Open List")
        s.focus(lambda a: a.getRoleName() == "text", "the file name box of Open List")
        if attempt % 2:
            s.press("Escape")
        else:
            s.press("a", sr.CONTROL_MASK)
            s.type(path)
            s.press("Return")
        back_in_main_window(s, "Start Test", "push button", "Open List", lost)
    check(not lost, "after Open List the focus was lost in %d of %d tries: %s"
          % (len(lost), TRIES, lost[:1]))
    # The shortcuts are alive: F4 starts a test.
    s.press("F4")
    s.answer_box("the dog")


def focus_after_editor(program, desktop):
    """After the editor closed by Ctrl+X, with No to saving its change, the main window is in
    front again with the focus on Start Test, and its shortcuts work; again and again."""
    path = write_list(desktop.folder, "tiere.lst", PAIRS)
    s = Session(program, desktop, [path])
    s.answer_box("the dog")
    s.press("F5")
    s.focus_on("Start Test", "push button")
    lost = []
    for _ in range(TRIES):
        s.press("e", sr.CONTROL_MASK)
        s.window("ListEditor - 'tiere'")
        s.focus_on("German entry", "text")
        s.type("der Tisch")
        s.press("Return")
        s.focus_on("English entry", "text")
        s.type("the table")
        s.press("Return")
        s.focus_on("German entry", "text")
        s.press("x", sr.CONTROL_MASK)
        s.window("Save?")
        s.press("n")
        back_in_main_window(s, "Start Test", "push button", "the editor", lost)
    check(not lost, "after the editor the focus was lost in %d of %d tries: %s"
          % (len(lost), TRIES, lost[:1]))
    s.press("F4")
    s.answer_box("the dog")


def big_word_fits_the_screen(program, desktop):
    """The big word window on a screen of half the size (a scale factor of 2): a long prompt
    stays within the screen, wrapped, and is heard whole; in the large display size the window
    grows, and still fits."""
    prompt = ("the tram stop at the corner of the street where the old bakery used to be "
              "before the war")
    path = write_list(desktop.folder, "tiere.lst", [("die Haltestelle", prompt)])
    # What the screen reader is told is in the program's own units: half the screen's pixels.
    width, height = desktop.size[0] // 2, desktop.size[1] // 2
    sizes = []
    for large in (False, True):
        settings = dict(OPTIONS, LargeSize="Yes" if large else "No")
        s = Session(program, desktop, [path], settings, {"QT_SCALE_FACTOR": "2"})
        r = s.reader
        s.answer_box(prompt)
        mark = s.mark()
        s.press("F6")
        big = s.window("Wortello", "dialog")
        s.heard(mark, prompt, "the whole prompt")
        box = big.queryComponent().getExtents(r.atspi.DESKTOP_COORDS)
        check(box.x >= 0 and box.y >= 0 and box.x + box.width <= width
              and box.y + box.height <= height,
              "the big word window (%s size) at %d,%d %dx%d does not fit the screen of %dx%d"
              % ("large" if large else "normal", box.x, box.y, box.width, box.height,
                 width, height))
        sizes.append((box.width, box.height))
        s.press("Escape")
        s.answer_box(prompt)
        s.program.stop()
    check(sizes[1][1] > sizes[0][1],
          "the big word window does not grow in the large size: %s, then %s" % tuple(sizes))


def chart_page(s, window, key, chart, summary_part):
    """Turns to the page of the Progress window by its key; the chart on it takes the focus by
    Tab, is spoken with its name and its summary, and the summary is a line of its own too."""
    r = s.reader
    s.press(key, sr.ALT_MASK)
    view = None
    for _ in range(6):
        s.press("Tab")
        r.pump(0.1)
        focus = r.focus
        if focus is not None and focus.name == chart:
            view = focus
            break
    if view is None:
        check(False, "Tab does not reach the chart '%s': %s" % (chart, r.heard[-4:]))
        return None
    check(summary_part in view.description,
          "the chart '%s' is described as '%s'" % (chart, view.description))
    check(view.description in [a.name for a in r.find(window, lambda a: a.getRoleName() == "label")],
          "the summary of '%s' is no line of the window: %s" % (chart, r.lines(window)))
    # A table's corner, above its (hidden) row numbers, is Qt's and has no place on the screen.
    check_named(r, window, placed_only=True)
    return view


def progress_new_words_and_import(program, desktop):
    """What the learning memory adds, by keyboard: the due count of the main window, the
    Progress window with its charts, their summaries and the hardest pairs, New Words a Day, and
    the editor's choice of the columns of a text file to import; after each the focus is back."""
    path = write_list(desktop.folder, "tiere.lst", PAIRS)
    s = Session(program, desktop, [path])
    r = s.reader
    main = s.window(MAIN)
    s.answer_box("the dog")
    # A list never answered has nothing due: its words are new.
    r.named(main, "Words due today: 0", "label")

    # One wrong answer and one right, and the test ended early.
    s.type("die Hund")
    s.press("Return")
    s.window("Wrong")
    s.focus_on("Correct answer", "text")
    s.type("der Hund")
    s.press("Return")
    s.answer_box("the cat")
    s.type("die Katze")
    s.press("Return")
    s.window("Correct!")
    s.press("Return")
    s.answer_box("the mouse")
    s.press("F5")
    s.window("Wrong Words")
    s.press("Escape")
    s.window(MAIN)
    s.focus_on("Start Test", "push button")

    mark = s.mark()
    s.press("p", sr.CONTROL_MASK)
    # The summaries are text to select and copy, so they take the focus of a click: the rule
    # against labels taking the focus does not hold here.
    progress = r.wait_for_window("Progress - 'tiere'", TIMEOUT, "dialog")
    s.heard(mark, "Progress - 'tiere', dialog", "the Progress window")
    chart_page(s, progress, "a", "Cards by state",
               "Of the 3 cards of this list: 1 new, 2 learning, 0 known.")
    chart_page(s, progress, "d", "Cards due each day", "No card is due today.")
    chart_page(s, progress, "t", "Score and percent of every test",
               "No test of this list has been finished yet.")
    chart_page(s, progress, "m", "Wrong answers by kind",
               "One wrong answer on this list, by kind: Articles: 1.")
    hardest = r.named(progress, "Hardest pairs", "table")
    check('The hardest is "der Hund" - "the dog", answered wrongly in 1 of 1 answer.'
          in hardest.description, "the hardest pairs are described as '%s'" % hardest.description)
    table = hardest.queryTable()
    check(table.nRows == 1 and table.nColumns == 6,
          "the hardest pairs report %d rows of %d columns, not 1 of 6"
          % (table.nRows, table.nColumns))
    if table.nRows and table.nColumns == 6:
        row = [table.getAccessibleAt(0, column).name for column in range(6)]
        check(row == ["der Hund", "the dog", "1", "1", "0%", "Articles"],
              "the hardest pair reads %s" % row)
        headers = [table.getColumnHeader(column).name for column in range(6)]
        check(headers == ["German", "English", "Wrong", "Answers", "Recalled", "Usual mistake"],
              "the hardest pairs' columns are %s" % headers)
    s.press("Escape")
    s.window(MAIN)
    s.focus_on("Start Test", "push button")

    s.press("t", sr.ALT_MASK)
    r.wait(lambda: any(a.getRoleName() == "popup menu" for a in r.find(main, lambda a: True)),
           TIMEOUT, "the Test menu")
    s.press("n")
    s.window("New Words a Day", "dialog")
    box = s.focus_on("New words a day:", "spin button")
    check("up to this many a day" in box.description,
          "the number of new words is described as '%s'" % box.description)
    s.press("Escape")
    s.window(MAIN)
    s.focus_on("Start Test", "push button")

    text = os.path.join(desktop.folder, "mehr.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write("German;English\nder Tisch;the table\ndas Haus;the house\n")
    s.press("e", sr.CONTROL_MASK)
    editor = s.window("ListEditor - 'tiere'")
    s.press("f", sr.ALT_MASK)
    r.wait(lambda: any(a.getRoleName() == "popup menu" for a in r.find(editor, lambda a: True)),
           TIMEOUT, "the File menu")
    s.press("i")
    r.wait_for_window("Import Words", TIMEOUT)
    s.focus(lambda a: a.getRoleName() == "text", "the file name box of Import Words")
    s.press("a", sr.CONTROL_MASK)
    s.type(text)
    s.press("Return")
    s.focus_on("The first line is a header, not a word pair", "check box")
    layout = s.window("Import Words", "dialog")
    lines = r.named(layout, "The first lines of 'mehr.txt':", "text").queryText()
    check(lines.getText(0, lines.characterCount).startswith("German;English\nder Tisch"),
          "the first lines read '%s'" % lines.getText(0, lines.characterCount))
    english = r.named(layout, "English column: Column 2: the table", "label")
    s.press("Tab")
    german = s.focus(lambda a: a.getRoleName() == "combo box", "the focus on the German column")
    check(german.name == "Column 1: der Tisch" and "German column:" in [
        target.name for relation in german.getRelationSet()
        if relation.getRelationType() == r.atspi.RELATION_LABELLED_BY
        for target in (relation.getTarget(i) for i in range(relation.getNTargets()))],
        "the German column is spoken as '%s', labelled by %s"
        % (german.name, [rel.getRelationType() for rel in german.getRelationSet()]))
    check(german.description == "English column: Column 2: the table",
          "the German column is described as '%s'" % german.description)
    # Another German column: the English one is heard as it changes.
    mark = s.mark()
    s.press("Down")
    s.heard(mark, "English column: Column 1: der Tisch", "the English column after the change")
    check(english.name == "English column: Column 1: der Tisch",
          "the English column reads '%s' after the change" % english.name)
    s.press("Escape")
    s.window("ListEditor - 'tiere'")
    s.press("x", sr.CONTROL_MASK)
    s.window(MAIN)
    s.focus_on("Start Test", "push button")


SCENARIOS = {
    "wholeTest": whole_test,
    "listsAndFinders": lists_and_finders,
    "focusAtStartAndAfterOpenList": focus_at_start_and_after_open_list,
    "focusAfterEditor": focus_after_editor,
    "bigWordFitsTheScreen": big_word_fits_the_screen,
    "progressNewWordsAndImport": progress_new_words_and_import,
}


def main(argv):
    if len(argv) != 3 or argv[2] not in SCENARIOS:
        print("usage: %s WORTELLO {%s}" % (argv[0], "|".join(SCENARIOS)))
        return 2
    sr.in_own_session(argv)
    import importlib.util
    if importlib.util.find_spec("pyatspi") is None:
        sr.skip("needs python3-pyatspi (run with the system's python3)")
    desktop = sr.Desktop().start()
    try:
        SCENARIOS[argv[2]](argv[1], desktop)
    except sr.Failure as failure:
        FAULTS.append(str(failure))
        print("FAIL: %s" % failure, flush=True)
    except Exception:
        import traceback
        FAULTS.append("the scenario broke off")
        traceback.print_exc()
    finally:
        desktop.stop()
    if FAULTS:
        print("%d fault(s) in %s" % (len(FAULTS), argv[2]))
        return 1
    print("PASS: %s" % argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
