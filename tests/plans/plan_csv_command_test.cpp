// The last plan saved as CSV (309): its rows read back and compared with the editor table of the
// same plan, in both number formats.
#include "app/file_saving.h"
#include "plans/plan_csv.h"
#include "plans/repayment_plan_command.h"
#include "plans/savings_plan_command.h"
#include "platform/message_box.h"
#include "tests/plans/plan_command_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista {
namespace {

using namespace headless;
using namespace test;

constexpr int SaveCsv = 309;
constexpr int Ok = platform::IdOk;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (const std::string& part : Split(line, " "))
        if (!part.empty())
            words.push_back(part);
    return words;
}

// A figure as the editor shows it, in the plain form of the CSV: no thousands points, and the
// CSV's decimal separator.
std::string Plain(std::string figure, bool german) {
    std::string plain;
    for (char c : figure)
        if (!(german && c == '.'))
            plain += c;
    return plain;
}

// The CSV's rows, without the header and the totals, checked against the editor table's rows
// (the lines below its column line up to the empty line): year (two digits in the table),
// month and the figures, field by field. The schedule's CSV has the special repayments as an
// extra column before the balance.
void ExpectRowsOfTable(const std::string& csv, const std::vector<std::string>& table, bool german,
                       bool schedule) {
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    ASSERT_EQ(csv.substr(csv.size() - 2), "\r\n");
    std::vector<std::string> lines = Split(csv.substr(3, csv.size() - 5), "\r\n");
    const std::string separator = german ? ";" : ",";
    std::size_t first = 0;
    while (first < table.size() && table[first].rfind("Jahr Monat", 0) != 0)
        ++first;
    ++first;
    std::size_t last = first;
    while (last < table.size() && table[last] != "  ")
        ++last;
    ASSERT_EQ(lines.size(), last - first + 2) << "header, rows and totals";
    for (std::size_t i = 0; i < last - first; ++i) {
        SCOPED_TRACE(table[first + i]);
        const std::vector<std::string> shown = Words(table[first + i]);
        std::vector<std::string> fields = Split(lines[i + 1], separator);
        ASSERT_EQ(shown.size(), 5u);
        ASSERT_EQ(fields.size(), schedule ? 6u : 5u);
        EXPECT_EQ(fields[0].size(), 4u);
        EXPECT_EQ(std::to_string(std::stoi(fields[0]) % 100), shown[0]);
        EXPECT_EQ(fields[1], shown[1]);
        EXPECT_EQ(fields[2], Plain(shown[2], german));
        EXPECT_EQ(fields[3], Plain(shown[3], german));
        EXPECT_EQ(fields.back(), Plain(shown[4], german));
    }
    EXPECT_EQ(Split(lines.back(), separator).at(0), "Summe");
}

using PlanCsvTest = PlanCommandTest;

TEST_F(PlanCsvTest, TheCsvOfEachPlanHasTheRowsOfItsEditorTable) {
    struct Case {
        const char* name;
        int command;
        const char* suggested;
        bool schedule;
    };
    for (const Case& c : {Case{"savings plan", 205, "Sparplan.csv", false},
                          Case{"schedule", 102, "Tilgungsplan.csv", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = {Menu(c.command), Click(PlanPrintBox)};
        if (c.schedule)
            actions.push_back(Click(Ok)); // the special repayments as they are
        actions.insert(actions.end(),
                       {AnswerYes(), Click(Ok), AnswerFile("plan.csv"), Menu(SaveCsv)});
        // The loan dialog's OK comes first; the special repayments' after it.
        if (c.schedule)
            std::swap(actions[2], actions[4]);
        Run(actions);
        TakeBoxes();
        const auto dialogs = LastRun().FileDialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].suggestedName, c.suggested);
        ExpectRowsOfTable(ReadBytes("plan.csv"), Lines(), false, c.schedule);
    }
    const std::string header = Split(ReadBytes("plan.csv").substr(3), "\r\n").at(0);
    EXPECT_EQ(header, "Jahr,Monat,Zins DM,Rate DM,davon Sondertilgung DM,Restschuld DM");
}

TEST_F(PlanCsvTest, APrintedPlanIsTheLastPlanToo) {
    Run({Menu(205), Click(Ok), AnswerFile("plan.csv"), Menu(SaveCsv)});
    ASSERT_EQ(Prints().size(), 1u);
    const std::string csv = ReadBytes("plan.csv");
    EXPECT_NE(csv.find("\r\n1993,12,0.41,100.00,100.41\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\nSumme,,285.69,3600.00,3885.69\r\n"), std::string::npos) << csv;
}

TEST_F(PlanCsvTest, WithoutAPlanTheUserIsToldSoAndNothingIsAsked) {
    Run({AnswerFile("plan.csv"), Menu(SaveCsv)});
    ExpectBox("Plan als CSV speichern",
              "Es wurde noch kein Plan erstellt. \nBitte zuerst einen Sparplan \noder einen "
              "Tilgungsplan erstellen. ",
              platform::MbIconInformation);
    EXPECT_TRUE(LastRun().FileDialogs().empty());
}

TEST_F(PlanCsvTest, AFailedWriteSaysSo) {
    Run({Menu(205), Click(Ok), AnswerFile("fehlt/plan.csv"), Menu(SaveCsv)});
    ExpectBox(WriteErrorCaption, WriteErrorText("fehlt/plan.csv"), platform::MbIconStop);
}

// The German number format: ";" and decimal commas in the CSV, the same figures as the table
// with its thousands points.
TEST(PlanCsvFormatTest, GermanFiguresMatchTheTableOfTheSamePlan) {
    Presentation german;
    german.numbers = NumberFormat::German;
    german.currency = Currency::Eur;
    const SavingsPlanTerms savings{.oneOff = 10000,
                                   .rate = -500,
                                   .interestRate = 4,
                                   .calendar = {.first = {12, 93},
                                                .termMonths = 360,
                                                .paymentPeriod = PeriodMonths::Monthly,
                                                .interestPeriod = PeriodMonths::Monthly,
                                                .planPeriod = PeriodMonths::Monthly}};
    const auto plan = SavingsPlanRows(savings);
    ASSERT_TRUE(plan.Succeeded());
    const std::string csv = PlanCsv(german, plan.Value());
    ExpectRowsOfTable(csv, SavingsPlanLines(german, plan.Value()), true, false);
    EXPECT_NE(csv.find("\r\n1993;12;31,66;-500,00;9531,66\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Jahr;Monat;Zins EUR;Rate EUR;Guthaben EUR\r\n"), std::string::npos);

    LoanTerms loan{.loanAmount = 100000,
                   .interestRate = 8.5,
                   .repaymentPercent = 2,
                   .calendar = {.first = {1, 94},
                                .termMonths = 36,
                                .paymentPeriod = PeriodMonths::Monthly,
                                .interestPeriod = PeriodMonths::Quarterly,
                                .planPeriod = PeriodMonths::Yearly}};
    loan.specials = {.active = true, .entries = {{{{6, 95}, 5000}}}};
    const auto schedule = RepaymentPlanRows(loan);
    ASSERT_TRUE(schedule.Succeeded());
    const std::string scheduleCsv = PlanCsv(german, schedule.Value());
    ExpectRowsOfTable(scheduleCsv, RepaymentPlanLines(german, schedule.Value()), true, true);
    EXPECT_NE(scheduleCsv.find("\r\n1995;12;7972,61;15500,00;5000,00;90521,87\r\n"),
              std::string::npos)
        << scheduleCsv;
    EXPECT_NE(scheduleCsv.find("\r\nSumme;;23793,86;36500,00;5000,00;87293,86\r\n"),
              std::string::npos)
        << scheduleCsv;
}

} // namespace
} // namespace finvista
