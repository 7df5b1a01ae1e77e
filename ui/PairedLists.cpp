#include "ui/PairedLists.h"

#include <QEvent>
#include <QListWidget>
#include <QScrollBar>

PairedLists::PairedLists(QListWidget *german, QListWidget *english, Mode mode, QObject *parent)
    : QObject(parent), m_german(german), m_english(english), m_mode(mode)
{
    for (QListWidget *list : {m_german, m_english}) {
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->viewport()->installEventFilter(this);
        QListWidget *partner = partnerOf(list);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, list, partner] { scrolled(list, partner); });
        if (m_mode != Mode::Review) {
            connect(list, &QListWidget::currentRowChanged, this,
                    [this, list, partner] { mirror(list, partner); });
        }
    }
    if (m_mode == Mode::Extract) {
        m_german->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_english->setSelectionMode(QAbstractItemView::ExtendedSelection);
        m_english->setEnabled(false);
    }
}

QListWidget *PairedLists::partnerOf(const QListWidget *list) const
{
    return list == m_german ? m_english : m_german;
}

void PairedLists::setRows(const QStringList &german, const QStringList &english)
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

void PairedLists::selectRow(int row)
{
    if (row < 0) {
        m_german->setCurrentRow(-1);
        m_german->clearSelection();
    } else {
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
    }
    if (m_hook)
        m_hook();
    setTopRow(from, topRow(to));
    m_busy = false;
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
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        QListWidget *list = watched == m_german->viewport() ? m_german
                            : watched == m_english->viewport() ? m_english
                                                                : nullptr;
        if (list && list->isEnabled()) {
            // The press reaches us before the list moves its selection; the selection change
            // and the release then mirror the new row.
            mirror(list, partnerOf(list));
        }
    }
    return QObject::eventFilter(watched, event);
}
