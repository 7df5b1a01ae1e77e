#include "ui/frmListEditor.h"

#include "ui/AppResources.h"

#include "core/modGerLanguage.h"
#include "ui/PairedLists.h"
#include "ui/frmArticle.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"
#include "ui/Speaker.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace {

// The window's size is its outer size on the system the lists come from: a sizable border of
// 4 pixels on each side, a caption of 19 and a menu bar of 19 pixels. The controls are placed
// from that outer size; here the area below our own menu bar gets what that system's client
// area would get, and the real frame and menu bar come on top.
constexpr int FrameWidth = 120;
constexpr int FrameHeight = 690;

constexpr int ColumnWidth = 1935;
constexpr int GermanLeft = 240;
constexpr int EnglishLeft = 2400;
constexpr int HeadingTop = 90;
constexpr int HeadingHeight = 255;
constexpr int ListTop = 360;
constexpr int BoxHeight = 285;
constexpr int ButtonWidth = 975;
constexpr int ButtonHeight = 375;


} // namespace

// The questions of the Add rules, asked through the window's prompter, and the article dialog.
class frmListEditor::Prompts : public EditorPrompts
{
public:
    explicit Prompts(frmListEditor &editor) : m_editor(editor) {}

    bool askYesNo(const QString &text, const QString &title) override
    {
        // The change question names a row of the list; the learner sees it selected.
        m_editor.showModelSelection();
        return m_editor.m_prompter.askYesNo(&m_editor, text, title);
    }

    QString chooseArticle() override
    {
        frmArticle dialog(&m_editor);
        dialog.exec();
        m_editor.m_article = dialog.article();
        return m_editor.m_article;
    }

    void warn(const QString &text, const QString &title) override
    {
        m_editor.m_prompter.warning(&m_editor, text, title);
    }

private:
    frmListEditor &m_editor;
};

frmListEditor::frmListEditor(const QString &mainListFileName, QString &fallbackPath,
                             Prompter &prompter, QWidget *parent, Speaker *speaker)
    : ProgramDialog(parent, Border::Sizable),
      m_prompter(prompter),
      m_fallbackPath(fallbackPath),
      m_height(MinHeight, MinHeight, FrameHeight),
      m_speaker(speaker)
{
    setObjectName(QStringLiteral("frmListEditor"));
    setWindowIcon(listEditorIcon());

    createMenu();
    createControls();
    createSpeechMenu();

    setFixedWidth(tw(Width - FrameWidth));
    setMinimumHeight(m_height.minimumPixels(menuHeight()));
    setWindowHeight(MinHeight);

    if (!mainListFileName.isEmpty()) {
        switch (readIntoList(mainListFileName, LoadMode::Replace)) {
        case LoadResult::Read:
        case LoadResult::Missing:
            // A missing list is named all the same: that is the file the editor hands back,
            // and saving can only create it.
            m_fileName = mainListFileName;
            break;
        case LoadResult::NotRead:
            // A file that is there but was not read whole is never written over by a plain
            // Save: the editor starts as a new list, and the main window gets its list back.
            m_fallbackPath = mainListFileName;
            break;
        }
    }
    updateCaption();
    syncState();
    m_txtGerman->setFocus();
}

frmListEditor::~frmListEditor()
{
    // The focus moves while the controls are taken down, after this window is gone.
    disconnect(m_focusWatch);
}

void frmListEditor::createMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu *file = m_menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));

    auto item = [this, file](const char *name, const QString &text, const QKeySequence &key) {
        auto *action = file->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // Also on the window itself, so the shortcut works wherever the focus is.
        addAction(action);
        return action;
    };
    m_mnuNew = item("mnuNew", tr("&New List"), QKeySequence(Qt::CTRL | Qt::Key_N));
    m_mnuOpen = item("mnuOpen", tr("&Open List"), QKeySequence(Qt::CTRL | Qt::Key_O));
    m_mnuAdd = item("mnuAdd", tr("Add &List to Current"), QKeySequence());
    file->addSeparator();
    m_mnuSaveAs = item("mnuSaveAs", tr("Save List &As"), QKeySequence());
    m_mnuSave = item("mnuSave", tr("&Save List"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_mnuExtract = item("mnuExtract", tr("&Extract Words to File"), QKeySequence());
    file->addSeparator();
    m_mnuImport = item("mnuImport", tr("&Import Words\u2026"), QKeySequence());
    m_mnuExport = item("mnuExport", tr("Ex&port Words\u2026"), QKeySequence());
    file->addSeparator();
    m_mnuExit = item("mnuExit", tr("E&xit ListEditor"),
                     QKeySequence(Qt::CTRL | Qt::Key_X));

    m_mnuAdd->setEnabled(false);
    m_mnuSave->setEnabled(false);
    m_mnuExtract->setEnabled(false);

    connect(m_mnuNew, &QAction::triggered, this, &frmListEditor::newList);
    connect(m_mnuOpen, &QAction::triggered, this, &frmListEditor::openList);
    connect(m_mnuAdd, &QAction::triggered, this, &frmListEditor::addListToCurrent);
    connect(m_mnuSaveAs, &QAction::triggered, this, &frmListEditor::saveListAs);
    connect(m_mnuSave, &QAction::triggered, this, &frmListEditor::saveList);
    connect(m_mnuExtract, &QAction::triggered, this, &frmListEditor::extractWords);
    connect(m_mnuImport, &QAction::triggered, this, &frmListEditor::importWords);
    connect(m_mnuExport, &QAction::triggered, this, &frmListEditor::exportWords);
    connect(m_mnuExit, &QAction::triggered, this, &QWidget::close);
}

void frmListEditor::createControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));

    auto label = [this](const char *name, const QString &text, Qt::Alignment align) {
        auto *l = new QLabel(text, m_client);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    m_lblGerman = label("lblGerman", tr("German"), Qt::AlignLeft);
    m_lblNumWords = label("lblNumWords", tr("0 words"), Qt::AlignHCenter);
    m_lblNumWords->setToolTip(tr("Total number of words in loaded list"));
    m_lblEnglish = label("lblEnglish", tr("English"), Qt::AlignRight);

    m_lstGerman = new QListView(m_client);
    m_lstGerman->setObjectName(QStringLiteral("lstGerman"));
    m_lstGerman->setAccessibleName(tr("German words"));
    m_lstEnglish = new QListView(m_client);
    m_lstEnglish->setObjectName(QStringLiteral("lstEnglish"));
    m_lstEnglish->setAccessibleName(tr("English words"));
    m_paired = new PairedLists(m_lstGerman, m_lstEnglish, &m_model.rows(),
                               PairedLists::Mode::Editor, this);
    m_paired->setMirrorHook([this] { fillInputBoxes(); });

    m_txtGerman = new QLineEdit(m_client);
    m_txtGerman->setObjectName(QStringLiteral("txtGerman"));
    m_txtGerman->setAccessibleName(tr("German entry"));
    m_txtEnglish = new QLineEdit(m_client);
    m_txtEnglish->setObjectName(QStringLiteral("txtEnglish"));
    m_txtEnglish->setAccessibleName(tr("English entry"));
    for (QLineEdit *box : {m_txtGerman, m_txtEnglish}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] {
            m_btnAdd->setEnabled(addButtonEnabled(m_txtGerman->text(), m_txtEnglish->text()));
        });
    }
    modKeys::onKeyDown(m_txtGerman, [this](QKeyEvent *event) { return germanKey(event); });
    modKeys::onKeyDown(m_txtEnglish, [this](QKeyEvent *event) { return englishKey(event); });

    m_btnAdd = new QPushButton(tr("Add &Words"), m_client);
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    m_btnAdd->setToolTip(tr("Add words in input boxes to the list"));
    m_btnAdd->setEnabled(false);
    connect(m_btnAdd, &QPushButton::clicked, this, &frmListEditor::addWords);

    m_btnRemove = new QPushButton(tr("&Remove"), m_client);
    m_btnRemove->setObjectName(QStringLiteral("btnRemove"));
    m_btnRemove->setToolTip(tr("Remove selected words"));
    connect(m_btnRemove, &QPushButton::clicked, this, &frmListEditor::removeWords);
    // Enter belongs to the boxes: neither button is the window's default.
    for (QPushButton *button : {m_btnAdd, m_btnRemove})
        button->setAutoDefault(false);

    setTabOrder(m_txtGerman, m_txtEnglish);
    setTabOrder(m_txtEnglish, m_btnAdd);
    setTabOrder(m_btnAdd, m_btnRemove);
    setTabOrder(m_btnRemove, m_lstGerman);
    setTabOrder(m_lstGerman, m_lstEnglish);
}

void frmListEditor::createSpeechMenu()
{
    if (!m_speaker)
        return;
    // A menu of its own after File, whose commands keep their places.
    QMenu *speech = m_menuBar->addMenu(tr("S&peech"));
    speech->setObjectName(QStringLiteral("mnuSpeech"));
    speech->setToolTipsVisible(true);
    m_mnuSpeak = speech->addAction(tr("&Speak Entry"));
    m_mnuSpeak->setObjectName(QStringLiteral("mnuSpeak"));
    m_mnuSpeak->setShortcut(QKeySequence(Qt::Key_F8));
    addAction(m_mnuSpeak);
    connect(m_mnuSpeak, &QAction::triggered, this, &frmListEditor::speakEntry);
    connect(m_speaker, &Speaker::changed, this, &frmListEditor::updateSpeech);
    // The voice follows the side the focus is on.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this] { updateSpeech(); });
    m_speaker->stopOnClose(this);
    updateSpeech();
}

bool frmListEditor::speechGerman() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus != m_txtEnglish && focus != m_lstEnglish;
}

void frmListEditor::updateSpeech()
{
    const bool german = speechGerman();
    const bool speaks = m_speaker->available(german);
    m_mnuSpeak->setEnabled(speaks);
    m_mnuSpeak->setToolTip(speaks ? tr("Speaks the entry of the focused box or of the selected row (F8)")
                                  : m_speaker->whyNot(german));
}

void frmListEditor::speakEntry()
{
    if (!m_speaker)
        return;
    const QWidget *focus = QApplication::focusWidget();
    const bool german = speechGerman();
    QString text;
    if (focus == m_txtGerman || focus == m_txtEnglish) {
        text = static_cast<const QLineEdit *>(focus)->text();
    } else {
        const int row = m_paired->selectedRow();
        if (row >= 0) {
            const WordPair pair = m_model.rows().pairAt(row);
            text = german ? pair.german : pair.english;
        }
    }
    m_speaker->speak(text, german);
}

int frmListEditor::menuHeight() const
{
    return m_menuBar->sizeHint().height();
}

void frmListEditor::setWindowHeight(int twips)
{
    m_height.set(twips);
    resize(tw(Width - FrameWidth), m_height.pixels(menuHeight()));
    layOutControls();
}

void frmListEditor::layOutControls()
{
    const int menu = menuHeight();
    m_menuBar->setGeometry(0, 0, width(), menu);
    m_client->setGeometry(0, menu, width(), height() - menu);

    const int h = windowHeight();
    m_lblGerman->setGeometry(twRect(GermanLeft, HeadingTop, 1095, HeadingHeight));
    m_lblNumWords->setGeometry(twRect(1335, HeadingTop, 1905, HeadingHeight));
    m_lblEnglish->setGeometry(twRect(3240, HeadingTop, 1095, HeadingHeight));
    m_lstGerman->setGeometry(twRect(GermanLeft, ListTop, ColumnWidth, h - 2160));
    m_lstEnglish->setGeometry(twRect(EnglishLeft, ListTop, ColumnWidth, h - 2160));
    m_txtGerman->setGeometry(twRect(GermanLeft, h - 1665, ColumnWidth, BoxHeight));
    m_txtEnglish->setGeometry(twRect(EnglishLeft, h - 1665, ColumnWidth, BoxHeight));
    m_btnAdd->setGeometry(twRect(1800, h - 1160, ButtonWidth, ButtonHeight));
    m_btnRemove->setGeometry(twRect(3360, h - 1160, ButtonWidth, ButtonHeight));
}

void frmListEditor::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A height that someone else gave the window (the learner dragging its border) becomes
    // the window's height; the width is fixed and the least height is the minimum, so the
    // window system keeps to both.
    m_height.follow(event->size().height(), menuHeight());
    layOutControls();
}

void frmListEditor::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Neither minimised nor maximised: only the height of the window can change.
    if (event->type() == QEvent::WindowStateChange
        && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowNoState); });
    }
}

void frmListEditor::showEvent(QShowEvent *event)
{
    // The menu bar knows its true height once the window's style and font are applied.
    setMinimumHeight(m_height.minimumPixels(menuHeight()));
    setWindowHeight(m_height.twips());
    ProgramDialog::showEvent(event);
}

void frmListEditor::keyPressEvent(QKeyEvent *event)
{
    // The editor has no Cancel button: Escape does not close it past the question to save.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmListEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtGerman || watched == m_txtEnglish) {
        auto *box = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Ctrl+X is "E&xit ListEditor", except where it has text to cut: a box with a
            // selection cuts it, as the learner expects, and the editor stays open.
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_X && key->modifiers() == Qt::ControlModifier) {
                if (box->hasSelectedText())
                    event->accept();
                else
                    event->ignore();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmListEditor::germanKey(QKeyEvent *event)
{
    const int code = modKeys::keyCodeOf(event);
    if (code == KeyCode::Enter) {
        m_txtEnglish->setFocus();
        return true;
    }
    if (code == KeyCode::Comma) {
        commaKey(m_txtGerman);
        return true;
    }
    return modKeys::applyUmlautKey(m_txtGerman, event) || modKeys::isAltCharacter(event);
}

bool frmListEditor::englishKey(QKeyEvent *event)
{
    const int code = modKeys::keyCodeOf(event);
    if (code == KeyCode::Enter) {
        // Also when "Add &Words" is disabled.
        addWords();
        return true;
    }
    if (code == KeyCode::Comma) {
        commaKey(m_txtEnglish);
        return true;
    }
    return modKeys::isAltCharacter(event);
}

void frmListEditor::commaKey(QLineEdit *box)
{
    m_prompter.warning(this, QCoreApplication::translate("ListEditorModel", NotValidCharacterText),
                       QCoreApplication::translate("ListEditorModel", NotValidCharacterTitle));
    // Commas that came in by pasting go too; the caret keeps its place among the rest.
    const QString text = box->text();
    const int caret = box->cursorPosition();
    const int commasBefore = int(text.left(caret).count(u','));
    box->setText(afterCommaKey(text));
    box->setCursorPosition(caret - commasBefore);
}

void frmListEditor::fillInputBoxes()
{
    const int row = m_paired->selectedRow();
    m_model.setSelectedRow(row);
    // A list that takes the focus makes a row current without selecting it; the mirror step
    // runs then too, but the selection has not moved and the typed pair stays.
    if (row == m_boxesRow)
        return;
    m_boxesRow = row;
    const WordPair pair = row >= 0 ? m_model.rows().pairAt(row) : WordPair();
    m_txtGerman->setText(pair.german);
    m_txtEnglish->setText(pair.english);
}

void frmListEditor::showModelSelection()
{
    if (m_paired->selectedRow() != m_model.selectedRow())
        m_paired->selectRow(m_model.selectedRow());
}

void frmListEditor::syncState()
{
    m_lblNumWords->setText(m_model.countLabel());
    m_mnuSave->setEnabled(m_model.listChanged());
}

void frmListEditor::addWords()
{
    Prompts prompts(*this);
    // A new row, or a pair whose partner the learner has just changed, is in the lists already.
    // A refused pair leaves the list as it was, and its texts go from the boxes all the same.
    m_model.add(m_txtGerman->text(), m_txtEnglish->text(), prompts);
    m_paired->selectRow(m_model.selectedRow());
    m_txtGerman->clear();
    m_txtEnglish->clear();
    m_txtGerman->setFocus();
    syncState();
}

void frmListEditor::removeWords()
{
    if (!m_model.removeSelected())
        return;
    // The row that takes the removed row's place is another pair, even at the same number.
    m_boxesRow = NoBoxesRow;
    m_paired->selectRow(m_model.selectedRow());
    m_txtGerman->setFocus();
    syncState();
}
