/*
 * Draws one word list's learning progress as four tabs of charts, each with a summary in words
 * that also serves screen readers. The constructor asks the card source once for a Progress
 * snapshot and hands it to the page builders, so the pictures do not change while the dialog is
 * open. The builders share small helpers for charts, count axes, views and summary labels. The
 * panel of hardest pairs is the one movable part: it sits beside the mistakes chart in a wide
 * window and in its own tab in a narrow one. placeHardestPairs() makes that move, from the
 * constructor and on every resize, and needs the tabs and the mistakes page to exist already.
 */
#include "ui/frmProgress.h"

#include "core/LearningSession.h"
#include "ui/TextFit.h"
#include "ui/modFormFunctions.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace LearningMemory;

namespace {

// Wide enough for the mistakes chart and the table of hardest pairs side by side; narrower (as at
// twice the scale), the table has a tab of its own, where the chart's bars and names still fit.
constexpr int SideBySideWidth = 900;

// Learning's colour is used again for the bars of due cards.
const QColor NewColour(0x8c, 0x9e, 0xb5);
const QColor LearningColour(0xe8, 0x9a, 0x2e);
const QColor KnownColour(0x3f, 0x9b, 0x4f);

// The legend starts hidden; the pages with several slices or lines turn it on again. The chart has
// no owner until makeView() puts it in a view.
QChart *makeChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A value axis for counts from 0 to at least `top`, with ticks on whole numbers of a round step
// (1, 2 or 5 times a power of ten).
QValueAxis *countAxis(double top)
{
    // At least 4, so that an empty chart still gets an axis, from 0 to 4 in steps of 1.
    top = std::max(top, 4.0);
    // Aims at about five steps, then takes the first round step that is not smaller. For a top of
    // 23, rough is 4.6 and power 1, so the step is 5 and the axis ends at 25; for 37, rough is
    // 7.4, the step is 10 and the end is 40.
    const double rough = top / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    // Counts are whole, so the step is kept a whole number of at least 1, also against rounding
    // errors in the powers of ten.
    step = std::max(1.0, std::round(step));
    auto *axis = new QValueAxis;
    // The end is rounded up to a whole step, so the highest value lies on or under the last tick.
    axis->setRange(0, step * std::ceil(top / step));
    // Dynamic ticks stand at the anchor plus multiples of the interval, here 0, step, twice step
    // and so on, instead of dividing the range by a tick count.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

QString percentText(double percent)
{
    return QString::number(qRound(percent));
}

// Flags without ItemIsEditable keep the text read-only. The alignment passed in is the horizontal
// part only; the vertical centring is added here.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

} // namespace

frmProgress::frmProgress(CardSource &source, const QString &listFile, const QList<CardKey> &keys,
                         const QDate &today, QWidget *parent)
    : QDialog(parent), m_today(today)
{
    setObjectName(QStringLiteral("frmProgress"));
    // A "[*]" in the list's name stays part of the name, as in the main window's title.
    QString title = tr("Progress - %1").arg(modFormFunctions::captionFromFile(QString(), listFile));
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    // This is the only query; each page below is built from the same snapshot, so their numbers
    // agree with one another.
    const Progress progress = source.progress(listFile, keys, today);
    // A finished test counts as an answer even when the cards are all still new. The same flag
    // picks the wording of the Due page when nothing is due.
    const bool anyAnswered = progress.learningCards + progress.knownCards > 0
        || !progress.tests.isEmpty();

    auto *layout = new QVBoxLayout(this);
    if (!anyAnswered) {
        auto *nothing = new QLabel(tr("Nothing from this list has been answered yet: the pictures "
                                      "fill in as you test yourself on it."),
                                   this);
        nothing->setObjectName(QStringLiteral("lblNothing"));
        nothing->setWordWrap(true);
        nothing->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout->addWidget(nothing);
    }

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabProgress"));
    m_tabs->addTab(makeStatesPage(progress), tr("C&ards"));
    m_tabs->addTab(makeDuePage(progress, anyAnswered), tr("&Due"));
    m_tabs->addTab(makeTestsPage(progress), tr("&Tests"));
    // This call also creates m_pairs, its caption, the table and m_mistakesLayout, which
    // placeHardestPairs() uses, so it must run before the placing below.
    m_tabs->addTab(makeMistakesPage(progress), tr("&Mistakes"));
    layout->addWidget(m_tabs, 1);

    auto *buttons = new QDialogButtonBox(this);
    // The reject role makes the button emit rejected(), so Close ends the dialog the same way as
    // Escape.
    auto *close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    buttons->setAccessibleName(tr("Buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Large enough to read the charts, and never larger than the screen (at twice the scale a
    // 1280x1024 screen holds only 640x512).
    QSize size(1000, 720);
    // The parent's screen is preferred, as the dialog has not been shown yet. An available area of
    // 640 by 512 limits the size to 576 by 461; with no screen known, 1000 by 720 stays.
    if (const QScreen *where = parent ? parent->screen() : screen())
        size = size.boundedTo(where->availableGeometry().size() * 0.9);
    resize(size);
    // A resize before showing delivers its event only when the dialog is shown, so the panel is
    // placed here directly. At the full width of 1000 it stays beside the chart; at 576 it moves
    // to its own tab.
    placeHardestPairs(size.width() >= SideBySideWidth);
    m_tabs->setFocus();
    TextFit::watch(this);
}

// The stored names come from the learning session, which finds the kind behind any spelling of
// them; a kind added there without a label here is a warning of the compiler.
QString frmProgress::kindLabel(const QString &kind)
{
    using Kind = MistakeExplainer::Kind;
    // Known kinds return from the switch with a translated label; a name that matches none falls
    // through to the checks below it.
    if (const auto known = mistakeKindFromName(kind)) {
        switch (*known) {
        case Kind::TypedPrompt:
            return tr("Prompt typed back");
        case Kind::NounCapital:
            return tr("Capitals");
        case Kind::WrongArticle:
            return tr("Articles");
        case Kind::MissingArticle:
            return tr("Missing articles");
        case Kind::Umlaut:
            return tr("Umlauts");
        case Kind::UmlautWrittenOut:
            return tr("Umlauts written out");
        case Kind::EnglishParticle:
            return tr("\"to\" and \"the\"");
        case Kind::WordDoubled:
            return tr("Doubled words");
        case Kind::Space:
            return tr("Spaces");
        case Kind::Punctuation:
            return tr("Punctuation");
        case Kind::LettersSwapped:
            return tr("Swapped letters");
        case Kind::OneLetterOff:
            return tr("One letter off");
        }
    }
    // A name without a letter names no kind at all.
    if (std::none_of(kind.cbegin(), kind.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return tr("Other");
    // An unknown name with at least one letter or digit is shown as stored, without outer spaces.
    // An empty name or one such as "-" has already become "Other".
    return kind.trimmed();
}

// Short form for axis labels, with the month's name in the dialog's locale; summaries write the
// month out in full.
QString frmProgress::dayText(const QDate &day) const
{
    return locale().toString(day, QStringLiteral("d MMM"));
}

// The view takes over the chart. It is returned without a parent, so the caller has to put it in a
// layout.
QChartView *frmProgress::makeView(const char *name, const QString &accessibleName, QChart *chart)
{
    auto *view = new QChartView(chart);
    view->setObjectName(QString::fromLatin1(name));
    view->setAccessibleName(accessibleName);
    // The picture inside is what a screen reader's mouse review lands on.
    view->viewport()->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    // Reached with Tab, so that a screen reader reads the chart's summary.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setMinimumSize(240, 160);
    return view;
}

// A page of one picture with its summary in words under it.
QWidget *frmProgress::makeChartPage(const char *viewName, const QString &accessibleName,
                                    QChart *chart, const char *summaryName, const QString &summary)
{
    // Created without a parent; adding it as a tab gives it its owner.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    QChartView *view = makeView(viewName, accessibleName, chart);
    column->addWidget(view, 1);
    // The view has to exist by now, since makeSummary() also writes the text into its accessible
    // description.
    column->addWidget(makeSummary(summaryName, view, summary));
    return page;
}

// Makes the label under a picture and gives the same text to the picture for screen readers.
// `view` may be null, as for the table of hardest pairs, which sets its own description.
QLabel *frmProgress::makeSummary(const char *name, QChartView *view, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Summaries can quote words from the list, so anything in them that looks like markup is shown
    // as typed.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (view) {
        // Both the view and its viewport get the text, as they both got the name in makeView(),
        // because either can be the one a screen reader lands on.
        view->setAccessibleDescription(text);
        view->viewport()->setAccessibleDescription(text);
    }
    return label;
}

QWidget *frmProgress::makeStatesPage(const Progress &progress)
{
    auto *series = new QPieSeries;
    series->setObjectName(QStringLiteral("serStates"));
    // Label, count and colour stay together in one row, so a slice cannot get another state's
    // colour.
    const struct
    {
        QString label;
        int count;
        QColor colour;
    } states[] = {
        {tr("New: %1").arg(progress.newCards), progress.newCards, NewColour},
        {tr("Learning: %1").arg(progress.learningCards), progress.learningCards, LearningColour},
        {tr("Known: %1").arg(progress.knownCards), progress.knownCards, KnownColour},
    };
    for (const auto &state : states) {
        // The slice's share follows from the counts: 12 new, 5 learning and 3 known cards give 60,
        // 25 and 15 percent. The count is also in the label, so a state with no cards can still be
        // read in the legend.
        QPieSlice *slice = series->append(state.label, state.count);
        slice->setColor(state.colour);
        slice->setBorderColor(Qt::white);
    }
    QChart *chart = makeChart(tr("Cards by state"));
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->show();

    // Separates an empty list, a list of new cards only and a mixed one, so that the summary never
    // reports three zeros.
    const int total = progress.newCards + progress.learningCards + progress.knownCards;
    QString summary;
    if (total == 0) {
        summary = tr("This list has no cards.");
    } else if (progress.learningCards + progress.knownCards == 0) {
        summary = total == 1
            ? tr("The one card of this list is new: it has not been answered yet.")
            : tr("All %n cards of this list are new: none has been answered yet.", nullptr, total);
    } else {
        summary = tr("Of the %n cards of this list: %1 new, %2 learning, %3 known.", nullptr, total)
                      .arg(progress.newCards)
                      .arg(progress.learningCards)
                      .arg(progress.knownCards);
    }
    // Added in all three cases, since the chart's states need explaining whatever the counts are.
    summary += u' '
        + tr("A card is one pair asked one way; it is known once it would be remembered for "
             "three weeks.");

    return makeChartPage("chtStates", tr("Cards by state"), chart, "lblStatesSummary", summary);
}

QWidget *frmProgress::makeDuePage(const Progress &progress, bool anyAnswered)
{
    auto *set = new QBarSet(tr("Cards due"));
    set->setColor(LearningColour);
    int sum = 0;
    int busiest = 0;
    for (int day = 0; day < DuePerDayCount; ++day) {
        // A list shorter than the period counts as zero for the missing days, so there is one bar
        // for each day.
        const int count = day < progress.duePerDay.size() ? progress.duePerDay.at(day) : 0;
        set->append(count);
        sum += count;
        // Strictly greater, so the earliest day wins a tie: counts of 4, 7 and 7 give day 1. With
        // nothing due it stays at day 0.
        if (count > progress.duePerDay.value(busiest))
            busiest = day;
    }
    auto *series = new QBarSeries;
    series->setObjectName(QStringLiteral("serDue"));
    series->setBarWidth(0.8);
    series->append(set);

    QChart *chart = makeChart(tr("Cards due on each of the next %n days", nullptr, DuePerDayCount));
    chart->addSeries(series);
    // The bars stand at their day's number from today; a date every week names them, which
    // still reads at twice the scale, where a label under every bar no longer fits.
    auto *axisDays = new QCategoryAxis;
    // Bars are centred on 0, 1, 2 and so on, so half a unit more at each end keeps the first and
    // last bars whole.
    axisDays->setRange(-0.5, DuePerDayCount - 0.5);
    // By default a category's label stands in the middle of its interval; here it has to stand on
    // the value itself, under the bar of that day.
    axisDays->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisDays->setGridLineVisible(false);
    for (int day = 0; day < DuePerDayCount; day += 7)
        axisDays->append(day == 0 ? tr("Today") : dayText(m_today.addDays(day)), day);
    // An axis can be attached to a series only when both are already in the chart, so the order is
    // addSeries, addAxis, attachAxis.
    chart->addAxis(axisDays, Qt::AlignBottom);
    series->attachAxis(axisDays);
    // The largest element of an empty list must not be dereferenced, so that case gives 0, which
    // countAxis() turns into an axis up to 4.
    const int most = progress.duePerDay.isEmpty()
        ? 0
        : *std::max_element(progress.duePerDay.cbegin(), progress.duePerDay.cend());
    QValueAxis *axisCount = countAxis(most);
    chart->addAxis(axisCount, Qt::AlignLeft);
    series->attachAxis(axisCount);

    QString summary;
    // Zero has two meanings: nothing answered yet, so no card has a day, or cards answered whose
    // days lie beyond the period.
    if (sum == 0 && !anyAnswered) {
        summary = tr("Nothing is due yet: a card is given its next day once it has been answered.");
    } else if (sum == 0) {
        summary = tr("No card of this list is due in the next %n days.", nullptr, DuePerDayCount);
    } else {
        // value() gives 0 when the list is empty. One card has its own sentence, and so has none.
        const int dueToday = progress.duePerDay.value(0);
        if (dueToday == 0)
            summary = tr("No card is due today.");
        else if (dueToday == 1)
            summary = tr("One card is due today, any left over from earlier days included.");
        else
            summary = tr("%n cards are due today, those left over from earlier days included.",
                         nullptr, dueToday);
        // Day 0 is named "today" instead of by its date.
        const QString busiestDay = busiest == 0
            ? tr("today")
            : locale().toString(m_today.addDays(busiest), QStringLiteral("d MMMM"));
        // With a sum of 1 the busiest day is the day of that one card, so it can be named without
        // a count. Otherwise counts of 2, 0 and 5 read as 7 cards, the busiest day being the one
        // two days from now, with 5.
        summary += u' '
            + (sum == 1 ? tr("Over the next %1 days only one card falls due: %2.")
                              .arg(DuePerDayCount)
                              .arg(busiestDay)
                        : tr("Over the next %1 days %n cards fall due; the busiest day is %2, "
                             "with %3.",
                             nullptr, sum)
                              .arg(DuePerDayCount)
                              .arg(busiestDay)
                              .arg(progress.duePerDay.value(busiest)));
    }

    return makeChartPage("chtDue", tr("Cards due each day"), chart, "lblDueSummary", summary);
}

// Plots score and percent right against the same time axis, with a scale of its own for each:
// score on the left, percent on the right.
QWidget *frmProgress::makeTestsPage(const Progress &progress)
{
    // One series for each line, however many tests: a point is cheap, a series is not.
    auto *scores = new QLineSeries;
    scores->setObjectName(QStringLiteral("serScore"));
    scores->setName(tr("Score"));
    scores->setPointsVisible(true);
    auto *percents = new QLineSeries;
    percents->setObjectName(QStringLiteral("serPercent"));
    percents->setName(tr("Percent right"));
    percents->setPointsVisible(true);
    QList<QPointF> scorePoints;
    QList<QPointF> percentPoints;
    scorePoints.reserve(progress.tests.size());
    percentPoints.reserve(progress.tests.size());
    int highest = 0;
    qint64 first = 0;
    qint64 last = 0;
    const TestRecord *best = nullptr;
    for (const TestRecord &test : progress.tests) {
        // The end time places a test; one without a valid end is placed by its start. The summary
        // below picks its dates by the same rule.
        const qint64 when = (test.end.isValid() ? test.end : test.start).toMSecsSinceEpoch();
        scorePoints.append(QPointF(double(when), test.score));
        percentPoints.append(QPointF(double(when), test.percent()));
        // The attainable maximum counts too, so a score of 14 out of 20 is drawn on an axis up to
        // 20 and not just past 14.
        highest = std::max({highest, test.score, test.maximum});
        // The first test sets the start outright, since the minimum with the initial 0 would stay
        // at 1970.
        first = scorePoints.size() == 1 ? when : std::min(first, when);
        last = std::max(last, when);
        // Strictly greater, so the earliest in the list of several equal tests stays the best. The
        // pointer leads into progress.tests and is used only within this method.
        if (!best || test.percent() > best->percent())
            best = &test;
    }
    // Handing over the finished lists makes each series announce one change instead of one for
    // every point.
    scores->replace(scorePoints);
    percents->replace(percentPoints);

    QChart *chart = makeChart(tr("Score and percent right of every test"));
    chart->addSeries(scores);
    chart->addSeries(percents);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->show();

    constexpr qint64 Day = 24 * 3600 * 1000LL;
    // A little room either side, and a day at the least, so that a single test is not drawn on
    // the axis's edge.
    if (progress.tests.isEmpty())
        first = last = QDateTime(m_today, QTime(12, 0)).toMSecsSinceEpoch();
    // A single test gets half a day on either side, an axis of one day; tests spread over 90 days
    // get 3 days. With no tests the axis runs around noon today.
    const qint64 margin = std::max(Day / 2, (last - first) / 30);
    auto *axisTime = new QDateTimeAxis;
    axisTime->setRange(QDateTime::fromMSecsSinceEpoch(first - margin),
                       QDateTime::fromMSecsSinceEpoch(last + margin));
    // Past 60 days the labels give month and year; within that, the day is needed to tell them
    // apart.
    axisTime->setFormat(last - first > 60 * Day ? QStringLiteral("MMM yyyy")
                                                : QStringLiteral("d MMM"));
    axisTime->setTickCount(6);
    chart->addAxis(axisTime, Qt::AlignBottom);
    scores->attachAxis(axisTime);
    percents->attachAxis(axisTime);
    QValueAxis *axisScore = countAxis(highest);
    axisScore->setTitleText(tr("Score"));
    chart->addAxis(axisScore, Qt::AlignLeft);
    scores->attachAxis(axisScore);
    auto *axisPercent = new QValueAxis;
    // Percent always has the full scale, with six ticks at 0, 20, 40, 60, 80 and 100.
    axisPercent->setRange(0, 100);
    axisPercent->setTickCount(6);
    // The format is in printf style, so a doubled percent sign prints one.
    axisPercent->setLabelFormat(QStringLiteral("%d%%"));
    axisPercent->setTitleText(tr("Percent right"));
    chart->addAxis(axisPercent, Qt::AlignRight);
    percents->attachAxis(axisPercent);

    QString summary;
    if (progress.tests.isEmpty()) {
        summary = tr("No test of this list has been finished yet.");
    } else {
        // "The last" is the final entry in the list, whatever its time, so the sentence relies on
        // the source giving the tests oldest first.
        const TestRecord &latest = progress.tests.constLast();
        const QDateTime latestTime = latest.end.isValid() ? latest.end : latest.start;
        // The loop sets `best` at the first test, so it is not null whenever the list has an
        // entry.
        const QDateTime bestTime = best->end.isValid() ? best->end : best->start;
        const int count = int(progress.tests.size());
        summary = (count == 1 ? tr("One test of this list has been finished.")
                              : tr("%n tests of this list have been finished.", nullptr, count))
            + u' '
            + tr("The last, on %1, scored %2 of %3 with %4% right.")
                  .arg(locale().toString(latestTime.date(), QLocale::LongFormat))
                  .arg(latest.score)
                  .arg(latest.maximum)
                  .arg(percentText(latest.percent()))
            + u' '
            + tr("The best had %1% right, on %2.")
                  .arg(percentText(best->percent()))
                  .arg(locale().toString(bestTime.date(), QLocale::LongFormat));
    }

    return makeChartPage("chtTests", tr("Score and percent of every test"), chart,
                         "lblTestsSummary", summary);
}

QWidget *frmProgress::makeMistakesPage(const Progress &progress)
{
    // Kinds that read the same are one bar.
    QList<QPair<QString, int>> kinds;
    // Counts every mistake before merging, so it equals the sum of the bars.
    int total = 0;
    for (const MistakeCount &mistake : progress.mistakes) {
        const QString label = kindLabel(mistake.kind);
        total += mistake.count;
        // Different stored names can share one label, for example several that all read "Other".
        // Their counts are added up, and the labels stay distinct, which the category axis needs
        // because it ignores a repeated category.
        auto same = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const auto &kind) { return kind.first == label; });
        if (same == kinds.end())
            kinds.append({label, mistake.count});
        else
            same->second += mistake.count;
    }
    // Stable, so kinds with equal counts keep the order in which they first appeared.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });

    auto *set = new QBarSet(tr("Wrong answers"));
    set->setColor(QColor(0xc4, 0x4e, 0x3f));
    QStringList labels;
    // Bars are drawn from the bottom up: the most frequent kind goes on top.
    for (auto kind = kinds.crbegin(); kind != kinds.crend(); ++kind) {
        // Bar and label are added in the same pass, because the axis matches them by position
        // only.
        set->append(kind->second);
        labels.append(kind->first);
    }
    auto *series = new QHorizontalBarSeries;
    series->setObjectName(QStringLiteral("serMistakes"));
    series->setBarWidth(0.7);
    series->append(set);
    QChart *chart = makeChart(tr("Wrong answers by kind of mistake"));
    chart->addSeries(series);
    auto *axisKinds = new QBarCategoryAxis;
    axisKinds->append(labels);
    chart->addAxis(axisKinds, Qt::AlignLeft);
    series->attachAxis(axisKinds);
    // After the sort the first kind has the largest count, which sets the length of the axis.
    QValueAxis *axisCount = countAxis(kinds.isEmpty() ? 0 : kinds.constFirst().second);
    chart->addAxis(axisCount, Qt::AlignBottom);
    series->attachAxis(axisCount);

    QString summary;
    if (kinds.isEmpty()) {
        summary = tr("No mistake has been made on this list yet.");
    } else {
        QStringList parts;
        // Goes through the sorted kinds forwards, so the words begin with the most frequent kind,
        // which is the top bar.
        for (const auto &kind : kinds)
            parts.append(tr("%1: %2").arg(kind.first).arg(kind.second));
        summary = (total == 1 ? tr("One wrong answer on this list, by kind: %1.")
                              : tr("%n wrong answers on this list, by kind: %1.", nullptr, total))
                      .arg(parts.join(tr(", ")));
    }

    auto *mistakes = new QWidget;
    auto *left = new QVBoxLayout(mistakes);
    left->setContentsMargins(0, 0, 0, 0);
    QChartView *view = makeView("chtMistakes", tr("Wrong answers by kind"), chart);
    left->addWidget(view, 1);
    left->addWidget(makeSummary("lblMistakesSummary", view, summary));

    // Six columns, to match the header labels and the column numbers used in the loop below.
    m_hardest = new QTableWidget(int(progress.hardest.size()), 6);
    m_hardest->setObjectName(QStringLiteral("tblHardest"));
    m_hardest->setAccessibleName(tr("Hardest pairs"));
    m_hardest->setHorizontalHeaderLabels({tr("German"), tr("English"), tr("Wrong"), tr("Answers"),
                                          tr("Recalled"), tr("Usual mistake")});
    m_hardest->verticalHeader()->hide();
    m_hardest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hardest->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hardest->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrow keys move within it.
    m_hardest->setTabKeyNavigation(false);
    m_hardest->setWordWrap(false);
    for (int row = 0; row < progress.hardest.size(); ++row) {
        const HardPair &pair = progress.hardest.at(row);
        // 10 answers with 3 wrong give 70 percent; a pair without answers gives 0 instead of a
        // division by zero.
        const double recalled = pair.reviews == 0
            ? 0.0
            : 100.0 * (pair.reviews - pair.wrong) / pair.reviews;
        m_hardest->setItem(row, 0, cell(pair.german));
        m_hardest->setItem(row, 1, cell(pair.english));
        m_hardest->setItem(row, 2, cell(QString::number(pair.wrong), Qt::AlignRight));
        m_hardest->setItem(row, 3, cell(QString::number(pair.reviews), Qt::AlignRight));
        // More wrong than counted answers would make the share negative, so it is shown as 0%.
        m_hardest->setItem(row, 4,
                           cell(tr("%1%").arg(percentText(std::max(0.0, recalled))), Qt::AlignRight));
        // Uses the same labels as the chart, so the table's usual mistake can be found among the
        // bars.
        m_hardest->setItem(row, 5, cell(kindLabel(pair.commonMistake)));
    }
    QHeaderView *header = m_hardest->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    // With a current cell set, the arrow keys have a place to start from once the table gets the
    // focus.
    if (m_hardest->rowCount() > 0)
        m_hardest->setCurrentCell(0, 0);

    QString hardestSummary;
    if (progress.hardest.isEmpty()) {
        hardestSummary = tr("No pair of this list has been answered wrongly yet.");
    } else {
        // Relies on the source's order: the first pair is taken as the hardest, without comparing
        // them here.
        const HardPair &hardest = progress.hardest.constFirst();
        const int count = int(progress.hardest.size());
        hardestSummary = (count == 1
                              ? tr("The one pair answered wrongly.")
                              : tr("The %n pairs answered wrongly most often, hardest first.",
                                   nullptr, count))
            + u' '
            + tr("The hardest is \"%1\" - \"%2\", answered wrongly in %3 of %n answers.",
                 nullptr, hardest.reviews)
                  .arg(hardest.german, hardest.english, QString::number(hardest.wrong));
    }
    // Set here because makeSummary() is given no view for this text.
    m_hardest->setAccessibleDescription(hardestSummary);

    // The caption, table and summary share one panel, so that they move together between the page
    // and a tab.
    m_pairs = new QWidget;
    m_pairs->setObjectName(QStringLiteral("pnlHardest"));
    auto *right = new QVBoxLayout(m_pairs);
    right->setContentsMargins(0, 0, 0, 0);
    m_pairsCaption = new QLabel(pairsTitle());
    m_pairsCaption->setObjectName(QStringLiteral("lblHardest"));
    // The caption's mnemonic moves the focus to the table while the caption is visible.
    m_pairsCaption->setBuddy(m_hardest);
    right->addWidget(m_pairsCaption);
    right->addWidget(m_hardest, 1);
    right->addWidget(makeSummary("lblHardestSummary", nullptr, hardestSummary));

    auto *page = new QWidget;
    // The layout is kept because the panel returns to it; its parent widget is also how
    // placeHardestPairs() finds this page among the tabs.
    m_mistakesLayout = new QBoxLayout(QBoxLayout::LeftToRight, page);
    m_mistakesLayout->addWidget(mistakes, 1);
    // The panel starts beside the chart, the state that placeHardestPairs() recognises by its not
    // being a tab.
    m_mistakesLayout->addWidget(m_pairs, 1);
    return page;
}

// One text for the caption beside the chart and for the title of the tab.
QString frmProgress::pairsTitle()
{
    return tr("&Hardest pairs");
}

void frmProgress::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Cheap while the size is being dragged: placeHardestPairs() returns at once unless the width
    // has crossed the limit.
    placeHardestPairs(width() >= SideBySideWidth);
}

void frmProgress::placeHardestPairs(bool besideChart)
{
    // The index is -1 while the panel is beside the chart, so the tabs themselves tell where it is
    // and no separate flag has to be kept in step.
    const int ownTab = m_tabs->indexOf(m_pairs);
    if (besideChart == (ownTab < 0))
        return;
    // Shown tab and focus are read before the move, since taking the panel out of its parent
    // changes both.
    const bool wasShown = m_tabs->currentWidget() == m_pairs;
    const bool hadFocus = m_pairs->isAncestorOf(focusWidget());
    if (besideChart) {
        // removeTab() does not delete the panel; adding it to the layout gives it the mistakes
        // page as its parent.
        m_tabs->removeTab(ownTab);
        m_mistakesLayout->addWidget(m_pairs, 1);
        // A tab page that was not the current one is hidden, and would stay hidden beside the
        // chart without this.
        m_pairs->show();
        if (wasShown)
            m_tabs->setCurrentWidget(m_mistakesLayout->parentWidget());
    } else {
        // Taken out of the layout first, so that it is not managed by both the page and the tabs.
        m_mistakesLayout->removeWidget(m_pairs);
        m_tabs->addTab(m_pairs, pairsTitle());
        // Follows the panel only if the user was working in it; otherwise the current tab stays as
        // it is.
        if (hadFocus)
            m_tabs->setCurrentWidget(m_pairs);
    }
    // The tab's own title names the table there.
    m_pairsCaption->setVisible(besideChart);
    // The move can drop the focus, so it goes back to the table after the panel is in its new
    // place and its tab is current.
    if (hadFocus)
        m_hardest->setFocus();
}
