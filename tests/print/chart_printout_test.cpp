// The chart on paper: its page under the letterhead, and a plan printout that ends with it.
#include "plans/chart_printout.h"

#include "plans/plan_chart.h"
#include "plans/repayment_plan_printout.h"
#include "tests/print/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista {
namespace {

using testing_print::Op;
using testing_print::Page;
using testing_print::PrintAll;
using testing_print::RecordingDevice;

// Prints a repayment chart onto a RecordingDevice and checks the recorded operations, both on a
// page of its own and as the end of a plan printout. RepaymentPlanRows turns the loan terms into a
// table and PlanChart turns that into the chart, while Sender supplies the letterhead. PrintAll
// runs the page loop and returns the operations page by page, from which OfKind picks one kind.
// The footer test drives the loop by hand instead, because the pages are counted before the first
// is drawn. The terms run for 360 months with a monthly plan, which makes the table longer than
// five pages.
LoanTerms LongSchedule() {
    LoanTerms terms{.loanAmount = 150000.0,
                    .interestRate = 6.0,
                    .repaymentPercent = 1.5,
                    .calendar = {.first = {4, 95},
                                 .termMonths = 360,
                                 .paymentPeriod = PeriodMonths::Monthly,
                                 .interestPeriod = PeriodMonths::Monthly,
                                 .planPeriod = PeriodMonths::Monthly}};
    terms.specials.active = true;
    // {12, 99} falls 56 months after the start at {4, 95}, well inside the term of 360.
    terms.specials.entries[0] = {{12, 99}, 20000.0};
    return terms;
}

// Two sender lines and closingLine = 1 give the first three operations of a page: texts at y 120
// and 190 and the rule at 260.
Letterhead Sender() {
    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.senderLine2 = "Hauptstraße 1";
    letterhead.closingLine = 1;
    return letterhead;
}

// Returns pointers into page, in drawing order. The page must outlive the result and stay
// unchanged, so a temporary must not be passed.
std::vector<const Op*> OfKind(const Page& page, Op::Kind kind) {
    std::vector<const Op*> ops;
    for (const Op& op : page)
        if (op.kind == kind)
            ops.push_back(&op);
    return ops;
}

TEST(ChartPrintoutTest, OnePageWithTheChartBetweenLetterheadAndSummary) {
    const RepaymentPlanTable table = RepaymentPlanRows(LongSchedule()).Value();
    const platform::Chart chart = PlanChart(table, Presentation{});
    ChartPrintout printout("Grafik Tilgungsplan", chart, Sender());
    RecordingDevice device;
    const std::vector<Page> pages = PrintAll(printout, device);
    ASSERT_EQ(pages.size(), 1u);
    const Page& page = pages[0];

    // Letterhead: the two sender lines and the rule, then the chart below the rule.
    ASSERT_GE(page.size(), 4u);
    EXPECT_EQ(page[0], testing_print::Text(80, 120, "Sparkasse Musterstadt"));
    EXPECT_EQ(page[1], testing_print::Text(80, 190, "Hauptstraße 1"));
    EXPECT_EQ(page[2], testing_print::Rule(80, 260, 32767));
    const auto charts = OfKind(page, Op::Kind::Chart);
    ASSERT_EQ(charts.size(), 1u);
    const Op& drawn = *charts[0];
    EXPECT_EQ(drawn.text, chart.title);
    EXPECT_EQ(drawn.x, 80);
    // The margin of 80 applies on both sides, which leaves a width of 2240 and, below, a height of
    // 2240 * 3 / 4 = 1680.
    EXPECT_EQ(drawn.x2, 2400 - 80);
    EXPECT_GT(drawn.y, 260);
    // As wide as the page allows, three quarters of that high.
    EXPECT_EQ(drawn.y2 - drawn.y, (2400 - 160) * 3 / 4);
    // The recorded operation carries the title and the rectangle; the device keeps the chart
    // itself, so its data can be compared here.
    ASSERT_EQ(device.charts.size(), 1u);
    EXPECT_EQ(device.charts[0], chart);

    // The summary follows under the chart, every line above the bottom limit.
    std::string summary;
    for (const Op* text : OfKind(page, Op::Kind::Text)) {
        // Leaves out the sender lines at 120 and 190, so that the texts that remain must be the
        // summary.
        if (text->y <= 260)
            continue;
        EXPECT_GT(text->y, drawn.y2);
        // A line takes 70 units and the bottom margin 150, so the last line may start at 3080 at
        // most.
        EXPECT_LE(text->y + 70, 3300 - 150);
        EXPECT_FALSE(text->right);
        // Joins the wrapped lines with one blank each. The comparison below therefore holds only
        // if wrapping drops exactly one blank at a break and loses no word.
        summary += (summary.empty() ? "" : " ") + text->text;
    }
    EXPECT_EQ(summary, chart.summary);
}

TEST(ChartPrintoutTest, ASmallPageShrinksTheChartToTheRoomLeft) {
    const platform::Chart chart =
        PlanChart(RepaymentPlanRows(LongSchedule()).Value(), Presentation{});
    ChartPrintout printout("Grafik Tilgungsplan", chart, Sender());
    RecordingDevice device;
    // At its full height of 1680 the chart alone would be taller than this page of 1500, so it has
    // to shrink to leave room for the summary.
    const std::vector<Page> pages = PrintAll(printout, device, 2400, 1500);
    ASSERT_EQ(pages.size(), 1u);
    const auto charts = OfKind(pages[0], Op::Kind::Chart);
    ASSERT_EQ(charts.size(), 1u);
    int lastText = 0;
    for (const Op* text : OfKind(pages[0], Op::Kind::Text))
        lastText = std::max(lastText, text->y);
    EXPECT_LT(charts[0]->y2 - charts[0]->y, (2400 - 160) * 3 / 4);
    // The lowest text may start at 1280 at most: 1500 less the margin of 150 and a line of 70.
    EXPECT_LE(lastText + 70, 1500 - 150);
}

TEST(ChartPrintoutTest, APlanWithItsChartIsThePlansPagesAndThenTheChartsPage) {
    const RepaymentPlanTable table = RepaymentPlanRows(LongSchedule()).Value();
    // The same plan without a chart is the yardstick: EndWithChart may add one page but must not
    // alter the ones before it.
    RepaymentPlanPrintout alone("Tilgungsplan", table, Sender());
    const std::vector<Page> planPages = PrintAll(alone);
    ASSERT_GT(planPages.size(), 5u);

    RepaymentPlanPrintout plan("Tilgungsplan", table, Sender());
    const platform::Chart chart = PlanChart(table, Presentation{});
    plan.EndWithChart(chart);
    RecordingDevice device;
    const std::vector<Page> pages = PrintAll(plan, device);
    ASSERT_EQ(pages.size(), planPages.size() + 1);
    for (std::size_t i = 0; i < planPages.size(); ++i) {
        EXPECT_EQ(pages[i], planPages[i]) << "page " << i + 1;
        EXPECT_TRUE(OfKind(pages[i], Op::Kind::Chart).empty());
    }
    // The last page: the letterhead, the chart and its summary, nothing of the table.
    const Page& last = pages.back();
    ASSERT_EQ(OfKind(last, Op::Kind::Chart).size(), 1u);
    EXPECT_EQ(last[0], testing_print::Text(80, 120, "Sparkasse Musterstadt"));
    // The summary is left-aligned, so a right-aligned text here would be a figure of the table.
    for (const Op* text : OfKind(last, Op::Kind::Text))
        EXPECT_FALSE(text->right) << text->text;
    EXPECT_EQ(device.charts, std::vector<platform::Chart>{chart});

    // Laid out once more from the start, it gives the same pages.
    plan.Rewind();
    RecordingDevice again;
    // A fresh device keeps the second pass apart from the first. Without the Rewind above, the
    // printout would not be asked to start over.
    EXPECT_EQ(PrintAll(plan, again), pages);
}

TEST(ChartPrintoutTest, TheFooterCountsTheChartsPage) {
    const RepaymentPlanTable table = RepaymentPlanRows(LongSchedule()).Value();
    Presentation footer;
    footer.print.footer = true;
    footer.today = {31, 12, 1999};
    RepaymentPlanPrintout plan("Tilgungsplan", table, Sender(), footer);
    plan.EndWithChart(PlanChart(table, footer));
    // The printer's loop with the footer: the pages are counted first.
    RecordingDevice device;
    // The order matters: first the page size, then the count, then the pages. The footer names the
    // total, so it has to be known before page 1 is drawn.
    plan.SetPrintParams(device, 2400, 3300);
    int count = 0;
    plan.GetDialogInfo(count);
    // The bound ends the loop after 99 pages even if HasPage never answers false.
    for (int page = 1; page < 100; ++page) {
        // The empty page is added first, to take the operations that PrintPage records.
        device.pages.emplace_back();
        plan.PrintPage(page);
        if (!plan.HasPage(page + 1))
            break;
    }
    const std::vector<Page>& pages = device.pages;
    ASSERT_EQ(count, static_cast<int>(pages.size()));
    ASSERT_EQ(OfKind(pages.back(), Op::Kind::Chart).size(), 1u);
    const std::string last =
        "Seite " + std::to_string(pages.size()) + " von " + std::to_string(pages.size());
    int found = 0;
    for (const Op& op : pages.back())
        found += op.text == last;
    EXPECT_EQ(found, 1) << last;
}

} // namespace
} // namespace finvista
