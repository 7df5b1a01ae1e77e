/*
 * Rebuilds one file name from the program's arguments and finds out whether it survives decoding
 * to text and encoding back. The raw bytes are kept beside the text for that comparison.
 */
#include "ui/modMain.h"

#include "core/modFileFunctions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

CommandLineList modMain::readCommandLine(int argc, const char *const *argv)
{
    QByteArray raw;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            raw += ' ';
        raw += argv[i];
    }

    CommandLineList line;
    line.text = QFile::decodeName(raw);
    line.namesList = line.text.right(4).toLower() == QStringLiteral(".lst");
    // access takes the raw bytes, so it finds the file even where the decoded name fails.
    if (line.namesList && QFile::encodeName(line.text) != raw
        && ::access(raw.constData(), F_OK) == 0) {
        // Names that are not UTF-8 come mostly from older systems that wrote Windows-1252, the
        // code page of the lists themselves.
        const qsizetype slash = raw.lastIndexOf('/');
        // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole name.
        line.unreachableName = modFileFunctions::decodeWindows1252(raw.mid(slash + 1));
    }
    return line;
}

QString modMain::unreachableNameMessage(const QString &name)
{
    return QCoreApplication::translate("modMain",
                                       "The name of the file '%1' is not in UTF-8, so Wortello cannot open "
                                       "it. Rename the file, then open it again.")
        .arg(name);
}
