/*
 * Builds a small window for one line of text that stays open until the text holds more than
 * spaces. A key handler on the text box deals with commas, while every way of closing ends in the
 * check in accept(). The caller runs the window and reads name() afterwards.
 */
#include "ui/frmScoreName.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmScoreName::frmScoreName(Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::FixedDialog, Place::OnScreen), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmScoreName"));
    setWindowTitle(tr("High Score!"));
    setFixedTwips(3375, 1485);

    m_lblCaption = new QLabel(this);
    m_lblCaption->setTextFormat(Qt::PlainText);
    m_lblCaption->setText(tr("Please enter your name"));
    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_lblCaption->setGeometry(twRect(120, 120, 3135, 255));

    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setAccessibleName(tr("Name"));
    m_txtName->setGeometry(twRect(120, 435, 3135, 330));

    m_btnOK = new QPushButton(tr("Ok"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(twRect(1140, 975, 1095, 375));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &frmScoreName::accept);

    // Commas separate name and score in the stored table, so the comma key is refused.
    modKeys::onKeyDown(m_txtName, [this](QKeyEvent *event) { return keyDown(event); });
    m_txtName->setFocus();
}

QString frmScoreName::name() const
{
    return m_txtName->text();
}

// Returns true when the key is dealt with here, false to leave it to the text box.
bool frmScoreName::keyDown(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) != KeyCode::Comma)
        return false;
    m_prompter.warning(this, tr("Not a valid character"), tr("Error"));
    // Clears every comma in the text, so one that came in by pasting goes too.
    m_txtName->setText(modStringFunctions::removeChar(m_txtName->text(), QStringLiteral(",")));
    return true;
}

void frmScoreName::accept()
{
    // Trimming serves the test only: three spaces are refused, but " Ann " passes and name()
    // returns it with its spaces.
    if (modStringFunctions::trimSpaces(m_txtName->text()).isEmpty()) {
        m_prompter.warning(this, tr("Please enter your name"), tr("No name"));
        m_txtName->setFocus();
        return;
    }
    QDialog::accept();
}

void frmScoreName::reject()
{
    // No entry goes into the table without a name.
    accept();
}
