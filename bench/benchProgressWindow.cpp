// The Progress window on the largest list: 32767 pairs asked both ways (65534 cards) with a year
// of answers and a test on most days, in a real store. Times, over N rounds, the median and the
// minimum of making the window and showing it until its first chart has been painted, and of the
// store's part in it (the figures asked for while the window is made).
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
#include "store/MemoryStore.h"
#include "ui/frmProgress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <QtCharts/QChartView>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace LearningMemory;

namespace {

const QDate Today(2027, 1, 3);
const QDateTime Noon(Today, QTime(12, 0));
constexpr int Pairs = 32767;
const QString BigList = QStringLiteral("/lists/largest.lst");

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s rounds %3zu  median %8.1f ms  min %8.1f ms\n", what, ms.size(),
                ms[ms.size() / 2], ms.front());
}

QList<CardKey> largestListKeys()
{
    QList<CardKey> keys;
    keys.reserve(2 * Pairs);
    static const char *const articles[] = {"der", "die", "das"};
    for (int i = 0; i < Pairs; ++i) {
        const QString german = QStringLiteral("%1 W\u00f6rterbuchseite%2")
                                   .arg(QLatin1String(articles[i % 3]))
                                   .arg(i);
        const QString english = QStringLiteral("the dictionary page %1").arg(i);
        keys.append({german, english, Direction::EnglishToGerman});
        keys.append({german, english, Direction::GermanToEnglish});
    }
    return keys;
}

const QStringList &someKinds()
{
    static const QStringList kinds = {"noun capital", "wrong article", "umlaut", "one letter off",
                                      "letters swapped", "missing article", ""};
    return kinds;
}

// A year written straight into the tables: every card answered on a widening schedule, about one
// answer in seven wrong with a kind of mistake, and a finished test of the list on most days.
bool fillYear(const QString &path, const QList<CardKey> &keys)
{
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN"));
            QSqlQuery card(db);
            card.prepare(QStringLiteral("INSERT INTO cards (german, english, direction, stability, "
                                        "difficulty, reps, lapses, first_review, last_review, due) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            QSqlQuery answer(db);
            answer.prepare(QStringLiteral("INSERT INTO reviews (card, time, rating, elapsed_days, "
                                          "seconds, mistake) VALUES (?, ?, ?, ?, ?, ?)"));
            QSqlQuery test(db);
            test.prepare(QStringLiteral("INSERT INTO tests (list_file, started, ended, mode, side, "
                                        "right, wrong, score, maximum) "
                                        "VALUES (?, ?, ?, 'test', 'german', ?, ?, ?, ?)"));
            const int days[] = {0, 1, 3, 7, 15, 30, 60, 120, 240};
            QRandomGenerator random(7);
            const QDate start = Today.addDays(-365);
            done = true;
            for (int k = 0; done && k < keys.size(); ++k) {
                const CardKey &key = keys[k];
                // A tenth of the list never asked: those stay new.
                if (k % 10 == 9)
                    continue;
                const int offset = int(random.bounded(100));
                int reps = 0;
                int lapses = 0;
                QDate last;
                std::vector<std::pair<QDate, int>> answers;
                for (const int day : days) {
                    const QDate on = start.addDays(offset + day);
                    if (on > Today)
                        break;
                    const int rating = random.bounded(7) == 0 ? 1 + int(random.bounded(2)) : 3;
                    answers.emplace_back(on, rating);
                    ++reps;
                    lapses += rating == 1 && reps > 1;
                    last = on;
                }
                card.addBindValue(key.german);
                card.addBindValue(key.english);
                card.addBindValue(key.direction == Direction::GermanToEnglish ? "de-en" : "en-de");
                card.addBindValue(2.0 + random.bounded(60.0));
                card.addBindValue(1.0 + random.bounded(9.0));
                card.addBindValue(reps);
                card.addBindValue(lapses);
                card.addBindValue(answers.front().first.toString(Qt::ISODate));
                card.addBindValue(last.toString(Qt::ISODate));
                card.addBindValue(Today.addDays(int(random.bounded(60)) - 5).toString(Qt::ISODate));
                if (!card.exec()) {
                    done = false;
                    break;
                }
                const qint64 id = card.lastInsertId().toLongLong();
                QDate previous;
                for (const auto &[on, rating] : answers) {
                    answer.addBindValue(id);
                    answer.addBindValue(QDateTime(on, QTime(12, 0)).toMSecsSinceEpoch());
                    answer.addBindValue(rating);
                    answer.addBindValue(previous.isValid() ? int(previous.daysTo(on)) : 0);
                    answer.addBindValue(3.5);
                    answer.addBindValue(rating < 3 ? someKinds()[int(random.bounded(someKinds().size()))]
                                                   : QString(QLatin1String("")));
                    previous = on;
                    done = done && answer.exec();
                }
            }
            for (int day = 365; done && day > 0; --day) {
                if (day % 7 == 3)
                    continue;
                const QDateTime started(Today.addDays(-day), QTime(19, 0));
                const int right = 20 + int(random.bounded(80));
                const int wrong = int(random.bounded(30));
                test.addBindValue(BigList);
                test.addBindValue(started.toMSecsSinceEpoch());
                test.addBindValue(started.addSecs(900).toMSecsSinceEpoch());
                test.addBindValue(right);
                test.addBindValue(wrong);
                test.addBindValue(right * 10);
                test.addBindValue((right + wrong) * 10);
                done = test.exec();
            }
            done = done && query.exec(QStringLiteral("COMMIT"));
            if (!done)
                std::fprintf(stderr, "fill: %s %s\n", qPrintable(card.lastError().text()),
                             qPrintable(test.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fill");
    return done;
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
    QTemporaryDir temporary(folder.isEmpty() ? QDir::tempPath() + "/bench-progress-XXXXXX"
                                             : folder + "/bench-progress-XXXXXX");
    const QString path = temporary.filePath(QStringLiteral("memory.sqlite"));
    const QList<CardKey> keys = largestListKeys();
    {
        MemoryStore store(path);
        if (!store.open())
            return 1;
    }
    QElapsedTimer fill;
    fill.start();
    if (!fillYear(path, keys))
        return 1;
    std::printf("a year of answers for %lld cards written in %.1f s\n", qlonglong(keys.size()),
                double(fill.elapsed()) / 1000);

    MemoryStore store(path, [] { return Noon; },
                      [](const QString &text) { std::fprintf(stderr, "said: %s\n", qPrintable(text)); });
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
    QList<CardKey> keys;
    for (const WordPair &pair : pairs) {
        for (const Direction direction : {Direction::EnglishToGerman, Direction::GermanToEnglish})
            keys.append({pair.german, pair.english, direction});
    }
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
    MemoryStore store(temporary.filePath(QStringLiteral("memory.sqlite")), [] { return Noon; },
                      [](const QString &text) { std::fprintf(stderr, "said: %s\n", qPrintable(text)); });
    if (!store.open())
        return 1;
    fillWeeks(store, listFile, list.pairs);
    QList<CardKey> keys;
    for (const WordPair &pair : list.pairs) {
        keys.append({pair.german, pair.english, Direction::EnglishToGerman});
        keys.append({pair.german, pair.english, Direction::GermanToEnglish});
    }
    frmProgress window(store, listFile, keys, Today);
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
    int rounds = 21;
    int tab = 3;
    QString folder;
    QString picture;
    QString list = QStringLiteral(WORTELLO_EXAMPLES_DIR "/animals.lst");
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(1, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--folder"))
            folder = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--picture"))
            picture = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--list"))
            list = arguments[i + 1];
        else if (arguments[i] == QLatin1String("--tab"))
            tab = arguments[i + 1] == QLatin1String("all") ? -1 : arguments[i + 1].toInt();
    }
    return picture.isEmpty() ? timeLargest(rounds, folder) : savePicture(picture, list, tab);
}
