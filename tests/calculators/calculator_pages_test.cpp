// Every calculator's page under the printing options of the options file.
#include "calculators/calculator_list.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace finvista::test {
namespace {

class CalculatorPagesTest : public ProgramTest {};

TEST_F(CalculatorPagesTest, EveryPageCarriesTheNoteLineAndTheFooter) {
    std::filesystem::create_directories(OptionsFile().parent_path());
    std::ofstream(OptionsFile(), std::ios::binary)
        << "[Druck]\nHinweis=Unverbindliche Beispielrechnung\nFusszeile=true\n";
    for (const CalculatorEntry& calculator : Calculators()) {
        SCOPED_TRACE(calculator.name);
        // "&Druck" with the set-up inputs.
        Run({Menu(calculator.command), Key("Alt+D")});
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const auto& ops = jobs[0].pages[0].ops;
        ASSERT_GE(ops.size(), 3u);
        // The note line stands under the letterhead, the footer at the page's foot.
        EXPECT_EQ(ops[0].text, "Unverbindliche Beispielrechnung");
        EXPECT_EQ(ops[0].y, 120);
        EXPECT_EQ(ops[2].text, "Seite 1 von 1");
        EXPECT_GT(ops[2].y, ops.back().y);
    }
}

} // namespace
} // namespace finvista::test
