#include "ui/frmWordFinder.h"

#include "ui/AppResources.h"

#include "core/WordListModel.h"
#include "core/modFileFunctions.h"
#include "core/modGerLanguage.h"
#include "ui/ListGateway.h"
#include "ui/PairedLists.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// The window's sizes are outer sizes; Qt sizes the inner area, so the frame of a fixed-border
// window with a caption is taken off: 3 pixels on each side, 27 in height with the caption.
constexpr int FrameWidth = 90;
constexpr int FrameHeight = 405;

// Two columns, German on the left, English on the right, in twips of the inner area.
constexpr int ColumnWidth = 2010;
constexpr int GermanLeft = 120;
constexpr int EnglishLeft = 2355;
constexpr int HeadingTop = 120;
constexpr int LineTop = 420;
constexpr int SearchLabelTop = 510;
constexpr int LabelHeight = 255;
constexpr int ListTop = 840;
constexpr int BoxHeight = 285;
constexpr int ButtonHeight = 375;

QString NoItemsFound()
{
    return frmWordFinder::tr("No items found");
}


} // namespace

frmWordFinder::frmWordFinder(const QString &listFileName, Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::Fixed),
      m_prompter(prompter),
      m_height(DesignHeight, MinHeight, FrameHeight)
{
    setObjectName(QStringLiteral("frmWordFinder"));
    setWindowTitle(tr("Word Finder"));
    setWindowIcon(listEditorIcon());

    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    m_lblGerman = label("lblGerman", tr("German"));
    m_lblEnglish = label("lblEnglish", tr("English"));
    m_lblGerSearch = label("lblGerSearch", QString());
    m_lblEngSearch = label("lblEngSearch", QString());
    // The searched text is shown as typed, never read as markup.
    m_lblGerSearch->setTextFormat(Qt::PlainText);
    m_lblEngSearch->setTextFormat(Qt::PlainText);

    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("lineHeadings"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    modFormFunctions::setScreenReaderRole(m_line, QAccessible::Separator);

    m_lstGerman = new QListView(this);
    m_lstGerman->setObjectName(QStringLiteral("lstGerman"));
    m_lstGerman->setAccessibleName(tr("German words"));
    m_lstEnglish = new QListView(this);
    m_lstEnglish->setObjectName(QStringLiteral("lstEnglish"));
    m_lstEnglish->setAccessibleName(tr("English words"));
    // Made after the lists, so that it outlives them when the window deletes its children.
    m_found = new WordListModel(this);
    m_paired = new PairedLists(m_lstGerman, m_lstEnglish, m_found, PairedLists::Mode::Finder, this);

    m_txtGermanIn = new QLineEdit(this);
    m_txtGermanIn->setObjectName(QStringLiteral("txtGermanIn"));
    m_txtGermanIn->setAccessibleName(tr("Find German word"));
    m_txtEnglishIn = new QLineEdit(this);
    m_txtEnglishIn->setObjectName(QStringLiteral("txtEnglishIn"));
    m_txtEnglishIn->setAccessibleName(tr("Find English word"));
    modKeys::onKeyDown(m_txtGermanIn, [this](QKeyEvent *event) { return germanKey(event); });
    modKeys::onKeyDown(m_txtEnglishIn, [this](QKeyEvent *event) { return englishKey(event); });

    m_btnGerman = new QPushButton(tr("Find From &German"), this);
    m_btnGerman->setObjectName(QStringLiteral("btnGerman"));
    m_btnEnglish = new QPushButton(tr("Find From &English"), this);
    m_btnEnglish->setObjectName(QStringLiteral("btnEnglish"));
    // Enter belongs to the boxes: a dialog would otherwise press one of these as well.
    for (QPushButton *button : {m_btnGerman, m_btnEnglish}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(m_btnGerman, &QPushButton::clicked, this, &frmWordFinder::findFromGerman);
    connect(m_btnEnglish, &QPushButton::clicked, this, &frmWordFinder::findFromEnglish);

    setTabOrder(m_txtGermanIn, m_txtEnglishIn);
    setTabOrder(m_txtEnglishIn, m_btnGerman);
    setTabOrder(m_btnGerman, m_btnEnglish);
    setTabOrder(m_btnEnglish, m_lstGerman);
    setTabOrder(m_lstGerman, m_lstEnglish);

    nameSearchLabels();
    setWindowHeight(DesignHeight);
    loadList(listFileName);
    m_txtGermanIn->setFocus();
}

frmWordFinder::~frmWordFinder()
{
    // The pairing watches the lists' viewports; it goes first, so that no list half taken
    // down reports to it.
    delete m_paired;
}

void frmWordFinder::loadList(const QString &path)
{
    m_pairs.clear();
    if (path.isEmpty()) {
        m_prompter.error(this,
                         tr("If you are seeing this message box, then please tell "
                            "Merrin exactly what you did to get to it."),
                         tr("You should never see this"));
        return;
    }
    // A list the finder cannot read whole is not searched at all: half a list would answer
    // "No items found" for words that are in the file. A list that is gone is passed over.
    const ListGateway::ReadPolicy policy{
        .reportNotFound = false,
        .failureTitle = tr("Word Finder"),
        .framing = tr("The list '%1' could not be read.\n%2"),
    };
    ListResult read = ListGateway::read(this, m_prompter, path, policy);
    if (!read.ok())
        return;
    m_pairs = std::move(read.pairs);
    modFormFunctions::setCaptionFromFile(this, tr("Word Finder - "), path);
}

void frmWordFinder::findFromGerman()
{
    find(SearchSide::German);
}

void frmWordFinder::findFromEnglish()
{
    find(SearchSide::English);
}

void frmWordFinder::find(SearchSide side)
{
    const QLineEdit *box = side == SearchSide::German ? m_txtGermanIn : m_txtEnglishIn;
    const QString text = box->text();
    if (text.isEmpty())
        return;

    WordList found = Finders::findPairs(m_pairs, side, text);
    const bool nothingFound = found.isEmpty();
    if (nothingFound)
        found.append({NoItemsFound(), NoItemsFound()});
    m_found->setPairs(std::move(found));

    m_lblGerSearch->setText(side == SearchSide::German ? text : QString());
    m_lblEngSearch->setText(side == SearchSide::English ? text : QString());
    nameSearchLabels();
    m_txtGermanIn->clear();
    m_txtEnglishIn->clear();
    announceResult(side, text, nothingFound ? 0 : m_found->count());
}

void frmWordFinder::nameSearchLabels()
{
    m_lblGerSearch->setAccessibleName(m_lblGerSearch->text().isEmpty()
                                          ? tr("German search")
                                          : tr("German search: %1").arg(m_lblGerSearch->text()));
    m_lblEngSearch->setAccessibleName(m_lblEngSearch->text().isEmpty()
                                          ? tr("English search")
                                          : tr("English search: %1").arg(m_lblEngSearch->text()));
}

void frmWordFinder::announceResult(SearchSide side, const QString &text, int found)
{
    // The focus stays where the search was started, in the box or on the button of its side; a
    // screen reader reads a change of the description of what has the focus. It is emptied
    // first, so that the same search again is heard again.
    const QString said =
        found == 0 ? tr("No items found for %1").arg(text)
                   : tr("%n pairs found for %1", nullptr, found).arg(text);
    const bool german = side == SearchSide::German;
    const QList<QWidget *> germanSide = {m_txtGermanIn, m_btnGerman};
    const QList<QWidget *> englishSide = {m_txtEnglishIn, m_btnEnglish};
    for (QWidget *control : germanSide + englishSide)
        control->setAccessibleDescription(QString());
    for (QWidget *control : german ? germanSide : englishSide)
        control->setAccessibleDescription(said);
}

bool frmWordFinder::germanKey(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) == KeyCode::Enter) {
        findFromGerman();
        return true;
    }
    return modKeys::applyUmlautKey(m_txtGermanIn, event) || modKeys::isAltCharacter(event);
}

bool frmWordFinder::englishKey(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) == KeyCode::Enter) {
        findFromEnglish();
        return true;
    }
    return modKeys::isAltCharacter(event);
}

void frmWordFinder::setWindowHeight(int twips)
{
    m_height.set(twips);
    setFixedSize(tw(Width - FrameWidth), m_height.pixels());
    layOutControls();
}

void frmWordFinder::layOutControls()
{
    const int h = m_height.twips();
    m_lblGerman->setGeometry(twRect(GermanLeft, HeadingTop, ColumnWidth, LabelHeight));
    m_lblEnglish->setGeometry(twRect(EnglishLeft, HeadingTop, ColumnWidth, LabelHeight));
    m_line->setGeometry(
        twRect(GermanLeft, LineTop, EnglishLeft + ColumnWidth - GermanLeft, 30));
    m_lblGerSearch->setGeometry(twRect(GermanLeft, SearchLabelTop, ColumnWidth, LabelHeight));
    m_lblEngSearch->setGeometry(twRect(EnglishLeft, SearchLabelTop, ColumnWidth, LabelHeight));
    m_lstGerman->setGeometry(twRect(GermanLeft, ListTop, ColumnWidth, h - 2325));
    m_lstEnglish->setGeometry(twRect(EnglishLeft, ListTop, ColumnWidth, h - 2325));
    m_txtGermanIn->setGeometry(twRect(GermanLeft, h - 1380, ColumnWidth, BoxHeight));
    m_txtEnglishIn->setGeometry(twRect(EnglishLeft, h - 1380, ColumnWidth, BoxHeight));
    m_btnGerman->setGeometry(twRect(GermanLeft, h - 900, ColumnWidth, ButtonHeight));
    m_btnEnglish->setGeometry(twRect(EnglishLeft, h - 900, ColumnWidth, ButtonHeight));
}

void frmWordFinder::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only a size that someone else gave the window needs the rule again.
    if (event->size() != QSize(tw(Width - FrameWidth), m_height.pixels())) {
        m_height.follow(event->size().height());
        setWindowHeight(m_height.twips());
    }
}
