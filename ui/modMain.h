#pragma once

#include <QString>

// What the start-up routine reads from the command line.
struct CommandLineList
{
    // The arguments after the program's name, decoded as the file system decodes names and
    // joined with single spaces, the way a desktop hands over a file.
    QString text;
    // The text ends in ".lst" in any letter case: open it and start a test.
    bool namesList = false;
    // Set when the named file is there but its name is not valid UTF-8 (a name written in
    // Latin-1, say). Files are reached through their names decoded to text and written back, and
    // such a name does not come back as the same bytes, so the list cannot be opened. This is
    // the name as a learner would read it, for the message that says so.
    QString unreachableName;
};

namespace modMain {
CommandLineList readCommandLine(int argc, const char *const *argv);

// The message for a list whose name cannot be used: The name of the file 'äpfel.lst' is not in
// UTF-8 …
QString unreachableNameMessage(const QString &name);
} // namespace modMain
