// Word list reading, counting and writing beside their floors, a whole practice test through
// the engine, and the two searches, all on the largest list the program accepts.
#include "benchLists.h"

#include "core/Finders.h"
#include "core/TestEngine.h"
#include "core/modFileFunctions.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Pairs = MaxWordPairs;

// Floor of every reader: the file into memory and decoded in one call.
void BM_Floor_ReadAndDecode(benchmark::State &state)
{
    const QString path = benchListFile(Pairs);
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QStringDecoder decoder(QStringDecoder::Latin1);
        QString text = decoder(bytes);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Floor_ReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_ReadWordList(benchmark::State &state)
{
    const QString path = benchListFile(Pairs);
    for (auto _ : state) {
        WordListRead read = readWordList(path);
        if (read.pairs.size() != Pairs)
            state.SkipWithError("wrong number of pairs");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadWordList)->Unit(benchmark::kMillisecond);

void BM_CountWordPairs(benchmark::State &state)
{
    const QString path = benchListFile(Pairs);
    for (auto _ : state) {
        WordPairCount count = countWordPairs(path);
        if (count.count != Pairs)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CountWordPairs)->Unit(benchmark::kMillisecond);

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
        const QString error = writeWordList(path, pairs);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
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
        WordList found = findPairs(pairs, SearchSide::German, QStringLiteral("BUCH12"));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindPairs)->Unit(benchmark::kMillisecond);

void BM_FindArticle(benchmark::State &state)
{
    const QStringList nouns = nounsOf(makeBenchList(Pairs));
    for (auto _ : state) {
        // Not in the list: every noun is compared.
        auto found = findArticle(nouns, QStringLiteral("wörterbuchx"));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindArticle)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
