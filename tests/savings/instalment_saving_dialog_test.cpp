// The instalment-saving calculator as a person sees it: the missing figure computed, the messages
// of each check (several in one press), the period correction and the printed page.
#include "tests/savings/calculator_test.h"

namespace finvista::test {
namespace {

// Every helper call in these tests names the dialog by this number. Within it, button 1 shows the
// result box and button 120 prints the page.
constexpr int Command = 203;

// The whole text is compared, including the blanks that right-align the count and the amounts, so
// a changed column width breaks every expected result.
Box Result(const std::string& text) {
    return {"Ergebnis Ratensparen", text, platform::MbOk};
}

// This calculator has its own wording and flags for unreadable input, so UnreadableStops from the
// shared header would not match. Unlike there, the checks after it still run.
const Box Unreadable{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};
// The field left at 0 tells the calculator which figure to compute. With none at 0 there is
// nothing to solve for, and with two the choice is open, which SeveralZero reports.
const Box NoneZero{"Eingabefehler", "Ein Eingabefeld muß auf 0 sein!", platform::MbIconExclamation};
const Box SeveralZero{"Eingabefehler", "Nur EIN Eingabefeld darf auf 0 sein!",
                      platform::MbIconExclamation};
// This box only informs. If exactly one field is 0 and the input is readable, the result follows
// with the raised interest period; otherwise it appears after the error boxes.
const Box PeriodRaised{"Berichtigung Eingabe",
                       "Ratenperiode ist größer als Zinsperiode.\n"
                       "Das wird vom Programm nicht unterstützt.\n"
                       "Zinsperiode wird auf Ratenperiode erhöht.",
                       platform::MbIconInformation};

// End capital to be computed from count and rate, instalment 100.
std::vector<Action> EndOf(const std::string& count, const std::string& rate) {
    // The end capital must be set to 0 along with a count and a rate that are not, so that it is
    // the only figure missing. The instalment keeps its setup value of 100.00.
    return Join({Set(106, count), Set(107, rate), Set(112, "0")});
}

using InstalmentSavingTest = DialogTest;

// Instalments are paid in advance and earn simple interest within a year. Twelve of 100 at 6 %
// bring 100 × 0.06 × 78/12 = 39.00, thus 1239.00. The second year compounds: 1239.00 × 1.06 +
// 1239.00 = 2552.34. Eighteen instalments give 1239.00 × 1.03 for the half year, plus 600.00 and
// 10.50 of interest, which is 1886.67.
TEST_F(InstalmentSavingTest, ComputesTheFigureLeftAtZero) {
    // The interest line is the end capital less the deposits, so it absorbs the cut to pfennigs:
    // 31 × 104.98 = 3254.38, and 3500.00 less that leaves 245.62. Radio buttons 103 and 105 choose
    // quarterly and yearly instalments. The raised case must give the same 37.46 as plain yearly
    // interest.
    ExpectBoxes(
        Command,
        {
            // The count search stops at 32, and the end capital shown is that of 32 instalments.
            {"SetupInputs",
             {Click(1)},
             {Result(" 32 mal   100.00 =     3200.00\n"
                     "  5.500 %, Zins =      249.08\n"
                     "Endkapital =     3449.08\n"
                     "Laufzeit:   2 Jahr(e) und   8 Monat(e) ")}},
            {"OneYearOfMonthlyInstalments",
             EndOf("12", "6") + Click(1),
             {Result(" 12 mal   100.00 =     1200.00\n"
                     "  6.000 %, Zins =       39.00\n"
                     "Endkapital =     1239.00\n"
                     "Laufzeit:   1 Jahr(e) ")}},
            {"TwoYearsCompound",
             EndOf("24", "6") + Click(1),
             {Result(" 24 mal   100.00 =     2400.00\n"
                     "  6.000 %, Zins =      152.34\n"
                     "Endkapital =     2552.34\n"
                     "Laufzeit:   2 Jahr(e) ")}},
            {"BrokenYearAtTheEnd",
             EndOf("18", "6") + Click(1),
             {Result(" 18 mal   100.00 =     1800.00\n"
                     "  6.000 %, Zins =       86.67\n"
                     "Endkapital =     1886.67\n"
                     "Laufzeit:   1 Jahr(e) und   6 Monat(e) ")}},
            {"QuarterlyInstalments",
             EndOf("8", "6") + Click(103) + Click(1),
             {Result("  8 mal   100.00 =      800.00\n"
                     "  6.000 %, Zins =       54.90\n"
                     "Endkapital =      854.90\n"
                     "Laufzeit:   2 Jahr(e) ")}},
            {"YearlyInstalments",
             EndOf("3", "6") + Click(105) + Click(1),
             {Result("  3 mal   100.00 =      300.00\n"
                     "  6.000 %, Zins =       37.46\n"
                     "Endkapital =      337.46\n"
                     "Laufzeit:   3 Jahr(e) ")}},
            {"InstalmentIsCutToPfennigs",
             Join({Set(101, "0"), Set(106, "31")}) + Click(1),
             {Result(" 31 mal   104.98 =     3254.38\n"
                     "  5.500 %, Zins =      245.62\n"
                     "Endkapital =     3500.00\n"
                     "Laufzeit:   2 Jahr(e) und   7 Monat(e) ")}},
            {"Rate",
             Join({Set(106, "31"), Set(107, "0")}) + Click(1),
             {Result(" 31 mal   100.00 =     3100.00\n"
                     "  9.235 %, Zins =      400.00\n"
                     "Endkapital =     3500.00\n"
                     "Laufzeit:   2 Jahr(e) und   7 Monat(e) ")}},
            // Computed with yearly interest; the radios keep their state, so every press says so.
            {"YearlyInstalmentsWithMonthlyInterestAreRaised",
             EndOf("3", "6") + Click(105) + Click(108) + Click(1) + Click(1),
             {PeriodRaised,
              Result("  3 mal   100.00 =      300.00\n"
                     "  6.000 %, Zins =       37.46\n"
                     "Endkapital =      337.46\n"
                     "Laufzeit:   3 Jahr(e) "),
              PeriodRaised,
              Result("  3 mal   100.00 =      300.00\n"
                     "  6.000 %, Zins =       37.46\n"
                     "Endkapital =      337.46\n"
                     "Laufzeit:   3 Jahr(e) ")}},
        });
}

// Here, unlike in the special-saving calculator, a failed check does not end the press. The boxes
// come in a fixed order: unreadable input, number of zero fields, then the period correction.
TEST_F(InstalmentSavingTest, EveryCheckRunsAndShowsItsOwnBox) {
    // The count is 0 in the setup inputs, so emptying field 101 makes a second zero. Setting 106
    // to 12 leaves just the emptied field as zero; the zero check then passes, but no result may
    // follow the unreadable box. Buttons 104 and 109 are another pair whose instalment period
    // exceeds the interest period.
    ExpectBoxes(
        Command,
        {
            {"EmptiedFieldAlsoCountsAsZero", Set(101, "") + Click(1), {Unreadable, SeveralZero}},
            {"UnreadableInputComputesNothing",
             Join({Set(101, ""), Set(106, "12")}) + Click(1),
             {Unreadable}},
            {"NoFieldZero", Set(106, "12") + Click(1), {NoneZero}},
            {"TwoFieldsZero", Set(107, "0") + Click(1), {SeveralZero}},
            {"ThreeBoxesInOnePress",
             Set(101, "") + Click(105) + Click(108) + Click(1),
             {Unreadable, SeveralZero, PeriodRaised}},
            {"CorrectionAfterAFailedCheck",
             Set(106, "12") + Click(104) + Click(109) + Click(120),
             {NoneZero, PeriodRaised}},
        });
}

// Each refusal must come as a box that names the inputs to change, and no result box may accompany
// it.
TEST_F(InstalmentSavingTest, FiguresThatCannotBeFoundAreRefused) {
    // The rate case presses result and print, and both must refuse alike. For the term, 9999
    // yearly instalments make 9999 × 12 = 119988 months, far above the limit of 32767.
    ExpectBoxes(
        Command,
        {
            // 31 instalments of 100 DM are worth more than 100 DM even at a loss of 99 % a year.
            {"RateBelowALossOf99Percent",
             Join({Set(106, "31"), Set(107, "0"), Set(112, "100")}) + Click(1) + Click(120),
             {Failure("Der Zinssatz läßt sich aus diesen Eingaben nicht ermitteln.\n"
                      "Bitte Rate, Anzahl Raten und Endkapital prüfen\n"
                      "oder einen Zinssatz eingeben und das Endkapital berechnen lassen."),
              Failure("Der Zinssatz läßt sich aus diesen Eingaben nicht ermitteln.\n"
                      "Bitte Rate, Anzahl Raten und Endkapital prüfen\n"
                      "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.")}},
            {"TermBeyond32767Months",
             EndOf("9999", "5.5") + Click(105) + Click(1),
             {Failure("Die Laufzeit wird zu lang: Anzahl Raten mal Ratenperiode ergibt mehr als "
                      "32767 Monate.\n"
                      "Bitte weniger Raten eingeben.")}},
            {"EndCapitalBeyondTheRealRange",
             EndOf("9999", "9999999") + Click(1),
             {Failure("Das Ergebnis wird zu groß für die Anzeige.\n"
                      "Bitte Zinssatz oder Anzahl Raten verkleinern.")}},
        });
}

// Inputs for which the secant search ends after its last pass away from the root; the figure
// comes from the search over the whole range. The end capital of 855 instalments falls 28.89 DM
// short of a million, that of 856 exceeds it by 17.19 DM.
TEST_F(InstalmentSavingTest, FiguresTheSecantSearchMissesAreFound) {
    // The count is a whole number, so the box shows the capital that 856 instalments really give,
    // 1001719.18, and not the million typed in. Its interest is 1001719.18 − 85600.00 = 916119.18,
    // and 856 months are 71 years and 4 months. A rate, by contrast, can meet its target, so the
    // second case shows exactly 3500000.00.
    ExpectBoxes(Command, {
                             {"CountForAMillion",
                              Set(112, "1000000") + Click(1),
                              {Result("856 mal   100.00 =    85600.00\n"
                                      "  5.500 %, Zins =   916119.18\n"
                                      "Endkapital =  1001719.18\n"
                                      "Laufzeit:  71 Jahr(e) und   4 Monat(e) ")}},
                             {"RateForThreeAndAHalfMillion",
                              Join({Set(106, "31"), Set(107, "0"), Set(112, "3500000")}) + Click(1),
                              {Result(" 31 mal   100.00 =     3100.00\n"
                                      "1911.366 %, Zins =  3496900.00\n"
                                      "Endkapital =  3500000.00\n"
                                      "Laufzeit:   2 Jahr(e) und   7 Monat(e) ")}},
                         });
}

// The page must describe the computation that was made, with yearly interest, while the dialog
// goes on showing what the user chose.
TEST_F(InstalmentSavingTest, DruckPrintsTheCorrectedPeriodAndTheFieldsKeepTheirState) {
    // Yearly instalments (105) with monthly interest (108) force the correction. The run comes
    // first because the box, page and state checked below result from it.
    const DialogState state =
        StateAfter(Command, EndOf("3", "6") + Click(105) + Click(108) + Click(120));
    // Printing shows the correction box but no result box.
    EXPECT_EQ(DialogBoxes(Command), std::vector<Box>{PeriodRaised});
    // Three yearly instalments at 6 % grow to 119.10 + 112.36 + 106.00 = 337.46, the capital that
    // the result box shows for the same inputs.
    ExpectPage("Ratensparen", {
                                  "** Ratensparen **",
                                  "Rate:         100.00 jährl. zahlbar ",
                                  "Anzahl Raten:    3",
                                  "Zins:    6.000 %,  jährl. fällig ",
                                  "Einzahlungen:     300.00",
                                  "Zinsen in DM:      37.46",
                                  "Endkapital:       337.46",
                                  "Laufzeit:   3 Jahr(e) ",
                              });
    // Button 108 stays checked, which is why each further press reports the correction again.
    EXPECT_EQ(state.checked, (std::vector<int>{105, 108}));
    // The computed capital of 337.46 is not written to field 112. It stays at 0, so a further
    // press still finds exactly one figure missing.
    EXPECT_EQ(state.texts, (std::vector<std::pair<int, std::string>>{
                               {101, "100.00"}, {106, "3"}, {107, "6"}, {112, "0"}}));
}

// Quarterly instalments with half-yearly interest cover the two period texts that the page above
// does not show.
TEST_F(InstalmentSavingTest, DruckShowsEachPeriodText) {
    // Six months of interest period are not shorter than three months between instalments, so no
    // box may appear.
    EXPECT_TRUE(RunDialog(Command, EndOf("8", "6") + Click(103) + Click(110) + Click(120)).empty());
    // Each half year collects 200.00 plus 4.50 of simple interest. Four such sums of 204.50,
    // compounded at 3 % per half year, make 855.55, compared with 854.90 when interest is credited
    // yearly.
    ExpectPage("Ratensparen", {
                                  "** Ratensparen **",
                                  "Rate:         100.00 viertelj. zahlbar ",
                                  "Anzahl Raten:    8",
                                  "Zins:    6.000 %,  halbj. fällig ",
                                  "Einzahlungen:     800.00",
                                  "Zinsen in DM:      55.55",
                                  "Endkapital:       855.55",
                                  "Laufzeit:   2 Jahr(e) ",
                              });
}

} // namespace
} // namespace finvista::test
