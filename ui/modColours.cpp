/*
 * Asks Qt for the screen's depth and turns a depth into a photo path, keeping no state.
 */
#include "ui/modColours.h"

#include <QGuiApplication>
#include <QScreen>

int modColours::colourDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return -1;
    return screen->depth();
}

QString modColours::photoForDepth(int depth)
{
    // 16 gives photo24.png; 15 or -1 gives photo256.png.
    return depth > 15 ? QStringLiteral(":/photo/photo24.png")
                      : QStringLiteral(":/photo/photo256.png");
}
