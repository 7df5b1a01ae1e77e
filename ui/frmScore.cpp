#include "ui/frmScore.h"

#include "ui/frmScoreName.h"
#include "ui/modFormFunctions.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The name of a new entry comes from the "High Score!" window, shown over the window that
// opened the results (the results themselves are not on screen yet).
class WindowNameAsker : public NameAsker
{
public:
    WindowNameAsker(Prompter &prompter, QWidget *owner) : m_prompter(prompter), m_owner(owner) {}

    QString askName() override
    {
        frmScoreName window(m_prompter, m_owner);
        window.exec();
        return window.name();
    }

private:
    Prompter &m_prompter;
    QWidget *m_owner;
};

QLabel *label(QWidget *parent, const QString &name, const QRect &geometry,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QString &text = {})
{
    auto *result = new QLabel(parent);
    // Names and score texts come from the settings file and the learner; never markup.
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    result->setObjectName(name);
    result->setGeometry(geometry);
    result->setAlignment(alignment);
    return result;
}

// A score text "F/M" as it is said: "F of M". A text of another form is said as it stands.
QString spokenScore(const QString &scoreText)
{
    const qsizetype slash = scoreText.indexOf(u'/');
    if (slash < 0)
        return scoreText;
    return frmScore::tr("%1 of %2").arg(scoreText.left(slash), scoreText.mid(slash + 1));
}

} // namespace

frmScore::frmScore(TestState &state, bool viewOnly, ScoreStore &store, Prompter &prompter,
                   QWidget *parent)
    : ProgramDialog(parent, Border::FixedDialog), m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmScore"));
    setWindowTitle(tr("High Scores"));
    setFixedTwips(3735, 4305);

    buildTable();
    buildResults();

    m_btnOK = new QPushButton(tr("Ok"), this);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(twRect(1260, 3840, 1215, 375));
    m_btnOK->setDefault(true);
    // The one control: it has the focus, and what it says is heard as the window opens.
    m_btnOK->setFocus();
    connect(m_btnOK, &QPushButton::clicked, this, &frmScore::accept);

    m_table.loadScores(store);
    if (viewOnly)
        applyViewOnlyLayout();
    else
        showResults(state, store);
    showTable();
}

void frmScore::buildTable()
{
    m_frameHighScores = new QGroupBox(tr("High Scores"), this);
    m_frameHighScores->setObjectName(QStringLiteral("frameHighScores"));
    m_frameHighScores->setGeometry(twRect(120, 60, 3495, 2295));
    for (int rank = 1; rank <= HighScoreTable::Ranks; ++rank) {
        const int top = 300 + (rank - 1) * 240;
        m_lblHSName[rank - 1] = label(m_frameHighScores, QStringLiteral("lblHSName%1").arg(rank),
                                      twRect(150, top, 2205, 240));
        m_lblHSscore[rank - 1] = label(m_frameHighScores, QStringLiteral("lblHSscore%1").arg(rank),
                                       twRect(2385, top, 960, 240),
                                       Qt::AlignRight | Qt::AlignVCenter);
        // A row is read as one line, by its name label; the score beside it is in that line.
        modFormFunctions::hideFromScreenReaders(m_lblHSscore[rank - 1]);
    }
}

void frmScore::buildResults()
{
    m_frameScores = new QGroupBox(tr("Results"), this);
    m_frameScores->setObjectName(QStringLiteral("frameScores"));
    m_frameScores->setGeometry(twRect(120, 2415, 3495, 810));

    const QString headings[] = {tr("Total"), tr("Correct"),
                                tr("Percent")};
    const QString names[] = {QStringLiteral("lblTotal"), QStringLiteral("lblCorrect"),
                             QStringLiteral("lblPercent")};
    QLabel *figures[3] = {};
    for (int column = 0; column < 3; ++column) {
        const int left = 90 + column * 1110;
        // Each figure says its heading in its own name.
        modFormFunctions::hideFromScreenReaders(
            label(m_frameScores, QStringLiteral("lblHeading%1").arg(column + 1),
                  twRect(left, 240, 1095, 240), Qt::AlignCenter, headings[column]));
        figures[column] = label(m_frameScores, names[column], twRect(left, 495, 1095, 240),
                                Qt::AlignCenter);
    }
    m_lblTotal = figures[0];
    m_lblCorrect = figures[1];
    m_lblPercent = figures[2];

    m_lblScore = label(this, QStringLiteral("lblScore"), twRect(120, 3300, 3495, 480),
                       Qt::AlignCenter);
    QFont big = m_lblScore->font();
    big.setPointSize(18);
    m_lblScore->setFont(big);
}

void frmScore::applyViewOnlyLayout()
{
    m_frameScores->hide();
    // Empty, and below the window's edge in this layout.
    modFormFunctions::hideFromScreenReaders(m_lblScore);
    m_btnOK->move(m_btnOK->x(), tw(2455));
    setFixedHeight(tw(3300));
}

void frmScore::showResults(TestState &state, ScoreStore &store)
{
    WindowNameAsker asker(m_prompter, parentWidget());
    const TestResults results = m_table.recordResult(state.scoFinalScore, state.TestLimit,
                                                    state.score, state.total, asker, store);
    m_lblScore->setText(results.scoreLine);
    m_lblCorrect->setText(QString::number(results.correct));
    m_lblTotal->setText(QString::number(results.total));
    m_lblPercent->setText(QString::number(results.percent));
    // Bare numbers say nothing to a screen reader's listener: each says what it is.
    const QString said = spokenScore(results.scoreLine);
    m_lblScore->setAccessibleName(tr("Score: %1").arg(said));
    m_lblCorrect->setAccessibleName(tr("Correct: %1").arg(results.correct));
    m_lblTotal->setAccessibleName(tr("Total: %1").arg(results.total));
    m_lblPercent->setAccessibleName(tr("Percent: %1").arg(results.percent));
    // The button has the focus when the window opens, and a screen reader reads its
    // description with it: the learner hears the result at once.
    const int rank = m_table.boldRank();
    m_btnOK->setAccessibleDescription(
        rank > 0
            ? tr("Your score: %1. Rank %2 of the high scores.").arg(said, QString::number(rank))
            : tr("Your score: %1. Not among the high scores.").arg(said));
    // The table below still shows the entry where it ranked; the learner must know it is not kept.
    if (!results.saveFailure.isEmpty()) {
        m_prompter.error(parentWidget(),
                         tr("Your high score could not be saved: %1").arg(results.saveFailure),
                         tr("High Scores"));
    }
}

void frmScore::showTable()
{
    const QList<HighScoreEntry> &entries = m_table.entries();
    for (int rank = 1; rank <= HighScoreTable::Ranks; ++rank) {
        QLabel *name = m_lblHSName[rank - 1];
        QLabel *score = m_lblHSscore[rank - 1];
        const bool filled = rank <= entries.size();
        name->setText(filled ? entries.at(rank - 1).name : QString());
        score->setText(filled ? entries.at(rank - 1).scoreText : QString());
        name->setAccessibleName(filled ? tr("Rank %1: %2, %3")
                                             .arg(rank)
                                             .arg(entries.at(rank - 1).name,
                                                  spokenScore(entries.at(rank - 1).scoreText))
                                       : tr("Rank %1: empty").arg(rank));
        // The new entry stands out, so the learner sees where it ranks.
        for (QLabel *cell : {name, score}) {
            QFont font = cell->font();
            font.setBold(rank == m_table.boldRank());
            cell->setFont(font);
        }
    }
}
