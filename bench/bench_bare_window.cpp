// The floor of start-up: a bare Qt widgets program that shows one window and quits as soon as
// it is on screen (with WORTELLO_QUIT_WHEN_SHOWN), measured the same way as Wortello's start-up.
// Without it the window stays until it is closed, so that it can be timed until it is mapped.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(298, 211);
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    if (qEnvironmentVariableIsSet("WORTELLO_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
