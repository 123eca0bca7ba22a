// The plan CSV opened by LibreOffice Calc, headless: every cell of a row comes back as the
// number the plan has, in both number formats.
#include "plans/plan_csv.h"
#include "tests/support/command_output.h"
#include "tests/support/working_directory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace finvista {
namespace {

// Text and empty cells keep number false and value 0, so value has a meaning just when number is
// true.
struct Cell {
    bool number = false;
    double value = 0;
};

// The cells of every row of a flat OpenDocument spreadsheet; a repeated empty cell counts once.
std::vector<std::vector<Cell>> Rows(const std::string& fods) {
    std::vector<std::vector<Cell>> rows;
    std::size_t at = 0;
    while ((at = fods.find("<table:table-row", at)) != std::string::npos) {
        // Without a closing tag, end is npos: the row then takes the rest of the text, and the
        // next search from npos finds nothing and ends the loop.
        const std::size_t end = fods.find("</table:table-row>", at);
        const std::string row = fods.substr(at, end - at);
        at = end;
        std::vector<Cell> cells;
        // Closing tags have a slash after the bracket and so do not match; cell + 1 moves the
        // search past the tag just read.
        for (std::size_t cell = row.find("<table:table-cell"); cell != std::string::npos;
             cell = row.find("<table:table-cell", cell + 1)) {
            const std::string tag = row.substr(cell, row.find('>', cell) - cell);
            Cell c;
            c.number = tag.find("office:value-type=\"float\"") != std::string::npos;
            const std::size_t value = tag.find("office:value=\"");
            // The attribute name with its equals sign and opening quote is 14 characters long, so
            // stod starts at the figure and stops at the closing quote.
            if (c.number && value != std::string::npos)
                c.value = std::stod(tag.substr(value + 14));
            cells.push_back(c);
        }
        rows.push_back(cells);
    }
    return rows;
}

class PlanCsvOfficeTest : public test::WorkingDirectoryTest {
protected:
    // The CSV as Calc reads it with the separator and the language of its number format.
    std::vector<std::vector<Cell>> ReadInCalc(const std::string& csv, bool german) {
        // The temporary stream closes at the semicolon, so the whole file is written before Calc
        // opens it; binary mode keeps the CSV's own line ends.
        std::ofstream("plan.csv", std::ios::binary) << csv;
        // A profile of its own keeps this Calc apart from a running instance and from the user's
        // settings.
        const std::string profile = (WorkingDirectory() / "profile").string();
        // 59 and 44 are the character codes of semicolon and comma, 1031 and 1033 the language
        // codes of German and US English, which decide between decimal comma and point.
        const std::string filter = german ? "CSV:59,34,76,1,,1031" : "CSV:44,34,76,1,,1033";
        CommandOutput("soffice --headless -env:UserInstallation=file://" + profile +
                      " --infilter=\"" + filter + "\" --convert-to fods --outdir . plan.csv 2>&1");
        return Rows(test::ReadBytes("plan.fods"));
    }
};

TEST_F(PlanCsvOfficeTest, CalcReadsEveryFigureOfTheScheduleAsANumber) {
    ASSERT_FALSE(CommandOutput("command -v soffice").empty())
        << "LibreOffice Calc is missing (scripts/packages.sh test installs it)";
    LoanTerms loan{.loanAmount = 100000,
                   .interestRate = 8.5,
                   .repaymentPercent = 2,
                   .calendar = {.first = {1, 94},
                                .termMonths = 36,
                                .paymentPeriod = PeriodMonths::Monthly,
                                .interestPeriod = PeriodMonths::Quarterly,
                                .planPeriod = PeriodMonths::HalfYearly}};
    loan.specials = {.active = true, .entries = {{{{6, 95}, 5000}}}};
    const auto plan = RepaymentPlanRows(loan);
    ASSERT_TRUE(plan.Succeeded());
    const RepaymentPlanTable& table = plan.Value();
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "point");
        Presentation presentation;
        presentation.numbers = german ? NumberFormat::German : NumberFormat::Point;
        const auto rows = ReadInCalc(PlanCsv(presentation, table), german);
        // The heading and the totals add two rows to the plan's own. This must hold before rows[i
        // + 1], which skips the heading, and rows.back() are read.
        ASSERT_EQ(rows.size(), table.rows.size() + 2);
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            const PlanRow& want = table.rows[i];
            const std::vector<Cell>& cells = rows[i + 1];
            ASSERT_EQ(cells.size(), 6u);
            // A figure taken as text would have the value 0 and could pass for a special repayment
            // of 0, so the kind is checked apart from the value.
            for (const Cell& cell : cells)
                EXPECT_TRUE(cell.number);
            EXPECT_EQ(cells[0].value, want.year);
            EXPECT_EQ(cells[1].value, want.month);
            EXPECT_DOUBLE_EQ(cells[2].value, want.interest);
            EXPECT_DOUBLE_EQ(cells[3].value, want.payments);
            EXPECT_DOUBLE_EQ(cells[4].value, want.specialRepayments);
            EXPECT_DOUBLE_EQ(cells[5].value, want.balance);
        }
        const std::vector<Cell>& totals = rows.back();
        ASSERT_EQ(totals.size(), 6u);
        EXPECT_FALSE(totals[0].number); // "Summe"
        EXPECT_DOUBLE_EQ(totals[2].value, table.totals.interest);
        EXPECT_DOUBLE_EQ(totals[3].value, table.totals.payments);
        // The single special repayment of June 1995 makes up the whole sum of its column.
        EXPECT_DOUBLE_EQ(totals[4].value, 5000);
        EXPECT_DOUBLE_EQ(totals[5].value, table.totals.balance);
    }
}

} // namespace
} // namespace finvista
