// Opening the list editor and the word finder on the largest list the program accepts, and a
// search in the word finder: from building the window to the window shown with its rows.
#include "benchLists.h"

#include "ui/frmListEditor.h"
#include "ui/frmWordFinder.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>

namespace {

void BM_OpenListEditor(benchmark::State &state)
{
    const QString path = benchListFile(MaxWordPairs);
    QString fallback;
    for (auto _ : state) {
        frmListEditor editor(path, fallback);
        editor.show();
        QApplication::processEvents();
        if (editor.findChild<QListView *>(QStringLiteral("lstGerman"))->model()->rowCount()
            != MaxWordPairs)
            state.SkipWithError("the editor did not show every pair");
    }
}
BENCHMARK(BM_OpenListEditor)->Unit(benchmark::kMillisecond);

void BM_OpenWordFinder(benchmark::State &state)
{
    const QString path = benchListFile(MaxWordPairs);
    for (auto _ : state) {
        frmWordFinder finder(path);
        finder.show();
        QApplication::processEvents();
        if (finder.pairs().size() != MaxWordPairs)
            state.SkipWithError("the finder did not read every pair");
    }
}
BENCHMARK(BM_OpenWordFinder)->Unit(benchmark::kMillisecond);

// One search that matches a few hundred rows, shown in both lists.
void BM_WordFinderSearch(benchmark::State &state)
{
    const QString path = benchListFile(MaxWordPairs);
    frmWordFinder finder(path);
    finder.show();
    QApplication::processEvents();
    auto *box = finder.findChild<QLineEdit *>(QStringLiteral("txtGermanIn"));
    for (auto _ : state) {
        box->setText(QStringLiteral("BUCH12"));
        finder.findFromGerman();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WordFinderSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
