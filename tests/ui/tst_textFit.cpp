// Texts stay whole in a language longer than English: every window under a translation that
// makes each text 40% longer shows every caption whole (or, too long even for the least type,
// in its tooltip and to a screen reader), every window shows its German texts whole, the fit is
// undone where a text fits again, and the English windows are left exactly as they were laid
// out.

#include "everyWindow.h"

#include "PseudoTranslator.h"

#include "ui/ProgramDialog.h"
#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"
#include "ui/modObject.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// The room a button's style gives its text, from the option the button paints with (its filler
// is protected; a pointer to it is taken where it may be named).
template <class Button> struct Filler : Button
{
    // The pointer has the type of a member of Button, where the function is declared, so it can be
    // applied to an ordinary button and no Filler object is ever made.
    static constexpr auto fill = &Filler::initStyleOption;
};

// Width and height must both fit. The mnemonic flag keeps the ampersand of an access key out of
// the measured size, so "&Remove Entry" is measured as "Remove Entry".
template <class Button> bool buttonShowsWhole(const Button *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    (button->*Filler<Button>::fill)(&option);
    const QRect room = button->style()->subElementRect(element, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // An icon takes its width and 4 more pixels from the room beside the text; its height is not
    // compared.
    if (!button->icon().isNull())
        needed.rwidth() += option.iconSize.width() + 4;
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Whether the control shows its whole text, by Qt's own measure of what it needs: a label its
// size hint (one line) or the height for its width and its longest word (wrapped), a button the
// text beside its icon in the room its style gives the text.
bool showsWhole(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // An empty label has nothing to cut, so it counts as whole even where it is smaller than
        // its size hint.
        if (label->text().isEmpty())
            return true;
        if (!label->wordWrap())
            return label->sizeHint().width() <= label->width()
                && label->sizeHint().height() <= label->height();
        // The height alone would pass a single word that runs out at the side: a wrapping label 60
        // wide and 60 high may have height to spare and still cut "Rueckuebertragungsansprueche".
        return label->minimumSizeHint().width() <= label->width()
            && label->heightForWidth(label->width()) <= label->height();
    }
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return buttonShowsWhole(button, QStyle::SE_PushButtonContents);
    if (const auto *box = qobject_cast<const QCheckBox *>(control))
        return buttonShowsWhole(box, QStyle::SE_CheckBoxContents);
    if (const auto *option = qobject_cast<const QRadioButton *>(control))
        return buttonShowsWhole(option, QStyle::SE_RadioButtonContents);
    // Any other kind of widget counts as whole, so a caller that wants a real answer has to pick
    // its controls with isTextControl first.
    return true;
}

// Whether the control would be cut on one line in the type its window gave it: only then may a
// fit touch it. Measured on a copy, so the control itself stays as the fit left it.
bool cutAsLaidOut(const QWidget *control)
{
    std::unique_ptr<QWidget> probe;
    QWidget buddy;
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        // Word wrap is deliberately not among the copied properties: it stays off, so a label that
        // the fit has wrapped is measured on one line again.
        auto *copy = new QLabel;
        copy->setTextFormat(label->textFormat());
        copy->setAlignment(label->alignment());
        copy->setFrameStyle(label->frameStyle());
        copy->setMargin(label->margin());
        copy->setIndent(label->indent());
        copy->setTextInteractionFlags(label->textInteractionFlags());
        if (label->buddy())
            copy->setBuddy(&buddy);
        copy->setText(label->text());
        probe.reset(copy);
    } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // These three properties can change the room the style leaves for the text, so a copy
        // without them could give a different answer from the button itself.
        auto *copy = new QPushButton(button->text());
        copy->setAutoDefault(button->autoDefault());
        copy->setDefault(button->isDefault());
        copy->setFlat(button->isFlat());
        probe.reset(copy);
    } else if (qobject_cast<const QCheckBox *>(control)) {
        probe = std::make_unique<QCheckBox>(static_cast<const QCheckBox *>(control)->text());
    } else if (qobject_cast<const QRadioButton *>(control)) {
        probe = std::make_unique<QRadioButton>(static_cast<const QRadioButton *>(control)->text());
    } else {
        return false;
    }
    // The icon and its size belong to the base class of all three button kinds, so they are copied
    // once here. After the branches above, the probe of a button is always a button too.
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        auto *copy = static_cast<QAbstractButton *>(probe.get());
        copy->setIcon(button->icon());
        copy->setIconSize(button->iconSize());
    }
    // The font comes from wantedFont and not from the control, whose own font may already be the
    // reduced one; with that, every mended control would look as if it had never been cut. The
    // size can be taken from the control, since a fit leaves the room alone.
    probe->setFont(TextFit::wantedFont(control));
    probe->resize(control->size());
    return !showsWhole(probe.get());
}

// The text comes back raw, with ampersands and rich text tags still in it; a widget that is
// neither label nor button gives a null string.
QString textOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return {};
}

// Names beginning with "qt_" are those Qt gives to widgets it builds itself, so these are passed
// over even when they are labels or buttons.
bool isTextControl(const QWidget *control)
{
    return !control->objectName().startsWith(QLatin1String("qt_"))
        && (qobject_cast<const QLabel *>(control) || qobject_cast<const QPushButton *>(control)
            || qobject_cast<const QCheckBox *>(control)
            || qobject_cast<const QRadioButton *>(control));
}

QList<QWidget *> shownTextControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also descends into dialogs that have this window as parent; comparing
        // window() leaves their controls out. isVisibleTo asks whether a control would show once
        // the window does, so hidden controls and those in hidden containers are skipped.
        if (widget->window() == window && widget->isVisibleTo(window) && isTextControl(widget)
            && !textOf(widget).isEmpty())
            controls.append(widget);
    }
    return controls;
}

QString describe(const QWidget *window, const QWidget *control)
{
    return QStringLiteral("%1: %2 (%3) \"%4\"")
        .arg(window->objectName(), control->objectName(),
             QString::fromLatin1(control->metaObject()->className()), textOf(control));
}

// Each cut text of the window, named by window, control and text.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (const QWidget *control : shownTextControls(window)) {
        if (!showsWhole(control))
            cut.append(describe(window, control));
    }
    return cut;
}

// What a fit may change on a control, to tell that it changed nothing.
struct Look
{
    QFont font;
    bool wrap = false;
    QRect geometry;
    QString toolTip;
    QString accessibleName;
    // Compares all five fields. The text is not one of them, because a caption may change while
    // its look must come back; looksOf carries the text in its key instead.
    bool operator==(const Look &) const = default;
};

Look lookOf(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    // Only a label can wrap, so the field stays false for every button.
    return {control->font(), label && label->wordWrap(), control->geometry(), control->toolTip(),
            control->accessibleName()};
}

// A key joins object name and text, such as "lblCaption/Correct German Word", so a changed text
// shows up as a missing key. Controls that share both name and text share one entry, which holds
// the last one found.
QMap<QString, Look> looksOf(QWidget *window)
{
    QMap<QString, Look> looks;
    for (const QWidget *control : shownTextControls(window))
        looks.insert(control->objectName() + u'/' + textOf(control), lookOf(control));
    return looks;
}

// A fixed dialog of the program with one control placed in it, for the mechanism alone.
struct OneControl
{
    // The dialog is the parent of the control and deletes it, so the plain pointer below is valid
    // only as long as this object lives.
    std::unique_ptr<ProgramDialog> dialog;
    QWidget *control = nullptr;

    // Shows the dialog and runs pending events before it returns, so a test can check the fit
    // right after construction. A kind that matches none of the four names gives a radio button.
    OneControl(const QString &kind, const QString &text, int width, int height)
        : dialog(std::make_unique<ProgramDialog>(nullptr, ProgramDialog::Border::Fixed))
    {
        dialog->setObjectName(QStringLiteral("dlgFixture"));
        dialog->setFixedSize(400, 200);
        if (kind == QLatin1String("label")) {
            auto *label = new QLabel(text, dialog.get());
            // Plain text is forced here, while the "rich label" kind keeps Qt's automatic
            // detection, which takes the <b> tag in its row as markup.
            label->setTextFormat(Qt::PlainText);
            control = label;
        } else if (kind == QLatin1String("rich label")) {
            control = new QLabel(text, dialog.get());
        } else if (kind == QLatin1String("button")) {
            control = new QPushButton(text, dialog.get());
        } else if (kind == QLatin1String("check box")) {
            control = new QCheckBox(text, dialog.get());
        } else {
            control = new QRadioButton(text, dialog.get());
        }
        control->setObjectName(QStringLiteral("ctlFixture"));
        // Font, tooltip and position are the laid-out state that the tests write out again as
        // expected values, so a change here has to be made there as well.
        control->setFont(modObject::formFont());
        control->setToolTip(QStringLiteral("What it does"));
        control->setGeometry(10, 10, width, height);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("fixture not exposed");
        QCoreApplication::processEvents();
    }
};

// A point is 1/72 inch, so 8.25 points at 96 dots per inch give 8.25 * 96 / 72 = 11 pixels. The
// font must be sized in points: for one set in pixels, pointSizeF returns -1 and the result is
// negative.
double pixelsOf(const QWidget *control)
{
    return control->font().pointSizeF() * control->logicalDpiY() / 72.0;
}

// Holds no ampersand and no markup, so the tests can look for it letter by letter in the tooltip
// and compare it directly with the accessible name.
const QString LongSentence =
    QStringLiteral("A sentence far too long for any room this small to hold it whole");

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearSettings(); }
    // Runs after a failed test as well, where a failed check has returned before any removal of
    // its own. If the translator is not installed, the call just returns false.
    void cleanup() { QCoreApplication::removeTranslator(&m_pseudo); }

    void pseudoTranslation_data();
    void pseudoTranslation();
    void pseudoTranslationIsLonger();

    void controlThatDoesNotFit_data();
    void controlThatDoesNotFit();
    void fitIsUndoneWhenTheTextFitsAgain();
    void fitFollowsTheRoom();
    void fitFollowsTheLanguage();

    void everyWindowShowsItsTextsWhole_data();
    void everyWindowShowsItsTextsWhole();
    void everyWindowShowsItsGermanTextsWhole_data();
    void everyWindowShowsItsGermanTextsWhole();
    void englishWindowsAreLeftAsLaidOut_data();
    void englishWindowsAreLeftAsLaidOut();
    void largeSizeOnAndOffEndsWhereItStarted();

private:
    PseudoTranslator m_pseudo;
};

// In the expected texts a word grows by two fifths of its letters, rounded, and by at least one,
// repeating its letters from the second on: "Open" gains 1.6, so 2, and becomes "Openpe";
// "Version" gains 2.8, so 3, and becomes "Versioners"; "x" becomes "xx". Placeholders, tags,
// entities and key names stay as they are.
void TestTextFit::pseudoTranslation_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation"); // null: left to the next translator

    QTest::newRow("access key before its letter")
        << "frmWortello" << "&Open List" << "&Openpe Listis";
    QTest::newRow("access key inside a word") << "frmWrong" << "O&k" << "O&kk";
    QTest::newRow("doubled ampersand is no key")
        << "frmX" << "Salt && Pepper" << "Saltal && Pepperep";
    QTest::newRow("plural and numbered placeholders")
        << "frmX" << "%n words in %1" << "%n wordsor inn %1";
    QTest::newRow("localised placeholder") << "frmX" << "Version %L1" << "Versioners %L1";
    QTest::newRow("rich text keeps tags and entities")
        << "frmX" << "<b>Bold</b> &amp; more" << "<b>Boldol</b> &amp; moreor";
    // Here <y> is no known tag, so the letter between the brackets is expected to grow like any
    // other word.
    QTest::newRow("plain text with angle brackets grows")
        << "frmX" << "x <y> z" << "xx <yy> zz";
    QTest::newRow("shortcut inside a sentence")
        << "frmX" << "Shows the word (F6) or Ctrl+B" << "Showsho theh wordor (F6) orr Ctrl+B";
    QTest::newRow("umlauts are letters") << "frmX" << "Tür" << "Türü";
    QTest::newRow("empty") << "frmX" << "" << QString();
    QTest::newRow("number") << "frmX" << "42" << QString();
    QTest::newRow("function key") << "frmX" << "F4" << QString();
    QTest::newRow("key with modifier") << "frmX" << "Ctrl+O" << QString();
    // Qt looks up the names of modifier keys in the context "QShortcut". Left alone, they keep the
    // "Ctrl+O" that pseudoTranslationIsLonger expects.
    QTest::newRow("key names of shortcuts") << "QShortcut" << "Ctrl" << QString();
}

void TestTextFit::pseudoTranslation()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, translation);

    const QString got = m_pseudo.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                           nullptr, -1);
    // QCOMPARE treats a null string and an empty one as equal, so the next check alone could not
    // tell them apart. The difference matters: null passes the text on to the next translator,
    // while an empty string would be shown as the translation.
    QCOMPARE(got.isNull(), translation.isNull());
    QCOMPARE(got, translation);
}

void TestTextFit::pseudoTranslationIsLonger()
{
    // Installed, it lengthens the program's texts by about two fifths.
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    const QString english = QStringLiteral("Please type in the correct answer below");
    const QString longer = frmWrong::tr("Please type in the correct answer below");
    // The English text has 39 characters, so whole-number arithmetic gives limits of 39 * 13 / 10
    // = 50 and 39 * 16 / 10 = 62. By the growth in the table above, its words gain 13 letters,
    // which makes 52.
    QVERIFY2(longer.size() >= english.size() * 13 / 10 && longer.size() <= english.size() * 16 / 10,
             qPrintable(longer));
    // The shortcut of a menu item reads as before.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText),
             QStringLiteral("Ctrl+O"));
}

// The sizes are tuned to the form font, so a change of that font can move a row to another
// outcome. A height of 17 leaves no second line for a label, while 40 does, which is why only the
// 90 by 40 row expects wrapping.
void TestTextFit::controlThatDoesNotFit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("outcome"); // untouched, wrapped, smaller, floor

    QTest::newRow("label that fits") << "label" << "Streak" << 80 << 17 << "untouched";
    QTest::newRow("label whose lines fit its height")
        << "label" << "Please type the answer here" << 90 << 40 << "wrapped";
    QTest::newRow("one-line label a little too narrow")
        << "label" << "Correct German Word" << 100 << 17 << "smaller";
    QTest::newRow("rich label a little too narrow")
        << "rich label" << "<b>Correct</b> German Word" << 105 << 17 << "smaller";
    QTest::newRow("button a little too narrow")
        << "button" << "&Remove Entry" << 70 << 25 << "smaller";
    QTest::newRow("check box a little too narrow")
        << "check box" << "Random order" << 80 << 17 << "smaller";
    QTest::newRow("radio button a little too narrow")
        << "radio button" << "Practice Mode" << 82 << 17 << "smaller";
    QTest::newRow("label far too long") << "label" << LongSentence << 100 << 17 << "floor";
    QTest::newRow("button far too long") << "button" << LongSentence << 70 << 25 << "floor";
    // There is height for several lines, but the single word has no place to break, so wrapping
    // cannot help and the width decides.
    QTest::newRow("word longer than a wrapping label")
        << "label" << "Rueckuebertragungsansprueche" << 60 << 60 << "floor";
}

void TestTextFit::controlThatDoesNotFit()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, outcome);

    OneControl fixture(kind, text, width, height);
    QWidget *control = fixture.control;
    const QFont wanted = modObject::formFont();
    const auto *label = qobject_cast<QLabel *>(control);
    // False for buttons too, which have no label to ask.
    const bool wrapped = label && label->wordWrap();

    QCOMPARE(TextFit::isFitted(control), outcome != QLatin1String("untouched"));
    QCOMPARE(TextFit::wantedFont(control), wanted);
    QCOMPARE(TextFit::isCut(control), outcome == QLatin1String("floor"));
    // Measures with the test's own yardstick, independently of what TextFit reports, so the two
    // must agree on which text is still cut.
    QCOMPARE(showsWhole(control), outcome != QLatin1String("floor"));
    QCOMPARE(control->geometry(), QRect(10, 10, width, height)); // the room never moves
    if (outcome == QLatin1String("untouched") || outcome == QLatin1String("wrapped")) {
        QCOMPARE(control->font(), wanted);
        QCOMPARE(wrapped, outcome == QLatin1String("wrapped"));
    } else {
        // Both "smaller" and "floor" must end below 11 pixels and not under 9; the tiny allowance
        // absorbs rounding in the conversion from points to pixels.
        QVERIFY2(pixelsOf(control) < 11.0, qPrintable(QString::number(pixelsOf(control))));
        QVERIFY2(pixelsOf(control) >= 9.0 - 1e-6, qPrintable(QString::number(pixelsOf(control))));
    }
    if (outcome == QLatin1String("floor")) {
        QCOMPARE(pixelsOf(control), TextFit::floorPixels(11.0));
        // Whole in the tooltip, before what the control does, and to a screen reader.
        QVERIFY2(control->toolTip().contains(text), qPrintable(control->toolTip()));
        QVERIFY2(control->toolTip().contains(QStringLiteral("What it does")),
                 qPrintable(control->toolTip()));
        QCOMPARE(control->accessibleName(), text);
    } else {
        // Where the whole text can be seen, tooltip and accessible name must be exactly as the
        // fixture set them, with no copy of the text added.
        QCOMPARE(control->toolTip(), QStringLiteral("What it does"));
        QVERIFY(control->accessibleName().isEmpty());
    }
}

void TestTextFit::fitIsUndoneWhenTheTextFitsAgain()
{
    OneControl fixture(QStringLiteral("label"), LongSentence, 100, 17);
    auto *label = static_cast<QLabel *>(fixture.control);
    const Look laidOut{modObject::formFont(), false, QRect(10, 10, 100, 17),
                       QStringLiteral("What it does"), QString()};
    // Makes sure there is a fit to undo; without it, the checks after the short text would pass
    // even if nothing had ever been fitted.
    QVERIFY(TextFit::isFitted(label));

    label->setText(QStringLiteral("Short"));
    // The test looks at the fit only after pending events have run, here and after each later
    // change of text or size.
    QCoreApplication::processEvents();
    QVERIFY(!TextFit::isFitted(label));
    QCOMPARE(lookOf(label), laidOut);

    // A text that stops fitting again is fitted again.
    label->setText(QStringLiteral("Correct German Word"));
    QCoreApplication::processEvents();
    QVERIFY(TextFit::isFitted(label));
    QVERIFY(showsWhole(label));
}

void TestTextFit::fitFollowsTheRoom()
{
    OneControl fixture(QStringLiteral("button"), QStringLiteral("&Remove Entry"), 70, 25);
    QWidget *button = fixture.control;
    QVERIFY(TextFit::isFitted(button));
    button->resize(200, 25);
    QCoreApplication::processEvents();
    QVERIFY(!TextFit::isFitted(button));
    QCOMPARE(button->font(), modObject::formFont());

    // A font the window sets itself on a fitted control becomes the one it wants, as when the
    // window grows by half with its type.
    button->resize(70, 25);
    QCoreApplication::processEvents();
    QVERIFY(TextFit::isFitted(button));
    button->setFont(modObject::formFont(12));
    // Half as much again as 70 by 25: 105 wide, and 37.5 rounded up to 38 high.
    button->resize(105, 38);
    QCoreApplication::processEvents();
    QCOMPARE(TextFit::wantedFont(button), modObject::formFont(12));
    // The button may still be reduced from the new font, so the test does not ask for an exact
    // size, only that it is larger than the 11 pixels of the normal type and shows its text whole.
    QVERIFY(pixelsOf(button) > 11.0);
    QVERIFY(showsWhole(button));
}

// A dialog that puts its caption anew when the language changes, as a translated window does.
class RetranslatingDialog : public ProgramDialog
{
public:
    // The caption must exist before retranslate writes to it, hence the order. Its 140 pixels hold
    // the English text but not the lengthened one, and fitFollowsTheLanguage depends on both.
    RetranslatingDialog() : ProgramDialog(nullptr, Border::Fixed)
    {
        setObjectName(QStringLiteral("dlgRetranslating"));
        setFixedSize(300, 100);
        caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("lblCaption"));
        caption->setFont(modObject::formFont());
        caption->setGeometry(10, 10, 140, 17);
        retranslate();
    }
    QLabel *caption;

protected:
    void changeEvent(QEvent *event) override
    {
        // The new text is in place before the base class handles the same event.
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        ProgramDialog::changeEvent(event);
    }

private:
    // Borrows the translation context of frmWrong; the text is looked up anew at each call, so it
    // follows whichever translators are installed at that moment.
    void retranslate() { caption->setText(frmWrong::tr("Correct German Word")); }
};

void TestTextFit::fitFollowsTheLanguage()
{
    RetranslatingDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    const Look english = lookOf(dialog.caption);
    QVERIFY(!TextFit::isFitted(dialog.caption));

    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    // Qt posts the language change to the windows instead of delivering it at once, so the test
    // polls until the fit has followed, and does the same after the translator is removed.
    QTRY_VERIFY(TextFit::isFitted(dialog.caption));
    QVERIFY(showsWhole(dialog.caption));

    QVERIFY(QCoreApplication::removeTranslator(&m_pseudo));
    QTRY_VERIFY(!TextFit::isFitted(dialog.caption));
    QCOMPARE(lookOf(dialog.caption), english);
}

// One row per window name. The German and the English test reuse this table, so a window added to
// EveryWindow::names is covered by all three.
void TestTextFit::everyWindowShowsItsTextsWhole_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : EveryWindow::names())
        QTest::newRow(qPrintable(name)) << name;
}

namespace {

// The texts of the window that are cut, in two kinds: those the fit did not mend, and those too
// long even for the least type, which must be there to read whole in the tooltip and to a
// screen reader.
struct Cuts
{
    QStringList unmended;
    QStringList atFloor;
};

Cuts cutsOf(QWidget *window)
{
    Cuts cuts;
    for (const QWidget *control : shownTextControls(window)) {
        if (showsWhole(control))
            continue;
        // The ampersand that marks an access key is not part of what is read, so it is taken out
        // before the text is looked for in the tooltip and the accessible name.
        const QString full = QString(textOf(control)).remove(u'&');
        // All three conditions are needed: a text that TextFit reports as cut but that is missing
        // from the tooltip or the accessible name counts as unmended and fails the test.
        if (TextFit::isCut(control) && control->toolTip().contains(full)
            && control->accessibleName().contains(full))
            cuts.atFloor.append(describe(window, control));
        else
            cuts.unmended.append(describe(window, control));
    }
    return cuts;
}

// The callback only collects, and the verdict comes afterwards, because a failing QVERIFY inside
// the lambda would leave just the lambda. Likewise a failure here returns only to the calling
// test, so callers should do nothing after this call.
void checkEveryText(const QString &window)
{
    Cuts cuts;
    bool opened = false;
    EveryWindow::open(window, [&](QWidget *shown) {
        opened = true;
        cuts = cutsOf(shown);
    });
    // Had the callback never run, the lists would be empty and the test would pass without having
    // seen a window.
    QVERIFY(opened);
    // Texts cut at the floor only give a warning, since they can still be read in full elsewhere.
    if (!cuts.atFloor.isEmpty())
        qWarning("cut even in the least type: %s",
                 qPrintable(cuts.atFloor.join(QStringLiteral("; "))));
    QVERIFY2(cuts.unmended.isEmpty(), qPrintable(cuts.unmended.join(u'\n')));
}

} // namespace

void TestTextFit::everyWindowShowsItsTextsWhole()
{
    QFETCH(QString, window);
    // Installed before the window is opened, so that the window is built with the long texts from
    // the start.
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    checkEveryText(window);
}

void TestTextFit::everyWindowShowsItsGermanTextsWhole_data()
{
    everyWindowShowsItsTextsWhole_data();
}

void TestTextFit::everyWindowShowsItsGermanTextsWhole()
{
    QFETCH(QString, window);
    // A named object lives until the end of the function and so through the whole check; an
    // unnamed temporary would be gone before the window opened.
    const EveryWindow::GermanTexts german;
    checkEveryText(window);
}

void TestTextFit::englishWindowsAreLeftAsLaidOut_data()
{
    everyWindowShowsItsTextsWhole_data();
}

// Tests two things: no English text is cut, and a control is fitted only if its text would be cut
// in the font and size it was laid out with. Fits with such a cause are merely reported.
void TestTextFit::englishWindowsAreLeftAsLaidOut()
{
    QFETCH(QString, window);
    QStringList cut;
    QStringList fittedWithoutCause;
    QStringList cutAsLaidOutInEnglish;
    EveryWindow::open(window, [&](QWidget *shown) {
        cut = cutTexts(shown);
        for (const QWidget *control : shownTextControls(shown)) {
            if (!TextFit::isFitted(control))
                continue;
            if (cutAsLaidOut(control))
                cutAsLaidOutInEnglish.append(describe(shown, control));
            else
                fittedWithoutCause.append(describe(shown, control));
        }
    });
    if (!cutAsLaidOutInEnglish.isEmpty())
        qInfo("cut in English as laid out, now fitted: %s",
              qPrintable(cutAsLaidOutInEnglish.join(QStringLiteral("; "))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // What fits in English is left exactly as laid out.
    QVERIFY2(fittedWithoutCause.isEmpty(), qPrintable(fittedWithoutCause.join(u'\n')));
}

void TestTextFit::largeSizeOnAndOffEndsWhereItStarted()
{
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    MainWindowFixture f;
    f.openList(f.writeList(QStringLiteral("tiere.lst"), threePairs()));
    QCoreApplication::processEvents();
    const QMap<QString, Look> normal = looksOf(f.window.get());

    // The second round starts from what the first one left behind, so a small error in restoring
    // fonts, positions or tooltips would show even if it only built up over repeated switching.
    for (int round = 0; round < 2; ++round) {
        f.action("mnuLargeSize")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.action("mnuLargeSize")->isChecked());
        // Stricter than checkEveryText: in the large size no text may be cut at all, not even one
        // that could be read in the tooltip.
        QVERIFY2(cutTexts(f.window.get()).isEmpty(),
                 qPrintable(cutTexts(f.window.get()).join(u'\n')));
        f.action("mnuLargeSize")->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!f.action("mnuLargeSize")->isChecked());
        const QMap<QString, Look> again = looksOf(f.window.get());
        // Walks the entries from before the switch, so each must return with the same look; a
        // control that appears only afterwards is not noticed.
        for (auto it = normal.cbegin(); it != normal.cend(); ++it) {
            // Checked first because value() returns a default Look for a missing key, which would
            // make a vanished control or a changed text read as a wrong look.
            QVERIFY2(again.contains(it.key()), qPrintable(it.key()));
            QVERIFY2(again.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }
}

// The test class with Q_OBJECT is defined in a source file, so the code moc generates for it has
// to be included below, after the class.
WORTELLO_TEST_MAIN(TestTextFit)
#include "tst_textFit.moc"
