#pragma once

#include "core/FileStamp.h"
#include "core/modFileFunctions.h"

#include <QString>

#include <future>
#include <optional>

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
    QString failureTitle = QString::fromLatin1(MissingFileTitle);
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

// Reads the list, and reports a failure as the policy says. The result carries the pairs.
ListResult read(QWidget *window, Prompter &prompter, const QString &path, const ReadPolicy &policy);

// Reports a list already read from path as read() would have, and hands it back.
ListResult report(QWidget *window, Prompter &prompter, const QString &path, ListResult result,
                  const ReadPolicy &policy);

// A list being read on another thread while the program gets on with other work, such as
// building its windows. Nothing is reported from there: the read is only ever taken as a whole.
struct ReadAhead
{
    QString path;
    FileStamp stamp; // taken before the read began
    std::shared_future<ListResult> result;
};

// The same read as read() does, started now on another thread.
ReadAhead readAhead(const QString &path);

// A list read ahead and still valid: the file at its path is the one that was read.
struct ReadAheadList
{
    FileStamp stamp;
    ListResult result;
};

// Takes the read out of `ahead`, which is empty afterwards, and waits for it to finish. Nothing
// when it was started for another path, or when the file has changed since, or may have: the
// caller then reads the file itself.
std::optional<ReadAheadList> take(ReadAhead &ahead, const QString &path);

// Writes the rows over the file, reports the outcome as the policy says, and tells whether the
// list was saved. A failure leaves the old file as it was.
bool write(QWidget *window, Prompter &prompter, const QString &path, const WordList &rows,
           const WritePolicy &policy);

// The texts the learner sees for a failed read or write under the policy.
QString readFailureText(const ListResult &result, const QString &path, const ReadPolicy &policy);
QString writeFailureText(const ListResult &result, const QString &path, const WritePolicy &policy);

} // namespace ListGateway
