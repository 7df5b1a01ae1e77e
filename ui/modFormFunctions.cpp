#include "ui/modFormFunctions.h"

#include "core/modFileFunctions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString captionFromFile(const QString &prefix, const QString &path)
{
    QString name = fileNameOf(path);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return prefix + u'\'' + name + u'\'';
}

void setCaptionFromFile(QWidget *window, const QString &prefix, const QString &path)
{
    // A title's "[*]" is the mark of unsaved changes, and only a doubled one is shown as it is:
    // a file named "neu[*].lst" must not lose part of its name.
    QString caption = captionFromFile(prefix, path);
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(caption);
}

int screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int screenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void centreForm(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    const QSize outer = window->frameGeometry().size();
    // 64-bit arithmetic: screens of any size.
    const qint64 left = area.x() + qint64(area.width()) / 2 - outer.width() / 2;
    const qint64 top = area.y() + qint64(area.height()) / 2 - outer.height() / 2;
    window->move(int(left), int(top));
}

void centreOnOwner(QWidget *dialog, const QWidget *owner)
{
    if (!owner) {
        centreForm(dialog);
        return;
    }
    const QRect frame = owner->frameGeometry();
    const QSize outer = dialog->frameGeometry().size();
    dialog->move(frame.center().x() - outer.width() / 2, frame.center().y() - outer.height() / 2);
}
