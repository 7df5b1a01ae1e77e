// The list editor's import of word lists made by other programs, and its export for them.
#include "ui/frmListEditor.h"

#include "core/SafeFile.h"
#include "core/modFileFunctions.h"
#include "ui/ImportDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// A KVTML file by its name, or an XML document whatever its name: a word list of text never
// begins with a tag.
bool looksLikeKvtml(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0)
        return true;
    QByteArray start = bytes.left(512);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    return start.startsWith("<?xml") || start.startsWith("<kvtml");
}

QString summaryText(const QString &name, const WordImport::Result &result)
{
    const qsizetype imported = result.pairs.size();
    QString text =
        imported == 0 ? frmListEditor::tr("No word pairs were imported from '%1'.").arg(name)
        : imported == 1
            ? frmListEditor::tr("1 word pair was imported from '%1'.").arg(name)
            : frmListEditor::tr("%1 word pairs were imported from '%2'.").arg(imported).arg(name);
    const qsizetype skipped = result.skipped.size();
    if (skipped > 0) {
        const bool lines = result.numbering == WordImport::Result::Numbering::Line;
        const QString what =
            skipped == 1
                ? (lines ? frmListEditor::tr("1 line was") : frmListEditor::tr("1 entry was"))
                : frmListEditor::tr("%1 %2 were")
                      .arg(skipped)
                      .arg(lines ? frmListEditor::tr("lines") : frmListEditor::tr("entries"));
        text += u'\n' + what + frmListEditor::tr(" left out; the details say why.");
    }
    return text;
}

} // namespace

std::optional<WordImport::Result> frmListEditor::readImport(const QString &path,
                                                            const QByteArray &bytes)
{
    const QString name = modFileFunctions::fileNameOf(path);
    if (looksLikeKvtml(path, bytes)) {
        const WordImport::KvtmlLanguages languages = WordImport::readKvtmlLanguages(bytes);
        if (!languages.ok()) {
            WordImport::Result failed;
            failed.error = languages.error;
            return failed;
        }
        QString germanId = languages.germanId;
        if (germanId.isEmpty()) {
            germanId = ImportDialogs::askGermanLanguage(this, name, languages.identifiers);
            if (germanId.isEmpty())
                return std::nullopt;
        }
        return WordImport::parseKvtml(bytes, germanId);
    }

    // A file that is no list at all is said so before any question about its first line.
    WordImport::Result result = WordImport::parseDelimitedText(bytes, false);
    if (!result.ok())
        return result;
    if (m_prompter.askYesNo(this, tr("Is the first line of '%1' a header?").arg(name),
                            QCoreApplication::translate("ImportDialogs", ImportDialogs::ImportTitle)))
        result = WordImport::parseDelimitedText(bytes, true);
    return result;
}

void frmListEditor::importWords()
{
    const QString path = ImportDialogs::importFileName(this);
    if (path.isEmpty())
        return;
    const QString name = modFileFunctions::fileNameOf(path);

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_prompter.error(this, tr("Could not read '%1': %2").arg(name, file.errorString()),
                         modFileFunctions::missingFileTitle());
        return;
    }
    file.close();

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
