#include "ui/ProgramDialog.h"

#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

ProgramDialog::ProgramDialog(QWidget *parent, Border border, Place place)
    : QDialog(parent), m_place(place)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border == Border::FixedDialog)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    // The program's icon when nothing opened it.
    setWindowIcon(parent ? parent->window()->windowIcon() : QApplication::windowIcon());
    // Every dialog of the program keeps its texts whole in a longer language.
    TextFit::watch(this);
}

void ProgramDialog::setFixedTwips(double width, double height)
{
    setFixedSize(tw(width), tw(height));
}

int ProgramDialog::widthForTitle(const QString &title)
{
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // Room for the icon, up to three buttons and the gaps between them.
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void ProgramDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // The window manager frames the window only now; centreOnOwner and centreForm keep it in
    // the middle until the frame is known.
    if (m_place == Place::OnScreen)
        modFormFunctions::centreForm(this);
    else
        modFormFunctions::centreOnOwner(this, parentWidget());
}
