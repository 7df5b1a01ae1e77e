/*
 * Builds a small fixed box with a one-line verdict and an Ok button that accepts the dialog, and
 * sends an accessibility alert each time the box is shown.
 */
#include "ui/frmCorrect.h"

#include "ui/modFormFunctions.h"
#include "ui/modObject.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 2535;
constexpr int ClientHeight = 1170;
}

frmCorrect::frmCorrect(QWidget *parent) : ProgramDialog(parent, Border::Fixed)
{
    setObjectName(QStringLiteral("frmCorrect"));
    setWindowTitle(tr("Correct!"));
    setFixedTwips(ClientWidth, ClientHeight);

    m_label = new QLabel(tr("That's correct!"), this);
    m_label->setObjectName(QStringLiteral("lblCorrect"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(modObject::formFont());
    modObject::placeTwips(m_label, 120, 240, 2295, 255);
    m_label->setAccessibleName(m_label->text());
    // The alert in showEvent is raised for the window, not for the label, so the window itself has
    // to carry the title and the verdict as its name and description.
    setAccessibleName(windowTitle());
    setAccessibleDescription(m_label->text());

    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setFont(modObject::formFont());
    m_ok->setDefault(true);
    modObject::placeTwips(m_ok, 720, 645, 1095, 375);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    m_ok->setFocus();
}

void frmCorrect::showEvent(QShowEvent *event)
{
    ProgramDialog::showEvent(event);
    // The constructor sets this focus only once; a box shown again after the focus has moved needs
    // it again.
    m_ok->setFocus();
    // Announced as a message box announces itself: the verdict is read out at once.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
