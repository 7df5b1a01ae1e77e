#pragma once

#include "core/LearningMemory.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QBoxLayout;
class QChart;
class QChartView;
class QLabel;
class QTabWidget;
class QTableWidget;

// "Progress": what the learner knows of the open list, in pictures. The cards by state, the cards
// due on each of the next days, the score and percent of every test of the list, and the kinds
// of mistake made on it beside the hardest pairs. Each picture has a sentence under it that says
// the same in words (and is the chart's description for a screen reader); the hardest pairs are a
// table the keyboard moves through. The figures are asked for once, when the window is made.
class frmProgress : public QDialog
{
    Q_OBJECT
public:
    frmProgress(LearningMemory::CardSource &source, const QString &listFile,
                const QList<LearningMemory::CardKey> &keys, const QDate &today,
                QWidget *parent = nullptr);

    // The readable, translated name of a kind of mistake as the memory stores it ("noun capital"
    // gives "Capitals"); "Other" for an answer of no known kind; a kind this version does not
    // know is shown as it is stored.
    static QString kindLabel(const QString &kind);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeStatesPage(const LearningMemory::Progress &progress);
    QWidget *makeDuePage(const LearningMemory::Progress &progress, bool anyAnswered);
    QWidget *makeTestsPage(const LearningMemory::Progress &progress);
    QWidget *makeMistakesPage(const LearningMemory::Progress &progress);
    QChartView *makeView(const char *name, const QString &accessibleName, QChart *chart);
    QLabel *makeSummary(const char *name, QChartView *view, const QString &text);
    QWidget *makeChartPage(const char *viewName, const QString &accessibleName, QChart *chart,
                           const char *summaryName, const QString &summary);
    QString dayText(const QDate &day) const;
    void placeHardestPairs(bool besideChart);
    static QString pairsTitle();

    QDate m_today;
    QTabWidget *m_tabs = nullptr;
    QBoxLayout *m_mistakesLayout = nullptr;
    QTableWidget *m_hardest = nullptr;
    QWidget *m_pairs = nullptr; // the table of hardest pairs with its caption and summary
    QLabel *m_pairsCaption = nullptr;
};
