#pragma once

#include "core/WordImport.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QWidget;

// The dialogs of the list editor's "Import Words…" and "Export Words…": the file dialogs with
// their own filters, how a text file is read, the choice of the German language of a KVTML file
// and the summary of an import. Each is a real dialog with an object name of its own, so a test
// answers it as the learner would (ModalHelper); plain questions and errors go through the
// editor's Prompter.
namespace ImportDialogs {

inline const char *const ImportTitle = QT_TRANSLATE_NOOP("ImportDialogs", "Import Words");
inline const char *const ExportTitle = QT_TRANSLATE_NOOP("ImportDialogs", "Export Words");

// Empty when cancelled. The import starts in `folder` when it is given.
QString importFileName(QWidget *parent, const QString &folder);
QString exportFileName(QWidget *parent, const QString &prefill);

// How the learner says a text file is to be read.
struct TextChoice
{
    QChar separator;
    bool skipHeader = false;
    int germanColumn = 0;
};

// Shows the first lines of the file and asks whether the first is a header, which column is
// German, and the separator when the file left it open. Nothing when cancelled.
std::optional<TextChoice> askTextLayout(QWidget *parent, const QString &fileName,
                                        const QByteArray &bytes,
                                        const WordImport::TextLayout &layout);

// The identifier of the language the learner says is German; empty when cancelled. `likely` is
// offered first.
QString askGermanLanguage(QWidget *parent, const QString &fileName,
                          const QList<WordImport::KvtmlIdentifier> &identifiers,
                          const QString &likely = QString());

// The plain text of a field written in HTML, as Qt's HTML reader gives it.
QString htmlToText(const QString &html);

// How many pairs came in and, behind "Show Details...", every line left out with its reason.
void showSummary(QWidget *parent, const QString &text, const QStringList &skipped);

} // namespace ImportDialogs
