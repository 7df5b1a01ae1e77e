#include "ui/frmExtract.h"

#include "ui/AppResources.h"

#include "core/WordListModel.h"
#include "core/modFileFunctions.h"
#include "ui/ListGateway.h"
#include "ui/PairedLists.h"
#include "ui/frmExtractHelp.h"
#include "ui/modFormFunctions.h"

#include <QIcon>
#include <QListView>
#include <QPushButton>

#include <algorithm>

namespace {
constexpr int ClientWidth = 4230;
constexpr int ClientHeight = 2985;
} // namespace

frmExtract::frmExtract(const WordList &pairs, Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::Sizable), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmExtract"));
    setWindowTitle(tr("Extract Words to File"));
    setWindowIcon(listEditorIcon());
    // The border may be dragged, but the controls stay where they are; never smaller than
    // they need.
    resize(tw(ClientWidth), tw(ClientHeight));
    setMinimumSize(tw(ClientWidth), tw(ClientHeight));

    m_lstGerman = new QListView(this);
    m_lstGerman->setObjectName(QStringLiteral("lstGerman"));
    m_lstGerman->setAccessibleName(tr("German words"));
    m_lstGerman->setGeometry(twRect(120, 120, 1935, 2205));
    m_lstEnglish = new QListView(this);
    m_lstEnglish->setObjectName(QStringLiteral("lstEnglish"));
    m_lstEnglish->setAccessibleName(tr("English words"));
    m_lstEnglish->setGeometry(twRect(2160, 120, 1935, 2205));
    // Made after the lists, so that it outlives them when the window deletes its children.
    m_rows = new WordListModel(this);
    m_paired = new PairedLists(m_lstGerman, m_lstEnglish, m_rows, PairedLists::Mode::Extract, this);

    m_btnSaveAs = new QPushButton(tr("&Save Selected Words"), this);
    m_btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    m_btnSaveAs->setDefault(true);
    // Wide enough for its text in any font, about the middle of the window where it was put.
    const int saveWidth = qMax(tw(1815), m_btnSaveAs->sizeHint().width());
    m_btnSaveAs->setGeometry(tw(1200 + 1815 / 2) - saveWidth / 2, tw(2520), saveWidth, tw(375));
    connect(m_btnSaveAs, &QPushButton::clicked, this, &frmExtract::saveSelectedWords);

    m_btnHelp = new QPushButton(tr("&Help"), this);
    m_btnHelp->setObjectName(QStringLiteral("btnHelp"));
    m_btnHelp->setGeometry(twRect(3480, 2520, 615, 375));
    connect(m_btnHelp, &QPushButton::clicked, this, &frmExtract::showHelp);

    setTabOrder(m_lstGerman, m_btnSaveAs);
    setTabOrder(m_btnSaveAs, m_btnHelp);

    fillExtractLists(pairs);
    m_lstGerman->setFocus();
}

void frmExtract::fillExtractLists(const WordList &pairs)
{
    m_rows->setPairs(pairs);
}

void frmExtract::saveSelectedWords()
{
    const QString path =
        m_prompter.saveFileName(this, tr("Save Selected Words to File"), m_fileName);
    if (path.isEmpty())
        return;
    m_fileName = path;

    QList<int> selected;
    for (const QModelIndex &index : m_lstGerman->selectionModel()->selectedIndexes())
        selected.append(index.row());
    std::sort(selected.begin(), selected.end());
    const WordList rows = m_rows->pairsAt(selected);
    // A file that could not be written is reported and the window stays, selection and all,
    // so the learner can choose another place.
    const ListGateway::WritePolicy policy{
        .failureTitle = tr("Cannot save"),
        .successText = tr("Words successfully saved"),
        .successTitle = tr("Saved"),
    };
    // The writer would name a refused entry by its place among the rows written; the learner
    // knows it by its row in the list.
    const ListResult refused = firstUnstorable(selected);
    if (!refused.ok()) {
        m_prompter.error(this, ListGateway::writeFailureText(refused, path, policy),
                         policy.failureTitle);
        return;
    }
    if (ListGateway::write(this, m_prompter, path, rows, policy))
        accept();
}

ListResult frmExtract::firstUnstorable(const QList<int> &rows) const
{
    for (const int row : rows) {
        const WordPair &pair = m_rows->pairAt(row);
        for (const QString *entry : {&pair.german, &pair.english}) {
            const EntryCheck check = modFileFunctions::checkEntry(*entry);
            if (check.fault != EntryFault::None) {
                return ListResult{.status = ListStatus::EntryNotStorable,
                                  .row = row + 1,
                                  .entry = *entry,
                                  .check = check};
            }
        }
    }
    return {};
}

void frmExtract::showHelp()
{
    frmExtractHelp help(this);
    help.exec();
}
