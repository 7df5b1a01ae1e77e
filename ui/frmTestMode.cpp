/*
 * Lets the learner set the mode, the number and order of the words, the list to ask and the
 * grammar check. The controls hold no settings of their own: each change goes into m_config, and
 * showConfig() then writes the whole of m_config back to the controls, so a choice that affects
 * others or a corrected number shows at once. The choices are applied to the test state and saved
 * only in accept(). The constructor builds the controls first, as grouping, tab order and the
 * first showConfig() all need them.
 */
#include "ui/frmTestMode.h"

#include "settings/modLoadTestModes.h"
#include "ui/modFormFunctions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {
// Returns the widget with its own type, so a control can be created, named, placed and stored in
// its member in one statement. The geometry is relative to the widget's parent.
template <typename T>
T *named(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}
} // namespace

frmTestMode::frmTestMode(TestState &state, QWidget *parent) : ProgramDialog(parent, Border::FixedDialog), m_state(state)
{
    setObjectName(QStringLiteral("frmTestMode"));
    setWindowTitle(tr("Configure Test"));
    setFixedTwips(5010, 3795);

    buildLeftColumn();
    buildRightColumn();
    groupButtons();

    m_btnCancel = named(new QPushButton(tr("&Cancel"), this), "btnCancel",
                        twRect(2655, 3300, 1080, 375));
    m_btnCancel->setToolTip(tr("Close without saving changes"));
    m_btnClose = named(new QPushButton(tr("&Ok"), this), "btnClose",
                       twRect(3810, 3300, 1080, 375));
    m_btnClose->setToolTip(tr("Save changes and close"));
    m_btnClose->setDefault(true);

    // Both buttons of each pair are in the chain, but showConfig() gives the unchosen one a
    // click-only focus policy, so Tab passes over it. In practice mode, for example, Tab skips
    // m_optModeTest.
    const QList<QWidget *> tabOrder = {m_optModePractice, m_optModeTest, m_optWords,
                                       m_txtNumWords,     m_optAll,      m_chkRandom,
                                       m_optAskEnglish,   m_optAskGerman, m_chkGrammar,
                                       m_btnCancel,       m_btnClose};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));

    // The config must be open before showConfig() reads it, and the controls take their first
    // values before any signal is connected.
    m_config.open(state);
    showConfig();
    connectActions();
    placeNumberBox();
}

void frmTestMode::buildLeftColumn()
{
    m_optModePractice = named(new QRadioButton(tr("Practice Mode"), this),
                              "optModePractice", twRect(120, 120, 1830, 285));
    m_optModeTest = named(new QRadioButton(tr("Test Mode"), this), "optModeTest",
                          twRect(120, 420, 1830, 285));

    // Borderless: it only keeps "Words" and "All" apart from the mode buttons.
    m_frameTestModeOptions = named(new QFrame(this), "frameTestModeOptions",
                                   twRect(330, 720, 1620, 615));
    m_frameTestModeOptions->setFrameShape(QFrame::NoFrame);
    // A screen reader would call it an unnamed window frame; it groups the words to ask.
    modFormFunctions::setScreenReaderRole(m_frameTestModeOptions, QAccessible::Grouping);
    m_frameTestModeOptions->setAccessibleName(tr("Words to ask"));
    m_optWords = named(new QRadioButton(tr("        Words"), m_frameTestModeOptions),
                       "optWords", twRect(0, 0, 1620, 300));
    // The caption's leading spaces only make room for the number box; the spoken name leaves them
    // out.
    m_optWords->setAccessibleName(tr("Words"));
    // Created after m_optWords below the same parent, so it lies on top of it. The round button's
    // area spans the full width of the frame and would otherwise cover the box and take its
    // clicks.
    m_txtNumWords = named(new QLineEdit(QStringLiteral("1"), m_frameTestModeOptions), "txtNumWords",
                          twRect(270, 0, 600, 300));
    m_txtNumWords->setAccessibleName(tr("Number of words"));
    m_txtNumWords->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_optAll = named(new QRadioButton(tr("All"), m_frameTestModeOptions), "optAll",
                     twRect(0, 315, 1620, 285));

    m_chkRandom = named(new QCheckBox(tr("Random"), this), "chkRandom",
                        twRect(120, 1380, 1830, 285));

    // Runs from edge to edge: 5010 twips is the window width set in the constructor.
    m_lineSeparator = named(new QFrame(this), "lineSeparator", twRect(0, 1815, 5010, 30));
    m_lineSeparator->setFrameShape(QFrame::HLine);
    m_lineSeparator->setFrameShadow(QFrame::Sunken);
    modFormFunctions::setScreenReaderRole(m_lineSeparator, QAccessible::Separator);

    m_frameAsk = named(new QGroupBox(tr("Ask which list?"), this), "frameAsk",
                       twRect(120, 1950, 1830, 900));
    m_optAskEnglish = named(new QRadioButton(tr("Ask English"), m_frameAsk),
                            "optAskEnglish", twRect(120, 285, 1590, 285));
    m_optAskGerman = named(new QRadioButton(tr("Ask German"), m_frameAsk),
                           "optAskGerman", twRect(120, 570, 1590, 285));

    m_lblNumWords = named(new QLabel(this), "lblNumWords", twRect(120, 3345, 2415, 285));
}

void frmTestMode::groupButtons()
{
    // Each pair of option buttons is a group of its own. Without explicit groups, Qt takes every
    // option button below the same parent as one group, and the mode buttons share the dialog
    // with all the others: the arrow keys would wander into the next group and Tab would skip it.
    const std::pair<QRadioButton *, QRadioButton *> pairs[] = {
        {m_optModePractice, m_optModeTest},
        {m_optWords, m_optAll},
        {m_optAskEnglish, m_optAskGerman},
    };
    for (const auto &[first, second] : pairs) {
        // A QButtonGroup is exclusive from the start: checking one button unchecks its partner.
        // showConfig() relies on this, as it only ever checks the chosen button of a pair.
        auto *group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
        m_groups.append(group);
    }
}

void frmTestMode::buildRightColumn()
{
    m_frameInfo = named(new QGroupBox(tr("Selected Mode"), this), "frameInfo",
                        twRect(2070, 60, 2820, 1680));
    // This text is never seen: showConfig() replaces it with the description of the mode before
    // the constructor ends.
    m_lblInfo = named(new QLabel(tr("Info about selected mode goes here"), m_frameInfo),
                      "lblInfo", twRect(105, 285, 2610, 1335));
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_FrameGrammar = named(new QGroupBox(tr("Spelling/Grammar"), this), "FrameGrammar",
                           twRect(2070, 1950, 2820, 1215));
    m_lblGrammar = named(new QLabel(tr("Check for capitalized nouns, etc."),
                                    m_FrameGrammar),
                         "lblGrammar", twRect(105, 285, 2610, 510));
    m_lblGrammar->setWordWrap(true);
    m_lblGrammar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_chkGrammar = named(new QCheckBox(tr("Enabled"), m_FrameGrammar), "chkGrammar",
                         twRect(105, 840, 2610, 285));
    // "Enabled" alone does not say what is enabled; the label above the box does.
    m_chkGrammar->setAccessibleName(m_lblGrammar->text());
}

void frmTestMode::placeNumberBox()
{
    // The box stands over the eight spaces at the start of "        Words", right after the
    // round button. Where eight spaces of the font are too narrow for a five-digit number, the
    // gap between button and caption widens, so the box never covers the word.
    const QFontMetrics metrics = m_optWords->fontMetrics();
    const int spaces = metrics.horizontalAdvance(QStringLiteral("        "));
    const int needed = m_txtNumWords->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
    // Gives the width free for the box and stores its left edge in *left. The box starts two clear
    // pixels after the round button and ends two pixels before the word. With the button's last
    // pixel at 15, the caption at 22 and spaces 32 wide, left is 18 and the room is 22 + 32 - 2 -
    // 18 = 34.
    const auto room = [this, spaces](int *left) {
        QStyleOptionButton option;
        option.initFrom(m_optWords);
        option.text = m_optWords->text();
        // Asked for on each call, because setting a style sheet gives the button another style,
        // and the second measurement must use that one.
        QStyle *style = m_optWords->style();
        const QRect indicator =
            style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, m_optWords);
        const QRect contents =
            style->subElementRect(QStyle::SE_RadioButtonContents, &option, m_optWords);
        *left = indicator.right() + 3;
        return contents.left() + spaces - 2 - *left;
    };
    int left = 0;
    const int width = room(&left);
    if (width < needed) {
        const int spacing = m_optWords->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing,
                                                             nullptr, m_optWords);
        // Only the missing width is added to the spacing. With 34 free, 50 needed and a spacing of
        // 4, the new spacing is 20; the caption moves right by 16 and the room becomes 50.
        m_optWords->setStyleSheet(
            QStringLiteral("QRadioButton { spacing: %1px; }").arg(spacing + needed - width));
        // Makes sure the style sheet is in force before the button is measured again.
        m_optWords->ensurePolished();
    }
    const int finalWidth = room(&left);
    // The button sits at 0,0 in the frame it shares with the box, so positions measured inside the
    // button are valid for the box as well.
    m_txtNumWords->setGeometry(left, 0, finalWidth, m_optWords->height());
}

void frmTestMode::connectActions()
{
    // A click in a pair toggles both buttons, one off and one on. Acting only on the one that goes
    // on makes each choice reach m_config once; the other option buttons do the same.
    connect(m_optModePractice, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.choosePractice();
            showConfig();
        }
    });
    connect(m_optModeTest, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.chooseTest();
            showConfig();
        }
    });
    connect(m_optAll, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.chooseAll();
            showConfig();
        }
    });
    connect(m_optWords, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.chooseNumber();
            showConfig();
        }
    });
    // A check box has no partner to report the other value, so both on and off are passed on.
    connect(m_chkRandom, &QCheckBox::toggled, this, [this](bool on) {
        m_config.setRandom(on);
        showConfig();
    });
    connect(m_optAskEnglish, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.chooseAskEnglish();
            showConfig();
        }
    });
    connect(m_optAskGerman, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            m_config.chooseAskGerman();
            showConfig();
        }
    });
    connect(m_chkGrammar, &QCheckBox::toggled, this, [this](bool on) {
        m_config.setGrammar(on);
        showConfig();
    });
    connect(m_txtNumWords, &QLineEdit::textChanged, this, &frmTestMode::numberTextChanged);
    connect(m_btnClose, &QPushButton::clicked, this, &frmTestMode::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &frmTestMode::reject);
}

void frmTestMode::numberTextChanged(const QString &text)
{
    // Runs on every change of the text, so m_config may correct a number while it is being typed;
    // showConfig() then puts the correction into the box.
    m_config.setNumberText(text);
    showConfig();
}

void frmTestMode::showConfig()
{
    // Every control whose change is connected to m_config is silenced until this method returns.
    // Otherwise setChecked() and setText() would call the handlers, which call showConfig() again
    // in the middle of the update. A control newly connected in connectActions() belongs here too.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(m_optModePractice), QSignalBlocker(m_optModeTest),
        QSignalBlocker(m_optWords),        QSignalBlocker(m_optAll),
        QSignalBlocker(m_txtNumWords),     QSignalBlocker(m_chkRandom),
        QSignalBlocker(m_optAskEnglish),   QSignalBlocker(m_optAskGerman),
        QSignalBlocker(m_chkGrammar),
    };

    (m_config.isPractice() ? m_optModePractice : m_optModeTest)->setChecked(true);
    (m_config.isAll() ? m_optAll : m_optWords)->setChecked(true);
    // A corrected number replaces the text; an accepted one keeps the caret where it was.
    if (m_txtNumWords->text() != m_config.numberText())
        m_txtNumWords->setText(m_config.numberText());
    m_chkRandom->setChecked(m_config.isRandom());
    (m_config.isAskEnglish() ? m_optAskEnglish : m_optAskGerman)->setChecked(true);
    m_chkGrammar->setChecked(m_config.isGrammar());

    m_optWords->setEnabled(m_config.wordsChoiceEnabled());
    m_optAll->setEnabled(m_config.wordsChoiceEnabled());
    m_txtNumWords->setEnabled(m_config.numberBoxEnabled());
    for (QWidget *grammar : {static_cast<QWidget *>(m_FrameGrammar),
                             static_cast<QWidget *>(m_lblGrammar),
                             static_cast<QWidget *>(m_chkGrammar)})
        grammar->setEnabled(m_config.grammarEnabled());

    // Tab enters a group at its chosen button; the arrow keys move within it.
    for (const QButtonGroup *group : std::as_const(m_groups)) {
        // Set anew on each refresh, since the chosen button may have changed. One button of each
        // pair is checked by now, so every group keeps a way in for Tab.
        for (QAbstractButton *button : group->buttons())
            button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

    m_lblNumWords->setText(m_config.wordsInListText());
    m_lblInfo->setText(m_config.description());
}

void frmTestMode::accept()
{
    // Must come before saving: saveTestModes() is given m_state, which until then does not hold
    // the choices made in this window.
    m_config.apply(m_state);
    modLoadTestModes::saveTestModes(m_state);
    QDialog::accept();
}
