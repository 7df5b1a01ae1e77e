#include "ui/PairedLists.h"

#include "core/WordListModel.h"

#include <QAbstractProxyModel>
#include <QEvent>
#include <QListView>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

// One column of the shared model, as a list of its own for one view. A list view shown on a
// column of a wider model tells a screen reader every cell of every column as its items, so
// each list would say it holds twice its rows, and moving by row would name entries of the
// other language. Through this model each view holds exactly its own entries, row for row.
// The shared model changes its rows only by inserting, removing, resetting and changing
// data, and these are passed on.
class ColumnModel : public QAbstractProxyModel
{
public:
    ColumnModel(QAbstractItemModel *source, int column, QObject *parent)
        : QAbstractProxyModel(parent), m_column(column)
    {
        setSourceModel(source);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    beginInsertRows({}, first, last);
                });
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    beginRemoveRows({}, first, last);
                });
        connect(source, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles) {
                    if (topLeft.column() <= m_column && m_column <= bottomRight.column())
                        emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), 0),
                                         roles);
                });
        // A model that goes first leaves an empty one behind (QAbstractProxyModel's own doing,
        // which runs before this); the view is told, so it asks nothing of the one gone.
        connect(source, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
            return {};
        return createIndex(row, 0);
    }
    QModelIndex parent(const QModelIndex &) const override { return {}; }
    QModelIndex sibling(int row, int column, const QModelIndex &) const override
    {
        return index(row, column);
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : sourceModel()->rowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 1;
    }
    bool hasChildren(const QModelIndex &parent = {}) const override
    {
        return !parent.isValid() && rowCount() > 0;
    }
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override
    {
        return proxyIndex.isValid() ? sourceModel()->index(proxyIndex.row(), m_column)
                                    : QModelIndex();
    }
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override
    {
        return sourceIndex.isValid() && sourceIndex.column() == m_column
                   ? index(sourceIndex.row(), 0)
                   : QModelIndex();
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal)
            return section == 0 ? sourceModel()->headerData(m_column, orientation, role)
                                : QVariant();
        return sourceModel()->headerData(section, orientation, role);
    }

private:
    int m_column;
};

// Selects the row and makes it the list's current one. A list view tells a screen reader that
// its current row has the focus whenever that row changes, whether the list has the focus or
// not; for the partner of the list the learner moves in, or a list that a command moves, that
// would take the screen reader away from where the learner is, to a row of the other language.
// So a list without the focus takes its new current row quietly; the selection is still told.
void makeCurrent(QListView *list, const QModelIndex &index)
{
    QItemSelectionModel *selection = list->selectionModel();
    if (list->hasFocus()) {
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    {
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    selection->select(index, QItemSelectionModel::ClearAndSelect);
    // What the list does itself for a new current row.
    if (list->hasAutoScroll())
        list->scrollTo(index);
}

} // namespace

PairedLists::PairedLists(QListView *german, QListView *english, WordListModel *rows, Mode mode,
                         QObject *parent)
    : QObject(parent),
      m_german(german),
      m_english(english),
      m_rows(rows),
      m_germanViewport(german->viewport()),
      m_englishViewport(english->viewport()),
      m_mode(mode)
{
    // While the model changes rows, each list's selection follows on its own, one list after the
    // other; none of that is the learner's doing, and nothing may mirror. These connections come
    // before the lists', so the guard is up before either list hears of the change ...
    for (auto aboutTo : {&QAbstractItemModel::rowsAboutToBeInserted,
                         &QAbstractItemModel::rowsAboutToBeRemoved}) {
        connect(m_rows, aboutTo, this, [this] { m_busy = true; });
    }
    connect(m_rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_busy = true; });

    // Each view has its column as a model of its own, which lives as long as the view.
    m_german->setModel(new ColumnModel(m_rows, WordListModel::GermanColumn, m_german));
    m_english->setModel(new ColumnModel(m_rows, WordListModel::EnglishColumn, m_english));

    // ... and these after them, so it comes down once both lists have followed.
    for (auto done : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(m_rows, done, this, [this] {
            m_busy = false;
            alignTopRows();
        });
    }
    // A new list starts at its first row.
    connect(m_rows, &QAbstractItemModel::modelReset, this, [this] {
        m_busy = false;
        setTopRow(m_german, 0);
        setTopRow(m_english, 0);
    });

    for (QListView *list : {m_german, m_english}) {
        // A scroll position counted in rows is the top row, the same number in both lists.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // A horizontal scroll bar in one list only would shorten it by a row and part the two
        // at the bottom; long entries are cut off instead, as list boxes do.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Every row is one line of text: the lists lay out tens of thousands of rows at once.
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->viewport()->installEventFilter(this);
        QListView *partner = partnerOf(list);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, list, partner] { scrolled(list, partner); });
        // The current row changes before a mouse click selects it; the selection change
        // that follows mirrors the row as selected. The review mirrors only what the learner
        // does with the mouse or the keys, not the rows that commands select.
        QItemSelectionModel *selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentRowChanged, this,
                [this, list, partner] { selectionChanged(list, partner); });
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                [this, list, partner] { selectionChanged(list, partner); });
        if (m_mode == Mode::Review)
            list->installEventFilter(this); // keys that move the selection
    }
    if (m_mode == Mode::Extract) {
        m_german->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_english->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_english->setEnabled(false);
        // It cannot be used, but it is there to be read: its words keep their colour.
        QPalette palette = m_english->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        m_english->setPalette(palette);
    }
}

QListView *PairedLists::partnerOf(const QListView *list) const
{
    return list == m_german ? m_english : m_german;
}

QListView *PairedLists::listOf(const QObject *watched) const
{
    // Pointers compared only: a list that is being destroyed can still send its viewport
    // events, and must not be asked for anything then.
    if (watched == m_german || watched == m_germanViewport)
        return m_german;
    if (watched == m_english || watched == m_englishViewport)
        return m_english;
    return nullptr;
}

QModelIndex PairedLists::indexIn(const QListView *list, int row) const
{
    return list->model()->index(row, 0);
}

int PairedLists::count() const
{
    return m_rows->rowCount();
}

int PairedLists::selectedRowOf(const QListView *list) const
{
    const QModelIndex current = list->currentIndex();
    return current.isValid() && list->selectionModel()->isSelected(current) ? current.row() : -1;
}

void PairedLists::selectRow(int row)
{
    QItemSelectionModel *selection = m_german->selectionModel();
    {
        const bool wasBusy = m_busy;
        m_busy = true;
        if (row < 0 || row >= count())
            selection->clear();
        else
            makeCurrent(m_german, indexIn(m_german, row));
        m_busy = wasBusy;
    }
    mirror(m_german, m_english);
}

int PairedLists::selectedRow() const
{
    return selectedRowOf(m_german);
}

int PairedLists::topRow(const QListView *list) const
{
    return list->verticalScrollBar()->value();
}

void PairedLists::setTopRow(QListView *list, int row)
{
    list->verticalScrollBar()->setValue(row);
}

void PairedLists::alignTopRows()
{
    const bool wasBusy = m_busy;
    m_busy = true;
    setTopRow(m_english, topRow(m_german));
    setTopRow(m_german, topRow(m_english));
    m_busy = wasBusy;
}

void PairedLists::mirror(QListView *from, QListView *to)
{
    if (m_busy)
        return;
    m_busy = true;
    const int row = selectedRowOf(from);
    if (row < 0 || row >= count()) {
        to->selectionModel()->clear();
    } else {
        const QModelIndex index = indexIn(to, row);
        makeCurrent(to, index);
        // Bringing the row into view happens only in a shown list; a hidden one is brought
        // there here, so the two agree also before the window first appears.
        to->scrollTo(index);
    }
    if (m_hook)
        m_hook();
    setTopRow(from, topRow(to));
    m_busy = false;
}

void PairedLists::selectionChanged(QListView *from, QListView *to)
{
    if (m_mode != Mode::Review || m_pressed == from)
        mirror(from, to);
}

void PairedLists::scrolled(QListView *from, QListView *to)
{
    if (m_busy)
        return;
    m_busy = true;
    setTopRow(to, topRow(from));
    m_busy = false;
}

bool PairedLists::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    QListView *list = listOf(watched);
    if (!list || !list->isEnabled())
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        // The row under the pointer is selected while the list handles the press, and that
        // selection change mirrors it. Mirroring here, before, would align the pressed list
        // with the row it is leaving and scroll it away from under the pointer.
        m_pressed = list;
    } else {
        m_pressed = nullptr;
        mirror(list, partnerOf(list));
    }
    return QObject::eventFilter(watched, event);
}
