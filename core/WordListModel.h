#pragma once

#include "core/modFileFunctions.h"

#include <QAbstractTableModel>

// The one copy of a word list that a window shows and edits: row i is pair i, column 0 its German
// entry and column 1 its English entry. Views show one column each; saving reads pairs().
class WordListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { GermanColumn = 0, EnglishColumn = 1 };

    explicit WordListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // DisplayRole and EditRole: the entry. ToolTipRole: the whole entry, shown as plain text, for
    // rows too narrow to show it, and under it the row's note if it has one.
    // AccessibleDescriptionRole: the note.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const WordList &pairs() const { return m_pairs; }
    const WordPair &pairAt(int row) const { return m_pairs.at(row); }
    int count() const { return int(m_pairs.size()); }
    // The pairs of the given rows, in list order, whatever the order of rows.
    WordList pairsAt(QList<int> rows) const;

    void setPairs(WordList pairs); // replaces every row
    void appendPairs(const WordList &pairs);
    void insertPair(int row, const WordPair &pair);
    void setPair(int row, const WordPair &pair);
    void removePair(int row);
    void clear();

    // A line about each row, for both its entries (the review names the mistake made there).
    // Notes move with their rows; new rows and a new list have none.
    void setNotes(QStringList notes);
    QString noteAt(int row) const { return m_notes.value(row); }

private:
    WordList m_pairs;
    QStringList m_notes;
};
