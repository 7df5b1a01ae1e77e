// Shows one window of Wortello under the long pseudo translation of the tests, so that it can be
// looked at (and captured with xwd) on a real X display:
//   wortello_pseudo_look "<window as tests/ui/everyWindow.h names it>" [--as-laid-out] [seconds]
// With --as-laid-out the texts are shown as the layout alone puts them, without the fit. The
// window's X id is printed once it is shown.
#include "PseudoTranslator.h"
#include "TestMain.h"
#include "everyWindow.h"

#include <QApplication>
#include <QTextStream>

namespace {

// Takes the fit off each window before it places a control: at the first event of showing that
// reaches the window or one of its controls.
class WithoutFit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Paint:
            if (watched->isWidgetType())
                delete static_cast<QWidget *>(watched)->window()->findChild<QObject *>(
                    QStringLiteral("textFit"), Qt::FindDirectChildrenOnly);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    prepareTestEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    installEnglishTexts();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        qWarning("usage: wortello_pseudo_look <window> [--as-laid-out] [seconds]\nwindows: %s",
                 qPrintable(EveryWindow::names().join(QStringLiteral(", "))));
        return 2;
    }
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    WithoutFit withoutFit;
    if (args.contains(QStringLiteral("--as-laid-out")))
        app.installEventFilter(&withoutFit);
    int seconds = 8;
    for (const QString &arg : args)
        if (arg.toInt() > 0)
            seconds = arg.toInt();
    EveryWindow::open(args.constFirst(), [&](QWidget *window) {
        QTextStream(stdout) << window->winId() << Qt::endl;
        QTest::qWait(seconds * 1000);
    });
    return 0;
}
