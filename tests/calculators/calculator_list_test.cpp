// The list of calculators: what the driver's documentation says of it.
#include "calculators/calculator_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace finvista {
namespace {

// The rows of the table under the heading "## Calculators" of the driver's documentation, each
// as its cells joined by " | ".
std::vector<std::string> DocumentedCalculators() {
    std::ifstream in(std::string(FINVISTA_SOURCE_DIR) + "/docs/script-driver.md");
    std::vector<std::string> rows;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("## "))
            inSection = line == "## Calculators";
        if (!inSection || !line.starts_with("| ") || line.starts_with("| calculator ") ||
            line.starts_with("|---"))
            continue;
        rows.push_back(line.substr(2, line.size() - 4));
    }
    return rows;
}

TEST(CalculatorListTest, TheDriversDocumentationListsEveryCalculator) {
    std::vector<std::string> listed;
    for (const CalculatorEntry& calculator : Calculators()) {
        std::ostringstream row;
        row << calculator.name << " | " << calculator.command << " | " << calculator.templateId
            << " | " << calculator.helpTopic;
        listed.push_back(row.str());
    }
    EXPECT_EQ(DocumentedCalculators(), listed);
}

TEST(CalculatorListTest, NamesAndCommandsAreUnique) {
    std::set<std::string> names;
    std::set<int> commands;
    for (const CalculatorEntry& calculator : Calculators()) {
        EXPECT_TRUE(names.insert(calculator.name).second) << calculator.name;
        EXPECT_TRUE(commands.insert(calculator.command).second) << calculator.command;
        EXPECT_NE(calculator.openDialog, nullptr) << calculator.name;
    }
}

} // namespace
} // namespace finvista
