#pragma once

#include "core/WordListModel.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// Questions, the article choice and warnings of the editor's Add command; the window shows them.
class EditorPrompts
{
public:
    virtual ~EditorPrompts() = default;
    virtual bool askYesNo(const QString &text, const QString &title) = 0; // question icon
    virtual QString chooseArticle() = 0;                                  // "der", "die", "das" or ""
    virtual void warn(const QString &text, const QString &title) = 0;     // warning icon, OK
};

// How the Add command ended.
enum class AddOutcome {
    Added,   // a new row went into the list
    Refused, // a rule refused the pair, or its partner was changed instead; the boxes are emptied
    // An entry that a word list file cannot hold, in the German or the English box: nothing was
    // asked or changed, and the boxes keep the text so that the learner can mend it.
    GermanNotStorable,
    EnglishNotStorable,
};

// Whether a list read into the editor takes the place of its rows or goes after them.
enum class LoadMode { Replace, Append };

// The list editor's list and its Add and Remove rules, apart from the window. The rows live in
// one WordListModel, which the window's two lists show; every change here reaches them through
// the model's own signals.
class ListEditorModel
{
    Q_DECLARE_TR_FUNCTIONS(ListEditorModel)

public:
    ListEditorModel();
    ~ListEditorModel();
    ListEditorModel(ListEditorModel &&) noexcept;
    ListEditorModel &operator=(ListEditorModel &&) noexcept;

    WordListModel &rows() { return *m_rows; }
    const WordListModel &rows() const { return *m_rows; }
    int count() const { return m_rows->count(); }
    const WordList &pairs() const { return m_rows->pairs(); }

    int selectedRow() const { return m_selected; }
    void setSelectedRow(int row); // -1 for none

    bool listChanged() const { return m_changed; }
    void setListChanged(bool changed) { m_changed = changed; }

    QString countLabel() const; // "1 words", "24 words"

    // Loading: replace empties the list first and selects nothing; append keeps the selection.
    // Refuses (false, with the reason) a load that would pass MaxWordPairs.
    bool load(const WordList &pairs, LoadMode mode, QString *error = nullptr);
    void clear(); // New List: empty list, no selection, listChanged false

    // The Add command over the two input texts. germanInput is updated by the capital offer.
    // Afterwards the caller empties both boxes, unless an entry could not be stored.
    AddOutcome add(QString germanInput, QString englishInput, EditorPrompts &prompts);

    // Its two steps, for callers that need them alone.
    QString offerNounCapital(const QString &germanInput, EditorPrompts &prompts) const;
    bool checkNewPair(QString &germanInput, const QString &englishInput, EditorPrompts &prompts);

    // Remove of the selected row; false when none is selected.
    bool removeSelected();

private:
    // On the heap, so that the editor's model can be moved while views keep their pointer to it.
    std::unique_ptr<WordListModel> m_rows;
    int m_selected = -1;
    bool m_changed = false;
};

// Add button rule: enabled exactly when both untrimmed texts are non-empty.
bool addButtonEnabled(const QString &germanInput, const QString &englishInput);

// What the comma key leaves in a box: the text with every comma removed.
QString afterCommaKey(const QString &text);
inline const char *const NotValidCharacterText = QT_TRANSLATE_NOOP("ListEditorModel", "Not a valid character");
inline const char *const NotValidCharacterTitle = QT_TRANSLATE_NOOP("ListEditorModel", "Error");
