/*
 * Looks up a typed noun among the nouns of one word list and shows the matching entry, or a short
 * message, in a label. The constructor builds the controls first and then reads the list once, so
 * later searches work on the nouns kept in memory and don't touch the file. If that read yields no
 * nouns, the controls are disabled and the label says why. Otherwise Enter in the box and a click
 * on the button both lead to the same search, and each outcome goes through one method that sets
 * the visible text and its accessible name together.
 */
#include "ui/frmFindArticle.h"

#include "ui/AppResources.h"

#include "core/Finders.h"
#include "core/modFileFunctions.h"
#include "core/modGerLanguage.h"
#include "core/modStringFunctions.h"
#include "ui/ListGateway.h"
#include "ui/modFormFunctions.h"
#include "ui/modKeys.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// These texts are functions, not constants, so that tr() runs at each use, when a translator can
// already be installed.
QString NoListOpen()
{
    return frmFindArticle::tr("No list open");
}

QString NoNounsInList()
{
    return frmFindArticle::tr("No nouns in list");
}

QString NotFound()
{
    return frmFindArticle::tr("Not found");
}


} // namespace

frmFindArticle::frmFindArticle(const QString &listFileName, Prompter &prompter, QWidget *parent)
    : ProgramDialog(parent, Border::Fixed), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmFindArticle"));
    setWindowTitle(tr("Find Article"));
    setWindowIcon(listEditorIcon());
    setFixedTwips(2715, 1665);

    m_lblEnterNoun = new QLabel(tr("Enter noun to find its article "), this);
    m_lblEnterNoun->setObjectName(QStringLiteral("lblEnterNoun"));
    m_lblEnterNoun->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblEnterNoun->setWordWrap(true);
    m_lblEnterNoun->setGeometry(twRect(60, 90, 1395, 450));

    m_txtNounIn = new QLineEdit(this);
    m_txtNounIn->setObjectName(QStringLiteral("txtNounIn"));
    m_txtNounIn->setGeometry(twRect(1515, 165, 1080, 285));
    modKeys::onKeyDown(m_txtNounIn, [this](QKeyEvent *event) { return nounKey(event); });
    m_lblEnterNoun->setBuddy(m_txtNounIn);

    m_lblWholeWord = new QLabel(this);
    m_lblWholeWord->setObjectName(QStringLiteral("lblWholeWord"));
    m_lblWholeWord->setAlignment(Qt::AlignCenter);
    // Entries come from a list file; as plain text, any markup in them is shown literally.
    m_lblWholeWord->setTextFormat(Qt::PlainText);
    QFont bold = m_lblWholeWord->font();
    bold.setBold(true);
    m_lblWholeWord->setFont(bold);
    m_lblWholeWord->setGeometry(twRect(60, 660, 2595, 285));

    m_btnFind = new QPushButton(tr("Find Article"), this);
    m_btnFind->setObjectName(QStringLiteral("btnFind"));
    // Enter works through the box; the dialog must not press the button as well.
    m_btnFind->setAutoDefault(false);
    m_btnFind->setDefault(false);
    m_btnFind->setGeometry(twRect(750, 1110, 1215, 375));
    connect(m_btnFind, &QPushButton::clicked, this, &frmFindArticle::find);

    // Must follow the creation of the controls: both branches below write to the result label.
    const QString outcome = loadNouns(listFileName);
    if (!outcome.isEmpty()) {
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QWidget *control : {static_cast<QWidget *>(m_lblEnterNoun),
                                 static_cast<QWidget *>(m_txtNounIn),
                                 static_cast<QWidget *>(m_lblWholeWord),
                                 static_cast<QWidget *>(m_btnFind)}) {
            control->setEnabled(false);
        }
        showResult(outcome);
    } else {
        showResult(QString());
        m_txtNounIn->setFocus();
    }
}

QString frmFindArticle::loadNouns(const QString &path)
{
    m_nouns.clear();
    if (path.isEmpty())
        return NoListOpen();
    // Half a list would answer "Not found" for nouns that are in the file.
    const ListGateway::ReadPolicy policy{
        .failureTitle = tr("Find Article"),
        .framing = tr("The list '%1' could not be read.\n%2"),
    };
    // A failed read ends with the same text as an empty path, and m_nouns stays empty because it
    // was cleared above.
    const ListResult read = ListGateway::read(this, m_prompter, path, policy);
    if (!read.ok())
        return NoListOpen();
    m_nouns = Finders::nounsOf(read.pairs);
    return m_nouns.isEmpty() ? NoNounsInList() : QString();
}

void frmFindArticle::find()
{
    const QString text = modStringFunctions::trimSpaces(m_txtNounIn->text());
    // Setting the text moves the caret to the end and drops the undo history, so it is done only
    // when trimming changed something.
    if (text != m_txtNounIn->text())
        m_txtNounIn->setText(text);

    const std::optional<QString> noun = Finders::findArticle(m_nouns, text);
    // Has to run before the loop below, which copies the accessible name set here: "Not found" is
    // passed on as "Result: Not found".
    showResult(noun ? *noun : NotFound());
    // The focus stays in the box (or on the button); a screen reader reads a change of the
    // description of what has the focus, emptied first so that the same answer is heard again.
    for (QWidget *control : QList<QWidget *>{m_txtNounIn, m_btnFind}) {
        control->setAccessibleDescription(QString());
        control->setAccessibleDescription(m_lblWholeWord->accessibleName());
    }
}

void frmFindArticle::showResult(const QString &text)
{
    m_lblWholeWord->setText(text);
    m_lblWholeWord->setAccessibleName(text.isEmpty() ? tr("Result") : tr("Result: %1").arg(text));
}

bool frmFindArticle::nounKey(QKeyEvent *event)
{
    if (modKeys::keyCodeOf(event) == KeyCode::Enter) {
        find();
        return true;
    }
    // The second check runs only if the first did not handle the key.
    return modKeys::applyUmlautKey(m_txtNounIn, event) || modKeys::isAltCharacter(event);
}
