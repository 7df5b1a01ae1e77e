#include "ui/ListGateway.h"

#include "core/FileStamp.h"
#include "ui/Prompter.h"

#include <QCoreApplication>

namespace ListGateway {

namespace {

// The last list read whole, kept so that the next window to open the same unchanged file (the
// test after the open, a finder, the editor) gets its pairs without reading and decoding it
// again. The pairs are shared with whoever holds them, so keeping them costs no second copy.
struct LastRead
{
    QString path;
    FileStamp stamp;
    WordList pairs;
};

LastRead &lastRead()
{
    static LastRead last;
    return last;
}

ListResult readThroughLastRead(const QString &path)
{
    LastRead &last = lastRead();
    if (!path.isEmpty() && last.path == path && last.stamp.stillDescribes(path)) {
        ListResult kept;
        kept.pairs = last.pairs;
        return kept;
    }
    const FileStamp stamp = FileStamp::of(path);
    ListResult result = modFileFunctions::readWordList(path);
    if (result.ok())
        last = {path, stamp, result.pairs};
    else if (last.path == path)
        last = {};
    return result;
}

} // namespace

QString readFailureText(const ListResult &result, const QString &path, const ReadPolicy &policy)
{
    const QString reason = modFileFunctions::listMessage(result, path);
    if (result.notFound() || policy.framing.isEmpty())
        return reason;
    return policy.framing.arg(modFileFunctions::fileNameOf(path), reason);
}

QString writeFailureText(const ListResult &result, const QString &path, const WritePolicy &policy)
{
    const QString reason = modFileFunctions::listMessage(result, path);
    // A failed write names the file already; a refused entry names only itself.
    if (!policy.alwaysNameFile || result.status == ListStatus::WriteFailed)
        return reason;
    return modFileFunctions::listMessage(
        ListResult{.status = ListStatus::WriteFailed, .reason = reason}, path);
}

ListResult read(QWidget *window, Prompter &prompter, const QString &path, const ReadPolicy &policy)
{
    ListResult result = readThroughLastRead(path);
    if (result.ok() || (result.notFound() && !policy.reportNotFound))
        return result;
    const QString title =
        result.notFound() ? modFileFunctions::missingFileTitle() : policy.failureTitle;
    prompter.error(window, readFailureText(result, path, policy), title);
    return result;
}

bool write(QWidget *window, Prompter &prompter, const QString &path, const WordList &rows,
           const WritePolicy &policy)
{
    // Whatever was read from the file before is no longer its content.
    if (lastRead().path == path)
        lastRead() = {};
    const ListResult result = modFileFunctions::writeWordList(path, rows);
    if (!result.ok()) {
        prompter.error(window, writeFailureText(result, path, policy), policy.failureTitle);
        return false;
    }
    if (!policy.successText.isEmpty())
        prompter.information(window, policy.successText, policy.successTitle);
    return true;
}

} // namespace ListGateway
