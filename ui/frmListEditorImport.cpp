// The list editor's import of word lists made by other programs, and its export for them.
#include "ui/frmListEditor.h"

#include "core/SafeFile.h"
#include "core/modFileFunctions.h"
#include "settings/modRegistry.h"
#include "ui/ImportDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>


namespace {

// The folder the last import came from, kept in the settings store so the next import (in this
// run or a later one) starts there.
const QString ImportFolderValue = QStringLiteral("ImportFolder");

QString lastImportFolder()
{
    const QString folder = modRegistry::getSetting(
        RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath), ImportFolderValue, QString());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void rememberImportFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folder != lastImportFolder()) {
        modRegistry::saveSetting(RegistryRoot::LocalMachine, QString::fromLatin1(AppKeyPath),
                                 ImportFolderValue, folder);
    }
}

QString summaryText(const QString &name, const WordImport::Result &result)
{
    const int imported = int(result.pairs.size());
    QString text = imported == 0
                       ? frmListEditor::tr("No word pairs were imported from '%1'.").arg(name)
                       : frmListEditor::tr("%n word pairs were imported from '%1'.", nullptr,
                                           imported)
                             .arg(name);
    const int skipped = int(result.skipped.size());
    if (skipped > 0) {
        const bool lines = result.numbering == WordImport::Result::Numbering::Line;
        text += u'\n'
                + (lines ? frmListEditor::tr("%n lines were left out; the details say why.",
                                             nullptr, skipped)
                         : frmListEditor::tr("%n entries were left out; the details say why.",
                                             nullptr, skipped));
    }
    return text;
}

} // namespace

std::optional<WordImport::Result> frmListEditor::readImport(const QString &path,
                                                            const QByteArray &bytes)
{
    const QString name = modFileFunctions::fileNameOf(path);
    // Pairs past the room the list has left stop the reading at once.
    const qsizetype existing = m_model.count();
    if (WordImport::looksLikeKvtml(path, bytes)) {
        const WordImport::KvtmlLanguages languages = WordImport::readKvtmlLanguages(bytes);
        if (!languages.ok()) {
            WordImport::Result failed;
            failed.error = languages.error;
            return failed;
        }
        QString germanId = languages.germanId;
        if (germanId.isEmpty()) {
            germanId = ImportDialogs::askGermanLanguage(this, name, languages.identifiers,
                                                        languages.likelyGermanId);
            if (germanId.isEmpty())
                return std::nullopt;
        }
        return WordImport::parseKvtml(bytes, germanId, existing);
    }

    // A file that is no list at all is said so before any question about its lines.
    const WordImport::TextLayout layout = WordImport::inspectDelimitedText(bytes);
    if (!layout.ok()) {
        WordImport::Result failed;
        failed.error = layout.error;
        return failed;
    }
    const std::optional<ImportDialogs::TextChoice> choice =
        ImportDialogs::askTextLayout(this, name, bytes, layout);
    if (!choice)
        return std::nullopt;
    WordImport::TextOptions options = WordImport::defaultOptions(layout);
    options.separator = choice->separator;
    options.skipHeader = choice->skipHeader;
    options.germanColumn = choice->germanColumn;
    options.englishColumn = WordImport::englishColumnFor(layout, choice->germanColumn);
    return WordImport::parseDelimitedText(bytes, options, existing, ImportDialogs::htmlToText);
}

void frmListEditor::importWords()
{
    // Where the learner last imported from, else beside the open list.
    QString folder = lastImportFolder();
    if (folder.isEmpty() && !m_fileName.isEmpty())
        folder = QFileInfo(m_fileName).absolutePath();
    const QString path = ImportDialogs::importFileName(this, folder);
    if (path.isEmpty())
        return;
    rememberImportFolder(path);
    const QString name = modFileFunctions::fileNameOf(path);

    // A file larger than any list file is refused before a byte of it is read, and no more than
    // that bound is ever read of one that grows meanwhile.
    const WordImport::FileBytes read = WordImport::readImportFile(path);
    if (!read.readError.isEmpty()) {
        m_prompter.error(this, tr("Could not read '%1': %2").arg(name, read.readError),
                         modFileFunctions::missingFileTitle());
        return;
    }
    if (!read.refusal.isEmpty()) {
        m_prompter.error(this, tr("Could not import '%1': %2").arg(name, read.refusal),
                         modFileFunctions::missingFileTitle());
        return;
    }
    const QByteArray &bytes = read.bytes;

    const std::optional<WordImport::Result> result = readImport(path, bytes);
    if (!result)
        return;
    if (!result->ok()) {
        m_prompter.error(this, tr("Could not import '%1': %2").arg(name, result->error),
                         modFileFunctions::missingFileTitle());
        return;
    }

    if (!result->pairs.isEmpty()) {
        // As with a merged list: every pair after the list's own, none checked against them, and
        // a list that would grow past its greatest length is refused whole.
        QString failure;
        if (!m_model.load(result->pairs, LoadMode::Append, &failure)) {
            m_prompter.error(this, failure, modFileFunctions::missingFileTitle());
            return;
        }
        m_txtGerman->clear();
        m_txtEnglish->clear();
        m_model.setListChanged(true);
        updateCaption();
        syncState();
    }
    ImportDialogs::showSummary(this, summaryText(name, *result), WordImport::describeSkipped(*result));
}

void frmListEditor::exportWords()
{
    if (m_model.count() == 0) {
        m_prompter.warning(this, tr("Cannot export empty list"),
                           tr("Cannot export"));
        return;
    }
    // Beside the list's own file, under its name.
    QString prefill;
    if (!m_fileName.isEmpty()) {
        const QFileInfo list(m_fileName);
        prefill = list.dir().filePath(list.completeBaseName() + QStringLiteral(".txt"));
    }
    const QString path = ImportDialogs::exportFileName(this, prefill);
    if (path.isEmpty())
        return;
    const SafeFile::Result written =
        SafeFile::replace(path, WordImport::exportTabSeparated(m_model.pairs()));
    if (!written.ok()) {
        m_prompter.error(this,
                         tr("Could not export to '%1': %2")
                             .arg(modFileFunctions::fileNameOf(path), written.reason),
                         tr("Cannot export"));
    }
}
