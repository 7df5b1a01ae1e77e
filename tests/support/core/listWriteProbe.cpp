// Saves a small word list to the path it is given and prints the outcome. The write-fault tests
// run it under strace, which makes one chosen system call of the save fail.
//   listWriteProbe PATH     exit 0: saved; exit 1: refused, with the message on standard output
#include "core/modFileFunctions.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: listWriteProbe PATH\n");
        return 2;
    }
    const WordList rows{{QStringLiteral("der Hund"), QStringLiteral("the dog")},
                        {QStringLiteral("die Katze"), QStringLiteral("the cat")}};
    const QString path = QString::fromLocal8Bit(argv[1]);
    const ListResult written = modFileFunctions::writeWordList(path, rows);
    if (written.ok()) {
        std::puts("saved");
        return 0;
    }
    std::puts(modFileFunctions::listMessage(written, path).toLocal8Bit().constData());
    return 1;
}
