#include "ui/modColours.h"

#include <QGuiApplication>
#include <QScreen>

int colourDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    return screen->depth();
}

QString photoForDepth(int depth)
{
    return depth > 15 ? QStringLiteral(":/photo/photo24.png")
                      : QStringLiteral(":/photo/photo256.png");
}
