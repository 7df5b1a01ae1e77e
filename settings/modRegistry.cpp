#include "settings/modRegistry.h"

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace {

const QStringList &appKeyComponents()
{
    static const QStringList components = QString::fromLatin1(AppKeyPath).split(u'\\');
    return components;
}

QStringList keyComponents(const QString &keyPath)
{
    QString path = keyPath;
    path.replace(u'/', u'\\');
    return path.split(u'\\', Qt::SkipEmptyParts);
}

// Key names compare without regard to case, as they always have for this store.
bool isBelowAppKey(const QStringList &components)
{
    const QStringList &app = appKeyComponents();
    if (components.size() < app.size())
        return false;
    for (qsizetype i = 0; i < app.size(); ++i) {
        if (components.at(i).compare(app.at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The program's own key is the top of the file; its subkeys are groups. Any other key keeps its
// whole path below a group named after its root, so nothing written there can land on our values.
QString settingsKey(RegistryRoot root, const QString &keyPath, const QString &valueName)
{
    QStringList components = keyComponents(keyPath);
    if (root == RegistryRoot::LocalMachine && isBelowAppKey(components)) {
        components.remove(0, appKeyComponents().size());
    } else {
        components.prepend(root == RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                                              : QStringLiteral("HKEY_CLASSES_ROOT"));
    }
    // The unnamed value of a key cannot be an empty QSettings key.
    components.append(valueName.isEmpty() ? QStringLiteral("(Default)") : valueName);
    return components.join(u'/');
}

} // namespace

QString settingsConfigHome()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString settingsFilePath()
{
    return settingsConfigHome() + QStringLiteral("/Kestrelworks/Wortello.conf");
}

namespace {

std::unique_ptr<QSettings> openStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kestrelworks"), QStringLiteral("Wortello"));
#else
    // Code that opens the store by organisation and application name gets QSettings' own default
    // location, which moves to ~/.qttest while QStandardPaths' test mode is on; pointing that
    // location here makes it find this same file.
    const QString home = settingsConfigHome();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home);
    return std::make_unique<QSettings>(settingsFilePath(), QSettings::IniFormat);
#endif
}

} // namespace

QString getSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                   const QString &defaultValue)
{
    const auto store = openStore();
    if (store->status() != QSettings::NoError)
        return defaultValue;
    const QVariant value = store->value(settingsKey(root, keyPath, valueName));
    // A list, a number kept as a typed variant, raw bytes: none of them is text.
    if (value.typeId() != QMetaType::QString)
        return defaultValue;
    QString text = value.toString();
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

void saveSetting(RegistryRoot root, const QString &keyPath, const QString &valueName,
                 const QString &text)
{
    const auto store = openStore();
    store->setValue(settingsKey(root, keyPath, valueName), text);
    store->sync();
}
