// The EU annual percentage rate in the loan calculators' result boxes and pages, with the option
// "EU-Effektivzins zeigen" set in the options file: its line directly after the effective rate,
// in the number format of the options, and in words where no rate solves the equation.
#include "platform/message_box.h"
#include "tests/support/dialog_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace finvista::test {
namespace {

// Every test in this fixture starts with an options file that switches the EU rate on. A test that
// needs other options must write the file again before its first RunDialog, as the file describes
// the next run.
class EuRateDialogTest : public DialogTest {
protected:
    // The options file the next run starts with: the EU rate shown, and more of [Anzeige].
    void WriteOptions(const std::string& more = "") {
        // An ofstream does not create missing directories. Without this call the open would fail
        // silently and the run would start without the option. An existing directory is no error,
        // so a test may call this again after SetUp.
        std::filesystem::create_directories(OptionsFile().parent_path());
        // Opening truncates, so a second call replaces the earlier options instead of adding to
        // them. The text of more lands in the [Anzeige] section already opened here, so it needs
        // no header, only complete lines. The temporary stream closes at the end of the statement,
        // which puts the bytes on disk before a dialog is run.
        std::ofstream(OptionsFile(), std::ios::binary) << "[Anzeige]\nEUEffektivzins=true\n"
                                                       << more;
    }
    // The override hides the base SetUp, which googletest then no longer calls by itself, hence
    // the explicit call before the options are written.
    void SetUp() override {
        DialogTest::SetUp();
        WriteOptions();
    }
};

Box LoanResult(const std::string& text) {
    return {"Ergebnis Darlehen", text, platform::MbOk};
}

Box BuildingLoanResult(const std::string& text) {
    return {"Ergebnis Bauspardarlehen", text, platform::MbOk};
}

// The instalment credit shows the system's own box.
Box CreditResult(const std::string& text) {
    return {"Ergebnis Ratenkredit", text, platform::MbOk, true};
}

// The figures belong together: 2 % of 2000 is 40, 0.4 % a month over 30 months is 240, and 2000 +
// 40 + 240 = 2280 makes 30 instalments of 76. The EU line must stay last and without a newline:
// the rebate case appends its own "\n", and OptionOffShowsNoEuLine cuts at the last one.
const std::string CreditSetupResult = "Auszahlung in DM:          2000.00\n"
                                      "   2.00 % Gebühr = DM:          40.00\n"
                                      "  0.400 % Zins p.M. = DM:      240.00\n"
                                      "Gesamtbetrag in DM:        2280.00\n"
                                      "Laufzeit:   2 Jahr(e) und   6 Monat(e) \n"
                                      "erste Rate in DM:     76.00\n"
                                      "Folgeraten in DM:     76.00\n"
                                      "effektiver Jahreszins:   10.973 % \n"
                                      "Effektiver Jahreszins (EU):    10.92 % ";

// Each case opens one calculator by its menu command, plays the actions and compares the complete
// box text, so a shifted blank or a swapped line fails too. In LoanWithoutEuRate the 58 set in
// field 114 comes back as 4 years and 10 months.
TEST_F(EuRateDialogTest, ResultBoxesShowTheEuRateAfterTheEffectiveRate) {
    const struct {
        const char* name;
        int command;
        std::vector<Action> actions;
        Box box;
    } cases[] = {
        {"LoanEffectiveRate",
         101,
         {Click(1)},
         LoanResult("Laufzeit:   3 Jahr(e) \n"
                    "Restschuld in DM:       93.00\n"
                    "effektiver Jahreszins:   10.977 % \n"
                    "Effektiver Jahreszins (EU):    10.97 % ")},
        // Paid back far more often than needed: the refund at the end outweighs the instalments
        // at every rate, so no rate balances the flows, while the yearly method finds one.
        {"LoanWithoutEuRate", 101,
         Join({Set(101, "290"),
               Set(102, "275"),
               Set(103, "9"),
               {Click(106)},
               Set(108, "50"),
               Set(114, "58"),
               {Click(1)}}),
         LoanResult("Laufzeit:   4 Jahr(e) und  10 Monat(e) \n"
                    "Restschuld in DM:     -553.29\n"
                    "effektiver Jahreszins:   20.428 % \n"
                    "Effektiver Jahreszins (EU): nicht berechenbar")},
        {"BuildingLoan",
         105,
         {Click(1)},
         BuildingLoanResult("Laufzeit:  12 Jahr(e) \n"
                            "Restschuld in DM:      369.56\n"
                            "effektiver Jahreszins:    6.938 % \n"
                            "Effektiver Jahreszins (EU):     6.93 % ")},
        {"InstalmentCredit", 106, {Click(1)}, CreditResult(CreditSetupResult)},
        // The rebate lines follow the rate lines.
        {"InterestRebate",
         107,
         {Click(1)},
         CreditResult(CreditSetupResult + "\nGesamttilgung nach  15 Monaten \n"
                                          "Rückvergütung in DM:    73.88")},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all cases share the same two expectations.
        SCOPED_TRACE(c.name);
        // The whole list is compared, so a missing box or an additional one fails as well as a
        // wrong text.
        EXPECT_EQ(RunDialog(c.command, c.actions), std::vector<Box>{c.box});
        // Click(1) must answer with the box alone and leave no page behind.
        EXPECT_TRUE(Prints().empty());
    }
}

TEST_F(EuRateDialogTest, TheRateTakesTheGermanNumberFormat) {
    // Replaces the file from SetUp. The EU option is written again along with the two new lines,
    // so the rate still appears.
    WriteOptions("Waehrung=EUR\nZahlenformat=Deutsch\n");
    // Same input as the BuildingLoan case, so only the format differs: 369.56 becomes 369,56 in a
    // field two characters wider, and 6.93 becomes 6,93 in an unchanged width.
    EXPECT_EQ(RunDialog(105, {Click(1)}),
              std::vector<Box>{BuildingLoanResult("Laufzeit:  12 Jahr(e) \n"
                                                  "Restschuld in EUR:        369,56\n"
                                                  "effektiver Jahreszins:    6,938 % \n"
                                                  "Effektiver Jahreszins (EU):     6,93 % ")});
}

// Button 120 sends the result to a page where button 1 shows a box, so each run here must return
// no boxes. The closing lines of the first two pages repeat the box texts of the same calculators,
// figure for figure.
TEST_F(EuRateDialogTest, PagesShowTheEuRateAfterTheEffectiveRate) {
    EXPECT_TRUE(RunDialog(101, {Click(120)}).empty());
    ExpectPage("Darlehen", {
                               "** Effektivzins Darlehen **",
                               "Auszahlung in DM:        95.00",
                               "Rückzahlung in DM:      100.00",
                               "Zins:   8.500 % , vierteljährl. fällig ",
                               "Tilgungsrate in DM:       0.88 , monatlich fällig ",
                               "Laufzeit:   3 Jahr(e) ",
                               "Restschuld in DM:       93.00",
                               "effektiver Jahreszins:   10.977 % ",
                               "Effektiver Jahreszins (EU):    10.97 % ",
                           });

    EXPECT_TRUE(RunDialog(105, {Click(120)}).empty());
    ExpectPage("Bauspardarlehen", {
                                      "** Bauspardarlehen **",
                                      "Auszahlung in DM:     50000.00",
                                      "Rückzahlung in DM:    51500.00",
                                      "Zins:   6.000 % , vierteljährl. fällig ",
                                      "monatliche Rate in DM:     500.00",
                                      "Abschlußgebühr in DM:      500.00",
                                      "Laufzeit:  12 Jahr(e) ",
                                      "Restschuld in DM:      369.56",
                                      "effektiver Jahreszins:    6.938 % ",
                                      "Effektiver Jahreszins (EU):     6.93 % ",
                                  });

    // The EU line stands at the left margin without a column figure; the rebate lines move down.
    const auto left = [](int line, std::string text) { return PageText(line, std::move(text)); };
    // A label and its amount are two separate pieces with the same line number. The amount is
    // aligned by its right edge, so figures of different length end in the same column.
    const auto right = [](int line, std::string text) {
        return PageText(line, std::move(text), 780, platform::TextAlign::RightTop);
    };
    EXPECT_TRUE(RunDialog(107, {Click(120)}).empty());
    ExpectPageOps("Ratenkredit", {
                                     left(0, "** Ratenkredit **"),
                                     left(1, "Auszahlung in DM:"),
                                     right(1, "    2000.00"),
                                     left(2, "   2.00 % Gebühr = DM: "),
                                     right(2, "      40.00"),
                                     left(3, "  0.400 % Zins p.M. = DM: "),
                                     right(3, "     240.00"),
                                     left(4, "Gesamtbetrag in DM:  "),
                                     right(4, "    2280.00"),
                                     left(5, "Laufzeit:   2 Jahr(e) und   6 Monat(e) "),
                                     left(6, "erste Rate in DM: "),
                                     right(6, "    76.00"),
                                     left(7, "Folgeraten in DM: "),
                                     right(7, "    76.00"),
                                     left(8, "effektiver Jahreszins:   10.973 % "),
                                     left(9, "Effektiver Jahreszins (EU):    10.92 % "),
                                     left(10, "Gesamttilgung nach  15 Monaten "),
                                     left(11, "Rückvergütung in DM: "),
                                     right(11, "   73.88"),
                                 });
}

// Written as false, the option leaves the box as it is without it.
TEST_F(EuRateDialogTest, OptionOffShowsNoEuLine) {
    // WriteOptions cannot be used here because it writes the option as true. The directory still
    // exists from SetUp, so the file can be opened directly.
    std::filesystem::remove(OptionsFile());
    std::ofstream(OptionsFile(), std::ios::binary) << "[Anzeige]\nEUEffektivzins=false\n";
    // Cutting at the last newline removes the EU line together with the break before it, so the
    // expected text ends with "10.973 % " including its trailing blank.
    EXPECT_EQ(
        RunDialog(106, {Click(1)}),
        std::vector<Box>{CreditResult(CreditSetupResult.substr(0, CreditSetupResult.rfind('\n')))});
}

} // namespace
} // namespace finvista::test
