// Start-up of Wortello: with a word list named on the command line the list opens and a test
// starts at once; otherwise the splash window comes first.

#include "ui/AppResources.h"
#include "ui/frmSplash.h"
#include "ui/frmWortello.h"
#include "version.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>

namespace {

// The arguments after the program's name as one text, the way a desktop hands over a file.
QString argumentText(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

bool namesList(const QString &text)
{
    return text.right(4).toLower() == QStringLiteral(".lst");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrelworks"));
    QCoreApplication::setApplicationName(QStringLiteral("Wortello"));
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                                .arg(wortello::VersionMajor)
                                                .arg(wortello::VersionMinor)
                                                .arg(wortello::VersionRevision));
    QGuiApplication::setDesktopFileName(QStringLiteral("wortello"));
    QApplication::setWindowIcon(wortelloIcon());

    const QString text = argumentText(QCoreApplication::arguments());
    frmWortello window;
    if (namesList(text)) {
        window.show();
        window.setListFileName(text);
        if (window.doOpen())
            window.mnuStart_Click();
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
