// The list editor's file commands, its caption and its closing.
#include "ui/frmListEditor.h"

#include "core/modFileFunctions.h"
#include "ui/ListGateway.h"
#include "ui/frmExtract.h"
#include "ui/modFormFunctions.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>

namespace {
QString Caption()
{
    return frmListEditor::tr("ListEditor");
}

QString CaptionPrefix()
{
    return frmListEditor::tr("ListEditor - ");
}

QString CannotSaveTitle()
{
    return frmListEditor::tr("Cannot save");
}

} // namespace

QString frmListEditor::handBackFileName() const
{
    return m_fileName.isEmpty() ? m_fallbackPath : m_fileName;
}

void frmListEditor::updateCaption()
{
    if (m_fileName.isEmpty())
        setWindowTitle(Caption());
    else
        modFormFunctions::setCaptionFromFile(this, CaptionPrefix(), m_fileName);
}

bool frmListEditor::loadList(const QString &path, LoadMode mode)
{
    return readIntoList(path, mode) == LoadResult::Read;
}

frmListEditor::LoadResult frmListEditor::readIntoList(const QString &path, LoadMode mode)
{
    if (path.isEmpty())
        return LoadResult::Missing;
    // A file that is not read whole, or that would take the list past its greatest length,
    // is refused whole: half a list saved back over its file would lose the rest.
    const ListResult read = ListGateway::read(this, m_prompter, path, {});
    // Something that is there but cannot be read (a folder, a file without read access)
    // is no place for a plain Save either.
    if (read.status == ListStatus::Missing)
        return LoadResult::Missing;
    if (!read.ok())
        return LoadResult::NotRead;
    QString failure;
    if (!m_model.load(read.pairs, mode, &failure)) {
        m_prompter.error(this, failure, modFileFunctions::missingFileTitle());
        return LoadResult::NotRead;
    }
    if (mode == LoadMode::Replace)
        m_boxesRow = -1;
    m_txtGerman->clear();
    m_txtEnglish->clear();
    m_mnuAdd->setEnabled(true);
    m_mnuExtract->setEnabled(true);
    m_fallbackPath = path;
    syncState();
    return LoadResult::Read;
}

void frmListEditor::newList()
{
    // Twice in a row the list has no name to keep; the one kept before stays.
    if (!m_fileName.isEmpty())
        m_fallbackPath = m_fileName;
    m_fileName.clear();
    updateCaption();
    m_model.clear();
    m_boxesRow = -1;
    m_txtGerman->clear();
    m_txtEnglish->clear();
    syncState();
}

void frmListEditor::openList()
{
    const QString path = m_prompter.openFileName(this, QString(), QString());
    if (path.isEmpty() || !loadList(path, LoadMode::Replace))
        return;
    m_fileName = path;
    updateCaption();
}

void frmListEditor::addListToCurrent()
{
    const QString path = m_prompter.openFileName(this, QString(), QString());
    if (path.isEmpty() || !loadList(path, LoadMode::Append))
        return;
    // The merged file never becomes the list's file: the list keeps its own name, or none.
    m_model.setListChanged(true);
    updateCaption();
    syncState();
}

bool frmListEditor::warnIfEmpty()
{
    if (m_model.count() > 0)
        return false;
    m_prompter.warning(this, tr("Cannot save empty list"), CannotSaveTitle());
    return true;
}

bool frmListEditor::writeListTo(const QString &path)
{
    // On failure the old file is left whole and the list stays in memory, unsaved.
    return ListGateway::write(this, m_prompter, path, m_model.pairs(),
                              {.failureTitle = CannotSaveTitle()});
}

void frmListEditor::saveList()
{
    runSaveList();
}

void frmListEditor::saveListAs()
{
    runSaveListAs();
}

frmListEditor::SaveOutcome frmListEditor::runSaveList()
{
    if (warnIfEmpty())
        return SaveOutcome::NotWritten;
    if (m_fileName.isEmpty())
        return runSaveListAs();
    if (!writeListTo(m_fileName))
        return SaveOutcome::Failed;
    m_model.setListChanged(false);
    syncState();
    return SaveOutcome::Written;
}

frmListEditor::SaveOutcome frmListEditor::runSaveListAs()
{
    if (warnIfEmpty())
        return SaveOutcome::NotWritten;
    const QString path = m_prompter.saveFileName(this, QString(), m_fileName);
    if (path.isEmpty())
        return SaveOutcome::NotWritten;
    // The list takes the new name only once it is written there.
    if (!writeListTo(path))
        return SaveOutcome::Failed;
    m_fileName = path;
    updateCaption();
    // Still marked as changed, so "&Save List" stays at hand and closing asks again.
    m_model.setListChanged(true);
    syncState();
    return SaveOutcome::Written;
}

bool frmListEditor::maySaveBeforeClosing()
{
    if (m_model.count() == 0 || !m_model.listChanged())
        return true;
    switch (m_prompter.message(this, tr("Save list before exit?"),
                               tr("Save?"), Prompter::Icon::Warning,
                               Prompter::Buttons::YesNoCancel)) {
    case Prompter::Answer::Cancel:
        return false;
    case Prompter::Answer::Yes:
        // A cancelled save dialog closes all the same; a list that could not be written keeps
        // the editor open, so it is not lost.
        return runSaveList() != SaveOutcome::Failed;
    default:
        return true;
    }
}

void frmListEditor::closeEvent(QCloseEvent *event)
{
    if (!maySaveBeforeClosing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmListEditor::extractWords()
{
    frmExtract extract(m_model.pairs(), m_prompter, this);
    // QWidget's own setVisible: hiding through QDialog would end the editor's exec().
    const bool shown = isVisible();
    if (shown)
        QWidget::setVisible(false);
    extract.exec();
    if (shown)
        QWidget::setVisible(true);
}
