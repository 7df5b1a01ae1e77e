#include "core/ListEditorModel.h"

#include "core/modGerLanguage.h"
#include "core/modListBoxFunctions.h"
#include "core/modStringFunctions.h"

namespace {
// A comma or a line break would split the entry in two in the file; pasted text may hold them.
QString withoutSeparators(QString text)
{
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
    return QStringLiteral("The list would hold %1 word pairs, but a word list holds at most %2. "
                          "Nothing was loaded.")
        .arg(pairs)
        .arg(MaxWordPairs);
}
}

WordList ListEditorModel::pairs() const
{
    WordList rows;
    rows.reserve(m_german.size());
    for (qsizetype i = 0; i < m_german.size(); ++i)
        rows.append({m_german.at(i), m_english.at(i)});
    return rows;
}

void ListEditorModel::setSelectedRow(int row)
{
    m_selected = (row >= 0 && row < count()) ? row : -1;
}

QString ListEditorModel::countLabel() const
{
    return QString::number(count()) + QStringLiteral(" words");
}

bool ListEditorModel::load(const WordList &pairs, bool append, QString *error)
{
    const qsizetype total = (append ? m_german.size() : 0) + pairs.size();
    if (total > MaxWordPairs) {
        if (error)
            *error = listTooLongText(total);
        return false;
    }
    if (error)
        error->clear();
    if (!append) {
        m_german.clear();
        m_english.clear();
        m_selected = -1;
    }
    for (const WordPair &pair : pairs) {
        m_german.append(pair.german);
        m_english.append(pair.english);
    }
    // Merging another file is a change that still has to be saved; opening one is not.
    if (append)
        m_changed = true;
    return true;
}

void ListEditorModel::clear()
{
    m_german.clear();
    m_english.clear();
    m_selected = -1;
    m_changed = false;
}

bool ListEditorModel::add(QString germanInput, QString englishInput, EditorPrompts &prompts)
{
    germanInput = withoutSeparators(germanInput);
    englishInput = withoutSeparators(englishInput);

    for (const QString &input : {germanInput, englishInput}) {
        const QString entry = trimSpaces(input);
        if (!canEncodeWindows1252(entry)) {
            prompts.warn(QStringLiteral("'%1' contains a character that a word list file cannot "
                                        "store. The words were not added.")
                             .arg(entry),
                         QStringLiteral("Invalid Character"));
            return false;
        }
        if (beginsWithQuote(entry)) {
            prompts.warn(QStringLiteral("'%1' begins with a double quote, which a word list file "
                                        "cannot store at the start of a word. The words were not "
                                        "added.")
                             .arg(entry),
                         QStringLiteral("Invalid Character"));
            return false;
        }
    }

    germanInput = offerNounCapital(germanInput, prompts);
    if (!checkNewPair(germanInput, englishInput, prompts))
        return false;

    if (count() >= MaxWordPairs) {
        prompts.warn(QStringLiteral("The list already holds %1 word pairs, the most a word list can "
                                    "hold. The words were not added.")
                         .arg(MaxWordPairs),
                     QStringLiteral("List Full"));
        return false;
    }

    const int row = m_selected < 0 ? count() : m_selected + 1;
    m_german.insert(row, trimSpaces(germanInput));
    m_english.insert(row, trimSpaces(englishInput));
    m_selected = row;
    m_changed = true;
    return true;
}

QString ListEditorModel::offerNounCapital(const QString &germanInput, EditorPrompts &prompts) const
{
    const QString g = trimLeadingSpaces(germanInput);
    if (!isNoun(g) || isCapitalAt(g, 5))
        return germanInput;

    const QString capitalised = g.left(4) + g.at(4).toUpper() + g.mid(5);
    // A capital the file cannot store (µ has a Greek one) is no form worth offering.
    if (!canEncodeWindows1252(capitalised))
        return germanInput;
    if (prompts.askYesNo(QStringLiteral("Do you mean, ") + capitalised + u'?',
                         QStringLiteral("Capitalize Noun?")))
        return capitalised;
    return germanInput;
}

bool ListEditorModel::checkNewPair(QString &germanInput, const QString &englishInput,
                                   EditorPrompts &prompts)
{
    const QString g = trimSpaces(germanInput);
    const QString e = trimSpaces(englishInput);
    const bool germanKnown = listContains(m_german, g);
    const bool englishKnown = listContains(m_english, e);

    if (!germanKnown && !englishKnown) {
        if (isCapitalAt(germanInput, 1)
            && prompts.askYesNo(QStringLiteral("Is '") + g + QStringLiteral("' a noun?"),
                                QStringLiteral("Noun?"))) {
            germanInput = prompts.chooseArticle() + u' ' + germanInput;
        }
        const QString g2 = trimSpaces(germanInput);
        if (!isNoun(g2) || !sameNounInList(m_german, g2))
            return true;
        prompts.warn(QStringLiteral("German word is already in the list with a different article"),
                     QStringLiteral("Noun already in list"));
        return false;
    }

    if (germanKnown && englishKnown) {
        prompts.warn(QStringLiteral("Both words already exist in list"),
                     QStringLiteral("Duplicate Words"));
        return false;
    }

    // Exactly one of the two is in the list: offer to give it the other as its new partner.
    int row;
    QString known;
    QString oldPartner;
    QString newPartner;
    if (germanKnown) {
        row = listIndexOf(m_german, g);
        known = germanInput;
        oldPartner = m_english.at(row);
        newPartner = trimSpaces(englishInput);
    } else {
        row = listIndexOf(m_english, e);
        known = englishInput;
        oldPartner = m_german.at(row);
        newPartner = trimSpaces(germanInput);
    }
    setSelectedRow(row);

    const QString question = u'\'' + known + QStringLiteral("' already exists in list.\r\n")
                             + QStringLiteral("Would you like to change '") + oldPartner
                             + QStringLiteral("' to '") + newPartner + u'?';
    if (prompts.askYesNo(question, QStringLiteral("Change?"))) {
        replaceItem(germanKnown ? m_english : m_german, newPartner, row);
        setSelectedRow(row);
        m_changed = true;
    }
    return false;
}

bool ListEditorModel::removeSelected()
{
    if (m_selected < 0)
        return false;
    m_german.removeAt(m_selected);
    m_english.removeAt(m_selected);
    m_changed = true;
    if (count() == 0)
        m_selected = -1;
    else if (m_selected >= count())
        m_selected = count() - 1;
    return true;
}

bool updateAddButton(const QString &germanInput, const QString &englishInput)
{
    return !germanInput.isEmpty() && !englishInput.isEmpty();
}

QString afterCommaKey(const QString &text)
{
    return removeChar(text, QStringLiteral(","));
}
