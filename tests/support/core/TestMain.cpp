/*
 * Isolates a test process from the user's own files, fixes its language to English and empties its
 * settings between tests.
 */
#include "TestMain.h"

#include "settings/modRegistry.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

void prepareTestEnvironment()
{
    // Lives for the whole process; removed when the program ends.
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("HOME", home.path().toLocal8Bit());
    // A platform already chosen in the environment wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
}

void installEnglishTexts()
{
    Translations::install({QStringLiteral("en")});
}

void clearSettings()
{
    QSettings settings(modRegistry::settingsFilePath(), QSettings::IniFormat);
    settings.clear();
    // Writes the emptied store to disk now, so later readers find no old keys.
    settings.sync();
}
