// Times the first opening of one of the main window's tool windows in a fresh process, as a
// learner meets it: the main window is built and shown with its list open, then the menu command
// runs, and the clock stops once the new window has painted itself. Also reports how much the
// resident size grew from just before the command to that moment.
//
//   window_probe editor|finder|floor LIST
//     editor: "Open List&Editor"; finder: "Open &WordFinder"; floor: an empty dialog opened the
//     same way, the least any window costs.
// prints: <milliseconds from the command to the painted window> <resident growth in KiB>
#include "ui/frmWortello.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Stops the clock when a widget of the awaited window has painted: the whole window is painted
// in the same pass, so the moment after that pass is the painted window.
class PaintWatch : public QObject
{
public:
    PaintWatch(QString windowName, QElapsedTimer &clock, long residentBefore)
        : m_windowName(std::move(windowName)), m_clock(clock), m_residentBefore(residentBefore)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget *window = static_cast<QWidget *>(watched)->window();
            if (window->objectName() == m_windowName) {
                m_seen = true;
                QTimer::singleShot(0, window, [this] {
                    const double ms = double(m_clock.nsecsElapsed()) / 1e6;
                    std::printf("%.1f %ld\n", ms, residentKiB() - m_residentBefore);
                    std::fflush(stdout);
                    // Taking the windows down is no part of the figure.
                    _exit(0);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_windowName;
    QElapsedTimer &m_clock;
    long m_residentBefore;
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrelworks"));
    QCoreApplication::setApplicationName(QStringLiteral("Wortello"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s editor|finder|floor LIST\n", argv[0]);
        return 2;
    }
    const QByteArray mode = argv[1];
    const QString list = QString::fromLocal8Bit(argv[2]);

    frmWortello window;
    window.show();
    window.setListFileName(list);
    if (!window.doOpen()) {
        std::fprintf(stderr, "the list did not open\n");
        return 1;
    }

    QElapsedTimer clock;
    std::unique_ptr<PaintWatch> watch;
    // Once the main window has settled on the screen.
    QTimer::singleShot(500, &window, [&] {
        const char *command = mode == "editor" ? "mnuListEdit"
                              : mode == "finder" ? "mnuOpenWordFinder"
                                                 : nullptr;
        const QString windowName = mode == "editor" ? QStringLiteral("frmListEditor")
                                   : mode == "finder" ? QStringLiteral("frmWordFinder")
                                                      : QStringLiteral("floorDialog");
        QAction *action = command ? window.findChild<QAction *>(QString::fromLatin1(command))
                                  : nullptr;
        if (command && (!action || !action->isEnabled())) {
            std::fprintf(stderr, "no command %s to run\n", command);
            std::exit(1);
        }
        watch = std::make_unique<PaintWatch>(windowName, clock, residentKiB());
        app.installEventFilter(watch.get());
        clock.start();
        if (action) {
            action->trigger();
        } else {
            QDialog floor(&window);
            floor.setObjectName(windowName);
            floor.resize(300, 300);
            floor.exec();
        }
    });
    QTimer::singleShot(30000, &app, [] {
        std::fprintf(stderr, "the window was not painted within 30 s\n");
        std::exit(1);
    });
    return QApplication::exec();
}
