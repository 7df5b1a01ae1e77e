/*
 * Builds a small fixed-size dialog around one number box and saves the number when OK is pressed.
 * The constructor fills the box from the stored setting, and nothing is written until accept()
 * runs. accept() saves first and closes only if that worked; on a failure it reports the reason
 * through the caller's Prompter, which is held by reference and so must outlive the dialog. Cancel
 * goes to reject() and saves nothing.
 */
#include "ui/frmNewWords.h"

#include "settings/modNewCardsPerDay.h"
#include "ui/Prompter.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmNewWords::frmNewWords(Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::FixedDialog), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmNewWords"));
    setWindowTitle(tr("New Words a Day"));

    auto *lblInfo = new QLabel(tr("Test Due Words asks every word that is due today, and adds "
                                  "words you have never answered, up to this many a day."),
                               this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);

    auto *lblNewWords = new QLabel(tr("&New words a day:"), this);
    lblNewWords->setObjectName(QStringLiteral("lblNewWords"));
    spnNewWords = new QSpinBox(this);
    spnNewWords->setObjectName(QStringLiteral("spnNewWords"));
    // The range comes before the value, because a spin box clamps setValue() to the range it has
    // at that moment (0 to 99 by default).
    spnNewWords->setRange(modNewCardsPerDay::Minimum, modNewCardsPerDay::Maximum);
    spnNewWords->setValue(modNewCardsPerDay::newCardsPerDay());
    spnNewWords->setAccessibleDescription(lblInfo->text());
    lblNewWords->setBuddy(spnNewWords);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->setAccessibleName(tr("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &frmNewWords::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmNewWords::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(lblNewWords);
    row->addWidget(spnNewWords);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A wrapping label has no natural width of its own, so about 44 average characters are set as
    // its least; the fixed-size layout then takes the dialog's size from it.
    lblInfo->setMinimumWidth(lblInfo->fontMetrics().averageCharWidth() * 44);

    spnNewWords->setFocus();
    spnNewWords->selectAll();
}

void frmNewWords::accept()
{
    // The value typed but not yet taken by the box (no Enter yet) counts too.
    spnNewWords->interpretText();
    const SafeFile::Result saved = modNewCardsPerDay::saveNewCardsPerDay(spnNewWords->value());
    if (!saved.ok()) {
        // The dialog stays open with the number, so nothing typed is lost.
        m_prompter.error(this, tr("The number of new words could not be saved: %1")
                                   .arg(saved.reason),
                         tr("New Words a Day"));
        return;
    }
    ProgramDialog::accept();
}
