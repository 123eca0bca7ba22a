/*
 * Turns a computed savings or repayment plan into a chart: a line for the balance, stacked bars
 * for the sums of each year, a title, two axes and a summary in words. PlanChart and
 * PlanChartTitle pick the overload of Chart or Title for the table that the variant holds. Chart
 * adds the balance line first and the bars after it, then has FinishAxes derive the ticks from all
 * series, and writes the summary last. That order matters, since the later steps read what the
 * earlier ones stored in the chart.
 */
#include "plans/plan_chart.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string_view>

namespace finvista {

namespace {

using platform::ChartPoint;
using platform::ChartSeries;
using platform::SeriesKind;

// The number of intervals aimed at; the step is rounded up to a round figure and the ends are
// moved outwards, so an axis may get fewer or one more.
constexpr int TickIntervals = 5;

// Strips blanks and commas in front but only blanks at the end, so " , abc, " becomes "abc,". Text
// of nothing but blanks and commas gives an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" ,");
    if (begin == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(begin, end - begin + 1));
}

std::string Amount(const Presentation& presentation, Real value) {
    return FormatAmount(presentation, value, 0, 2) + " " + std::string(UnitName(presentation));
}

// "06/1995": the month with two digits and the year with its century.
std::string MonthYear(int month, int year) {
    return (month < 10 ? "0" : "") + std::to_string(month) + "/" + std::to_string(year);
}

std::string FirstMonthText(const PlanCalendar& calendar) {
    return MonthYear(calendar.first.month, FirstFullYear(calendar));
}

std::string RateText(const Presentation& presentation, Real rate, PeriodMonths interestPeriod) {
    return "Zinssatz " + FormatNumber(presentation, rate, 0, 3) + " % " +
           Trimmed(PlanInterestText(interestPeriod));
}

std::string TermText(const PlanCalendar& calendar) {
    return "Laufzeit " + std::to_string(calendar.termMonths) + " Monate";
}

std::string Title(const SavingsPlanTable& plan, const Presentation& presentation) {
    const SavingsPlanTerms& terms = plan.terms;
    return std::string(plan.saving ? "Sparplan" : "Auszahlplan") + ": Einmalbetrag " +
           Amount(presentation, terms.oneOff) + ", Rate " + Amount(presentation, terms.rate) + " " +
           Trimmed(PlanInstalmentText(terms.calendar.paymentPeriod)) + ", " +
           RateText(presentation, terms.interestRate, terms.calendar.interestPeriod) + ", " +
           TermText(terms.calendar) + " ab " + FirstMonthText(terms.calendar);
}

std::string Title(const RepaymentPlanTable& plan, const Presentation& presentation) {
    const LoanTerms& terms = plan.terms;
    std::string title = "Tilgungsplan: Darlehen " + Amount(presentation, terms.loanAmount) +
                        ", Auszahlung " + FirstMonthText(terms.calendar) + ", " +
                        RateText(presentation, terms.interestRate, terms.calendar.interestPeriod) +
                        ", Rate " + Amount(presentation, ShownInstalment(terms)) + " " +
                        Trimmed(PlanInstalmentText(terms.calendar.paymentPeriod)) + ", " +
                        TermText(terms.calendar);
    // Entries may be present while special repayments are switched off; they must not show up in
    // the title then.
    if (!terms.specials.active)
        return title;
    std::string specials;
    const int firstYear = FirstFullYear(terms.calendar);
    for (const SpecialRepayment& special : terms.specials.entries) {
        if (!SpecialRepaymentCounts(special.amount))
            continue;
        // The special repayment's two-digit year falls in the century that follows the payout.
        const int year = firstYear + ((special.date.year - firstYear % 100) % 100 + 100) % 100;
        specials += (specials.empty() ? "" : ", ") + Amount(presentation, special.amount) + " " +
                    MonthYear(special.date.month, year);
    }
    // The list can be empty although special repayments are active, when none of the entries
    // counts; the heading is left out then.
    if (!specials.empty())
        title += ", Sondertilgungen " + specials;
    return title;
}

// A sum of amounts in pfennigs, freed of the binary fractions that adding doubles leaves.
Real Cents(Real value) {
    // The value keeps its unit, only its third and later decimals go: 0.1 + 0.2 is slightly more
    // than 0.3 as a double, becomes 30 when rounded in hundredths, and 0.3 again.
    return std::round(value * 100) / 100;
}

// The end of the month before `first`: where a savings plan's balance stands before its first
// payment.
ChartPoint MonthBefore(int year, int month, Real value) {
    // January wraps into the year before: a first payment in 1/1995 puts the point at 12/1994, so
    // the chart of a savings plan then begins with 1994.
    return month == 1 ? ChartPoint{year - 1, 12, value} : ChartPoint{year, month - 1, value};
}

// The line through the balance at the end of every row, from start on. A row's special
// repayments drop the balance at the row's end: the line reaches the balance they leave before
// them, then falls straight down.
ChartSeries BalanceLine(std::string name, ChartPoint start, const std::vector<PlanRow>& rows) {
    // The start point is there even without rows, so front() and back() of the points can be used
    // by the callers.
    ChartSeries line{std::move(name), SeriesKind::Line, {start}};
    for (const PlanRow& row : rows) {
        // Two points share the month here. A balance of 8000 after a special repayment of 2000
        // gives 10000 and then 8000; in the opposite order the line would rise instead of fall.
        if (row.specialRepayments != 0)
            line.points.push_back(
                {row.year, row.month, Cents(row.balance + row.specialRepayments)});
        line.points.push_back({row.year, row.month, row.balance});
    }
    return line;
}

struct YearSums {
    Real interest = 0;
    Real payments = 0;
};

// The sums of interest and payments of every year from firstYear to the last row's, a year
// without rows holding zeros. A row never spans two years: the rows end with the periods that
// the calendar year is divided into, or with the plan.
std::map<int, YearSums> SumsByYear(int firstYear, const std::vector<PlanRow>& rows) {
    std::map<int, YearSums> sums;
    // Takes the last row for the latest one, so the rows must be in order of time.
    const int lastYear = rows.empty() ? firstYear : rows.back().year;
    for (int year = firstYear; year <= lastYear; ++year)
        sums[year] = {};
    for (const PlanRow& row : rows) {
        sums[row.year].interest += row.interest;
        sums[row.year].payments += row.payments;
    }
    // Rounded once after all rows are added, so the fractions of the separate additions do not
    // remain in the bars.
    for (auto& [year, sum] : sums) {
        sum.interest = Cents(sum.interest);
        sum.payments = Cents(sum.payments);
    }
    return sums;
}

// The extent of the stacks: the sum of the negative parts of a year below the axis, of the
// positive parts above it.
std::pair<double, double> StackRange(const std::vector<ChartSeries>& series) {
    std::map<int, std::pair<double, double>> stacks;
    for (const ChartSeries& s : series) {
        if (s.kind != SeriesKind::Bar)
            continue;
        for (const ChartPoint& point : s.points) {
            // A year seen for the first time starts with both sums at 0. Values of -200 and 500 in
            // one year give the extent -200 to 500, not their sum of 300, because they are stacked
            // on opposite sides of the axis.
            auto& [below, above] = stacks[point.year];
            (point.value < 0 ? below : above) += point.value;
        }
    }
    // Starting from 0 keeps the axis line, on which the bars stand, inside the range.
    double low = 0;
    double high = 0;
    for (const auto& [year, stack] : stacks) {
        low = std::min(low, stack.first);
        high = std::max(high, stack.second);
    }
    return {low, high};
}

std::pair<double, double> LineRange(const std::vector<ChartSeries>& series) {
    // As with the bars, 0 is part of the range even when the balance never comes near it.
    double low = 0;
    double high = 0;
    for (const ChartSeries& s : series)
        if (s.kind == SeriesKind::Line)
            for (const ChartPoint& point : s.points) {
                low = std::min(low, point.value);
                high = std::max(high, point.value);
            }
    return {low, high};
}

// Reads the titles of both axes from the chart, so these must be set before the call, and needs a
// line with at least one point.
std::string Summary(std::string_view planName, std::string_view balanceName,
                    const platform::Chart& chart, const ChartSeries& line, Real totalInterest,
                    const Presentation& presentation) {
    const ChartPoint& first = line.points.front();
    const ChartPoint& last = line.points.back();
    return std::string(planName) + " von " + MonthYear(first.month, first.year) + " bis " +
           MonthYear(last.month, last.year) + ": " + std::string(balanceName) + " am Anfang " +
           Amount(presentation, first.value) + ", am Ende " + Amount(presentation, last.value) +
           ", Zinsen insgesamt " + Amount(presentation, totalInterest) + ". " +
           chart.lineAxis.title + " als Linie, " + chart.barAxis.title + " als gestapelte Balken.";
}

// Call it once all series are in the chart, as the ticks come from their values. Line and bars get
// separate scales: a balance can be many times the sums of a year.
void FinishAxes(platform::Chart& chart, const Presentation& presentation) {
    const auto [lineLow, lineHigh] = LineRange(chart.series);
    chart.lineAxis.ticks = AmountTicks(presentation, lineLow, lineHigh);
    const auto [barLow, barHigh] = StackRange(chart.series);
    chart.barAxis.ticks = AmountTicks(presentation, barLow, barHigh);
}

platform::Chart Chart(const SavingsPlanTable& plan, const Presentation& presentation) {
    platform::Chart chart;
    chart.title = Title(plan, presentation);
    chart.yearTitle = "Jahr";
    const PlanCalendar& calendar = plan.terms.calendar;
    const ChartPoint start =
        MonthBefore(FirstFullYear(calendar), calendar.first.month, plan.terms.oneOff);
    // The balance line has to be the first series: the last year and the summary are taken from
    // series.front().
    chart.series.push_back(BalanceLine("Guthaben", start, plan.rows));
    ChartSeries rates{"Raten", SeriesKind::Bar, {}};
    ChartSeries interest{"Zinsen", SeriesKind::Bar, {}};
    for (const auto& [year, sums] : SumsByYear(start.year, plan.rows)) {
        // Month 0 marks a point that stands for a whole year. The map is sorted by year, so the
        // bars come in ascending order.
        rates.points.push_back({year, 0, sums.payments});
        interest.points.push_back({year, 0, sums.interest});
    }
    chart.series.push_back(std::move(rates));
    chart.series.push_back(std::move(interest));
    chart.firstYear = start.year;
    // Without rows this is the year of the start point, so it equals firstYear.
    chart.lastYear = chart.series.front().points.back().year;
    chart.lineAxis.title = InUnit(presentation, "Guthaben in ");
    chart.barAxis.title = InUnit(presentation, "Raten und Zinsen je Jahr in ");
    FinishAxes(chart, presentation);
    chart.summary = Summary(plan.saving ? "Sparplan" : "Auszahlplan", "Guthaben", chart,
                            chart.series.front(), plan.totals.interest, presentation);
    return chart;
}

platform::Chart Chart(const RepaymentPlanTable& plan, const Presentation& presentation) {
    platform::Chart chart;
    chart.title = Title(plan, presentation);
    chart.yearTitle = "Jahr";
    const PlanCalendar& calendar = plan.terms.calendar;
    // Unlike the savings plan, the line begins in the calendar's first month itself, with the full
    // loan.
    const ChartPoint start{FirstFullYear(calendar), calendar.first.month, plan.terms.loanAmount};
    chart.series.push_back(BalanceLine("Restschuld", start, plan.rows));
    ChartSeries interest{"Zinsen", SeriesKind::Bar, {}};
    ChartSeries repayment{"Tilgung", SeriesKind::Bar, {}};
    for (const auto& [year, sums] : SumsByYear(start.year, plan.rows)) {
        interest.points.push_back({year, 0, sums.interest});
        // What the payments leave after interest. Payments of 5000 against interest of 6000 give
        // -1000, a bar below the axis. The difference is rounded again because subtracting two
        // rounded doubles can bring back binary fractions.
        repayment.points.push_back({year, 0, Cents(sums.payments - sums.interest)});
    }
    chart.series.push_back(std::move(interest));
    chart.series.push_back(std::move(repayment));
    chart.firstYear = start.year;
    chart.lastYear = chart.series.front().points.back().year;
    chart.lineAxis.title = InUnit(presentation, "Restschuld in ");
    chart.barAxis.title = InUnit(presentation, "Zinsen und Tilgung je Jahr in ");
    FinishAxes(chart, presentation);
    chart.summary = Summary("Tilgungsplan", "Restschuld", chart, chart.series.front(),
                            plan.totals.interest, presentation);
    return chart;
}

} // namespace

std::string PlanChartTitle(const PlanTable& plan, const Presentation& presentation) {
    // The overload is chosen at compile time for each type in the variant, so a further kind of
    // plan needs its own Title and Chart.
    return std::visit([&](const auto& table) { return Title(table, presentation); }, plan);
}

platform::Chart PlanChart(const PlanTable& plan, const Presentation& presentation) {
    return std::visit([&](const auto& table) { return Chart(table, presentation); }, plan);
}

std::vector<platform::ChartTick> AmountTicks(const Presentation& presentation, double low,
                                             double high) {
    // Equal bounds, as for a plan of zeros only, would leave a range of 0; the negated test also
    // catches bounds that are not comparable numbers.
    if (!(high > low))
        high = low + 1;
    // Whole amounts at least, so that no two labels read alike.
    const double rough = std::max(1.0, (high - low) / TickIntervals);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    // Takes the first of 1, 2, 5 or 10 times the power of ten that reaches the rough step. From
    // -3000 to 20000 the rough step is 4600 and the power 1000, so 1000 and 2000 are too small and
    // 5000 is taken.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    // Both ends move outwards to multiples of the step, so no value lies outside the ticks: -3000
    // becomes -5000, while 20000 stays.
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    std::vector<platform::ChartTick> ticks;
    // The quotient may come out just below a whole number, and plain truncation would then lose
    // the top tick. In the example it is 25000 / 5000 = 5, which makes six ticks.
    const int count = static_cast<int>(std::lround((last - first) / step));
    for (int i = 0; i <= count; ++i) {
        // Computed from the index instead of by repeated adding, so rounding errors do not build
        // up along the axis.
        const double value = first + i * step;
        // A tick at zero may come out as -0 of the step's arithmetic.
        const double shown = std::fabs(value) < step / 2 ? 0.0 : value;
        ticks.push_back({shown, Trimmed(FormatAmount(presentation, shown, 0, 0))});
    }
    return ticks;
}

} // namespace finvista
