#include "ui/PairedLists.h"

#include <QEvent>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>

PairedLists::PairedLists(QListWidget *german, QListWidget *english, Mode mode, QObject *parent)
    : QObject(parent),
      m_german(german),
      m_english(english),
      m_germanViewport(german->viewport()),
      m_englishViewport(english->viewport()),
      m_mode(mode)
{
    for (QListWidget *list : {m_german, m_english}) {
        // A scroll position counted in rows is the top row, the same number in both lists.
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        // A horizontal scroll bar in one list only would shorten it by a row and part the two
        // at the bottom; long entries are cut off instead, as list boxes do.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Every row is one line of text: the lists lay out tens of thousands of rows at once.
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->viewport()->installEventFilter(this);
        QListWidget *partner = partnerOf(list);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, list, partner] { scrolled(list, partner); });
        // The current row changes before a mouse click selects it; the selection change
        // that follows mirrors the row as selected. The review mirrors only what the learner
        // does with the mouse or the keys, not the rows that commands select.
        connect(list, &QListWidget::currentRowChanged, this,
                [this, list, partner] { selectionChanged(list, partner); });
        connect(list, &QListWidget::itemSelectionChanged, this,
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

QListWidget *PairedLists::partnerOf(const QListWidget *list) const
{
    return list == m_german ? m_english : m_german;
}

QListWidget *PairedLists::listOf(const QObject *watched) const
{
    // Pointers compared only: a list that is being destroyed can still send its viewport
    // events, and must not be asked for anything then.
    if (watched == m_german || watched == m_germanViewport)
        return m_german;
    if (watched == m_english || watched == m_englishViewport)
        return m_english;
    return nullptr;
}

void PairedLists::setRows(const QStringList &german, const QStringList &english)
{
    {
        const QSignalBlocker blockGerman(m_german);
        const QSignalBlocker blockEnglish(m_english);
        m_german->clear();
        m_english->clear();
        m_german->addItems(german);
        m_english->addItems(english);
        m_german->setCurrentRow(-1);
        m_english->setCurrentRow(-1);
    }
    setTopRow(m_german, 0);
    setTopRow(m_english, 0);
}

void PairedLists::appendRows(const QStringList &german, const QStringList &english)
{
    {
        const QSignalBlocker blockGerman(m_german);
        const QSignalBlocker blockEnglish(m_english);
        m_german->addItems(german);
        m_english->addItems(english);
    }
    alignTopRows();
}

void PairedLists::insertRow(int row, const QString &german, const QString &english)
{
    {
        const QSignalBlocker blockGerman(m_german);
        const QSignalBlocker blockEnglish(m_english);
        m_german->insertItem(row, german);
        m_english->insertItem(row, english);
    }
    alignTopRows();
}

void PairedLists::removeRow(int row)
{
    {
        // While one list has lost the row and the other not yet, nothing may mirror.
        const QSignalBlocker blockGerman(m_german);
        const QSignalBlocker blockEnglish(m_english);
        delete m_german->takeItem(row);
        delete m_english->takeItem(row);
    }
    alignTopRows();
}

void PairedLists::setRowTexts(int row, const QString &german, const QString &english)
{
    if (QListWidgetItem *item = m_german->item(row))
        item->setText(german);
    if (QListWidgetItem *item = m_english->item(row))
        item->setText(english);
}

int PairedLists::count() const
{
    return m_german->count();
}

void PairedLists::selectRow(int row)
{
    if (row < 0 || row >= m_german->count()) {
        const QSignalBlocker block(m_german);
        m_german->setCurrentRow(-1);
        m_german->clearSelection();
    } else {
        const QSignalBlocker block(m_german);
        m_german->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    mirror(m_german, m_english);
}

int PairedLists::selectedRow() const
{
    const QListWidgetItem *item = m_german->currentItem();
    return item && item->isSelected() ? m_german->currentRow() : -1;
}

int PairedLists::topRow(const QListWidget *list) const
{
    return list->verticalScrollBar()->value();
}

void PairedLists::setTopRow(QListWidget *list, int row)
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

void PairedLists::mirror(QListWidget *from, QListWidget *to)
{
    if (m_busy)
        return;
    m_busy = true;
    const int row = from->currentRow();
    const bool selected = from->currentItem() && from->currentItem()->isSelected();
    if (row < 0 || !selected || row >= to->count()) {
        to->setCurrentRow(-1);
        to->clearSelection();
    } else {
        to->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        // Bringing the row into view happens only in a shown list; a hidden one is brought
        // there here, so the two agree also before the window first appears.
        to->scrollToItem(to->item(row));
    }
    if (m_hook)
        m_hook();
    setTopRow(from, topRow(to));
    m_busy = false;
}

void PairedLists::selectionChanged(QListWidget *from, QListWidget *to)
{
    if (m_mode != Mode::Review || m_pressed == from)
        mirror(from, to);
}

void PairedLists::scrolled(QListWidget *from, QListWidget *to)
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
    QListWidget *list = listOf(watched);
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
