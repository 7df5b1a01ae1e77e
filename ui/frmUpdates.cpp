/*
 * Builds a small fixed-size dialog entirely in its constructor: a wrapped instruction, an address
 * to select with the mouse, and one button that closes it.
 */
#include "ui/frmUpdates.h"

#include "ui/frmAbout.h"
#include "ui/modFormFunctions.h"

#include <QLabel>
#include <QPushButton>

frmUpdates::frmUpdates(QWidget *parent) : ProgramDialog(parent, Border::FixedDialog)
{
    setObjectName(QStringLiteral("frmUpdates"));
    setWindowTitle(tr("Program Updates"));
    setFixedTwips(3330, 1905);

    auto *lblInfo = new QLabel(tr("If you would like to receive updated versions of "
                                  "this program free of charge, send and email to:"),
                               this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setGeometry(twRect(120, 90, 3090, 915));

    // The address is kept out of tr(), so a translation cannot alter it.
    auto *lblEmail = new QLabel(QString::fromLatin1(UpdatesAddress), this);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    modFormFunctions::selectableByMouse(lblEmail);
    lblEmail->setGeometry(twRect(120, 975, 3090, 255));

    auto *btnOK = new QPushButton(tr("&Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Centred across the window: (3330 - 1095) / 2 = 1117.5, taken as 1118. The bottom edge, 1410
    // + 375 = 1785, leaves 120 twips below.
    btnOK->setGeometry(twRect(1118, 1410, 1095, 375));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &frmUpdates::accept);
}
