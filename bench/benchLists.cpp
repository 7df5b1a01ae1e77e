/*
 * Builds numbered word pairs and saves them as one temporary file per count, which later calls in
 * the same process reuse.
 */
#include "benchLists.h"

#include <QTemporaryDir>

WordList makeBenchList(int count)
{
    static const char16_t *const articles[] = {u"der ", u"die ", u"das "};
    WordList pairs;
    pairs.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString german;
        // Every third entry is a noun, and i % 9 / 3 rotates its article: 0 takes "der ", 3 "die
        // ", 6 "das ", 9 "der " again.
        if (i % 3 == 0)
            german = QString::fromUtf16(articles[i % 9 / 3]) + QStringLiteral("Wörterbuch%1").arg(i);
        else
            german = QStringLiteral("schön%1gehen").arg(i);
        pairs.append({german, QStringLiteral("the english word %1").arg(i)});
    }
    return pairs;
}

QString benchListFile(int count)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench%1.lst").arg(count));
    if (!QFile::exists(path)) {
        const ListResult written = modFileFunctions::writeWordList(path, makeBenchList(count));
        if (!written.ok())
            qFatal("cannot write the benchmark list: %s",
                   qPrintable(modFileFunctions::listMessage(written, path)));
    }
    return path;
}
