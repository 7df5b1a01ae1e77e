#pragma once

#include "core/modFileFunctions.h"

#include <QString>

class Prompter;
class QWidget;

// Every window reads and writes its word lists here, and the learner hears of the outcome here.
// What differs between windows is data: the policy each one passes.
namespace ListGateway {

struct ReadPolicy
{
    // Whether a file that is not there (or cannot be opened) is reported as "File not found" or
    // passed over in silence. That box is always titled "Error".
    bool reportNotFound = true;
    // The title of the box for a file that is there but cannot be read as a list.
    QString failureTitle = modFileFunctions::missingFileTitle();
    // Empty, or the text that frames the reason: %1 the file's name, %2 the reason.
    QString framing{};
};

struct WritePolicy
{
    QString failureTitle{};
    // Whether every failure names the file, also one whose reason is about an entry.
    bool alwaysNameFile = false;
    // Shown once the list is saved; nothing is shown when the text is empty.
    QString successText{};
    QString successTitle{};
};

// Reads the list, and reports a failure as the policy says. The result carries the pairs. The
// last list read is remembered: while its file stays as it was, reading it again gives the same
// pairs without touching the file.
ListResult read(QWidget *window, Prompter &prompter, const QString &path, const ReadPolicy &policy);

// Writes the rows over the file, reports the outcome as the policy says, and tells whether the
// list was saved. A failure leaves the old file as it was.
bool write(QWidget *window, Prompter &prompter, const QString &path, const WordList &rows,
           const WritePolicy &policy);

// The texts the learner sees for a failed read or write under the policy.
QString readFailureText(const ListResult &result, const QString &path, const ReadPolicy &policy);
QString writeFailureText(const ListResult &result, const QString &path, const WritePolicy &policy);

} // namespace ListGateway
