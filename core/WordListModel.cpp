/*
 * Serves a flat table of word pairs to Qt views, with an optional note for each row. Pairs and
 * notes sit in two lists joined only by row number, so inserting or removing a pair ahead of
 * existing notes must shift them too. The note list may be shorter than the pair list; rows past
 * its end read as having no note. Changes are announced through begin/end calls or dataChanged,
 * which keeps attached views in step.
 */
#include "core/WordListModel.h"

#include <algorithm>

WordListModel::WordListModel(QObject *parent) : QAbstractTableModel(parent) {}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a table.
    return parent.isValid() ? 0 : int(m_pairs.size());
}

int WordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    // Must come before at(), which requires a row in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const WordPair &pair = m_pairs.at(index.row());
    const QString &entry = index.column() == GermanColumn ? pair.german : pair.english;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entry;
    case Qt::ToolTipRole: {
        if (entry.isEmpty())
            return {};
        const QString note = noteAt(index.row());
        const QString text = note.isEmpty() ? entry : entry + u'\n' + note;
        // A tooltip that looks like markup is rendered as markup: escape it inside a paragraph
        // that keeps its line breaks and spaces, and lets a long entry wrap.
        return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
    }
    case Qt::AccessibleDescriptionRole: {
        const QString note = noteAt(index.row());
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    default:
        return {};
    }
}

QVariant WordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == GermanColumn ? tr("German") : tr("English");
}

WordList WordListModel::pairsAt(QList<int> rows) const
{
    // Sorting gives list order and brings duplicates together for unique(): {5, 2, 2} becomes {2,
    // 5}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    WordList chosen;
    chosen.reserve(rows.size());
    for (const int row : rows)
        if (row >= 0 && row < m_pairs.size())
            chosen.append(m_pairs.at(row));
    return chosen;
}

void WordListModel::setPairs(WordList pairs)
{
    beginResetModel();
    m_pairs = std::move(pairs);
    // Cleared within the reset, so no view shows an old note beside a new pair.
    m_notes.clear();
    endResetModel();
}

void WordListModel::appendPairs(const WordList &pairs)
{
    if (pairs.isEmpty())
        return;
    const int first = int(m_pairs.size());
    // The last row is inclusive: adding 2 pairs to 3 announces rows 3 to 4.
    beginInsertRows({}, first, first + int(pairs.size()) - 1);
    m_pairs.append(pairs);
    endInsertRows();
}

void WordListModel::insertPair(int row, const WordPair &pair)
{
    // In a list of 3, row 9 becomes 3 and appends; -1 becomes 0.
    row = std::clamp(row, 0, int(m_pairs.size()));
    beginInsertRows({}, row, row);
    m_pairs.insert(row, pair);
    // An empty note pushes the later ones down; past the last note nothing needs moving.
    if (row < m_notes.size())
        m_notes.insert(row, QString());
    endInsertRows();
}

void WordListModel::setPair(int row, const WordPair &pair)
{
    if (row < 0 || row >= m_pairs.size())
        return;
    // The row's note stays as it was.
    m_pairs[row] = pair;
    emit dataChanged(index(row, GermanColumn), index(row, EnglishColumn));
}

void WordListModel::removePair(int row)
{
    if (row < 0 || row >= m_pairs.size())
        return;
    beginRemoveRows({}, row, row);
    m_pairs.removeAt(row);
    if (row < m_notes.size())
        m_notes.removeAt(row);
    endRemoveRows();
}

void WordListModel::clear()
{
    setPairs({});
}

void WordListModel::setNotes(QStringList notes)
{
    m_notes = std::move(notes);
    if (!m_pairs.isEmpty())
        emit dataChanged(index(0, GermanColumn), index(rowCount() - 1, EnglishColumn),
                         {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}
