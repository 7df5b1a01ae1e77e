// The importer on hostile files and on the largest list a file can give: each import in a
// process that has done nothing else, as when the learner picks File > Import Words..., timed
// beside its floor (the same file only read into memory) with the peak resident size of each.
//
//   bench_import [--rounds N] FILE...     N fresh processes per file and step (default 11)
//   bench_import --once read|import FILE  one step in this process; prints
//                                         <seconds> <peak RSS KiB> <outcome>
// scripts/bench-import writes the files and runs it.
#include "core/WordImport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sys/resource.h>

namespace {

// What the editor does after reading, with an empty list and no question answered otherwise
// than as offered: the German language found or offered first, the separator, header and
// columns as the file's first lines suggest.
QString importOutcome(const QString &path, const QByteArray &bytes)
{
    WordImport::Result result;
    if (WordImport::looksLikeKvtml(path, bytes)) {
        const WordImport::KvtmlLanguages languages = WordImport::readKvtmlLanguages(bytes);
        if (!languages.ok())
            return QStringLiteral("refused: ") + languages.error;
        QString germanId = languages.germanId.isEmpty() ? languages.likelyGermanId
                                                        : languages.germanId;
        if (germanId.isEmpty())
            germanId = languages.identifiers.constFirst().id;
        result = WordImport::parseKvtml(bytes, germanId, 0);
    } else {
        const WordImport::TextLayout layout = WordImport::inspectDelimitedText(bytes);
        if (!layout.ok())
            return QStringLiteral("refused: ") + layout.error;
        result = WordImport::parseDelimitedText(bytes, WordImport::defaultOptions(layout), 0);
    }
    if (!result.ok())
        return QStringLiteral("refused: ") + result.error;
    return QStringLiteral("%1 pairs, %2 left out").arg(result.pairs.size()).arg(result.skipped.size());
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int once(const char *step, const QString &path)
{
    const bool import = std::strcmp(step, "import") == 0;
    QElapsedTimer timer;
    timer.start();
    // The file's bytes as the editor reads them.
    const WordImport::FileBytes read = WordImport::readImportFile(path);
    QString outcome;
    if (!read.readError.isEmpty())
        outcome = QStringLiteral("unreadable: ") + read.readError;
    else if (!read.refusal.isEmpty())
        outcome = QStringLiteral("refused: ") + read.refusal;
    else if (import)
        outcome = importOutcome(path, read.bytes);
    else
        outcome = QStringLiteral("read %1 bytes").arg(read.bytes.size());
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.6f %ld %s\n", seconds, peakRssKiB(), qPrintable(outcome));
    return 0;
}

struct Figures
{
    std::vector<double> seconds;
    std::vector<double> rssMiB;
    QString outcome;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double minimum(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

bool runOnce(const QString &self, const char *step, const QString &path, Figures &figures)
{
    QProcess child;
    child.start(self, {QStringLiteral("--once"), QLatin1String(step), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s step on %s failed: %s\n", step, qPrintable(path),
                     child.readAllStandardError().constData());
        return false;
    }
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList parts = line.split(u' ');
    if (parts.size() < 3)
        return false;
    figures.seconds.push_back(parts.at(0).toDouble());
    figures.rssMiB.push_back(parts.at(1).toDouble() / 1024.0);
    figures.outcome = parts.mid(2).join(u' ');
    return true;
}

int rounds(const QString &self, int count, const QStringList &paths)
{
    std::vector<Figures> floors(paths.size());
    std::vector<Figures> imports(paths.size());
    // Interleaved: every round reads and imports each file once, so that a change in the
    // machine's load falls on all of them alike.
    for (int round = 0; round < count; ++round) {
        for (qsizetype i = 0; i < paths.size(); ++i) {
            if (!runOnce(self, "read", paths.at(i), floors[i])
                || !runOnce(self, "import", paths.at(i), imports[i])) {
                return 1;
            }
        }
    }
    std::printf("%d fresh processes per file and step; seconds and peak RSS (MiB) as median / min\n\n",
                count);
    std::printf("%-32s %9s | %-19s %-15s | %-19s %-15s\n", "file", "MiB", "read: s", "RSS",
                "import: s", "RSS");
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const Figures &r = floors[i];
        const Figures &m = imports[i];
        std::printf("%-32s %9.1f | %8.4f / %8.4f %6.1f / %6.1f | %8.4f / %8.4f %6.1f / %6.1f\n",
                    qPrintable(QFileInfo(paths.at(i)).fileName()),
                    double(QFileInfo(paths.at(i)).size()) / (1024.0 * 1024.0), median(r.seconds),
                    minimum(r.seconds), median(r.rssMiB), minimum(r.rssMiB), median(m.seconds),
                    minimum(m.seconds), median(m.rssMiB), minimum(m.rssMiB));
        std::printf("%-32s %s\n", "", qPrintable(m.outcome));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--once") == 0)
        return once(argv[2], QString::fromLocal8Bit(argv[3]));

    int count = 11;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else
            paths.append(QString::fromLocal8Bit(argv[i]));
    }
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: bench_import [--rounds N] FILE...\n");
        return 2;
    }
    return rounds(QCoreApplication::applicationFilePath(), count, paths);
}
