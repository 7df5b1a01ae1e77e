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
    for (const QChar c : entry) {
        if (c.unicode() > 0xFF || c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            qFatal("the test entry '%s' needs more than the plain list form", qPrintable(entry));
    }
    return entry.toLatin1();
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
