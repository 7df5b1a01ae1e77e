/*
 * Shows a fixed help text above an Ok button, measuring the wrapped text in the current font
 * before it places the controls and fixes the window size.
 */
#include "ui/frmExtractHelp.h"

#include "ui/AppResources.h"

#include "ui/modFormFunctions.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

frmExtractHelp::frmExtractHelp(QWidget *parent) : ProgramDialog(parent, Border::FixedDialog)
{
    setObjectName(QStringLiteral("frmExtractHelp"));
    setWindowTitle(tr("Help on Extracting Words"));
    setWindowIcon(listEditorIcon());

    m_lblContent = new QLabel(this);
    m_lblContent->setObjectName(QStringLiteral("lblContent"));
    // The height measured below depends on wrapping: unwrapped, this text would count as a single
    // line and the box would not grow.
    m_lblContent->setWordWrap(true);
    m_lblContent->setTextFormat(Qt::PlainText);
    m_lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblContent->setText(tr("With this program you can save certain words from a list to another file. Select "
                             "consecutive words by clicking the first word you want, then holding down SHIFT and "
                             "clicking on the last. You can also select single words by holding down CTRL and "
                             "clicking."));

    m_btnOK = new QPushButton(tr("&Ok"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The box is made for the text; with a larger font than it was drawn for, it grows
    // downwards until the whole text shows.
    const int extra = qMax(0, m_lblContent->heightForWidth(tw(3015)) - tw(1815));
    // The label, the button's top and the window all take the same extra, so the gaps stay as they
    // are. Text that needs 2100 twips gives about 285: the button moves from 2040 to 2325 and the
    // window grows from 2535 to 2820.
    m_lblContent->setGeometry(tw(240), tw(120), tw(3015), tw(1815) + extra);
    m_btnOK->setGeometry(tw(1200), tw(2040) + extra, tw(975), tw(375));
    setFixedSize(tw(3420), tw(2535) + extra);
}
