// The instalment credit and interest rebate calculators as a person sees them: the result box
// (the system's own), messages, the help topic that follows the repayment month, and the page
// with its right-aligned amount column.
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "tests/support/dialog_test.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace finvista::test {
namespace {

// Command 106 (plain) or 107 (rebate variant), the actions, then Escape.
using InstalmentCreditDialogTest = DialogTest;

// Expected box of a calculation that succeeded. Title and button stay the same, so the cases
// differ only in the text, in which the column padding and the blank at the end of some lines
// count too.
Box Result(const std::string& text) {
    return {"Ergebnis Ratenkredit", text, platform::MbOk, true};
}

// Figures of the inputs the dialog opens with: 2000 at 2 % fee gives 40, 2000 × 0.4 % × 30 months
// gives 240, and 2280 / 30 is 76.00 with no rest, so first and following instalments agree. There
// is no line break at the end; the rebate case adds its own before its two lines.
const std::string SetupResult = "Auszahlung in DM:          2000.00\n"
                                "   2.00 % Gebühr = DM:          40.00\n"
                                "  0.400 % Zins p.M. = DM:      240.00\n"
                                "Gesamtbetrag in DM:        2280.00\n"
                                "Laufzeit:   2 Jahr(e) und   6 Monat(e) \n"
                                "erste Rate in DM:     76.00\n"
                                "Folgeraten in DM:     76.00\n"
                                "effektiver Jahreszins:   10.973 % ";

// Runs each case through the dialog and compares the boxes it raises. The cases use control 101 as
// credit, 102 as fee, 103 as monthly rate, 104 as count, 105 as instalment and 106 as repayment
// month; button 1 calculates. A field that no action sets keeps its opening value, which is why an
// instalment of 80 alone still loses to the count of 30.
TEST_F(InstalmentCreditDialogTest, ErgebnisShowsWhatTheInputsGive) {
    struct Case {
        const char* name;
        int command;
        std::vector<Action> actions;
        // The complete list in order, so a second message after the first also fails the case.
        // With credit, rate and count all 0, only the missing credit may be reported.
        std::vector<Box> boxes;
    };
    // Where only the instalment of 80 is given, 2040 / (80 - 8) = 28.33 is cut to 28 months and
    // interest becomes 28 × 8 = 224. The average 2264 / 28 is cut to 80.85 and raised to 80.86,
    // leaving 2264 - 27 × 80.86 = 80.78 for the first. In the case of unreadable input the credit
    // is 0 as well, yet the reading error is the one box expected, so reading has to fail before
    // the checks for missing values.
    const Case cases[] = {
        {"PlainSetupInputs", 106, {Click(1)}, {Result(SetupResult)}},
        {"RebateSetupInputs",
         107,
         {Click(1)},
         {Result(SetupResult + "\nGesamttilgung nach  15 Monaten \n"
                               "Rückvergütung in DM:    73.88")}},
        {"CountFromTheInstalment",
         106,
         Join({Set(104, "0"), Set(105, "80"), {Click(1)}}),
         {Result("Auszahlung in DM:          2000.00\n"
                 "   2.00 % Gebühr = DM:          40.00\n"
                 "  0.400 % Zins p.M. = DM:      224.00\n"
                 "Gesamtbetrag in DM:        2264.00\n"
                 "Laufzeit:   2 Jahr(e) und   4 Monat(e) \n"
                 "erste Rate in DM:     80.78\n"
                 "Folgeraten in DM:     80.86\n"
                 "effektiver Jahreszins:   11.102 % ")}},
        {"CountWinsOverTheInstalment",
         106,
         Join({Set(105, "80"), {Click(1)}}),
         {Result(SetupResult)}},
        {"NoFee",
         106,
         Join({Set(102, "0"), {Click(1)}}),
         {Result("Auszahlung in DM:          2000.00\n"
                 "   0.00 % Gebühr = DM:           0.00\n"
                 "  0.400 % Zins p.M. = DM:      240.00\n"
                 "Gesamtbetrag in DM:        2240.00\n"
                 "Laufzeit:   2 Jahr(e) und   6 Monat(e) \n"
                 "erste Rate in DM:     74.57\n"
                 "Folgeraten in DM:     74.67\n"
                 "effektiver Jahreszins:    9.387 % ")}},
        {"RepaymentAtTheLastInstalmentHasNoRebate",
         107,
         Join({Set(106, "30"), {Click(1)}}),
         {Result(SetupResult)}},
        // Far beyond the last instalment at a high rate, where the rebate would leave the range
        // of figures: the box of the credit without rebate lines.
        {"RepaymentFarBeyondTheLastInstalmentHasNoRebate",
         107,
         Join({Set(103, "9.999"), Set(106, "999"), {Click(1)}}),
         {Result("Auszahlung in DM:          2000.00\n"
                 "   2.00 % Gebühr = DM:          40.00\n"
                 "  9.999 % Zins p.M. = DM:     5999.40\n"
                 "Gesamtbetrag in DM:        8039.40\n"
                 "Laufzeit:   2 Jahr(e) und   6 Monat(e) \n"
                 "erste Rate in DM:    267.98\n"
                 "Folgeraten in DM:    267.98\n"
                 "effektiver Jahreszins:  584.810 % ")}},
        {"NoRepaymentMonthHasNoRebate",
         107,
         Join({Set(106, "0"), {Click(1)}}),
         {Result(SetupResult)}},
        {"MissingCredit",
         106,
         Join({Set(101, "0.001"), {Click(1)}}),
         {Missing("Kreditbetrag fehlt")}},
        {"MissingRate", 106, Join({Set(103, "0"), {Click(1)}}), {Missing("Zinssatz fehlt")}},
        {"MissingCountAndInstalment",
         106,
         Join({Set(104, "0"), {Click(1)}}),
         {Missing("Tilgung fehlt")}},
        {"OnlyTheFirstMissingValueIsReported",
         107,
         Join({Set(101, "0"), Set(103, "0"), Set(104, "0"), {Click(1)}}),
         {Missing("Kreditbetrag fehlt")}},
        {"UnreadableInputSkipsTheChecks",
         107,
         Join({Set(101, "0"), Set(106, ""), {Click(1)}}),
         {{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
           platform::MbOk}}},
        {"InstalmentAboveTheWholeCredit",
         106,
         Join({Set(104, "0"), Set(105, "2100"), {Click(1)}}),
         {Failure("Die Rate ist größer als der ganze Kredit mit Gebühr und Zins.\n"
                  "Bitte eine kleinere Rate oder die Anzahl Monatsraten eingeben.")}},
        {"InstalmentBelowOneMonthsInterest",
         106,
         Join({Set(104, "0"), Set(105, "5"), {Click(1)}}),
         {Failure("Die Rate liegt nicht oder kaum über dem Zins eines Monats.\n"
                  "Bitte eine höhere Rate oder die Anzahl Monatsraten eingeben.")}},
        // 100 % a month: no effective rate up to 10000 % makes 30 instalments of 2068 worth
        // the credit of 2000.
        {"EffectiveRateBeyondTheRange",
         106,
         Join({Set(103, "100"), {Click(1)}}),
         {Failure("Der effektive Jahreszins läßt sich nicht berechnen.\n"
                  "Bitte Zins und Gebühr prüfen.")}},
        // A pfennig more on each of 998 following instalments would leave -5.70 for the first.
        {"FirstInstalmentKeepsTheRestOfManyInstalments",
         106,
         Join({Set(103, "0.01"), Set(104, "999"), {Click(1)}}),
         {Result("Auszahlung in DM:          2000.00\n"
                 "   2.00 % Gebühr = DM:          40.00\n"
                 "  0.010 % Zins p.M. = DM:      199.80\n"
                 "Gesamtbetrag in DM:        2239.80\n"
                 "Laufzeit:  83 Jahr(e) und   3 Monat(e) \n"
                 "erste Rate in DM:      4.28\n"
                 "Folgeraten in DM:      2.24\n"
                 "effektiver Jahreszins:    0.277 % ")}},
        {"InstalmentEqualToOneMonthsInterest",
         106,
         Join({Set(104, "0"), Set(105, "8"), {Click(1)}}),
         {Failure("Die Rate liegt nicht oder kaum über dem Zins eines Monats.\n"
                  "Bitte eine höhere Rate oder die Anzahl Monatsraten eingeben.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunDialog(c.command, c.actions), c.boxes);
        // Button 1 only shows its result; printing belongs to button 120, so even a successful
        // calculation must leave no print.
        EXPECT_TRUE(Prints().empty());
    }
}

// Button 121 asks for help. The numbers 106 and 107 have several roles here: as command they pick
// the variant, in Set 106 is the repayment month field, and in the last column they are help
// topics.
TEST_F(InstalmentCreditDialogTest, HelpTopicFollowsTheRepaymentMonthOfTheLastRead) {
    struct Case {
        const char* name;
        int command;
        std::vector<Action> actions;
        // One topic for each press of 121, in order of the presses.
        std::vector<std::uint32_t> topics;
    };
    // The topic depends on the month last read, not on the variant alone: command 107 gives topic
    // 106 until a read finds month 15. In the failed read, credit 0 stops button 120 from
    // printing, but month 15 has been taken over by then, so the topic is 107.
    const Case cases[] = {
        {"RebateBeforeAnyRead", 107, {Click(121)}, {106}},
        {"RebateAfterAReadWithMonth15", 107, {Click(1), Click(121)}, {107}},
        {"RebateAfterAReadWithMonth0",
         107,
         Join({{Click(1), Click(121)}, Set(106, "0"), {Click(1), Click(121)}}),
         {107, 106}},
        {"AFailedReadStillCounts", 107, Join({Set(101, "0"), {Click(120), Click(121)}}), {107}},
        {"PlainVariantAlways106", 106, {Click(1), Click(121)}, {106}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The boxes are ignored here. Each expected list holds the topics of its own case only, so
        // the help requests must start empty with every run.
        RunDialog(c.command, c.actions);
        std::vector<std::uint32_t> topics;
        // Requests of another kind than HelpContext are passed over, so they neither add a topic
        // nor fail the case.
        for (const auto& help : HelpRequests())
            if (help.command == platform::HelpContext)
                topics.push_back(help.data);
        EXPECT_EQ(topics, c.topics);
    }
}

TEST_F(InstalmentCreditDialogTest, DruckPrintsTextsLeftAndAmountsInARightAlignedColumn) {
    const auto left = [](int line, std::string text) { return PageText(line, std::move(text)); };
    // An amount ends at position 780 whatever its width; the blanks that pad it on the left remain
    // part of the expected text.
    const auto right = [](int line, std::string text) {
        return PageText(line, std::move(text), 780, platform::TextAlign::RightTop);
    };
    const std::vector<PrintOp> page = {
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
        left(9, "Gesamttilgung nach  15 Monaten "),
        left(10, "Rückvergütung in DM: "),
        right(10, "   73.88"),
    };
    struct Case {
        const char* name;
        int command;
        std::size_t ops;
    };
    for (const Case& c : {Case{"Plain", 106, 15}, Case{"Rebate", 107, page.size()}}) {
        SCOPED_TRACE(c.name);
        // Button 120 prints without raising a box, so any message here means that the calculation
        // was refused.
        EXPECT_TRUE(RunDialog(c.command, {Click(120)}).empty());
        ExpectPageOps("Ratenkredit",
                      {page.begin(), page.begin() + static_cast<std::ptrdiff_t>(c.ops)});
    }
}

} // namespace
} // namespace finvista::test
