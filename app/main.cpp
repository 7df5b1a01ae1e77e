// Start-up of Wortello: with a word list named on the command line the list opens and a test
// starts at once; otherwise the splash window comes first.

#include "core/modFileFunctions.h"
#include "ui/AppResources.h"
#include "ui/frmSplash.h"
#include "ui/frmWortello.h"
#include "ui/ListGateway.h"
#include "ui/modMain.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // The list named on the command line is read on a second thread. glibc would give that
    // thread a heap of its own, grown one page and one system call at a time: for the largest
    // list, some 1300 calls that each stall the window's thread too. All threads share one heap.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Connecting to the display and building the window take a while, and another core can read
    // the list meanwhile. The read starts before Qt has taken its own options out of argv, so it
    // is kept only if it was for the name that is left once they are gone.
    const CommandLineList early = readCommandLine(argc, argv);
    ListGateway::ReadAhead readAhead;
    if (early.namesList && early.unreachableName.isEmpty())
        readAhead = ListGateway::readAhead(early.text);

    QApplication app(argc, argv);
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
    const CommandLineList commandLine = readCommandLine(argc, argv);
    // The window opens the list as usual, taking the pairs from the read if the file is unchanged.
    frmWortelloOptions options;
    if (commandLine.namesList && commandLine.unreachableName.isEmpty()
        && commandLine.text == readAhead.path)
        options.listReadAhead = std::move(readAhead);
    readAhead = {};
    frmWortello window(defaultPrompter(), clockSeededUniformSource(), nullptr, std::move(options));
    if (commandLine.namesList) {
        window.show();
        if (!commandLine.unreachableName.isEmpty()) {
            defaultPrompter().error(&window, unreachableNameMessage(commandLine.unreachableName),
                                    QString::fromLatin1(MissingFileTitle));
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
