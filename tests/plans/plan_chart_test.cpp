// The chart of a plan against the plan itself: the line runs through every row's balance and
// ends on the final balance, a year's bars add up to that year's payments and interest, and
// the texts around it show the presentation's unit and number format.
#include "plans/plan_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace finvista {
namespace {

using platform::ChartPoint;
using platform::ChartSeries;
using platform::SeriesKind;

// Half a hundredth of the currency unit: amounts that agree to two decimals pass even when
// floating-point additions were made in a different order. Values the chart should take over
// unchanged are compared with EXPECT_EQ instead.
constexpr double Pfennig = 0.005;

// A 15-year schedule with half-yearly rows and two special repayments, one of them in a month
// that ends no row.
LoanTerms ScheduleWithSpecials() {
    // The instalment follows from these terms: 8.5 % interest plus 2 % repayment on 100000 is
    // 10500 a year, or 875 a month, the figure the tests below count with. June 1995 closes a
    // half-yearly row, while March 1998 falls inside the row that ends in June 1998. The third
    // entry stays empty.
    return LoanTerms{
        .loanAmount = 100000.0,
        .interestRate = 8.5,
        .repaymentPercent = 2.0,
        .calendar = {.first = {1, 94},
                     .termMonths = 180,
                     .paymentPeriod = PeriodMonths::Monthly,
                     .interestPeriod = PeriodMonths::Quarterly,
                     .planPeriod = PeriodMonths::HalfYearly},
        .specials = {.active = true, .entries = {{{{6, 95}, 5000.0}, {{3, 98}, 10000.0}, {}}}}};
}

SavingsPlanTerms SavingsAcrossTheCentury() {
    // Sixty months from October 1997 run to September 2002, so the plan touches six calendar
    // years: three rates in the first, twelve in the four full ones and nine in the last. The
    // two-digit start year has to carry on past 99.
    return SavingsPlanTerms{.oneOff = 2500.0,
                            .rate = 150.0,
                            .interestRate = 4.5,
                            .calendar = {.first = {10, 97},
                                         .termMonths = 60,
                                         .paymentPeriod = PeriodMonths::Monthly,
                                         .interestPeriod = PeriodMonths::Yearly,
                                         .planPeriod = PeriodMonths::Quarterly}};
}

RepaymentPlanTable Schedule(const LoanTerms& terms) {
    const auto table = RepaymentPlanRows(terms);
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros can only be used in functions
    // that return void.
    EXPECT_TRUE(table.Succeeded());
    return table.Value();
}

SavingsPlanTable Savings(const SavingsPlanTerms& terms) {
    const auto table = SavingsPlanRows(terms);
    EXPECT_TRUE(table.Succeeded());
    return table.Value();
}

// The result refers into chart, so the chart has to be a named object that outlives the reference.
// An unknown name records a failure and yields the first series, which lets the calling test carry
// on; the chart must therefore hold at least one series.
const ChartSeries& Named(const platform::Chart& chart, const std::string& name) {
    for (const ChartSeries& series : chart.series)
        if (series.name == name)
            return series;
    ADD_FAILURE() << "no series " << name;
    return chart.series.front();
}

// The sums of a table's rows per year.
std::map<int, PlanRow> YearSums(const std::vector<PlanRow>& rows) {
    // A year's entry is created on first access with its sums at zero. Only interest and payments
    // are filled in, so the year is to be read from the key and not from the row. The map's
    // ascending order is what lets the tests pair its entries with the bars by index.
    std::map<int, PlanRow> sums;
    for (const PlanRow& row : rows) {
        sums[row.year].interest += row.interest;
        sums[row.year].payments += row.payments;
    }
    return sums;
}

double Sum(const ChartSeries& series) {
    double sum = 0;
    for (const ChartPoint& point : series.points)
        sum += point.value;
    return sum;
}

TEST(PlanChart, ScheduleLineFollowsEveryRowAndDropsAtEachSpecialRepayment) {
    const RepaymentPlanTable table = Schedule(ScheduleWithSpecials());
    const platform::Chart chart = PlanChart(table, Presentation{});
    const ChartSeries& line = Named(chart, "Restschuld");
    ASSERT_EQ(line.kind, SeriesKind::Line);

    // The payout, then each row's balance; a row with special repayments first shows the balance
    // they leave before them, then the one after them at the same month.
    std::vector<ChartPoint> expected{{1994, 1, 100000.0}};
    // Counted so that the test cannot pass on a table that has lost its special repayments:
    // without them the expected line would simply have no steps.
    int steps = 0;
    for (const PlanRow& row : table.rows) {
        if (row.specialRepayments != 0) {
            ++steps;
            // Adding the special repayment back gives the upper end of the drop. The 10000 of
            // March 1998 also appears here at the month of its row, since the line has points only
            // where rows end.
            expected.push_back({row.year, row.month, row.balance + row.specialRepayments});
        }
        expected.push_back({row.year, row.month, row.balance});
    }
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(line.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(line.points[i].year, expected[i].year) << i;
        EXPECT_EQ(line.points[i].month, expected[i].month) << i;
        EXPECT_NEAR(line.points[i].value, expected[i].value, Pfennig) << i;
    }
    // Exact on purpose: the line has to end on the table's own total, not on a balance calculated
    // a second time.
    EXPECT_EQ(line.points.back().value, table.totals.balance);
    // The drop of June 1995 is the special repayment itself.
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        // Two neighbouring points in June mark the vertical step. The stretch from December 1994
        // to June 1995 is passed over, because ordinary instalments and interest change the
        // balance there too.
        if (line.points[i].year == 1995 && line.points[i].month == 6 &&
            line.points[i - 1].month == 6) {
            EXPECT_NEAR(line.points[i - 1].value - line.points[i].value, 5000.0, Pfennig);
        }
    }
}

TEST(PlanChart, ScheduleBarsOfAYearAddUpToItsPaymentsAndTheInterestToTheTotal) {
    const RepaymentPlanTable table = Schedule(ScheduleWithSpecials());
    const platform::Chart chart = PlanChart(table, Presentation{});
    const ChartSeries& interest = Named(chart, "Zinsen");
    const ChartSeries& repayment = Named(chart, "Tilgung");
    ASSERT_EQ(interest.kind, SeriesKind::Bar);
    ASSERT_EQ(repayment.kind, SeriesKind::Bar);
    EXPECT_EQ(chart.firstYear, 1994);
    EXPECT_EQ(chart.lastYear, table.rows.back().year);

    const std::map<int, PlanRow> sums = YearSums(table.rows);
    // These sizes are asserted first because the loop below indexes both series with the position
    // of the year in the map.
    ASSERT_EQ(interest.points.size(), sums.size());
    ASSERT_EQ(repayment.points.size(), sums.size());
    std::size_t i = 0;
    for (const auto& [year, sum] : sums) {
        EXPECT_EQ(interest.points[i].year, year);
        EXPECT_EQ(repayment.points[i].year, year);
        EXPECT_NEAR(interest.points[i].value, sum.interest, Pfennig) << year;
        // The repayment bar is what remains of the year's payments after interest, special
        // repayments included, so the two bars together give the whole amount paid.
        EXPECT_NEAR(interest.points[i].value + repayment.points[i].value, sum.payments, Pfennig)
            << year;
        ++i;
    }
    EXPECT_NEAR(Sum(interest), table.totals.interest, Pfennig);
    EXPECT_NEAR(Sum(interest) + Sum(repayment), table.totals.payments, Pfennig);
    // 1995 and 1998 carry their special repayments on top of twelve instalments of 875.
    EXPECT_NEAR(sums.at(1995).payments, 12 * 875.0 + 5000.0, Pfennig);
    // That is 10500 + 10000 = 20500 for 1998; the March payment counts in full although no row
    // ends in its month.
    EXPECT_NEAR(sums.at(1998).payments, 12 * 875.0 + 10000.0, Pfennig);
}

TEST(PlanChart, SavingsLineStartsWithTheOneOffAndBarsAreTheYearsRatesAndInterest) {
    const SavingsPlanTable table = Savings(SavingsAcrossTheCentury());
    const platform::Chart chart = PlanChart(table, Presentation{});
    const ChartSeries& line = Named(chart, "Guthaben");
    const ChartSeries& rates = Named(chart, "Raten");
    const ChartSeries& interest = Named(chart, "Zinsen");

    // Before the first rate of October 1997 the balance is the one-off amount.
    ASSERT_EQ(line.points.size(), table.rows.size() + 1);
    // The starting point lies one month before the first rate, unlike the schedule's line, which
    // starts in the month of the payout itself.
    EXPECT_EQ(line.points.front(), (ChartPoint{1997, 9, 2500.0}));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(line.points[i + 1].year, table.rows[i].year);
        EXPECT_EQ(line.points[i + 1].month, table.rows[i].month);
        EXPECT_EQ(line.points[i + 1].value, table.rows[i].balance);
    }
    EXPECT_EQ(line.points.back().value, table.totals.balance);
    EXPECT_EQ(chart.firstYear, 1997);
    // The sixtieth rate is due in September 2002, which also checks that the years go on from 1999
    // to 2000.
    EXPECT_EQ(chart.lastYear, 2002);

    const std::map<int, PlanRow> sums = YearSums(table.rows);
    ASSERT_EQ(rates.points.size(), sums.size());
    std::size_t i = 0;
    for (const auto& [year, sum] : sums) {
        EXPECT_EQ(rates.points[i].year, year);
        EXPECT_NEAR(rates.points[i].value, sum.payments, Pfennig) << year;
        EXPECT_NEAR(interest.points[i].value, sum.interest, Pfennig) << year;
        ++i;
    }
    // Only October, November and December fall into 1997, so the first bar is 450.
    EXPECT_NEAR(rates.points.front().value, 3 * 150.0, Pfennig);
    EXPECT_NEAR(Sum(rates), table.totals.payments, Pfennig);
    EXPECT_NEAR(Sum(interest), table.totals.interest, Pfennig);
    // Nothing may be lost or counted twice between line and bars: the one-off 2500, sixty rates of
    // 150 (9000) and the interest make up the final balance.
    EXPECT_NEAR(2500.0 + Sum(rates) + Sum(interest), table.totals.balance, Pfennig);
}

TEST(PlanChart, WithdrawalBarsStandBelowTheAxisAndTheAxisReachesThem) {
    SavingsPlanTerms terms = SavingsAcrossTheCentury();
    terms.oneOff = 20000.0;
    // A negative rate turns the plan into withdrawals, and the 20000 above gives them something to
    // draw on.
    terms.rate = -400.0;
    const SavingsPlanTable table = Savings(terms);
    ASSERT_FALSE(table.saving);
    const platform::Chart chart = PlanChart(table, Presentation{});
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(chart.title.rfind("Auszahlplan: ", 0), 0u) << chart.title;
    const ChartSeries& rates = Named(chart, "Raten");
    EXPECT_NEAR(Sum(rates), table.totals.payments, Pfennig);
    double lowest = 0;
    for (const ChartPoint& point : rates.points)
        lowest = std::min(lowest, point.value);
    // A full year withdraws 12 * 400 = 4800, which passes the limit; the three months of 1997 with
    // 1200 would not. Had no bar been negative, lowest would still be 0 and fail here.
    EXPECT_LT(lowest, -4000.0);
    // The first tick is the lower end of the axis and must not lie above the deepest bar.
    EXPECT_LE(chart.barAxis.ticks.front().value, lowest);
    EXPECT_EQ(Named(chart, "Guthaben").points.back().value, table.totals.balance);
}

TEST(PlanChart, TextsTakeThePresentationsUnitAndNumberFormat) {
    LoanTerms terms = ScheduleWithSpecials();
    // The shorter term ends before March 1998, yet the title below still lists that special
    // repayment: it states the terms as entered, not what the rows contain.
    terms.calendar.termMonths = 36;
    const RepaymentPlanTable table = Schedule(terms);
    Presentation euro;
    euro.currency = Currency::Eur;
    euro.numbers = NumberFormat::German;
    const platform::Chart chart = PlanChart(table, euro);
    EXPECT_EQ(chart.title,
              "Tilgungsplan: Darlehen 100.000,00 EUR, Auszahlung 01/1994, Zinssatz 8,500 % "
              "vierteljährlich, Rate 875,00 EUR monatlich, Laufzeit 36 Monate, Sondertilgungen "
              "5.000,00 EUR 06/1995, 10.000,00 EUR 03/1998");
    EXPECT_EQ(chart.yearTitle, "Jahr");
    EXPECT_EQ(chart.lineAxis.title, "Restschuld in EUR");
    EXPECT_EQ(chart.barAxis.title, "Zinsen und Tilgung je Jahr in EUR");
    EXPECT_EQ(chart.lineAxis.ticks.back().label, "100.000");
    EXPECT_EQ(chart.summary.rfind("Tilgungsplan von 01/1994 bis 01/1997: Restschuld am Anfang "
                                  "100.000,00 EUR, am Ende ",
                                  0),
              0u)
        << chart.summary;
    // The expected amount comes from the table through FormatAmount, so this checks which total
    // the summary names and in which unit, without fixing the figure itself.
    EXPECT_NE(chart.summary.find("Zinsen insgesamt " +
                                 FormatAmount(euro, table.totals.interest, 0, 2) + " EUR"),
              std::string::npos)
        << chart.summary;

    const platform::Chart plain = PlanChart(table, Presentation{});
    EXPECT_EQ(plain.lineAxis.title, "Restschuld in DM");
    // The default presentation writes the same tick without a thousands point.
    EXPECT_EQ(plain.lineAxis.ticks.back().label, "100000");
    EXPECT_EQ(PlanChartTitle(table, Presentation{}), plain.title);
}

TEST(PlanChart, TicksAreRoundAndEncloseTheValues) {
    struct Case {
        double low, high;
        std::vector<double> values;
        std::vector<std::string> labels;
    };
    // The outer ticks are the nearest multiples of the step that enclose the range: with a step of
    // 2000, -4321 goes down to -6000 and 2900 up to 4000, with zero among the ticks. A limit that
    // is itself a multiple, such as 3 with step 1, gets no further tick.
    const Case cases[] = {
        {0, 98049.26, {0, 20000, 40000, 60000, 80000, 100000}, {}},
        {-4321, 2900, {-6000, -4000, -2000, 0, 2000, 4000}, {}},
        {0, 7.5, {0, 2, 4, 6, 8}, {}},
        // Steps are whole amounts, so no two ticks read alike; a plan whose values are all zero
        // still has an axis.
        {0, 0, {0, 1}, {"0", "1"}},
        {0, 3, {0, 1, 2, 3}, {"0", "1", "2", "3"}},
        {0, 1234567, {0, 500000, 1000000, 1500000}, {"0", "500.000", "1.000.000", "1.500.000"}},
    };
    Presentation german;
    german.numbers = NumberFormat::German;
    for (const Case& c : cases) {
        const auto ticks = AmountTicks(german, c.low, c.high);
        ASSERT_EQ(ticks.size(), c.values.size()) << c.low << " " << c.high;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_NEAR(ticks[i].value, c.values[i], 1e-9) << c.high;
            // An empty list of labels means that the case checks only the tick values.
            if (!c.labels.empty()) {
                EXPECT_EQ(ticks[i].label, c.labels[i]);
            }
        }
    }
}

} // namespace
} // namespace finvista
