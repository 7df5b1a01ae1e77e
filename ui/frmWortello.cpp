#include "ui/frmWortello.h"

#include "core/LearningSession.h"
#include "core/modFileFunctions.h"
#include "settings/modFileAssociations.h"
#include "settings/modLargeSizeReg.h"
#include "settings/modLoadTestModes.h"
#include "store/MemoryStore.h"
#include "ui/AppResources.h"
#include "ui/frmWortelloControls.h"
#include "ui/ListGateway.h"
#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"
#include "ui/modObject.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <utility>

namespace {

// The captions are functions, not constants, so that tr() runs at each call, when a translator can
// be installed, and not during static initialisation.
QString Caption()
{
    return frmWortello::tr("Wortello");
}

QString CaptionPrefix()
{
    return frmWortello::tr("Wortello - ");
}

QString StartCaption()
{
    return frmWortello::tr("Start Test");
}

QString EndCaption()
{
    return frmWortello::tr("End Test");
}

// How long the window waits for the window manager to say that it is in front again.
constexpr int ActivationGraceMs = 400;

// The parent owns the label. Plain text format keeps a text with angle brackets from being read as
// markup, and vertical centring is added to whatever horizontal alignment the caller gives.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment align,
                  int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setFont(modObject::formFont());
    modObject::placeTwips(label, left, top, width, height);
    return label;
}

// A count on a coloured ground; the text stays dark on any desktop theme.
QLabel *makeCount(QWidget *parent, const char *name, const QColor &background,
                  const QString &toolTip, int left, int top)
{
    QLabel *label = makeLabel(parent, name, QStringLiteral("0"), Qt::AlignHCenter, left, top, 495,
                              255);
    // A child label does not paint its Window colour by default; without this line the coloured
    // ground would not show.
    label->setAutoFillBackground(true);
    // Works on a copy of the label's palette and changes two roles, so the other colours still
    // follow the desktop.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setToolTip(toolTip);
    return label;
}

// The menu owns the action. Leaving the shortcut out gives an empty sequence, and the action then
// has none.
QAction *makeAction(QMenu *menu, const char *name, const QString &text,
                    const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

frmWortello::frmWortello(Prompter &prompter, UniformSource random, QWidget *parent,
                         frmWortelloOptions options)
    : QMainWindow(parent),
      m_prompter(prompter),
      m_options(options),
      m_clock(options.clock ? options.clock : systemTestClock()),
      m_engine(m_state, std::move(random), m_clock)
{
    initAppResources();
    setObjectName(QStringLiteral("frmWortello"));
    setWindowTitle(Caption());
    setWindowIcon(wortelloWindowIcon());
    // A fixed single border with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);

    createMemory();
    createControls();
    createMemoryControls();
    createMenus();
    createMemoryMenus();
    createSpeech();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setClientTwips(ClientWidth, ClientHeight);
    loadWindow();
    TextFit::watch(this);
}

frmWortello::~frmWortello() = default;

// All controls are children of the panel, which fills the client area, so their positions in twips
// count from below the menu bar.
void frmWortello::createControls()
{
    m_panel = new PhotoPanel(this);
    m_panel->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(m_panel);
    QWidget *p = m_panel;

    lineStreak = new LineControl(p);
    lineStreak->setObjectName(QStringLiteral("lineStreak"));
    lineStreak->setEnds(QLineF(2640, 1500, 4200, 1500));
    lineStreak->setBorderWidth(1);
    lineStreak->setColour(QColor(0xC0, 0xFF, 0xFF));
    // Puts the line at the bottom of the stack, so it cannot cover a label or button that meets
    // it.
    lineStreak->lower();

    lblCorrect = makeLabel(p, "lblCorrect", tr("Correct"), Qt::AlignHCenter, 600, 240,
                           735, 255);
    txtCorrect = makeCount(p, "txtCorrect", QColor(0xC0, 0xFF, 0xC0),
                           tr("The number of words guessed correctly"), 720, 480);
    lblWrong = makeLabel(p, "lblWrong", tr("Wrong"), Qt::AlignHCenter, 1440, 240, 495,
                         255);
    txtWrong = makeCount(p, "txtWrong", QColor(0xFF, 0xC0, 0xC0),
                         tr("The number of words guessed incorrectly"), 1440, 480);
    lblPercent = makeLabel(p, "lblPercent", tr("Percent"), Qt::AlignHCenter, 960, 840,
                           735, 255);
    txtPercent = makeCount(p, "txtPercent", QColor(0xFF, 0xFF, 0xC0),
                           tr("The percentage of words asked that were guessed correctly"),
                           1080, 1080);

    btnStartEnd = new QPushButton(tr("&Start Test"), p);
    btnStartEnd->setObjectName(QStringLiteral("btnStartEnd"));
    btnStartEnd->setFont(modObject::formFont());
    btnStartEnd->setToolTip(tr("Click to start the test after a list has been loaded"));
    modObject::placeTwips(btnStartEnd, 2880, 360, 1095, 735);
    connect(btnStartEnd, &QPushButton::clicked, this, &frmWortello::btnStartEnd_Click);

    lblStreak = makeLabel(p, "lblStreak", tr("Streak"), Qt::AlignHCenter, 2760, 1560,
                          1335, 255);
    lblCurrent = makeLabel(p, "lblCurrent", tr("Current"), Qt::AlignHCenter, 2640, 1800,
                           735, 255);
    lblLongest = makeLabel(p, "lblLongest", tr("Longest"), Qt::AlignHCenter, 3480, 1800,
                           735, 255);
    streakDisp = makeCount(p, "streakDisp", QColor(0xC0, 0xFF, 0xFF),
                           tr("The current number of words gotten right in a row"), 2760,
                           2040);
    longestStreakDisp = makeCount(p, "longestStreakDisp", QColor(0xC0, 0xFF, 0xFF),
                                  tr("The most number of words gotten right in a row"),
                                  3600, 2040);

    engDisplay = new PromptLabel(p);
    engDisplay->setObjectName(QStringLiteral("engDisplay"));
    engDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    engDisplay->setFont(modObject::formFont());
    modObject::placeTwips(engDisplay, 360, 2280, 2055, 255);

    // Starts empty and disabled. applyPhase() gives it its picture when a test starts and clears
    // it when the test ends.
    imgShowBigWord = new ImageControl(p);
    imgShowBigWord->setObjectName(QStringLiteral("imgShowBigWord"));
    modObject::placeTwips(imgShowBigWord, 2370, 2220, 285, 285);
    imgShowBigWord->setEnabled(false);
    connect(imgShowBigWord, &ImageControl::clicked, this, &frmWortello::imgShowBigWord_Click);

    // Stays hidden and serves as the store of the picture: applyPhase() copies its pixmap into
    // imgShowBigWord.
    imgHiddenBigWord = new ImageControl(p);
    imgHiddenBigWord->setObjectName(QStringLiteral("imgHiddenBigWord"));
    modObject::placeTwips(imgHiddenBigWord, 0, 1920, 285, 285);
    imgHiddenBigWord->setPixmap(QPixmap(QStringLiteral(":/images/bigword.png")));
    imgHiddenBigWord->hide();

    guess = new QLineEdit(p);
    guess->setObjectName(QStringLiteral("guess"));
    guess->setFont(modObject::formFont());
    {
        // Dark text on white whatever the desktop theme. Both roles are set together, since fixing
        // just one could leave light text on a light ground.
        QPalette palette = guess->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        guess->setPalette(palette);
    }
    modObject::placeTwips(guess, 360, 2520, 2295, 285);
    // Disabled until there is a question to answer, as is btnGuess below.
    guess->setEnabled(false);
    modKeys::onKeyDown(guess, [this](QKeyEvent *event) { return guessKeyDown(event); });

    btnGuess = new PictureButton(tr("Guess"), QPixmap(QStringLiteral(":/images/guess.png")),
                                 p);
    btnGuess->setObjectName(QStringLiteral("btnGuess"));
    btnGuess->setFont(modObject::formFont());
    btnGuess->setToolTip(tr("Click to submit your guess (you can also press enter)"));
    modObject::placeTwips(btnGuess, 2880, 2475, 1095, 360);
    btnGuess->setEnabled(false);
    connect(btnGuess, &QPushButton::clicked, this, &frmWortello::btnGuess_Click);
    modKeys::onKeyDown(btnGuess, [this](QKeyEvent *event) { return btnGuessKeyDown(event); });

    lblTimer = makeLabel(p, "lblTimer", QString(), Qt::AlignLeft, 360, 2880, 615, 255);
    lblRemaining = makeLabel(p, "lblRemaining", QString(), Qt::AlignRight, 1320, 2880, 1335, 255);
    numWordsd = makeLabel(p, "numWordsd", QString(), Qt::AlignRight, 2880, 2880, 1215, 255);

    // One tick a second. The timer is only set up here, not started.
    tmrTimer = new QTimer(this);
    tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    tmrTimer->setInterval(1000);
    connect(tmrTimer, &QTimer::timeout, this, &frmWortello::timerTick);

    // Names for screen readers; the buttons and captions are named by their own texts.
    lineStreak->setAccessibleName(tr("Separator"));
    nameCount(txtCorrect, tr("Correct answers"));
    nameCount(txtWrong, tr("Wrong answers"));
    nameCount(txtPercent, tr("Percent"));
    nameCount(streakDisp, tr("Current streak"));
    nameCount(longestStreakDisp, tr("Longest streak"));
    nameCount(lblTimer, tr("Time"));
    nameCount(lblRemaining, tr("Words remaining"));
    nameCount(numWordsd, tr("Words in list"));
    guess->setAccessibleName(tr("Answer"));
    // The descriptions reuse the tool tips, so a reworded tip reaches screen readers as well.
    btnGuess->setAccessibleDescription(btnGuess->toolTip());
    btnStartEnd->setAccessibleDescription(btnStartEnd->toolTip());
    imgShowBigWord->setAccessibleName(tr("Show big word"));
    imgShowBigWord->setAccessibleDescription(tr("Shows the word asked in large type (F6)"));
    imgHiddenBigWord->setAccessibleName(tr("Big word"));
    m_panel->setAccessibleName(tr("Wortello"));

    // btnStartEnd was created before the answer box and would come first in the default order.
    // This puts answering first: the box, then Guess, then Start Test.
    setTabOrder(guess, btnGuess);
    setTabOrder(btnGuess, btnStartEnd);
}

void frmWortello::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(tr("Menu bar"));

    mnuFile = bar->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpenList = makeAction(mnuFile, "mnuOpenList", tr("&Open List"),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    addSeparator(mnuFile, "mnuLine3");
    mnuListEdit = makeAction(mnuFile, "mnuListEdit", tr("Open List&Editor"),
                             QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuOpenWordFinder = makeAction(mnuFile, "mnuOpenWordFinder", tr("Open &WordFinder"),
                                   QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuArticle = makeAction(mnuFile, "mnuArticle", tr("Open &ArticleFinder"),
                            QKeySequence(Qt::CTRL | Qt::Key_A));
    addSeparator(mnuFile, "mnuLine5");
    Exit = makeAction(mnuFile, "Exit", tr("E&xit"));

    mnuTest = bar->addMenu(tr("&Test"));
    mnuTest->setObjectName(QStringLiteral("mnuTest"));
    mnuStart = makeAction(mnuTest, "mnuStart", tr("Start &Test"), QKeySequence(Qt::Key_F4));
    mnuEnd = makeAction(mnuTest, "mnuEnd", tr("&End Test"), QKeySequence(Qt::Key_F5));
    addSeparator(mnuTest, "mnuLine1");
    mnuHighScores = makeAction(mnuTest, "mnuHighScores", tr("View &High Scores"));

    mnuMode = bar->addMenu(tr("&Configure"));
    mnuMode->setObjectName(QStringLiteral("mnuMode"));
    // The menu and its action in the menu bar are two objects. Both carry the name, because
    // applyPhase() enables and disables the action.
    mnuMode->menuAction()->setObjectName(QStringLiteral("mnuMode"));
    mnuSelectMode = makeAction(mnuMode, "mnuSelectMode", tr("&Configure Options"));

    mnuDisplay = bar->addMenu(tr("&Display"));
    mnuDisplay->setObjectName(QStringLiteral("mnuDisplay"));
    mnuShowPhoto = makeAction(mnuDisplay, "mnuShowPhoto", tr("Show &Photo in Background"));
    mnuShowPhoto->setCheckable(true);
    mnuLargeSize = makeAction(mnuDisplay, "mnuLargeSize", tr("&Large Size"));
    mnuLargeSize->setCheckable(true);

    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuUmlaut = makeAction(mnuHelp, "mnuUmlaut", tr("&Special Characters (ü,ß)"));
    addSeparator(mnuHelp, "mnuLine2");
    mnuUpdates = makeAction(mnuHelp, "mnuUpdates", tr("Program &Updates"));
    mnuAbout = makeAction(mnuHelp, "mnuAbout", tr("&About Wortello"));

    // F6 shows the prompt in large letters from the keyboard, also while typing the answer.
    actShowBigWord = new QAction(tr("Show Big Word"), this);
    actShowBigWord->setObjectName(QStringLiteral("actShowBigWord"));
    actShowBigWord->setShortcut(QKeySequence(Qt::Key_F6));
    actShowBigWord->setEnabled(false);
    // The action stands in no menu, so it has to be added to the window itself for its shortcut to
    // work.
    addAction(actShowBigWord);
    connect(actShowBigWord, &QAction::triggered, this, &frmWortello::imgShowBigWord_Click);

    connect(mnuOpenList, &QAction::triggered, this, &frmWortello::mnuOpenList_Click);
    connect(mnuListEdit, &QAction::triggered, this, &frmWortello::openListEditor);
    connect(mnuOpenWordFinder, &QAction::triggered, this, &frmWortello::openWordFinder);
    connect(mnuArticle, &QAction::triggered, this, &frmWortello::openArticleFinder);
    // Goes through close(), so leaving by the menu runs closeEvent() just as the close box does.
    connect(Exit, &QAction::triggered, this, &QWidget::close);
    connect(mnuStart, &QAction::triggered, this, &frmWortello::mnuStart_Click);
    connect(mnuEnd, &QAction::triggered, this, &frmWortello::mnuEnd_Click);
    connect(mnuHighScores, &QAction::triggered, this, &frmWortello::openHighScores);
    connect(mnuSelectMode, &QAction::triggered, this, &frmWortello::openConfiguration);
    // A checkable action has already changed its tick when it reports the click.
    connect(mnuShowPhoto, &QAction::triggered, this, [this](bool checked) { setPhotoShown(checked); });
    connect(mnuLargeSize, &QAction::triggered, this, &frmWortello::mnuLargeSize_Click);
    connect(mnuUmlaut, &QAction::triggered, this, &frmWortello::openUmlautHelp);
    connect(mnuUpdates, &QAction::triggered, this, &frmWortello::openUpdates);
    connect(mnuAbout, &QAction::triggered, this, &frmWortello::openAbout);
}

void frmWortello::loadWindow()
{
    setPhotoShown(true);
    m_state.recnum = 1;

    // The answer box and its button were built disabled; they wait for the first question.
    applyPhase(Phase::NoList);

    modLoadTestModes::loadTestModes(m_state);

    if (modLargeSizeReg::isLargeSize()) {
        // The window's frame and menu bar keep their size, so the client area starts from its
        // normal size here, and the window is centred again when it is first shown.
        enlargeWindow();
        modFormFunctions::centreForm(this);
    }

    // The file type is registered, and the learning memory opened, once the window has drawn
    // its first frame: the learner should not wait for either.
    m_panel->installEventFilter(this);
}

bool frmWortello::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Paint) {
        m_panel->removeEventFilter(this);
        if (m_options.registerFileType)
            QTimer::singleShot(0, this, [] { modFileAssociations::registerListType(); });
        QTimer::singleShot(0, this, [this] { startMemory(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// Centres on the first show only. Later show events, such as restoring a minimised window, leave
// it where the learner put it.
void frmWortello::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        modFormFunctions::centreForm(this);
    }
}

bool frmWortello::doOpen()
{
    if (m_listFileName.isEmpty())
        return false;
    // The whole list is read here for its count; the test that usually follows gets the same
    // pairs from the gateway without reading the file again, unless it has changed in between.
    const ListResult read = ListGateway::read(this, m_prompter, m_listFileName, {});
    if (!read.ok())
        return false;
    m_state.totNum = int(read.pairs.size());

    modFormFunctions::setCaptionFromFile(this, CaptionPrefix(), m_listFileName);

    applyPhase(Phase::ListOpen);

    m_state.total = 0;
    m_state.score = 0;
    updateStats();

    showCount(numWordsd, tr("%n words", nullptr, m_state.totNum),
              QString::number(m_state.totNum));
    setListMemory(read.pairs);
    return true;
}

void frmWortello::mnuOpenList_Click()
{
    const QString remembered = m_listFileName;
    const QString chosen = m_prompter.openFileName(this, tr("Open List"), m_listFileName);
    if (!chosen.isEmpty())
        m_listFileName = chosen;
    if (!doOpen())
        m_listFileName = remembered;
    comeBackToFront();
}

void frmWortello::mnuStart_Click()
{
    menuInitsStart();
    if (!startTestPrep()) {
        // The list's file has gone since it was opened, or holds nothing to ask: no test on
        // the pools of an earlier one.
        menuInitsEnd();
        endTest();
        comeBackToFront();
        return;
    }
    doTest();
    comeBackToFront();
}

void frmWortello::mnuEnd_Click()
{
    menuInitsEnd();
    endTest();
    comeBackToFront();
}

// The button follows the phase and not its caption, so a translated text cannot change what it
// does.
void frmWortello::btnStartEnd_Click()
{
    if (m_phase == Phase::TestRunning)
        mnuEnd_Click();
    else
        mnuStart_Click();
}

void frmWortello::menuInitsStart()
{
    applyPhase(Phase::TestRunning);
}

// Goes back to list open and never to no list, because a test can only be started on an open list.
void frmWortello::menuInitsEnd()
{
    applyPhase(Phase::ListOpen);
}

void frmWortello::applyPhase(Phase phase)
{
    const Phase previous = std::exchange(m_phase, phase);
    const bool listOpen = phase != Phase::NoList;
    const bool running = phase == Phase::TestRunning;

    // What works on an open list while no test runs.
    mnuStart->setEnabled(listOpen && !running);
    mnuMode->menuAction()->setEnabled(listOpen && !running);
    mnuOpenWordFinder->setEnabled(listOpen && !running);
    mnuArticle->setEnabled(listOpen && !running);
    // What a running test shuts off.
    mnuOpenList->setEnabled(!running);
    mnuListEdit->setEnabled(!running);
    mnuHighScores->setEnabled(!running);
    // Before a list is open the window itself stands where a screen reader's learner starts.
    m_panel->setFocusPolicy(listOpen ? Qt::NoFocus : Qt::TabFocus);
    m_panel->setAccessibleDescription(
        listOpen ? QString()
                 : tr("No word list is open. Choose Open List in the File menu (Ctrl+O)."));
    if (!listOpen)
        m_panel->setFocus();
    // What only a running test offers.
    mnuEnd->setEnabled(running);
    actShowBigWord->setEnabled(running);
    imgShowBigWord->setEnabled(running);
    if (running)
        imgShowBigWord->setPixmap(imgHiddenBigWord->pixmap());
    else
        imgShowBigWord->clear();

    // One button starts and ends a test. Its first caption keeps its access key; once a test
    // has run, it says plainly what it does next.
    btnStartEnd->setEnabled(listOpen);
    if (running)
        btnStartEnd->setText(EndCaption());
    else if (previous == Phase::TestRunning)
        btnStartEnd->setText(StartCaption());
    // The tooltip is the same in every phase; what a screen reader says of the button follows
    // what it does.
    btnStartEnd->setAccessibleDescription(
        running ? tr("Click to end the test (F5). A test ended early gets no score.")
                : btnStartEnd->toolTip());
    applyMemoryPhase(phase);
}

bool frmWortello::testRunning() const
{
    return m_phase == Phase::TestRunning;
}

QWidget *frmWortello::nextControl() const
{
    switch (m_phase) {
    case Phase::TestRunning:
        if (guess->isEnabled())
            return guess;
        return btnStartEnd;
    case Phase::ListOpen:
        return btnStartEnd;
    case Phase::NoList:
        break;
    }
    // Nothing on the window works before a list is open; the window itself takes the focus
    // and says how to open one.
    return m_panel;
}

void frmWortello::comeBackToFront()
{
    // Another window of the program may have come up meanwhile; that one keeps the front.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
        return;
    if (!isVisible())
        return;
    raise();
    activateWindow();
    nextControl()->setFocus();
    // The window system may already have given the window the focus while the closing window
    // was still in front (a list of completions closing with its dialog, say); it then tells
    // nothing more, and Qt would never learn that the window is active again. When no word of
    // the activation has come after a while, the window takes it as given; not at once, since
    // only the window manager's word means that keys typed now reach the window.
    QTimer::singleShot(ActivationGraceMs, this, [this] {
        if (isActiveWindow() || !isVisible() || !windowHandle() || !windowHandle()->isExposed())
            return;
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
            return;
        QApplication::setActiveWindow(this);
        nextControl()->setFocus();
    });
}

// A quick test for the drag events: it looks only for URLs. Whether one is a local file is settled
// in dropEvent(), and the file name ending in openDroppedFile().
bool frmWortello::acceptsDrop(const QDropEvent *event) const
{
    return m_phase != Phase::TestRunning && event->mimeData()->hasUrls();
}

void frmWortello::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDrop(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Repeats the check of dragEnterEvent(), because a test can start while the drag is still over the
// window.
void frmWortello::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDrop(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void frmWortello::dropEvent(QDropEvent *event)
{
    if (!acceptsDrop(event)) {
        event->ignore();
        return;
    }
    // The path is copied out of the event, whose data is no longer there when the timer calls
    // openDroppedFile().
    QString path;
    // Takes the first local file and leaves the rest. Dropping a web link, a.lst and b.lst
    // together opens a.lst.
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            path = url.toLocalFile();
            break;
        }
    }
    // Only links that are not local files were dropped, so the drop is refused and nothing
    // changes.
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The test runs after the desktop has been told that the drop is done; its modal windows
    // would otherwise hold the program the file came from.
    QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
}

void frmWortello::openDroppedFile(const QString &path)
{
    if (m_phase == Phase::TestRunning)
        return;
    // Only a name ending in small ".lst" is a list here.
    if (!path.endsWith(QStringLiteral(".lst"), Qt::CaseSensitive))
        return;
    // A dropped file that cannot be opened leaves the open list as it was, name included, so
    // that Start Test goes on with the list the window shows.
    const QString remembered = m_listFileName;
    m_listFileName = path;
    if (!doOpen()) {
        m_listFileName = remembered;
        comeBackToFront();
        return;
    }
    mnuStart_Click();
}

// Closing hides the window but need not delete it, so the timer is stopped here to keep it from
// ticking on behind a closed window.
void frmWortello::closeEvent(QCloseEvent *event)
{
    // Nothing is asked and nothing is saved: a running test is simply dropped.
    tmrTimer->stop();
    event->accept();
}
