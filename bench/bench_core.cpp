// Word list reading and writing beside their floors, a whole practice test through
// the engine, and the two searches, all on the largest list the program accepts.
#include "benchLists.h"

#include "core/Finders.h"
#include "core/TestEngine.h"
#include "core/modFileFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int Pairs = MaxWordPairs;

double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

// The readers' floor: the file into memory and decoded in one call.
QString readAndDecode(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Latin1);
    return decoder(bytes);
}

void BM_Floor_ReadAndDecode(benchmark::State &state)
{
    const QString path = benchListFile(Pairs);
    for (auto _ : state) {
        QString text = readAndDecode(path);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Floor_ReadAndDecode)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

void BM_ReadWordList(benchmark::State &state)
{
    const QString path = benchListFile(Pairs);
    for (auto _ : state) {
        ListResult read = modFileFunctions::readWordList(path);
        if (read.pairs.size() != Pairs)
            state.SkipWithError("wrong number of pairs");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadWordList)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// The floor of the reader on a warm heap: the file's bytes already in memory and the place of
// every entry already known, one string made for each entry.
void BM_Floor_MakeStrings(benchmark::State &state)
{
    QFile file(benchListFile(Pairs));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::vector<std::pair<qsizetype, qsizetype>> entries; // begin, size
    for (qsizetype begin = 0; begin < bytes.size();) {
        qsizetype end = bytes.indexOf('\r', begin);
        if (end < 0)
            end = bytes.size();
        entries.emplace_back(begin, end - begin);
        begin = end + 2;
    }
    for (auto _ : state) {
        QStringList strings;
        strings.reserve(qsizetype(entries.size()));
        for (const auto &[begin, size] : entries)
            strings.append(QString::fromLatin1(bytes.constData() + begin, size));
        benchmark::DoNotOptimize(strings);
    }
}
BENCHMARK(BM_Floor_MakeStrings)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", minimum);

// Floor of the writer: the same text encoded in one call and written with one QSaveFile.
void BM_Floor_EncodeAndSave(benchmark::State &state)
{
    const WordList pairs = makeBenchList(Pairs);
    QString text;
    for (const WordPair &pair : pairs)
        text += pair.german + QStringLiteral("\r\n") + pair.english + QStringLiteral("\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.lst"));
    for (auto _ : state) {
        QStringEncoder encoder(QStringEncoder::Latin1);
        const QByteArray bytes = encoder(text);
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}
BENCHMARK(BM_Floor_EncodeAndSave)->Unit(benchmark::kMillisecond);

void BM_WriteWordList(benchmark::State &state)
{
    const WordList pairs = makeBenchList(Pairs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.lst"));
    for (auto _ : state) {
        const ListResult written = modFileFunctions::writeWordList(path, pairs);
        if (!written.ok())
            state.SkipWithError(qPrintable(modFileFunctions::listMessage(written, path)));
    }
}
BENCHMARK(BM_WriteWordList)->Unit(benchmark::kMillisecond);

// A whole random practice test answered correctly throughout (the feedback windows aside).
void BM_PracticeTest(benchmark::State &state)
{
    const WordList pairs = makeBenchList(Pairs);
    quint32 seed = 1;
    const UniformSource random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (auto _ : state) {
        TestState test;
        test.ModeIsPractice = true;
        test.doRandom = true;
        test.askEnglish = true;
        TestEngine engine(test, random);
        engine.start(pairs);
        while (!engine.isFinished()) {
            engine.getwords();
            engine.beginCorrect();
            engine.finishCorrect();
            engine.countAnswer();
        }
        engine.computeFinalScore();
        benchmark::DoNotOptimize(test.scoFinalScore);
    }
}
BENCHMARK(BM_PracticeTest)->Unit(benchmark::kMillisecond);

void BM_FindPairs(benchmark::State &state)
{
    const WordList pairs = makeBenchList(Pairs);
    for (auto _ : state) {
        WordList found = Finders::findPairs(pairs, SearchSide::German, QStringLiteral("BUCH12"));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindPairs)->Unit(benchmark::kMillisecond);

void BM_FindArticle(benchmark::State &state)
{
    const QStringList nouns = Finders::nounsOf(makeBenchList(Pairs));
    for (auto _ : state) {
        // Not in the list: every noun is compared.
        auto found = Finders::findArticle(nouns, QStringLiteral("wörterbuchx"));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindArticle)->Unit(benchmark::kMillisecond);

// One read in a process that has done nothing else: a cold heap, as when the learner opens a
// list. Prints the nanoseconds it took.
int readOnce(const char *what, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype size = 0;
    if (std::strcmp(what, "floor") == 0)
        size = readAndDecode(path).size();
    else
        size = modFileFunctions::readWordList(path).pairs.size();
    const qint64 elapsed = timer.nsecsElapsed();
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(size));
    return 0;
}

// Runs readOnce in `runs` fresh processes for the floor and each reader, and prints the median
// and the minimum of each.
int freshProcesses(const char *self, int runs)
{
    const QString path = benchListFile(Pairs);
    std::printf("%-28s %10s %10s   (%d fresh processes each, %d pairs)\n", "fresh process", "median",
                "min", runs, Pairs);
    // Interleaved: every round runs the floor and each reader once, so that a change in the
    // machine's load falls on all of them alike.
    const char *const whats[] = {"floor", "read"};
    std::vector<double> ms[2];
    for (int i = 0; i < runs; ++i) {
        for (int w = 0; w < 2; ++w) {
            QProcess child;
            child.start(QString::fromLocal8Bit(self), {QStringLiteral("--once"), QLatin1String(whats[w]), path});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                std::fprintf(stderr, "a fresh reader failed\n");
                return 1;
            }
            ms[w].push_back(child.readAllStandardOutput().split(' ').value(0).toDouble() / 1e6);
        }
    }
    const char *const names[] = {"Floor_ReadAndDecode", "ReadWordList"};
    double floorMedian = 0;
    for (int w = 0; w < 2; ++w) {
        std::sort(ms[w].begin(), ms[w].end());
        const double median = ms[w][ms[w].size() / 2];
        if (w == 0)
            floorMedian = median;
        std::printf("%-28s %8.2f ms %7.2f ms %6.2fx\n", names[w], median, ms[w].front(),
                    median / floorMedian);
    }
    return 0;
}

} // namespace

//   bench_core [google benchmark options]    the benchmarks above, in one process on a warm heap
//   bench_core --fresh [RUNS]                the readers, each in RUNS fresh processes (default 11)
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
        return readOnce(argv[2], QString::fromLocal8Bit(argv[3]));
    if (argc >= 2 && std::strcmp(argv[1], "--fresh") == 0)
        return freshProcesses(argv[0], argc >= 3 ? std::max(1, std::atoi(argv[2])) : 11);

        // A warm heap: glibc would otherwise hand freed memory back between iterations (or serve
        // large blocks from fresh mappings), and each iteration would time the kernel's fresh pages
        // rather than the work.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
