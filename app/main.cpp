// Start-up of Wortello: with a word list named on the command line the list opens and a test
// starts at once; otherwise the splash window comes first.

#include "core/modFileFunctions.h"
#include "ui/AppResources.h"
#include "ui/frmSplash.h"
#include "ui/frmWortello.h"
#include "translations/Translations.h"
#include "ui/modMain.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Translations::install(QLocale::system().uiLanguages());
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrelworks"));
    QCoreApplication::setApplicationName(QStringLiteral("Wortello"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(wortello::VersionMajor)
                                                .arg(wortello::VersionMinor)
                                                .arg(wortello::VersionRevision));
    QGuiApplication::setDesktopFileName(QStringLiteral("wortello"));
    QApplication::setWindowIcon(wortelloWindowIcon());

    // QApplication has taken its own options out of argv; the rest are the raw bytes the desktop
    // handed over.
    const CommandLineList commandLine = modMain::readCommandLine(argc, argv);
    frmWortello window;
    if (commandLine.namesList) {
        window.show();
        if (!commandLine.unreachableName.isEmpty()) {
            defaultPrompter().error(&window,
                                    modMain::unreachableNameMessage(commandLine.unreachableName),
                                    modFileFunctions::missingFileTitle());
        } else {
            window.setListFileName(commandLine.text);
            if (window.doOpen())
                window.mnuStart_Click();
        }
    } else {
        frmSplash splash;
        splash.exec();
        window.show();
    }
    // For the start-up benchmark: end as soon as the main window is on screen.
    if (qEnvironmentVariableIsSet("WORTELLO_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
