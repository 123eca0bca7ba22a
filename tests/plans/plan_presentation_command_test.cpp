// The plans in the presentation's unit, number format and years: the editor table, the printed
// plan and the dialogs' input.
#include "core/texts.h"
#include "plans/plan_command_support.h"
#include "plans/plan_csv.h"
#include "plans/repayment_plan_command.h"
#include "plans/repayment_plan_printout.h"
#include "plans/savings_plan_command.h"
#include "plans/savings_plan_printout.h"
#include "platform/headless/headless_backend.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/print/recording_device.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace finvista {
namespace {

// Sets the three choices these tests vary; whatever else a Presentation holds keeps its default.
Presentation Shown(Currency currency, NumberFormat numbers, YearDigits years) {
    Presentation presentation;
    presentation.currency = currency;
    presentation.numbers = numbers;
    presentation.years = years;
    return presentation;
}

// The expected lines below show what the defaults mean: a decimal point, no thousands points and
// years of two digits.
const Presentation Default;
const Presentation German = Shown(Currency::Eur, NumberFormat::German, YearDigits::Four);

// The instalment is 8.5 % + 2 % of 100000 a year, 10500 / 12 = 875.00 a month, first paid in the
// month after the payout.
LoanTerms StandardLoan() {
    return {.loanAmount = 100000,
            .interestRate = 8.5,
            .repaymentPercent = 2,
            .calendar = {.first = {1, 94},
                         .termMonths = 36,
                         .paymentPeriod = PeriodMonths::Monthly,
                         .interestPeriod = PeriodMonths::Quarterly,
                         .planPeriod = PeriodMonths::HalfYearly}};
}

std::vector<std::string> TableLines(const Presentation& presentation) {
    const auto table = RepaymentPlanRows(StandardLoan());
    // An ASSERT returns without a value and so cannot stand in a function that returns one; a
    // failed plan is recorded here and the test goes on to Value().
    EXPECT_TRUE(table.Succeeded());
    return RepaymentPlanLines(presentation, table.Value());
}

// Where each of the five blank-separated items of a line ends (one past its last character).
std::vector<std::size_t> ItemEnds(const std::string& line) {
    std::vector<std::size_t> ends;
    // An item ends at a character that is not blank and has a blank or the end of the line behind
    // it: "ab  c" gives 2 and 5. Figures that run together without a blank count as one item.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' '))
            ends.push_back(i + 1);
    return ends;
}

// The first line that begins with prefix; rfind from position 0 matches at the start of the line
// and nowhere else, so leading blanks count. A miss fails the test but returns 0, which lets the
// caller go on with an index that any filled table has.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0)
            return i;
    ADD_FAILURE() << "no line " << prefix;
    return 0;
}

TEST(PlanPresentationTest, EuroAndGermanFiguresInTheEditorTable) {
    const std::vector<std::string> lines = TableLines(German);
    const std::size_t heading = IndexOf(lines, "  Jahr");
    EXPECT_EQ(lines[heading], "  Jahr Monat    Zins EUR    Rate EUR    Restschuld ");
    // The first row covers five instalments, February to June: 5 * 875.00 = 4375.00, and 100000 +
    // 3509.65 - 4375.00 leaves 99134.65.
    EXPECT_EQ(lines[heading + 1], "  1994     6          3.509,65     4.375,00      99.134,65");
    EXPECT_EQ(lines[IndexOf(lines, "Darlehen:")],
              "Darlehen:         100.000,00 , Auszahlung (MM/JJJJ):  1/1994");
    EXPECT_EQ(lines[IndexOf(lines, "Zinssatz:")], "Zinssatz:   8,500 % , fällig  vierteljährlich ");
    EXPECT_EQ(lines[IndexOf(lines, "Summe Zinsen:")], "Summe Zinsen:     24.506,38");
    // The closing debt follows from the totals: 100000 + 24506.38 interest less 36 * 875.00 =
    // 31500.00 gives 93006.38.
    EXPECT_EQ(lines.back(), "Restschuld:        93.006,38");
}

// Each heading ends as far left of the end of its column's figures as it does in the specified
// table, whatever the unit, number format and years.
TEST(PlanPresentationTest, EveryHeadingStaysOverItsColumn) {
    // Distances from the end of a heading to the end of its figures, for year, month, interest,
    // payments and balance. In the German table above, "Zins EUR" ends at 24 and "3.509,65" at 30,
    // which gives 6; "Rate EUR" ends at 36 and its figure at 43, which gives 7.
    const std::vector<std::size_t> gaps = {0, 0, 6, 7, 8};
    for (const Presentation& presentation :
         {Default, German, Shown(Currency::Eur, NumberFormat::Point, YearDigits::Two),
          Shown(Currency::Dm, NumberFormat::German, YearDigits::Two)}) {
        const std::vector<std::string> lines = TableLines(presentation);
        // Years of four digits move the heading two blanks to the right, and IndexOf compares from
        // the first character, so the prefix depends on the years.
        const std::size_t heading =
            IndexOf(lines, presentation.years == YearDigits::Four ? "  Jahr" : "Jahr");
        const std::vector<std::size_t> headingEnds = ItemEnds(lines[heading]);
        ASSERT_EQ(headingEnds.size(), 7u) << lines[heading]; // "Zins DM" and "Rate DM": two each
        // Items 2 and 4 are the words "Zins" and "Rate"; the unit after them ends the heading, so
        // 3 and 5 are taken instead.
        const std::vector<std::size_t> ends = {headingEnds[0], headingEnds[1], headingEnds[3],
                                               headingEnds[5], headingEnds[6]};
        // A line of two blanks closes the rows; the loop depends on it to stop before the totals.
        for (std::size_t row = heading + 1; lines[row] != "  "; ++row) {
            const std::vector<std::size_t> figureEnds = ItemEnds(lines[row]);
            ASSERT_EQ(figureEnds.size(), 5u) << lines[row];
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_EQ(figureEnds[i] - ends[i], gaps[i]) << lines[heading] << "\n" << lines[row];
        }
    }
}

TEST(PlanPresentationTest, ThePrintedPlanShowsEuroGermanFiguresAndFourDigitYears) {
    RepaymentPlanPrintout printout("Tilgungsplan", StandardLoan(), Letterhead{}, German);
    const auto pages = testing_print::PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> texts;
    // For a text of blanks alone find_first_not_of gives npos, at which substr would throw; min
    // turns it into the size and the text becomes empty.
    for (const auto& op : pages[0])
        texts.push_back(op.text.substr(std::min(op.text.find_first_not_of(' '), op.text.size())));
    for (const std::string want :
         {"Zins EUR", "Rate EUR", "1994", "3.509,65", "4.375,00", "99.134,65", "24.506,38"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    // The unit must have changed wherever it is printed, not just in the two headings looked for
    // above.
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("DM"), std::string::npos) << text;
    // The columns stand further apart where the amounts grew by their thousands points.
    int yearColumn = 0;
    // Both positions start at 0, so a heading that is not drawn fails its check below instead of
    // passing unnoticed.
    int balanceColumn = 0;
    for (const auto& op : pages[0]) {
        if (op.text == "Jahr")
            yearColumn = op.x;
        if (op.text == "Restschuld")
            balanceColumn = op.x;
    }
    EXPECT_EQ(yearColumn, 80 + 100);
    EXPECT_GT(balanceColumn, 80 + 835);
}

// The texts a printout draws, without their leading blanks.
std::vector<std::string> PrintedTexts(platform::Printout& printout) {
    std::vector<std::string> texts;
    // The texts of all pages go into one list in drawing order, so a search does not depend on the
    // page a row falls on.
    for (const auto& page : testing_print::PrintAll(printout))
        for (const auto& op : page)
            texts.push_back(
                op.text.substr(std::min(op.text.find_first_not_of(' '), op.text.size())));
    return texts;
}

// Looks for part inside the texts, where std::find would need a whole text; amounts in the editor
// table may touch their neighbours. An empty list gives false.
bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
        return text.find(part) != std::string::npos;
    });
}

// Amounts of more than 2^53 pfennigs whose doubles round up into the twelfth significant digit,
// which the exact amount does not reach: the editor, the printout and the CSV show the amount's
// own digits.
TEST(PlanPresentationTest, AmountsBeyondTheDoublesPfennigsShowTheirOwnDigits) {
    // The two savings plans lie within the limits of the dialog's fields.
    const SavingsPlanTerms savings{.oneOff = 79144944.19,
                                   .rate = 46155985.61,
                                   .interestRate = 480.36,
                                   .calendar = {.first = {1, 94},
                                                .termMonths = 290,
                                                .paymentPeriod = PeriodMonths::HalfYearly,
                                                .interestPeriod = PeriodMonths::Yearly,
                                                .planPeriod = PeriodMonths::Yearly}};
    const SavingsPlanTerms quarterly{.oneOff = 1947789.30,
                                     .rate = 13886086.90,
                                     .interestRate = 4710.38,
                                     .calendar = {.first = {1, 94},
                                                  .termMonths = 67,
                                                  .paymentPeriod = PeriodMonths::Quarterly,
                                                  .interestPeriod = PeriodMonths::Yearly,
                                                  .planPeriod = PeriodMonths::Yearly}};
    // A schedule's amounts stay near its loan, so this loan is larger than its field takes.
    const LoanTerms loan{.loanAmount = 992244000901506.75,
                         .interestRate = 253.88,
                         .repaymentPercent = 0.24,
                         .calendar = {.first = {1, 94},
                                      .termMonths = 32,
                                      .paymentPeriod = PeriodMonths::Monthly,
                                      .interestPeriod = PeriodMonths::Monthly,
                                      .planPeriod = PeriodMonths::Yearly}};
    const auto savingsTable = SavingsPlanRows(savings);
    const auto quarterlyTable = SavingsPlanRows(quarterly);
    const auto schedule = RepaymentPlanRows(loan);
    ASSERT_TRUE(savingsTable.Succeeded());
    ASSERT_TRUE(quarterlyTable.Succeeded());
    ASSERT_TRUE(schedule.Succeeded());
    SavingsPlanPrintout savingsPrintout("Sparplan", savingsTable.Value(), Letterhead{}, Default);
    SavingsPlanPrintout quarterlyPrintout("Sparplan", quarterlyTable.Value(), Letterhead{},
                                          Default);
    RepaymentPlanPrintout schedulePrintout("Tilgungsplan", schedule.Value(), Letterhead{}, Default);
    // One amount of a row: its exact pfennigs, as the tables show them (twelve significant
    // digits, then zeros), and as the double of the amount would show it.
    const struct {
        const char* plan;
        PlanTable table;
        std::vector<std::string> lines;
        std::vector<std::string> germanLines;
        std::vector<std::string> printed;
        // Counted from 0 in the table's rows. Plans that start in 1994 with yearly rows have 2003
        // at 9, 1998 at 4 and 1994 at 0.
        std::size_t row;
        Real PlanRow::*dm;
        Int256 PlanRow::*pfennigs;
        const char* exact;
        const char* shown;
        const char* rounded;
        // The full row as the editor shows it. Amounts this wide fill their columns and stand
        // without a blank between them, so the row is compared whole and not item by item.
        const char* line;
        const char* germanLine;
        const char* csvLine;
    } cases[] = {
        {"savings plan, balance of 12/2003", savingsTable.Value(),
         SavingsPlanLines(Default, savingsTable.Value()),
         SavingsPlanLines(German, savingsTable.Value()), PrintedTexts(savingsPrintout), 9,
         &PlanRow::balance, &PlanRow::balanceCents, "7265053312439999.98", "7265053312430000.00",
         "7265053312440000.00", "   3    126013234885370000.0092311971.227265053312430000.00",
         "  2003    126.013.234.885.370.000,0092.311.971,227.265.053.312.430.000,00",
         "2003,12,6013234885377927.09,92311971.22,7265053312439999.98"},
        {"savings plan, interest of 12/98", quarterlyTable.Value(),
         SavingsPlanLines(Default, quarterlyTable.Value()),
         SavingsPlanLines(German, quarterlyTable.Value()), PrintedTexts(quarterlyPrintout), 4,
         &PlanRow::interest, &PlanRow::interestCents, "9544426193639999.46", "9544426193630000.00",
         "9544426193640000.00", "  98    129544426193630000.0055544347.609747051611860000.00",
         "  1998    129.544.426.193.630.000,0055.544.347,609.747.051.611.860.000,00",
         "1998,12,9544426193639999.46,55544347.60,9747051611860423.07"},
        {"schedule, payments of 12/94", schedule.Value(),
         RepaymentPlanLines(Default, schedule.Value()),
         RepaymentPlanLines(German, schedule.Value()), PrintedTexts(schedulePrintout), 0,
         &PlanRow::payments, &PlanRow::paymentsCents, "2311366250499999.99", "2311366250490000.00",
         "2311366250500000.00",
         "  94    122304559241850000.002311366250490000.00985436992252000.00",
         "  1994    122.304.559.241.850.000,002.311.366.250.490.000,00985.436.992.252.000,00",
         "1994,12,2304559241850689.40,2311366250499999.99,0.00,985436992252196.21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        // The table is a variant of the plan kinds. The explicit return type makes the lambda hand
        // out a reference to the rows inside c.table instead of a copy.
        const std::vector<PlanRow>& rows = std::visit(
            [](const auto& table) -> const std::vector<PlanRow>& { return table.rows; }, c.table);
        ASSERT_GT(rows.size(), c.row);
        const PlanRow& row = rows[c.row];
        EXPECT_EQ(CentsText(row.*c.pfennigs), c.exact);
        // Confirms the premise of the case: formatted from the double, the amount does round up.
        // Without this the checks that the rounded text is absent would prove nothing.
        EXPECT_EQ(FormatReal(row.*c.dm, 0, 2), c.rounded);

        // The row sits one line below the heading plus its index; the German heading has two
        // blanks more in front, as its years have four digits.
        EXPECT_EQ(c.lines[IndexOf(c.lines, "Jahr") + 1 + c.row], c.line);
        EXPECT_EQ(c.germanLines[IndexOf(c.germanLines, "  Jahr") + 1 + c.row], c.germanLine);
        EXPECT_FALSE(AnyContains(c.lines, c.rounded));
        EXPECT_NE(std::find(c.printed.begin(), c.printed.end(), c.shown), c.printed.end());
        EXPECT_FALSE(AnyContains(c.printed, c.rounded));
        // The CSV gives the amounts to the last pfennig, without the cut to twelve digits. The
        // line ends on both sides make the search match a complete record.
        const std::string csv = PlanCsv(Default, c.table);
        EXPECT_NE(csv.find(std::string("\r\n") + c.csvLine + "\r\n"), std::string::npos) << csv;
    }
}

// The smallest window that can be created, to serve as the owner the input readers ask for; the
// inherited constructors let it be built from a backend.
class Owner : public platform::Window {
public:
    using platform::Window::Window;
    int TemplateId() const override { return 0; }
};

TEST(PlanPresentationTest, TheDialogsReadFiguresInTheGermanFormat) {
    headless::ActionList none;
    headless::Backend backend(none);
    Owner owner(backend);
    // Fields not set here keep the defaults of the input, so a refusal further down comes from the
    // one field changed.
    RepaymentPlanInput input;
    // In this format the point groups thousands and the comma starts the decimals: "25.000,00" is
    // 25000 and "8,5" is 8.5.
    input.loanAmount = "25.000,00";
    input.interestRate = "8,5";
    const auto request = ReadRepaymentPlanInput(German, input, owner);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->terms.loanAmount, 25000);
    EXPECT_EQ(request->terms.interestRate, 8.5);
    EXPECT_TRUE(backend.Boxes().empty());

    // A point that does not group in threes is no figure in the German format.
    input.loanAmount = "100.00";
    // The refusal gives an empty result and one message box; the accepted input before it left
    // none, so the count of 1 belongs to this call.
    EXPECT_FALSE(ReadRepaymentPlanInput(German, input, owner));
    ASSERT_EQ(backend.Boxes().size(), 1u);
    EXPECT_EQ(backend.Boxes()[0].caption, "Übernahmefehler");

    SavingsPlanInput savings;
    // The sign stands before the grouped figure: "-1.250,50" is read as -1250.5, and a negative
    // rate is accepted.
    savings.rate = "-1.250,50";
    const auto plan = ReadSavingsPlanInput(German, savings, owner);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->terms.rate, -1250.5);
}

using PlanOptionsTest = test::ProgramTest;

// With the German format chosen in the options file, the dialogs show their remembered figures
// in it, and the defaults are read as the figures they are.
TEST_F(PlanOptionsTest, TheDefaultsOfTheScheduleAreReadInTheGermanFormat) {
    // The folder has to exist before the stream can create the file in it, and the file has to be
    // closed before Run starts the program, which the end of the temporary stream sees to.
    std::filesystem::create_directories(OptionsFile().parent_path());
    std::ofstream(OptionsFile()) << "[Anzeige]\nWaehrung=EUR\nZahlenformat=Deutsch\n";
    using namespace headless;
    // The dump comes before the clicks, so it holds the figures as the dialog first shows them.
    // AnswerYes replies to the one question box, whose caption is checked below.
    Run({Menu(102), Dump(DumpTarget::Dialog), Click(120), Click(platform::IdOk), AnswerYes(),
         Click(platform::IdOk)});
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Abfrage");
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    const auto& texts = dumps[0].texts;
    // The remembered rate 8.5 appears with a decimal comma in control 107.
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::pair<int, std::string>{107, "8,5"}),
              texts.end());
    const std::string editor = EditorText();
    EXPECT_NE(editor.find("Zins EUR"), std::string::npos);
    // This is the balance of June 1994 from the standard loan above. A default misread in the
    // German format, such as a rate of 85, would give another amount.
    EXPECT_NE(editor.find("99.134,65"), std::string::npos);
}

} // namespace
} // namespace finvista
