#include "ui/AppResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

// Q_INIT_RESOURCE must stand outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(wortello);
}

void initAppResources()
{
    static const bool registered = (registerResources(), true);
    (void)registered;
}

namespace {
// PNG renderings: the SVG needs an image plugin that not every Qt installation carries.
QIcon iconInSizes(const QString &name, std::initializer_list<int> sizes)
{
    initAppResources();
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}
} // namespace

QIcon wortelloIcon()
{
    return iconInSizes(QStringLiteral("wortello"), {16, 24, 32, 48, 64, 128, 256});
}

QIcon listEditorIcon()
{
    return iconInSizes(QStringLiteral("listeditor"), {16, 24, 32, 48, 64, 128});
}

QString examplesFolder()
{
    const QString relative = QStringLiteral("wortello/examples");
    // Installed: <prefix>/bin/wortello beside <prefix>/share/wortello/examples.
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative);
    if (beside.exists())
        return beside.canonicalPath();
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative,
                                  QStandardPaths::LocateDirectory);
}
