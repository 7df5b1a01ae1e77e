#include "ui/frmWrongWords.h"

#include "core/WordListModel.h"
#include "core/modFileFunctions.h"
#include "ui/ListGateway.h"
#include "ui/PairedLists.h"
#include "ui/frmWrong.h"
#include "ui/modFormFunctions.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {
// Client area of the window; the layout rule works from its height.
constexpr int ClientWidth = 4680;
constexpr int ClientHeight = 3480;
constexpr int MinClientHeight = 2145;
// Below the lists: the gap, the buttons and the margin under them.
constexpr int ListHeightAllowance = 885;
constexpr int ButtonTopAllowance = 435;
constexpr int ListTop = 360;
} // namespace

frmWrongWords::frmWrongWords(const TestState &state, Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::FixedDialog), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmWrongWords"));
    setWindowTitle(tr("Wrong Words"));
    setFixedTwips(ClientWidth, ClientHeight);

    m_lblEnglish = new QLabel(tr("English"), this);
    m_lblEnglish->setObjectName(QStringLiteral("lblEnglish"));
    m_lblEnglish->setAlignment(Qt::AlignCenter);
    m_lblEnglish->setGeometry(twRect(120, 90, 2160, 255));

    m_lblGerman = new QLabel(tr("German"), this);
    m_lblGerman->setObjectName(QStringLiteral("lblGerman"));
    m_lblGerman->setAlignment(Qt::AlignCenter);
    m_lblGerman->setGeometry(twRect(2400, 90, 2160, 255));

    m_lstEnglish = new QListView(this);
    m_lstEnglish->setObjectName(QStringLiteral("lstEnglish"));
    m_lstEnglish->setAccessibleName(tr("English words"));
    m_lstGerman = new QListView(this);
    m_lstGerman->setObjectName(QStringLiteral("lstGerman"));
    m_lstGerman->setAccessibleName(tr("German words"));

    m_btnSave = new QPushButton(tr("&Save to File"), this);
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    connect(m_btnSave, &QPushButton::clicked, this, &frmWrongWords::saveToFile);

    m_btnClose = new QPushButton(tr("&Close"), this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setDefault(true);
    connect(m_btnClose, &QPushButton::clicked, this, &frmWrongWords::accept);

    setTabOrder(m_lstEnglish, m_lstGerman);
    setTabOrder(m_lstGerman, m_btnSave);
    setTabOrder(m_btnSave, m_btnClose);

    // Made after the lists, so that it outlives them when the window deletes its children.
    m_rows = new WordListModel(this);
    m_pairs = new PairedLists(m_lstGerman, m_lstEnglish, m_rows, PairedLists::Mode::Review, this);
    // wrongGer holds what was typed: the German entries only when English was asked.
    const QStringList &german = state.askEnglish ? state.wrongGer : state.wrongEng;
    const QStringList &english = state.askEnglish ? state.wrongEng : state.wrongGer;
    WordList rows;
    rows.reserve(german.size());
    for (qsizetype row = 0; row < german.size() && row < english.size(); ++row)
        rows.append({german.at(row), english.at(row)});
    m_rows->setPairs(rows);
    // Long entries are cut at the list's edge; the tooltip shows them whole, and under them the
    // kind of mistake made in the last wrong attempt at the pair, where one can be told.
    QStringList mistakes;
    for (int row = 0; row < state.wrongTyped.size() && row < m_rows->count(); ++row)
        mistakes.append(frmWrong::mistakeLine(state.wrongGer.at(row), state.wrongTyped.at(row),
                                              state.askEnglish, state.wrongEng.at(row)));
    m_rows->setNotes(mistakes);

    layoutForHeight();
}

void frmWrongWords::layoutForHeight()
{
    if (height() < tw(MinClientHeight)) {
        // Growing to the least height lays the window out again.
        setFixedHeight(tw(MinClientHeight));
        return;
    }
    if (width() != tw(ClientWidth))
        setFixedWidth(tw(ClientWidth));
    const int listHeight = height() - tw(ListHeightAllowance);
    const int buttonTop = height() - tw(ButtonTopAllowance);
    m_lstEnglish->setGeometry(tw(120), tw(ListTop), tw(2160), listHeight);
    m_lstGerman->setGeometry(tw(2400), tw(ListTop), tw(2160), listHeight);
    m_btnSave->setGeometry(tw(1665), buttonTop, tw(1350), tw(375));
    m_btnClose->setGeometry(tw(3345), buttonTop, tw(1215), tw(375));
}

void frmWrongWords::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutForHeight();
}

void frmWrongWords::saveToFile()
{
    const QString path = m_prompter.saveFileName(this, tr("Save As"), QString());
    if (path.isEmpty())
        return;

    const ListGateway::WritePolicy policy{
        .failureTitle = tr("Error"),
        .alwaysNameFile = true,
        .successText = tr("List saved successfully"),
        .successTitle = tr("Success"),
    };
    ListGateway::write(this, m_prompter, path, m_rows->pairs(), policy);
}
