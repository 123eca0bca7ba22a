// The special-saving calculator as a person sees it: deposits, interest, bonus, total and yield,
// the term correction, the first missing value only, and the printed page.
#include "tests/savings/calculator_test.h"

namespace finvista::test {
namespace {

// ExpectBoxes, StateAfter, RunDialog and DialogBoxes all pick the dialog by this number, so a
// wrong value would point every test here at another dialog.
constexpr int Command = 204;

// Boxes are compared as a whole, so the column blanks, the trailing blank after the yield and the
// flags are all part of what is tested.
Box Result(const std::string& text) {
    return {"Ergebnis Sondersparen", text, platform::MbOk};
}

// Raising the term does not end the press: in the tests below this box is followed by a result or
// by the next complaint.
const Box TermRaised{"Eingabefehler", "Laufzeit erhöht auf Ratenlaufzeit",
                     platform::MbIconInformation};

// 72 instalments of 100 held for 12 months after the last one. The bonus is 16 % of 7200.00 =
// 1152.00, and 7200.00 + 763.31 + 1152.00 gives the total of 9115.31.
const std::string SetupResult = "Einzahlungen:     7200.00\n"
                                "Zinsen:             763.31\n"
                                "Bonus:             1152.00\n"
                                "Gesamtbetrag:      9115.31\n"
                                "Rendite:    5.875 % ";
// The same contract paid out at month 72. The interest falls to 569.08, yet the yield rises from
// 5.875 % to 7.043 %, because the unchanged bonus arrives a year earlier.
const std::string NoHoldingResult = "Einzahlungen:     7200.00\n"
                                    "Zinsen:             569.08\n"
                                    "Bonus:             1152.00\n"
                                    "Gesamtbetrag:      8921.08\n"
                                    "Rendite:    7.043 % ";

using BonusSavingTest = DialogTest;

// The total is the sum of the three amounts as shown. With an interest bonus of 50 %, half of
// 763.31 is 381.655, cut to 381.65, and the total is 8344.96. With both bonuses at 0 the yield
// falls back to the interest rate.
TEST_F(BonusSavingTest, ShowsDepositsInterestBonusTotalAndYield) {
    // Each case lists its actions and the complete sequence of boxes they must raise. A case sets
    // only the fields that differ from the setup inputs, so a change to those defaults alters the
    // figures expected here.
    ExpectBoxes(Command,
                {
                    {"SetupInputsOneHoldYear", {Click(1)}, {Result(SetupResult)}},
                    {"TermEqualToTheCountHasNoHolding",
                     Set(104, "72") + Click(1),
                     {Result(NoHoldingResult)}},
                    // Six instalments in the last year, four fill months, no whole hold year.
                    {"LastYearCompletedByFillMonths",
                     Join({Set(102, "30"), Set(104, "34")}) + Click(1),
                     {Result("Einzahlungen:     3000.00\n"
                             "Zinsen:             123.59\n"
                             "Bonus:              480.00\n"
                             "Gesamtbetrag:      3603.59\n"
                             "Rendite:   11.609 % ")}},
                    {"WithoutBonusTheYieldIsTheRate",
                     Set(106, "0") + Click(1),
                     {Result("Einzahlungen:     7200.00\n"
                             "Zinsen:             763.31\n"
                             "Bonus:                0.00\n"
                             "Gesamtbetrag:      7963.31\n"
                             "Rendite:    2.500 % ")}},
                    {"InterestBonusOnTheInterest",
                     Join({Set(105, "50"), Set(106, "0")}) + Click(1),
                     {Result("Einzahlungen:     7200.00\n"
                             "Zinsen:             763.31\n"
                             "Bonus:              381.65\n"
                             "Gesamtbetrag:      8344.96\n"
                             "Rendite:    3.666 % ")}},
                });
}

// Unreadable input ends the press before the term is looked at, the term is raised before missing
// values are sought, and a missing count is reported before a missing interest rate.
TEST_F(BonusSavingTest, TheFirstProblemStopsTheRest) {
    // The double press shows that the raise from 60 to 72 is not written back, since the second
    // press finds 60 again. An instalment of 0.005 counts as missing although it is not zero. In
    // UnreadableInputAlone the zeros in 103 and 104 would each bring a box of their own if the
    // press went on.
    ExpectBoxes(Command,
                {
                    {"ShortTermIsRaisedAndComputedOn",
                     Set(104, "60") + Click(1) + Click(1),
                     {TermRaised, Result(NoHoldingResult), TermRaised, Result(NoHoldingResult)}},
                    {"TermCorrectionComesBeforeAMissingValue",
                     Join({Set(101, "0"), Set(104, "60")}) + Click(1),
                     {TermRaised, Missing("Rate fehlt")}},
                    {"InstalmentMissing", Set(101, "0.005") + Click(1), {Missing("Rate fehlt")}},
                    {"CountMissing", Set(102, "0") + Click(1), {Missing("Anzahl der Raten fehlt")}},
                    {"RateMissing", Set(103, "0") + Click(1), {Missing("Zinssatz fehlt")}},
                    {"OnlyTheFirstMissingValue",
                     Join({Set(102, "0"), Set(103, "0")}) + Click(1),
                     {Missing("Anzahl der Raten fehlt")}},
                    {"UnreadableInputAlone",
                     Join({Set(101, ""), Set(103, "0"), Set(104, "0")}) + Click(1),
                     {UnreadableStops}},
                    {"UnreadableBonus", Set(106, "") + Click(110), {UnreadableStops}},
                });
}

TEST_F(BonusSavingTest, FiguresThatCannotBeFoundAreRefused) {
    // The yield case presses both the result button (1) and the print button (110). Each press
    // computes anew and must refuse with the same box, hence two failures.
    ExpectBoxes(Command,
                {
                    {"TotalBeyondTheRealRange",
                     Join({Set(103, "9999999"), Set(104, "9999")}) + Click(1),
                     {Failure("Der Gesamtbetrag wird zu groß für die Anzeige.\n"
                              "Bitte Zinssatz oder Laufzeit verkleinern.")}},
                    // An interest bonus of 9999999 % on 18 months of saving asks for a yield
                    // above 10000 %.
                    {"YieldAbove10000Percent",
                     Join({Set(102, "18"), Set(104, "18"), Set(105, "9999999"), Set(106, "0")}) +
                         Click(1) + Click(110),
                     {Failure("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.\n"
                              "Bitte Zinssatz, Bonus und Laufzeit prüfen."),
                      Failure("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.\n"
                              "Bitte Zinssatz, Bonus und Laufzeit prüfen.")}},
                });
}

// The secant search ends after its last pass far from the yield; the whole range finds it:
// 1200 DM grow by 3.927 % a year over 833 years to the total. The interest is the difference of
// two amounts of 10^17 DM, exactly 1023257065512.73 DM, of which twelve digits show.
TEST_F(BonusSavingTest, YieldTheSecantSearchMissesIsFound) {
    ExpectBoxes(Command,
                {
                    {"HugeInterestBonusOverCenturies",
                     Join({Set(102, "12"), Set(104, "9999"), Set(105, "9999999"), Set(106, "0")}) +
                         Click(1),
                     {Result("Einzahlungen:     1200.00\n"
                             "Zinsen:        1023257065510.00\n"
                             "Bonus:         102325696318000000.00\n"
                             "Gesamtbetrag:  102326719575000000.00\n"
                             "Rendite:    3.927 % ")}},
                });
}

// The corrected term holds for the computation only: its field keeps what the user typed.
TEST_F(BonusSavingTest, DruckPrintsTheCorrectedTermAndOnlyTheBonusesGiven) {
    // This run has to come first: the box, the page and the field texts checked below all result
    // from it.
    const DialogState state = StateAfter(Command, Set(104, "60") + Click(110));
    EXPECT_EQ(DialogBoxes(Command), std::vector<Box>{TermRaised});
    // The figures are those of NoHoldingResult, because 60 months were raised to 72, printed as 6
    // years. The interest bonus is 0 and therefore has no line.
    ExpectPage("Sondersparen", {
                                   "** Sondersparen **",
                                   "monatliche Rate:       100.00",
                                   "Anzahl Raten:   72",
                                   "Zins:    2.500 %, jährl. fällig ",
                                   "Laufzeit:   6 Jahr(e) ",
                                   "Einzahlungsbonus:   16.000 % ",
                                   "Einzahlungen:     7200.00",
                                   "Zinsen:            569.08",
                                   "Bonus:            1152.00",
                                   "Gesamtbetrag:     8921.08",
                                   "Rendite:    7.043 % ",
                               });
    // Field 104 must still read 60 although the page shows 6 years.
    EXPECT_EQ(state.texts,
              (std::vector<std::pair<int, std::string>>{
                  {101, "100"}, {102, "72"}, {103, "2.5"}, {104, "60"}, {105, "0"}, {106, "16"}}));
}

// The threshold itself, 0.001, must leave no line on the page, while 50 must. The deposit bonus of
// 16 % from the setup is printed in both cases, after the interest bonus.
TEST_F(BonusSavingTest, DruckPrintsAnInterestBonusAboveTheThresholdOnly) {
    struct Case {
        const char* name;
        const char* interestBonus;
        std::vector<std::string> bonusLines;
    };
    const Case cases[] = {
        {"AppliedButNotPrinted", "0.001", {"Einzahlungsbonus:   16.000 % "}},
        {"Printed", "50", {"Zinsbonus:   50.000 %  ", "Einzahlungsbonus:   16.000 % "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The term of 34 months is not below the 30 instalments, so no correction box may appear
        // and the list of boxes stays empty.
        EXPECT_TRUE(
            RunDialog(Command, Join({Set(102, "30"), Set(104, "34"), Set(105, c.interestBonus)}) +
                                   Click(110))
                .empty());
        const auto jobs = Prints();
        // One job is expected in the second round too, so jobs of the previous round must not
        // linger. ASSERT guards the indexing that follows.
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        std::vector<std::string> bonusLines;
        // The lower-case "bonus:" picks out the two percentage lines and skips the amount line,
        // which starts with a capital "Bonus:".
        for (const auto& op : jobs[0].pages[0].ops)
            if (op.text.find("bonus:") != std::string::npos)
                bonusLines.push_back(op.text);
        EXPECT_EQ(bonusLines, c.bonusLines);
    }
}

} // namespace
} // namespace finvista::test
