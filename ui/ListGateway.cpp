#include "ui/ListGateway.h"

#include "ui/Prompter.h"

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
    ListResult result = readWordList(path);
    if (result.ok() || (result.notFound() && !policy.reportNotFound))
        return result;
    const QString title =
        result.notFound() ? QString::fromLatin1(MissingFileTitle) : policy.failureTitle;
    prompter.error(window, readFailureText(result, path, policy), title);
    return result;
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
