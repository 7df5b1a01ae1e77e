#include "ui/frmArticle.h"

#include "ui/AppResources.h"

#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"

#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

frmArticle::frmArticle(QWidget *parent) : ProgramDialog(parent, Border::FixedDialog)
{
    setObjectName(QStringLiteral("frmArticle"));
    setWindowTitle(tr("Choose Article"));
    setWindowIcon(listEditorIcon());

    m_lstArticle = new QListWidget(this);
    m_lstArticle->setObjectName(QStringLiteral("lstArticle"));
    m_lstArticle->setAccessibleName(tr("Article"));
    m_lstArticle->addItems({QStringLiteral("der"), QStringLiteral("die"), QStringLiteral("das")});
    m_lstArticle->setCurrentRow(-1);
    // Exactly the three rows, in whatever font the rows are drawn.
    const int listHeight = 3 * m_lstArticle->sizeHintForRow(0) + 2 * m_lstArticle->frameWidth();
    // Wide enough for the title in a title bar; the list and the button stay in the middle.
    const int width = std::max(tw(2160), ProgramDialog::widthForTitle(windowTitle()));
    m_lstArticle->setGeometry((width - tw(1920)) / 2, tw(120), tw(1920), listHeight);
    m_lstArticle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_lstArticle, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Focus makes "der" the current row without choosing it, so the list's own Down would step
    // past it to "die". While nothing is chosen, the first arrow key chooses the first article.
    modKeys::onKeyDown(m_lstArticle, [this](QKeyEvent *event) {
        const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
        if (!arrow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || !m_lstArticle->selectedItems().isEmpty())
            return false;
        m_lstArticle->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        return true;
    });

    m_btnOk = new QPushButton(tr("&Ok"), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    const int buttonTop = tw(120) + listHeight + tw(150);
    m_btnOk->setGeometry((width - tw(975)) / 2, buttonTop, tw(975), tw(375));
    setFixedSize(width, buttonTop + tw(375) + tw(135));
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);

    m_lstArticle->setFocus();
}

void frmArticle::done(int result)
{
    const QListWidgetItem *item = m_lstArticle->currentItem();
    m_article = item && item->isSelected() ? item->text() : QString();
    QDialog::done(result);
}
