#include "ui/frmWrong.h"

#include "core/MistakeExplainer.h"
#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"
#include "ui/modObject.h"
#include "ui/Speaker.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int CaptionLeft = 120;
constexpr int CaptionWidth = 1815;
constexpr int ValueLeft = 2040;
constexpr int ValueWidth = 3120;
constexpr int RowHeight = 255;
// The line naming the mistake stands under the guess as one more row; everything below it moves
// down by a row while it is shown.
constexpr int MistakeTop = 1320;
constexpr int RowStep = 360;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment align,
                  double left, double top, double width)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(modObject::formFont());
    modObject::placeTwips(label, left, top, width, RowHeight);
    return label;
}

// Moves a control and widens it by whole pixels, keeping the fractions of its twips.
void shiftPixels(QWidget *control, int right, int down, int wider = 0)
{
    if (right == 0 && down == 0 && wider == 0)
        return;
    const QRectF twips = modObject::twipsGeometry(control);
    modObject::placeTwips(control, twips.x() + twipsOf(right), twips.y() + twipsOf(down),
                          twips.width() + twipsOf(wider), twips.height());
}

// Room the window manager's frame takes beside the window, on both sides together.
constexpr int FrameAllowance = 40;

} // namespace

frmWrong::frmWrong(const TestState &state, const QString &typed, bool largeSize,
                   Prompter &prompter, QWidget *parent, Speaker *speaker)
    : ProgramDialog(parent, Border::Fixed),
      m_prompter(prompter),
      m_expected(state.ger),
      m_speaker(speaker),
      m_answerGerman(state.askEnglish)
{
    const QString mistake = mistakeLine(state.ger, typed, state.askEnglish, state.eng);
    const int below = mistake.isEmpty() ? 0 : RowStep;
    m_clientHeight = ClientHeight + below;

    setObjectName(QStringLiteral("frmWrong"));
    setWindowTitle(tr("Wrong"));

    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;
    lblEnglish = makeLabel(this, "lblEnglish",
                           state.askEnglish ? tr("English Word")
                                            : tr("German Word"),
                           right, CaptionLeft, 240, CaptionWidth);
    dispEng = makeLabel(this, "dispEng", state.eng, left, ValueLeft, 240, ValueWidth);
    lblGerman = makeLabel(this, "lblGerman",
                          state.askEnglish ? tr("Correct German Word")
                                           : tr("Correct English Word"),
                          right, CaptionLeft, 600, CaptionWidth);
    dispGer = makeLabel(this, "dispGer", state.ger, left, ValueLeft, 600, ValueWidth);
    QFont bold = dispGer->font();
    bold.setBold(true);
    dispGer->setFont(bold);
    lblYourGuess = makeLabel(this, "lblYourGuess", tr("Your Guess:"), right,
                             CaptionLeft, 960, CaptionWidth);
    dispGuess = makeLabel(this, "dispGuess", modStringFunctions::trimSpaces(typed), left, ValueLeft,
                          960, ValueWidth);
    QFont struck = dispGuess->font();
    struck.setStrikeOut(true);
    dispGuess->setFont(struck);
    lblMistake = makeLabel(this, "lblMistake", mistake, left, ValueLeft, MistakeTop, ValueWidth);
    if (mistake.isEmpty())
        modObject::setTwipsHeight(lblMistake, 0); // takes no room at all
    QFont italic = lblMistake->font();
    italic.setItalic(true);
    lblMistake->setFont(italic);
    // No line at all where no kind of mistake can be told, rather than an empty row.
    lblMistake->setHidden(mistake.isEmpty());
    lblPleaseType = makeLabel(this, "lblPleaseType",
                              tr("Please type in the correct answer below"),
                              Qt::AlignHCenter, CaptionLeft, 1440 + below,
                              ClientWidth - 2 * CaptionLeft);

    inputBox = new QLineEdit(this);
    inputBox->setObjectName(QStringLiteral("inputBox"));
    inputBox->setFont(modObject::formFont());
    modObject::placeTwips(inputBox, 1200, 1800 + below, 2880, 285);
    inputBox->setAccessibleName(tr("Correct answer"));
    inputBox->setAccessibleDescription(lblPleaseType->text());
    modKeys::onKeyDown(inputBox, [this](QKeyEvent *event) { return inputKeyDown(event); });

    OKbutton = new QPushButton(tr("O&k"), this);
    OKbutton->setObjectName(QStringLiteral("OKbutton"));
    OKbutton->setFont(modObject::formFont());
    OKbutton->setDefault(true);
    modObject::placeTwips(OKbutton, (ClientWidth - 1095) / 2.0, 2340 + below, 1095, 375);
    connect(OKbutton, &QPushButton::clicked, this, &frmWrong::confirm);
    createSpeech();

    setFixedTwips(ClientWidth, m_clientHeight);
    if (largeSize)
        enlarge();
    fitEntries();
    placeSpeakButton();
    describeForScreenReaders();
    inputBox->setFocus();
}

void frmWrong::createSpeech()
{
    if (!m_speaker)
        return;
    btnSpeak = new QPushButton(tr("S&peak"), this);
    btnSpeak->setObjectName(QStringLiteral("btnSpeak"));
    btnSpeak->setFont(modObject::formFont());
    btnSpeak->setAutoDefault(false);
    btnSpeak->setAccessibleName(tr("Speak the right answer"));
    connect(btnSpeak, &QPushButton::clicked, this, &frmWrong::speakAnswer);
    // F8 as in the main window, also while typing in the correction box.
    m_speakKey = new QAction(this);
    m_speakKey->setObjectName(QStringLiteral("actSpeak"));
    m_speakKey->setShortcut(QKeySequence(Qt::Key_F8));
    addAction(m_speakKey);
    connect(m_speakKey, &QAction::triggered, this, &frmWrong::speakAnswer);
    connect(m_speaker, &Speaker::changed, this, &frmWrong::updateSpeech);
    m_speaker->stopOnClose(this);
    updateSpeech();
}

void frmWrong::placeSpeakButton()
{
    if (!btnSpeak)
        return;
    // In the free space right of the correction box, on its middle: the window's own controls
    // stay where they are, at either size and however wide the entries made the window.
    const QRect box = inputBox->geometry();
    const QRect ok = OKbutton->geometry();
    const int gap = lblEnglish->x();
    const int left = box.right() + 1 + gap;
    const int width = this->width() - gap - left;
    const int height = std::min(ok.height(), std::max(box.height(), btnSpeak->sizeHint().height()));
    btnSpeak->setGeometry(left, box.center().y() - height / 2, width, height);
}

void frmWrong::updateSpeech()
{
    const bool speaks = m_speaker->available(m_answerGerman);
    btnSpeak->setEnabled(speaks);
    m_speakKey->setEnabled(speaks);
    const QString tip = speaks ? tr("Speaks the right answer (F8)")
                               : m_speaker->whyNot(m_answerGerman);
    btnSpeak->setToolTip(tip);
    btnSpeak->setAccessibleDescription(tip);
}

void frmWrong::speakAnswer()
{
    // The speaker says nothing in a language it has no voice for.
    if (m_speaker)
        m_speaker->speak(m_expected, m_answerGerman);
}

QString frmWrong::mistakeLine(const QString &expected, const QString &typed, bool askEnglish,
                              const QString &prompt)
{
    using namespace MistakeExplainer;
    const auto explanation = explainMistake(expected, typed,
                                            askEnglish ? Side::German : Side::English, prompt);
    return explanation ? explanation->text : QString();
}

void frmWrong::describeForScreenReaders()
{
    // What the window says, in the order it shows it, read out when the window appears.
    QStringList parts = {windowTitle(),
                         lblEnglish->text() + QStringLiteral(": ") + dispEng->text(),
                         lblGerman->text() + QStringLiteral(": ") + dispGer->text(),
                         lblYourGuess->text() + u' ' + dispGuess->text()};
    if (!lblMistake->isHidden())
        parts.append(lblMistake->text());
    parts.append(lblPleaseType->text());
    setAccessibleName(windowTitle());
    setAccessibleDescription(parts.join(QStringLiteral(". ")));
}

void frmWrong::enlarge()
{
    for (QWidget *control : {static_cast<QWidget *>(lblEnglish), static_cast<QWidget *>(dispEng),
                             static_cast<QWidget *>(lblGerman), static_cast<QWidget *>(dispGer),
                             static_cast<QWidget *>(lblYourGuess),
                             static_cast<QWidget *>(dispGuess),
                             static_cast<QWidget *>(lblMistake),
                             static_cast<QWidget *>(lblPleaseType),
                             static_cast<QWidget *>(inputBox), static_cast<QWidget *>(OKbutton)}) {
        const bool hidden = control->isHidden();
        modObject::scaleObject(control, 3, 2);
        control->setHidden(hidden);
    }
    if (btnSpeak) {
        // Its place follows the box's, below.
        const bool hidden = btnSpeak->isHidden();
        modObject::scaleObject(btnSpeak, 3, 2);
        btnSpeak->setHidden(hidden);
    }
    // The box gives up height, but never so much that its larger type is cut off.
    modObject::setTwipsHeight(inputBox, std::max(modObject::twipsGeometry(inputBox).height() - 195,
                                                 modObject::textBoxMinimumTwips(inputBox)));
    setFixedTwips(ClientWidth * 3 / 2.0, m_clientHeight * 3 / 2.0);
}

void frmWrong::fitEntries()
{
    // The learner has to read the whole answer to retype it: the window grows wider for long
    // entries, up to the width of the screen, and wraps what is still too long after that.
    const QList<QLabel *> values = {dispEng, dispGer, dispGuess};
    int needed = 0;
    for (const QLabel *value : values)
        needed = std::max(needed, value->sizeHint().width() - value->width());
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : width();
    const int extra = std::clamp(needed, 0, std::max(0, screenWidth - FrameAllowance - width()));
    if (extra > 0) {
        for (QWidget *control : {static_cast<QWidget *>(dispEng), static_cast<QWidget *>(dispGer),
                                 static_cast<QWidget *>(dispGuess),
                                 static_cast<QWidget *>(lblMistake),
                                 static_cast<QWidget *>(lblPleaseType),
                                 static_cast<QWidget *>(inputBox)})
            shiftPixels(control, 0, 0, extra);
        // The box grew by the same width as the window, so it stays centred; the button moves.
        shiftPixels(OKbutton, extra / 2, 0);
    }

    int grown = 0;
    // The mistake line has no caption of its own; it wraps like the values.
    const std::pair<QLabel *, QLabel *> rows[] = {{lblEnglish, dispEng},
                                                  {lblGerman, dispGer},
                                                  {lblYourGuess, dispGuess},
                                                  {nullptr, lblMistake}};
    for (const auto &[caption, value] : rows) {
        if (caption)
            shiftPixels(caption, 0, grown);
        shiftPixels(value, 0, grown);
        if (value->isHidden() || value->sizeHint().width() <= value->width())
            continue;
        value->setWordWrap(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (caption)
            caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
        const int before = value->height();
        const int height = std::max(before, value->heightForWidth(value->width()));
        modObject::setTwipsHeight(value, twipsOf(height));
        grown += height - before;
    }
    for (QWidget *control : {static_cast<QWidget *>(lblPleaseType),
                             static_cast<QWidget *>(inputBox), static_cast<QWidget *>(OKbutton)})
        shiftPixels(control, 0, grown);
    setFixedSize(width() + extra, height() + grown);
}

void frmWrong::confirm()
{
    if (modStringFunctions::trimSpaces(inputBox->text()) == m_expected) {
        accept();
        return;
    }
    m_prompter.message(this, tr("Please type: %1").arg(m_expected), tr("Wortello"),
                       Prompter::Icon::None, Prompter::Buttons::Ok);
    inputBox->clear();
    inputBox->setFocus();
}

bool frmWrong::inputKeyDown(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) == KeyCode::Enter) {
        // Handled here, so the default button does not confirm a second time.
        if (OKbutton->isEnabled() && !event->isAutoRepeat())
            confirm();
        return true;
    }
    return modKeys::applyUmlautKey(inputBox, event);
}

void frmWrong::keyPressEvent(QKeyEvent *event)
{
    // Only the close box leaves without the correction; Esc does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmWrong::showEvent(QShowEvent *event)
{
    ProgramDialog::showEvent(event);
    inputBox->setFocus();
    // Announced as a message box announces itself, so the verdict is read without a search.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
