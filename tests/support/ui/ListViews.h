#pragma once

// Reading and driving a list view the way a learner sees it: the rows of its model column.

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace ListViews {

inline QModelIndex indexAt(const QListView *list, int row)
{
    return list->model()->index(row, list->modelColumn());
}

inline int rowCount(const QListView *list)
{
    return list->model()->rowCount();
}

inline QString textAt(const QListView *list, int row)
{
    return indexAt(list, row).data().toString();
}

inline QStringList rowsOf(const QListView *list)
{
    QStringList rows;
    for (int row = 0; row < rowCount(list); ++row)
        rows.append(textAt(list, row));
    return rows;
}

inline int currentRowOf(const QListView *list)
{
    return list->currentIndex().row();
}

// The current row when it is also selected, else -1.
inline int selectedOf(const QListView *list)
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

// Every selected row the list shows, in row order.
inline QList<int> selectedRowsOf(const QListView *list)
{
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes()) {
        if (index.column() == list->modelColumn())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Makes the row current as a command does: selected alone.
inline void setCurrentRow(QListView *list, int row)
{
    list->setCurrentIndex(indexAt(list, row));
}

inline QRect rowRect(const QListView *list, int row)
{
    return list->visualRect(indexAt(list, row));
}

// A click on the row, brought into view first.
inline void clickRow(QListView *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    list->scrollTo(indexAt(list, row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rowRect(list, row).center());
}

} // namespace ListViews
