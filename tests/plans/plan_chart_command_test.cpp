// Command 312 as a person uses it: without a plan a notice, after a plan its chart, which shows
// the last plan made whether it went into the editor or onto paper.
#include "plans/plan_chart.h"

#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "tests/plans/plan_command_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace finvista {
namespace {

using namespace headless;
using namespace test;

constexpr int ChartCommand = 312;
constexpr int Ok = platform::IdOk;
namespace special = ids::special_repayments;

// The schedule of the loan dialog's defaults with 5000 repaid in June 1995.
RepaymentPlanTable DefaultScheduleWithSpecial() {
    LoanTerms terms{.loanAmount = 100000.0,
                    .interestRate = 8.5,
                    .repaymentPercent = 2.0,
                    .calendar = {.first = {1, 94},
                                 .termMonths = 36,
                                 .paymentPeriod = PeriodMonths::Monthly,
                                 .interestPeriod = PeriodMonths::Quarterly,
                                 .planPeriod = PeriodMonths::HalfYearly}};
    terms.specials.active = true;
    terms.specials.entries[0] = {{6, 95}, 5000.0};
    return RepaymentPlanRows(terms).Value();
}

SavingsPlanTable DefaultSavingsPlan() {
    return SavingsPlanRows(SavingsPlanTerms{.oneOff = 0,
                                            .rate = 100.0,
                                            .interestRate = 5.0,
                                            .calendar = {.first = {12, 93},
                                                         .termMonths = 36,
                                                         .paymentPeriod = PeriodMonths::Monthly,
                                                         .interestPeriod = PeriodMonths::Yearly,
                                                         .planPeriod = PeriodMonths::HalfYearly}})
        .Value();
}

class PlanChartCommandTest : public PlanCommandTest {
protected:
    std::vector<ChartEvent> Charts() { return LastRun().Charts(); }

    void WriteOptions(const std::string& text) {
        std::filesystem::create_directories(OptionsFile().parent_path());
        std::ofstream(OptionsFile()) << text;
    }
};

TEST_F(PlanChartCommandTest, WithoutAPlanANoticeSaysThatOneIsMadeFirst) {
    Run({Menu(ChartCommand)});
    ExpectBox("Grafik zum Plan",
              "Es gibt noch keinen Plan.\n"
              "Bitte zuerst einen Sparplan (F8) oder\n"
              "einen Tilgungsplan (F3) berechnen.",
              platform::MbIconInformation);
    EXPECT_TRUE(Charts().empty());
}

TEST_F(PlanChartCommandTest, ShowsTheLastPlanWrittenOrPrinted) {
    // A schedule into the editor, its chart; then a savings plan printed, its chart.
    Run(Join(
        {{Menu(102), Click(PlanPrintBox), Click(Ok)},
         Set(special::FirstMonth, "695"),
         Set(special::FirstAmount, "5000"),
         {AnswerYes(), Click(Ok), Menu(ChartCommand), Menu(205), Click(Ok), Menu(ChartCommand)}}));
    EXPECT_EQ(NextBox(), ClearQuestion(platform::IdYes));
    ASSERT_EQ(Prints().size(), 1u);
    EXPECT_EQ(Prints()[0].title, "Sparplan");

    const std::vector<ChartEvent> charts = Charts();
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0].owner, "main");
    EXPECT_EQ(charts[0].chart, PlanChart(DefaultScheduleWithSpecial(), Presentation{}));
    EXPECT_EQ(charts[1].chart, PlanChart(DefaultSavingsPlan(), Presentation{}));
    EXPECT_EQ(charts[1].chart.series.front().points.back().value,
              DefaultSavingsPlan().totals.balance);
}

TEST_F(PlanChartCommandTest, AnInvalidInputLeavesTheLastPlanAsItWas) {
    // The savings plan with its rate missing makes no plan; the chart stays the schedule's.
    Run(Join({{Menu(102), Click(PlanPrintBox), Click(Ok), AnswerYes(), Click(Ok)},
              {Menu(205)},
              Set(ids::savings_plan::Instalment, "0"),
              {Click(Ok), Key("Escape"), Menu(ChartCommand)}}));
    TakeBoxes();
    const std::vector<ChartEvent> charts = Charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].chart.series.front().name, "Restschuld");
}

TEST_F(PlanChartCommandTest, APrintedPlanEndsWithItsChartWhenTheOptionsAskForIt) {
    // The default schedule printed once with the option and in euros, once without.
    WriteOptions("[Anzeige]\nWaehrung=EUR\nZahlenformat=Deutsch\n[Druck]\nGrafikZumPlan=true\n");
    Run({Menu(102), Click(Ok), Click(Ok), Menu(ChartCommand)});
    ASSERT_EQ(Prints().size(), 1u);
    const PrintEvent withChart = Prints()[0];
    ASSERT_EQ(Charts().size(), 1u);
    const platform::Chart chart = Charts()[0].chart;
    EXPECT_EQ(chart.lineAxis.title, "Restschuld in EUR");
    EXPECT_EQ(chart.lineAxis.ticks.back().label, "100.000");

    WriteOptions("[Druck]\nGrafikZumPlan=false\n");
    Run({Menu(102), Click(Ok), Click(Ok)});
    ASSERT_EQ(Prints().size(), 1u);
    const PrintEvent plain = Prints()[0];

    // The plan's pages stay as they are; one page follows with the chart under the letterhead
    // and nothing else of the plan on it.
    ASSERT_EQ(withChart.pages.size(), plain.pages.size() + 1);
    const PrintedPage& last = withChart.pages.back();
    EXPECT_EQ(last.number, static_cast<int>(plain.pages.size()) + 1);
    int charts = 0;
    for (const PrintOp& op : last.ops) {
        if (op.kind != PrintOp::Kind::Chart)
            continue;
        ++charts;
        EXPECT_EQ(op.text, chart.title);
        EXPECT_GT(op.x2 - op.x, 2000);
    }
    EXPECT_EQ(charts, 1);
    for (std::size_t i = 0; i + 1 < withChart.pages.size(); ++i)
        for (const PrintOp& op : withChart.pages[i].ops)
            EXPECT_NE(op.kind, PrintOp::Kind::Chart) << "page " << i + 1;
}

} // namespace
} // namespace finvista
