/*
 * Lays out files for tests and reads them back. Both writeList() forms end in write(), the one for
 * pairs after listBytes() has encoded them. write() and read() leave a failure to the caller,
 * while the list functions end the run with qFatal().
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace TestFiles {

bool write(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // The flush pushes QFile's buffer out to the system, so that a full disk shows in the result
    // instead of going unnoticed at the close.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray read(const QString &path, const QByteArray &ifUnreadable)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ifUnreadable;
    return file.readAll();
}

static QByteArray plainEntry(const QString &entry)
{
    const bool quoted = entry.contains(u',') || entry.startsWith(u' ') || entry.endsWith(u' ');
    for (const QChar c : entry) {
        // An inner double quote is refused only when the entry needs quotes itself: a "b" passes
        // unchanged, while a, "b" stops the run.
        if (c.unicode() > 0xFF || c == u'\r' || c == u'\n' || (quoted && c == u'"'))
            qFatal("the test entry '%s' cannot be laid out as a list file", qPrintable(entry));
    }
    if (entry.startsWith(u'"'))
        qFatal("the test entry '%s' cannot be laid out as a list file", qPrintable(entry));
    return quoted ? '"' + entry.toLatin1() + '"' : entry.toLatin1();
}

QByteArray listBytes(const WordList &pairs)
{
    QByteArray bytes;
    for (const WordPair &pair : pairs)
        bytes += plainEntry(pair.german) + "\r\n" + plainEntry(pair.english) + "\r\n";
    return bytes;
}

QString writeList(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    if (!write(path, bytes))
        qFatal("cannot write the test list %s", qPrintable(path));
    return path;
}

QString writeList(const QTemporaryDir &dir, const QString &name, const WordList &pairs)
{
    return writeList(dir, name, listBytes(pairs));
}

} // namespace TestFiles
