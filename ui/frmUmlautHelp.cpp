/*
 * Builds a small fixed-size help window with one wrapped text on typing special characters and an
 * Ok button that closes it.
 */
#include "ui/frmUmlautHelp.h"

#include "ui/modFormFunctions.h"

#include <QLabel>
#include <QPushButton>

frmUmlautHelp::frmUmlautHelp(QWidget *parent) : ProgramDialog(parent, Border::FixedDialog)
{
    setObjectName(QStringLiteral("frmUmlautHelp"));
    setWindowTitle(tr("Special Characters"));
    setFixedTwips(3630, 2070);

    auto *lblInfo = new QLabel(
        tr("To type the umlauted characters, hold down ALT while you press the letter "
           "you want. For example, to type \u00fc, press ALT+u. To type \u00dc, press "
           "ALT+SHIFT+u. To get \u00df, press ALT+s."),
        this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setGeometry(twRect(120, 90, 3390, 1365));

    auto *btnOK = new QPushButton(tr("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Centred by hand: (3630 - 1095) / 2 is 1267.5, rounded up to 1268. A change to the window's
    // or the button's width needs a new left edge.
    btnOK->setGeometry(twRect(1268, 1590, 1095, 375));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmUmlautHelp::accept);
}
