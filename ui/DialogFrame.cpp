/*
 * Shared helpers that give small windows their fixed frame, icon, position and least width.
 */
#include "ui/DialogFrame.h"

#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>

void setFixedDialogFrame(QDialog *dialog, int widthTwips, int heightTwips)
{
    // Changing the flags hides a window that is already visible, so this belongs before show().
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(tw(widthTwips), tw(heightTwips));
}

void takeOwnerIcon(QWidget *window)
{
    // The parent may be a widget inside a window, so window() climbs to its top level.
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    window->setWindowIcon(owner ? owner->windowIcon() : QApplication::windowIcon());
}

void centreOnOwnerWindow(QWidget *window)
{
    centreOnOwner(window, window->parentWidget() ? window->parentWidget()->window() : nullptr);
}

int widthForTitle(const QString &title)
{
    // A title 120 pixels wide in type 16 high gives 120 + 6 * 16 = 216.
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // Room for the icon, up to three buttons and the gaps between them.
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}
