#include "ui/ListGateway.h"

#include "ui/Prompter.h"

#include <system_error>
#include <utility>

namespace ListGateway {

QString readFailureText(const ListResult &result, const QString &path, const ReadPolicy &policy)
{
    const QString reason = listMessage(result, path);
    if (result.notFound() || policy.framing.isEmpty())
        return reason;
    return policy.framing.arg(fileNameOf(path), reason);
}

QString writeFailureText(const ListResult &result, const QString &path, const WritePolicy &policy)
{
    const QString reason = listMessage(result, path);
    // A failed write names the file already; a refused entry names only itself.
    if (!policy.alwaysNameFile || result.status == ListStatus::WriteFailed)
        return reason;
    return listMessage(ListResult{.status = ListStatus::WriteFailed, .reason = reason}, path);
}

ListResult read(QWidget *window, Prompter &prompter, const QString &path, const ReadPolicy &policy)
{
    return report(window, prompter, path, readWordList(path), policy);
}

ListResult report(QWidget *window, Prompter &prompter, const QString &path, ListResult result,
                  const ReadPolicy &policy)
{
    if (result.ok() || (result.notFound() && !policy.reportNotFound))
        return result;
    const QString title =
        result.notFound() ? QString::fromLatin1(MissingFileTitle) : policy.failureTitle;
    prompter.error(window, readFailureText(result, path, policy), title);
    return result;
}

ReadAhead readAhead(const QString &path)
{
    ReadAhead ahead{.path = path, .stamp = FileStamp::of(path), .result = {}};
    try {
        ahead.result = std::async(std::launch::async, readWordList, path).share();
    } catch (const std::system_error &) {
        // No thread to spare: the list is read when it is needed, as without a read ahead.
    }
    return ahead;
}

std::optional<ReadAheadList> take(ReadAhead &ahead, const QString &path)
{
    const ReadAhead taken = std::exchange(ahead, {});
    if (!taken.result.valid() || taken.path != path)
        return std::nullopt;
    // Waits for the reader; the pairs are shared with the finished read, not copied.
    ListResult result = taken.result.get();
    if (!taken.stamp.stillDescribes(path) || !fileExists(path))
        return std::nullopt;
    return ReadAheadList{taken.stamp, std::move(result)};
}

bool write(QWidget *window, Prompter &prompter, const QString &path, const WordList &rows,
           const WritePolicy &policy)
{
    const ListResult result = writeWordList(path, rows);
    if (!result.ok()) {
        prompter.error(window, writeFailureText(result, path, policy), policy.failureTitle);
        return false;
    }
    if (!policy.successText.isEmpty())
        prompter.information(window, policy.successText, policy.successTitle);
    return true;
}

} // namespace ListGateway
