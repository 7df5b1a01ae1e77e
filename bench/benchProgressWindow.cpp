// The Progress window on the largest list: 32767 pairs asked both ways (65534 cards) with a year
// of answers and a test on most days, in a real store. Times, over N rounds, the median, the
// minimum and the maximum of making the window and showing it until its first chart has been
// painted, and of the store's part in it (the figures asked for while the window is made).
//
//   bench_progress_window [--rounds N] [--folder DIR]        (default 21 rounds)
//
// Offscreen (QT_QPA_PLATFORM=offscreen) it times the window's own work; under X with a window
// manager (scripts/bench-progress runs it under Xvfb with openbox) it is the figure a learner
// meets, mapping and painting included.
//
//   bench_progress_window --picture FILE [--list LIST.lst] [--tab N]
//
// instead fills a store with three weeks of tests on the list (the sample animals by default),
// answered through the store as the program does, and saves a picture of the window, showing tab
// N (from 0; the mistakes by default), to FILE; with --tab all, one picture of each tab, FILE's
// name with the tab's number before its suffix.
#include "core/Fsrs.h"
#include "core/modFileFunctions.h"
#include "learningBench.h"
#include "ui/frmProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCharts/QChartView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace LearningMemory;
using namespace LearningBench;

namespace {

const QString BigList = QStringLiteral("/lists/largest.lst");

QList<CardKey> largestListKeys()
{
    WordList pairs;
    pairs.reserve(LargestListPairs);
    static const char *const articles[] = {"der", "die", "das"};
    for (int i = 0; i < LargestListPairs; ++i)
        pairs.append({QStringLiteral("%1 W\u00f6rterbuchseite%2")
                          .arg(QLatin1String(articles[i % 3]))
                          .arg(i),
                      QStringLiteral("the dictionary page %1").arg(i)});
    return bothWays(pairs);
}

// Passes the figures on and notes how long the store took for them.
class TimedSource : public CardSource
{
public:
    explicit TimedSource(CardSource &inner) : m_inner(inner) {}
    QList<CardRecord> cards(const QList<CardKey> &keys) override { return m_inner.cards(keys); }
    int dueCount(const QList<CardKey> &keys, const QDate &day) override
    {
        return m_inner.dueCount(keys, day);
    }
    int newCardsStartedOn(const QDate &day) override { return m_inner.newCardsStartedOn(day); }
    Progress progress(const QString &listFile, const QList<CardKey> &keys,
                      const QDate &today) override
    {
        QElapsedTimer timer;
        timer.start();
        Progress figures = m_inner.progress(listFile, keys, today);
        lastMs = double(timer.nsecsElapsed()) / 1e6;
        return figures;
    }
    double lastMs = 0.0;

private:
    CardSource &m_inner;
};

// Notes the first paint of a widget.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and waits until the chart of its current tab has been painted (at most 5 s).
bool showUntilPainted(frmProgress &window)
{
    auto *tabs = window.findChild<QTabWidget *>();
    QChartView *view = tabs ? tabs->currentWidget()->findChild<QChartView *>() : nullptr;
    if (!view)
        return false;
    PaintWatch watch;
    view->viewport()->installEventFilter(&watch);
    window.show();
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    view->viewport()->removeEventFilter(&watch);
    return watch.painted;
}

int timeLargest(int rounds, const QString &folder)
{
    QTemporaryDir temporary(temporaryIn(folder, QLatin1String("bench-progress")));
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    const QList<CardKey> keys = largestListKeys();
    // A tenth of the list never asked, so that some cards stay new, and a test on most days.
    YearOfAnswers year;
    year.leastStability = 2.0;
    year.mistakeKinds = {"noun capital",    "wrong article",   "umlaut", "one letter off",
                         "letters swapped", "missing article", ""};
    year.everyTenthCardNew = true;
    year.testsOf = BigList;
    if (!writeYear(path, keys, year))
        return 1;

    MemoryStore store = storeAt(path, Noon);
    store.open();
    TimedSource source(store);
    std::vector<double> whole;
    std::vector<double> query;
    std::vector<double> window;
    const auto once = [&] {
        QElapsedTimer timer;
        timer.start();
        bool painted = false;
        {
            frmProgress progress(source, BigList, keys, Today);
            painted = showUntilPainted(progress);
            whole.push_back(double(timer.nsecsElapsed()) / 1e6);
            query.push_back(source.lastMs);
            window.push_back(whole.back() - query.back());
            progress.hide();
        }
        QCoreApplication::processEvents();
        return painted;
    };
    // The first opening, before the store has seen the list in this connection.
    if (!once())
        std::fprintf(stderr, "the window was not painted\n");
    std::printf("first opening, a list new to the store's connection: %.1f ms (store %.1f ms)\n",
                whole.back(), query.back());
    whole.clear();
    query.clear();
    window.clear();
    // As it opens in the program: the main window has counted the list's due cards by then.
    store.dueCount(keys, Today);
    for (int i = 0; i < rounds; ++i) {
        if (!once())
            std::fprintf(stderr, "the window was not painted\n");
    }
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    report("open Progress: made, shown, first chart painted", whole);
    report("  of it the store's figures", query);
    report("  of it the window (making, laying out, painting)", window);
    return 0;
}

// Three weeks of tests on the list, answered through the store with the real schedule: a test on
// most days over the cards due and up to ten new ones, some pairs harder than others.
void fillWeeks(MemoryStore &store, const QString &listFile, const WordList &pairs)
{
    QRandomGenerator random(11);
    QHash<CardKey, CardRecord> cards;
    const QList<CardKey> keys = bothWays(pairs);
    for (int day = 21; day >= 1; --day) {
        if (day % 6 == 0)
            continue;
        const QDate date = Today.addDays(-day);
        const QDateTime start(date, QTime(18, 0));
        QList<CardKey> asked;
        int fresh = 0;
        for (const CardKey &key : keys) {
            const auto found = cards.constFind(key);
            if (found == cards.cend() ? fresh++ < 10 : found->due <= date)
                asked.append(key);
        }
        if (asked.isEmpty())
            continue;
        TestRecord test;
        test.listFile = listFile;
        test.start = start;
        test.mode = TestMode::Test;
        test.direction = Direction::EnglishToGerman;
        test.id = store.beginTest(test);
        int second = 0;
        for (const CardKey &key : asked) {
            const int index = int(keys.indexOf(key)) / 2;
            // Every fourth pair is hard; umlauts and articles go wrong more often than the rest.
            const bool hard = index % 4 == 1;
            const int chance = hard ? 45 : 12;
            const bool wrong = int(random.bounded(100)) < chance;
            QString kind;
            Fsrs::Rating rating = Fsrs::Rating::Good;
            if (wrong) {
                const bool umlaut = key.german.contains(QRegularExpression(QStringLiteral("[\u00e4\u00f6\u00fc]")));
                const int pick = int(random.bounded(10));
                if (key.direction == Direction::GermanToEnglish)
                    kind = pick < 5 ? QStringLiteral("english particle")
                                    : pick < 8 ? QStringLiteral("one letter off") : QString();
                else if (umlaut && pick < 6)
                    kind = QStringLiteral("umlaut");
                else
                    kind = pick < 3 ? QStringLiteral("noun capital")
                         : pick < 7 ? QStringLiteral("wrong article")
                         : pick < 9 ? QStringLiteral("letters swapped") : QString();
                rating = kind == QLatin1String("noun capital") ? Fsrs::Rating::Hard
                                                                : Fsrs::Rating::Again;
            }
            CardRecord before = cards.value(key, CardRecord{key, {}, {}, {}});
            const int elapsed = before.lastReview.isValid() ? int(before.lastReview.daysTo(date)) : 0;
            const Fsrs::Scheduled next = Fsrs::review(before.state, rating, elapsed);
            CardRecord after{key, next.state, date, date.addDays(next.intervalDays)};
            second += 4 + int(random.bounded(6));
            ReviewRecord review{key, start.addSecs(second), rating, elapsed,
                                2.0 + random.bounded(6.0), kind, test.id};
            store.recordReview(review, after);
            cards.insert(key, after);
            (wrong ? test.wrong : test.right) += 1;
            test.score += wrong ? 0 : 10;
            test.maximum += 10;
        }
        test.end = start.addSecs(second + 5);
        store.finishTest(test);
    }
}

int savePicture(const QString &file, const QString &listPath, int tab)
{
    const ListResult list = modFileFunctions::readWordList(listPath);
    if (!list.ok()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(listPath));
        return 1;
    }
    QTemporaryDir temporary;
    const QString listFile = QFileInfo(listPath).absoluteFilePath();
    MemoryStore store = storeAt(temporary.filePath(QStringLiteral("memory.sqlite")), Noon);
    if (!store.open())
        return 1;
    fillWeeks(store, listFile, list.pairs);
    frmProgress window(store, listFile, bothWays(list.pairs), Today);
    auto *tabs = window.findChild<QTabWidget *>();
    tabs->setCurrentIndex(std::max(0, tab));
    if (!showUntilPainted(window))
        std::fprintf(stderr, "the window was not painted\n");
    const auto settle = [] {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // Let the window manager settle the window's size before the picture is taken.
    settle();
    std::printf("window %dx%d at scale %.1f, %d tabs\n", window.width(), window.height(),
                window.devicePixelRatioF(), tabs->count());
    const QFileInfo name(file);
    for (int shown = std::max(0, tab); shown < (tab < 0 ? tabs->count() : tab + 1); ++shown) {
        tabs->setCurrentIndex(shown);
        settle();
        const QString path = tab < 0 ? name.path() + u'/' + name.completeBaseName() + u'-'
                                     + QString::number(shown) + u'.' + name.suffix()
                                     : file;
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString picture = argument(arguments, QLatin1String("--picture"));
    const QString list = argument(arguments, QLatin1String("--list"),
                                  QStringLiteral(WORTELLO_EXAMPLES_DIR "/animals.lst"));
    const QString tabs = argument(arguments, QLatin1String("--tab"), QStringLiteral("3"));
    const int tab = tabs == QLatin1String("all") ? -1 : tabs.toInt();
    const QString folder = argument(arguments, QLatin1String("--folder"));
    const int rounds = LearningBench::rounds(arguments);
    return picture.isEmpty() ? timeLargest(rounds, folder) : savePicture(picture, list, tab);
}
