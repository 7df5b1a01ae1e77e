#include "ui/modFormFunctions.h"

#include "core/modFileFunctions.h"

#include <QGuiApplication>
#include <QListWidget>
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
    window->setWindowTitle(captionFromFile(prefix, path));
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

QString literalToolTip(const QString &text)
{
    // As rich text, so that the escaped entry is shown literally and long entries wrap.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

void showWholeRowsAsToolTips(QListWidget *list)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        item->setToolTip(literalToolTip(item->text()));
    }
}
