#include "ui/DialogFrame.h"

#include "ui/modFormFunctions.h"

#include <QApplication>
#include <QDialog>

void setFixedDialogFrame(QDialog *dialog, int widthTwips, int heightTwips)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(tw(widthTwips), tw(heightTwips));
}

void takeOwnerIcon(QWidget *window)
{
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    window->setWindowIcon(owner ? owner->windowIcon() : QApplication::windowIcon());
}

void centreOnOwnerWindow(QWidget *window)
{
    centreOnOwner(window, window->parentWidget() ? window->parentWidget()->window() : nullptr);
}
