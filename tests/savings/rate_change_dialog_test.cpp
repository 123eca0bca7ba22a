// The changing-rates calculator as a person sees it: end capital and yield of credited or paid-out
// interest, the capital correction, the missing first rate and the printed page.
#include "tests/savings/calculator_test.h"

namespace finvista::test {
namespace {

constexpr int Command = 202;

// The text is compared as it stands, so the padded figures and the blank after the percent sign
// belong to what a case expects.
Box Result(const std::string& text) {
    return {"Ergebnis Zinssatzwechsel", text, platform::MbOk};
}

// Replaces the other checks of a press instead of joining them, so it stands alone in its cases.
const Box Unreadable{"Schwerer Fehler", "Die Eingaben konnten nicht richtig gelesen werden.",
                     platform::MbOk};
// A notice and not a refusal: the computation goes on with 100.00, so a result box or the next
// check follows it.
const Box CapitalSet{"Programmberichtigung", "Anfangskapital wurde mit 100.00 eingesetzt.",
                     platform::MbIconInformation};
const Box FirstRateMissing{"Keine Auswertung", "Der erste Zinssatz fehlt.",
                           platform::MbIconExclamation};

// The rates of years 1, 2, … typed into their fields.
std::vector<Action> Rates(std::initializer_list<const char*> rates) {
    // Rates({"4", "6"}) types 4 into field 111 and 6 into 112. Fields beyond the list keep their
    // setup text, which adds no counted year: the setup inputs yield exactly the 5.5 % of year 1.
    std::vector<Action> actions;
    int field = 111;
    for (const char* rate : rates) {
        const auto set = Set(field++, rate);
        actions.insert(actions.end(), set.begin(), set.end());
    }
    return actions;
}

// Has to come before the click on 1 or 121, because the figures are computed during that click.
const auto PaidOut = Click(103);

using RateChangeTest = DialogTest;

// Credited interest compounds, and the yield is the constant yearly rate with the same growth:
// 1000 × 1.04 × 1.06 = 1102.40, and the square root of 1.1024 is 1.04995, shown as 4.995 %.
TEST_F(RateChangeTest, ShowsEndCapitalAndYield) {
    // Paid-out interest leaves the capital at 1000. The yield x then solves 100 = 4 / (1 + x) +
    // 106 / (1 + x)², which gives 4.976 % for 4 and 6. A rate of 0 ends the term, so 5, 0, 7
    // counts as one year at 5 %.
    ExpectBoxes(Command, {
                             {"SetupInputs",
                              {Click(1)},
                              {Result("Endkapital:     1055.00\nRendite:      5.500 % ")}},
                             {"TwoYearsCredited",
                              Rates({"4", "6"}) + Click(1),
                              {Result("Endkapital:     1102.40\nRendite:      4.995 % ")}},
                             {"TwoYearsPaidOut",
                              Rates({"4", "6"}) + PaidOut + Click(1),
                              {Result("Endkapital:     1000.00\nRendite:      4.976 % ")}},
                             {"SevenYearsCredited",
                              Rates({"3", "4", "5", "6", "7", "8", "9"}) + Click(1),
                              {Result("Endkapital:     1501.76\nRendite:      5.981 % ")}},
                             {"SevenYearsPaidOut",
                              Rates({"3", "4", "5", "6", "7", "8", "9"}) + PaidOut + Click(1),
                              {Result("Endkapital:     1000.00\nRendite:      5.776 % ")}},
                             {"EqualRatesPaidOut",
                              Rates({"6", "6", "6"}) + PaidOut + Click(1),
                              {Result("Endkapital:     1000.00\nRendite:      6.000 % ")}},
                             {"RatesAfterAnEmptyYearAreIgnored",
                              Rates({"5", "0", "7"}) + Click(1),
                              {Result("Endkapital:     1050.00\nRendite:      5.000 % ")}},
                         });
}

// The checks run in a fixed order: readability, capital, first rate. A failed reading ends the
// press at once, while a corrected capital still lets the rate check speak.
TEST_F(RateChangeTest, ChecksAndCorrections) {
    // The capital limit lies at 0.9: 0.89 is replaced by 100 and grows to 105.50, while 0.9 stays
    // and grows to 0.9495, shown as 0.95. Field 114 must be readable although the setup term ends
    // after year 1.
    ExpectBoxes(
        Command,
        {
            {"CapitalZeroIsComputedWith100",
             Set(101, "0") + Click(1),
             {CapitalSet, Result("Endkapital:      105.50\nRendite:      5.500 % ")}},
            {"CapitalBelowTheLimit",
             Set(101, "0.89") + Click(1),
             {CapitalSet, Result("Endkapital:      105.50\nRendite:      5.500 % ")}},
            {"CapitalAtTheLimitIsKept",
             Set(101, "0.9") + Click(1),
             {Result("Endkapital:        0.95\nRendite:      5.500 % ")}},
            {"CorrectionAndMissingRate",
             Join({Set(101, "0"), Set(111, "0")}) + Click(1),
             {CapitalSet, FirstRateMissing}},
            {"AllRatesZero", Set(111, "0") + Click(1), {FirstRateMissing}},
            {"RateAtTheToleranceIsMissing", Set(111, "0.0009") + Click(1), {FirstRateMissing}},
            {"UnreadableInputSkipsTheOtherChecks",
             Join({Set(101, ""), Set(111, "0")}) + Click(1),
             {Unreadable}},
            {"UnreadableLaterRate", Set(114, "") + Click(1) + Click(121), {Unreadable, Unreadable}},
        });
}

TEST_F(RateChangeTest, FiguresThatCannotBeFoundAreRefused) {
    // Each year multiplies the capital by about 100001, so seven years give a factor near 10^35
    // and the largest capital typed here would end near 10^43.
    const auto huge =
        Rates({"9999999", "9999999", "9999999", "9999999", "9999999", "9999999", "9999999"});
    // With paid-out interest the capital does not grow, so the failure moves to the yield: equal
    // rates have that same rate as their yield, and 9999999 % is outside the searched range. Both
    // buttons must report it.
    ExpectBoxes(Command,
                {
                    {"EndCapitalBeyondTheRealRange",
                     Set(101, "99999999.99") + huge + Click(1),
                     {Failure("Das Endkapital wird zu groß für die Anzeige.\n"
                              "Bitte Anfangskapital oder Zinssätze verkleinern.")}},
                    {"PaidOutYieldNotFound",
                     huge + PaidOut + Click(1) + Click(121),
                     {Failure("Die Rendite läßt sich für diese Zinssätze nicht ermitteln.\n"
                              "Bitte die Zinssätze prüfen."),
                      Failure("Die Rendite läßt sich für diese Zinssätze nicht ermitteln.\n"
                              "Bitte die Zinssätze prüfen.")}},
                });
}

TEST_F(RateChangeTest, DruckPrintsTheRatesOnTwoLines) {
    // Button 121 computes for itself, with no earlier click on 1, and an empty list of boxes means
    // that it printed without a message.
    EXPECT_TRUE(
        RunDialog(Command, Rates({"3", "4", "5", "6", "7", "8", "9"}) + Click(121)).empty());
    // Four rates fit on a line, so seven years break into 1-4 and 5-7.
    ExpectPage("Zinssatzwechsel", {
                                      "** Zinssatzwechsel **",
                                      "Anfangskapital:          1000.00",
                                      "Zinsverrechnung:  Gutschrift",
                                      "Laufzeit:   7 Jahre ",
                                      "Zinsen in % (jährlich fällig):",
                                      " 1-4:  3.000  4.000  5.000  6.000 ",
                                      " 5-7:  7.000  8.000  9.000 ",
                                      "Endkapital:     1501.76",
                                      "Rendite:      5.981 % ",
                                  });
}

// The corrected capital holds for the computation only: its field keeps what the user typed.
TEST_F(RateChangeTest, DruckOfOneYearPaidOutWithTheCorrectedCapital) {
    // 0.5 is below the limit of 0.9, so the page shows 100.00 as initial capital and, the interest
    // being paid out, also as end capital.
    const DialogState state = StateAfter(Command, Set(101, "0.5") + PaidOut + Click(121));
    EXPECT_EQ(DialogBoxes(Command), std::vector<Box>{CapitalSet});
    ExpectPage("Zinssatzwechsel", {
                                      "** Zinssatzwechsel **",
                                      "Anfangskapital:           100.00",
                                      "Zinsverrechnung:  Auszahlung",
                                      "Laufzeit:   1 Jahr",
                                      "Zinsen in % (jährlich fällig):",
                                      " 1-4:  5.500 ",
                                      "Endkapital:      100.00",
                                      "Rendite:      5.500 % ",
                                  });
    // Calling front() on an empty list is undefined, so the test has to stop here if no texts came
    // back.
    ASSERT_FALSE(state.texts.empty());
    EXPECT_EQ(state.texts.front(), (std::pair<int, std::string>{101, "0.5"}));
}

} // namespace
} // namespace finvista::test
