#include "core/ListEditorModel.h"

#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"

#include <algorithm>

namespace {
// A comma or a line break would split the entry in two in the file; pasted text may hold them.
QString withoutSeparators(QString text)
{
    // The characters are dropped with nothing in their place, so "der Hund,Katze" becomes "der
    // HundKatze".
    text.remove(u',');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The file reader takes an entry that begins with a double quote as a quoted field and would
// swallow the text after it.
bool beginsWithQuote(const QString &entry)
{
    return entry.startsWith(u'"');
}

QString listTooLongText(qsizetype pairs)
{
    return ListEditorModel::tr(
               "The list would hold %1 word pairs, but a word list holds at most %2. "
               "Nothing was loaded.")
        .arg(pairs)
        .arg(MaxWordPairs);
}

// The first row whose German (or English) entry is exactly the text; -1 when none is.
int rowOf(const WordList &pairs, bool german, const QString &text)
{
    // The comparison is exact, so "der Hund" and "der hund" count as different entries.
    const auto found = std::find_if(pairs.cbegin(), pairs.cend(), [&](const WordPair &pair) {
        return (german ? pair.german : pair.english) == text;
    });
    return found == pairs.cend() ? -1 : int(found - pairs.cbegin());
}

QStringList germanEntries(const WordList &pairs)
{
    QStringList entries;
    entries.reserve(pairs.size());
    for (const WordPair &pair : pairs)
        entries.append(pair.german);
    return entries;
}

// A long entry as a message shows it: its beginning, cut short.
QString shownEntry(const QString &entry)
{
    constexpr qsizetype Shown = 40;
    if (entry.size() <= Shown)
        return entry;
    const qsizetype cut = entry.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
    return entry.left(cut) + QChar(0x2026);
}

// Refuses (with its warning) an entry longer than a word list file holds. Said here, where the
// entry is typed, rather than first when the list is saved.
bool refuseIfTooLong(const QString &entry, EditorPrompts &prompts)
{
    if (modFileFunctions::checkEntry(entry).fault != EntryFault::TooLong)
        return false;
    prompts.warn(ListEditorModel::tr("The entry '%1' is longer than %2 characters, the longest a "
                                     "word list entry can be. The words were not added.")
                     .arg(shownEntry(entry))
                     .arg(MaxEntryLength),
                 ListEditorModel::tr("Entry Too Long"));
    return true;
}

// Refuses (with its warning) an entry that a word list file cannot store as it is.
bool refuseIfNotStorable(const QString &entry, EditorPrompts &prompts)
{
    if (refuseIfTooLong(entry, prompts))
        return true;
    if (!modFileFunctions::canEncodeWindows1252(entry)) {
        prompts.warn(ListEditorModel::tr("'%1' contains a character that a word list file cannot "
                                         "store. The words were not added.")
                         .arg(entry),
                     ListEditorModel::tr("Invalid Character"));
        return true;
    }
    if (beginsWithQuote(entry)) {
        prompts.warn(ListEditorModel::tr("'%1' begins with a double quote, which a word list file "
                                         "cannot store at the start of a word. The words were not "
                                         "added.")
                         .arg(entry),
                     ListEditorModel::tr("Invalid Character"));
        return true;
    }
    return false;
}
}

ListEditorModel::ListEditorModel() : m_rows(std::make_unique<WordListModel>()) {}
ListEditorModel::~ListEditorModel() = default;
// Moving hands over the heap model and leaves the source with a null m_rows. count(), pairs() and
// rows() dereference it, so a moved-from editor may only be destroyed or assigned to.
ListEditorModel::ListEditorModel(ListEditorModel &&) noexcept = default;
ListEditorModel &ListEditorModel::operator=(ListEditorModel &&) noexcept = default;

void ListEditorModel::setSelectedRow(int row)
{
    m_selected = (row >= 0 && row < count()) ? row : -1;
}

QString ListEditorModel::countLabel() const
{
    return tr("%n words", nullptr, count());
}

bool ListEditorModel::load(const WordList &pairs, LoadMode mode, QString *error)
{
    const bool append = mode == LoadMode::Append;
    // The sum is tested before anything is touched, so a refused load leaves rows, selection and
    // flag as they were. Replace counts the new pairs alone.
    const qsizetype total = (append ? count() : 0) + pairs.size();
    if (total > MaxWordPairs) {
        if (error)
            *error = listTooLongText(total);
        return false;
    }
    if (error)
        error->clear();
    if (append) {
        m_rows->appendPairs(pairs);
    } else {
        m_rows->setPairs(pairs);
        m_selected = -1;
    }
    // Merging another file is a change that still has to be saved; opening one is not.
    if (append)
        m_changed = true;
    return true;
}

void ListEditorModel::clear()
{
    m_rows->clear();
    m_selected = -1;
    m_changed = false;
}

AddOutcome ListEditorModel::add(QString germanInput, QString englishInput, EditorPrompts &prompts)
{
    germanInput = withoutSeparators(germanInput);
    englishInput = withoutSeparators(englishInput);

    // Before any question: the change of a partner takes the typed entry too.
    if (refuseIfNotStorable(modStringFunctions::trimSpaces(germanInput), prompts))
        return AddOutcome::GermanNotStorable;
    if (refuseIfNotStorable(modStringFunctions::trimSpaces(englishInput), prompts))
        return AddOutcome::EnglishNotStorable;

    germanInput = offerNounCapital(germanInput, prompts);
    if (!checkNewPair(germanInput, englishInput, prompts))
        return AddOutcome::Refused;

    // The article chosen for a noun comes in front and may take it past the longest entry.
    const QString german = modStringFunctions::trimSpaces(germanInput);
    if (refuseIfTooLong(german, prompts))
        return AddOutcome::GermanNotStorable;

    if (count() >= MaxWordPairs) {
        prompts.warn(tr("The list already holds %1 word pairs, the most a word list can "
                        "hold. The words were not added.")
                         .arg(MaxWordPairs),
                     tr("List Full"));
        return AddOutcome::Refused;
    }

    const int row = m_selected < 0 ? count() : m_selected + 1;
    m_rows->insertPair(row, {german, modStringFunctions::trimSpaces(englishInput)});
    m_selected = row;
    m_changed = true;
    return AddOutcome::Added;
}

QString ListEditorModel::offerNounCapital(const QString &germanInput, EditorPrompts &prompts) const
{
    const QString g = modStringFunctions::trimLeadingSpaces(germanInput);
    if (!modGerLanguage::isNoun(g) || modStringFunctions::isCapitalAt(g, 5))
        return germanInput;

    const QString capitalised = g.left(4) + g.at(4).toUpper() + g.mid(5);
    // A capital the file cannot store (µ has a Greek one) is no form worth offering.
    if (!modFileFunctions::canEncodeWindows1252(capitalised))
        return germanInput;
    if (prompts.askYesNo(tr("Do you mean, %1?").arg(capitalised), tr("Capitalize Noun?")))
        return capitalised;
    return germanInput;
}

bool ListEditorModel::checkNewPair(QString &germanInput, const QString &englishInput,
                                   EditorPrompts &prompts)
{
    const QString g = modStringFunctions::trimSpaces(germanInput);
    const QString e = modStringFunctions::trimSpaces(englishInput);
    const WordList &pairs = m_rows->pairs();
    const int germanRow = rowOf(pairs, true, g);
    const int englishRow = rowOf(pairs, false, e);
    const bool germanKnown = germanRow >= 0;
    const bool englishKnown = englishRow >= 0;

    if (!germanKnown && !englishKnown) {
        if (modStringFunctions::isCapitalAt(germanInput, 1)
            && prompts.askYesNo(tr("Is '%1' a noun?").arg(g), tr("Noun?"))) {
            germanInput = prompts.chooseArticle() + u' ' + germanInput;
        }
        const QString g2 = modStringFunctions::trimSpaces(germanInput);
        if (!modGerLanguage::isNoun(g2)
            || !modGerLanguage::sameNounInList(germanEntries(pairs), g2))
            return true;
        prompts.warn(tr("German word is already in the list with a different article"),
                     tr("Noun already in list"));
        return false;
    }

    if (germanKnown && englishKnown) {
        prompts.warn(tr("Both words already exist in list"), tr("Duplicate Words"));
        return false;
    }

    // Exactly one of the two is in the list: offer to give it the other as its new partner.
    const int row = germanKnown ? germanRow : englishRow;
    QString known;
    QString oldPartner;
    QString newPartner;
    if (germanKnown) {
        known = germanInput;
        oldPartner = pairs.at(row).english;
        newPartner = modStringFunctions::trimSpaces(englishInput);
    } else {
        known = englishInput;
        oldPartner = pairs.at(row).german;
        newPartner = modStringFunctions::trimSpaces(germanInput);
    }
    setSelectedRow(row);

    // No apostrophe closes the new partner: the question ends with it and its question mark.
    const QString question = tr("'%1' already exists in list.\r\nWould you like to change '%2' "
                                "to '%3?")
                                 .arg(known, oldPartner, newPartner);
    if (prompts.askYesNo(question, tr("Change?"))) {
        WordPair changed = pairs.at(row);
        (germanKnown ? changed.english : changed.german) = newPartner;
        m_rows->setPair(row, changed);
        setSelectedRow(row);
        m_changed = true;
    }
    return false;
}

bool ListEditorModel::removeSelected()
{
    if (m_selected < 0)
        return false;
    m_rows->removePair(m_selected);
    m_changed = true;
    // After a removal the same index names the row that followed, so the selection needs a
    // correction only past the end: removing row 2 of three leaves two rows and selects row 1.
    if (count() == 0)
        m_selected = -1;
    else if (m_selected >= count())
        m_selected = count() - 1;
    return true;
}

bool addButtonEnabled(const QString &germanInput, const QString &englishInput)
{
    return !germanInput.isEmpty() && !englishInput.isEmpty();
}

QString afterCommaKey(const QString &text)
{
    return modStringFunctions::removeChar(text, QStringLiteral(","));
}
