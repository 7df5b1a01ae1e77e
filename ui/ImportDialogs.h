#pragma once

#include "core/WordImport.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

// The dialogs of the list editor's "Import Words…" and "Export Words…": the file dialogs with
// their own filters, the choice of the German language of a KVTML file and the summary of an
// import. Each is a real dialog with an object name of its own, so a test answers it as the
// learner would (ModalHelper); plain questions and errors go through the editor's Prompter.
namespace ImportDialogs {

inline const char *const ImportTitle = QT_TRANSLATE_NOOP("ImportDialogs", "Import Words");
inline const char *const ExportTitle = QT_TRANSLATE_NOOP("ImportDialogs", "Export Words");

// Empty when cancelled.
QString importFileName(QWidget *parent);
QString exportFileName(QWidget *parent, const QString &prefill);

// The identifier of the language the learner says is German; empty when cancelled.
QString askGermanLanguage(QWidget *parent, const QString &fileName,
                          const QList<WordImport::KvtmlIdentifier> &identifiers);

// How many pairs came in and, behind "Show Details...", every line left out with its reason.
void showSummary(QWidget *parent, const QString &text, const QStringList &skipped);

} // namespace ImportDialogs
