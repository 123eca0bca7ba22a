// The single-payment calculator as a person sees it: the missing figure computed, the messages
// of each check (several in one press) and the printed page.
#include "tests/savings/calculator_test.h"

namespace finvista::test {
namespace {

// Selects this dialog in the shared helpers; the changing-rates tests use the same fixture with
// 202.
constexpr int Command = 201;

// The blanks around the title are part of the expected box, as are the padding and the blanks
// before the line breaks in the text.
Box Result(const std::string& text) {
    return {" Ergebnis Einmalzahlung ", text, platform::MbOk};
}

// Unlike its counterpart in the changing-rates dialog, this box does not end the checks: the boxes
// for the zero fields and the capitals can follow it in the same press.
const Box Unreadable{" SCHWERER FEHLER ", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};
// The field at 0 tells the calculator which figure to compute, so with all four given there is
// nothing to solve for.
const Box NoneZero{"Eingabefehler", "Ein Eingabefeld muß auf 0 sein! ",
                   platform::MbIconExclamation};
// Two unknowns cannot be found from one equation. A field that could not be read counts as 0 here
// too.
const Box SeveralZero{"Eingabefehler", "Nur EIN Eingabefeld darf auf 0 sein! ",
                      platform::MbIconExclamation};
// Shown only for an end capital that is given: the setup leaves it at 0 without this box. Despite
// the wording, an end capital equal to the initial one passes and gives a rate of 0.
const Box EndBelowInitial{"Eingabefehler", "Endkapital muß größer sein als Anfangskapital.",
                          platform::MbIconStop};

// 100 × 1.055³ = 117.4241, shown as 117.42. Cases that solve backwards from 117.42 can expect this
// same text when rounding hides the missing digits.
const std::string SetupResult = "Anfangskapital:         100.00\n"
                                "Zins:    5.500 %,  jährl. fällig \n"
                                "Laufzeit:   3 Jahr(e) \n"
                                "Endkapital:             117.42";

using SinglePaymentTest = DialogTest;

// Fields 101, 102, 107 and 108 hold initial capital, rate, term in months and end capital. The
// setup leaves 108 at 0, so a case that seeks another figure must fill 108 as well as empty its
// own field; otherwise two fields would be 0.
TEST_F(SinglePaymentTest, ComputesTheFigureLeftAtZero) {
    // A term found is rounded to whole months and the end capital recomputed from it: 200 at 6 %
    // is reached after 11 years and 10.7 months, and 1.06^11 × (1 + 0.06 × 11 / 12) gives 200.27.
    // The rate case shows 5.498 although the exact root is near 5.4988, because the search stops
    // within 0.001 of it. Months after the last due date earn simple interest: 18 months at 6 %
    // give 106 × 1.03 = 109.18.
    ExpectBoxes(
        Command,
        {
            {"SetupInputsEveryPressComputesAgain",
             {Click(1), Key("Enter")},
             {Result(SetupResult), Result(SetupResult)}},
            {"InitialCapital",
             Join({Set(101, "0"), Set(108, "117.42")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    5.500 %,  jährl. fällig \n"
                     "Laufzeit:   3 Jahr(e) \n"
                     "Endkapital:             117.42")}},
            {"Rate",
             Join({Set(102, "0"), Set(108, "117.42")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    5.498 %,  jährl. fällig \n"
                     "Laufzeit:   3 Jahr(e) \n"
                     "Endkapital:             117.42")}},
            {"Term", Join({Set(107, "0"), Set(108, "117.42")}) + Click(1), {Result(SetupResult)}},
            {"TermShowsTheEndCapitalOfTheWholeMonthsFound",
             Join({Set(102, "6"), Set(107, "0"), Set(108, "200")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    6.000 %,  jährl. fällig \n"
                     "Laufzeit:  11 Jahr(e) und  11 Monat(e) \n"
                     "Endkapital:             200.27")}},
            {"MonthlyInterest",
             Join({Set(102, "6"), Set(107, "12")}) + Click(103) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    6.000 %,  monatl. fällig \n"
                     "Laufzeit:   1 Jahr(e) \n"
                     "Endkapital:             106.17")}},
            {"QuarterlyInterest",
             Join({Set(102, "6"), Set(107, "12")}) + Click(104) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    6.000 %,  viertelj. fällig \n"
                     "Laufzeit:   1 Jahr(e) \n"
                     "Endkapital:             106.14")}},
            {"HalfYearlyInterest",
             Join({Set(102, "6"), Set(107, "12")}) + Click(105) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    6.000 %,  halbj. fällig \n"
                     "Laufzeit:   1 Jahr(e) \n"
                     "Endkapital:             106.09")}},
            {"BrokenYearEarnsSimpleInterest",
             Join({Set(102, "6"), Set(107, "18")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    6.000 %,  jährl. fällig \n"
                     "Laufzeit:   1 Jahr(e) und   6 Monat(e) \n"
                     "Endkapital:             109.18")}},
            {"EndCapitalEqualToInitialGivesRateZero",
             Join({Set(102, "0"), Set(108, "100")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    0.000 %,  jährl. fällig \n"
                     "Laufzeit:   3 Jahr(e) \n"
                     "Endkapital:             100.00")}},
        });
}

// The order of the boxes is fixed: unreadable input, number of zero fields, then end capital
// against initial capital. One failed check does not silence the next, but any of them prevents
// the result.
TEST_F(SinglePaymentTest, EveryCheckRunsAndShowsItsOwnBox) {
    // Emptying 101 while 108 is still 0 makes two zero fields, hence two boxes. With 108 filled
    // only one field is 0, yet nothing is computed because the reading failed. A rate of 0.009
    // already counts as given, so 108 is the one missing figure: 100 × 1.00009³ = 100.027, shown
    // as 100.03.
    ExpectBoxes(
        Command,
        {
            {"EmptiedFieldAlsoCountsAsZero", Set(101, "") + Click(1), {Unreadable, SeveralZero}},
            {"UnreadableInputComputesNothing",
             Join({Set(101, ""), Set(108, "117.42")}) + Click(1),
             {Unreadable}},
            {"NoFieldZero", Set(108, "200") + Click(1), {NoneZero}},
            {"TwoFieldsZero", Set(102, "0") + Click(1), {SeveralZero}},
            {"EndCapitalBelowInitial",
             Join({Set(102, "0"), Set(108, "50")}) + Click(1),
             {EndBelowInitial}},
            {"NoFieldZeroAndEndCapitalBelowInitial",
             Set(108, "50") + Click(1),
             {NoneZero, EndBelowInitial}},
            {"ThreeBoxesInOnePress",
             Join({Set(101, "200"), Set(102, ""), Set(107, "0"), Set(108, "50")}) + Click(1),
             {Unreadable, SeveralZero, EndBelowInitial}},
            {"ThresholdCountsAsGiven",
             Join({Set(102, "0.009"), Set(108, "0.0")}) + Click(1),
             {Result("Anfangskapital:         100.00\n"
                     "Zins:    0.009 %,  jährl. fällig \n"
                     "Laufzeit:   3 Jahr(e) \n"
                     "Endkapital:             100.03")}},
            {"DruckAfterAFailedCheckPrintsNothing", Set(108, "200") + Click(110), {NoneZero}},
        });
}

// These inputs pass all three checks and fail only in the computation, so each press shows a
// single failure box and no result.
TEST_F(SinglePaymentTest, FiguresThatCannotBeFoundAreRefused) {
    // The text names the three given figures and offers the way round: enter a term and let the
    // end capital be computed.
    const Box termNotFound =
        Failure("Die Laufzeit läßt sich aus diesen Eingaben nicht ermitteln.\n"
                "Bitte Anfangskapital, Zinssatz und Endkapital prüfen\n"
                "oder eine Laufzeit eingeben und das Endkapital berechnen lassen.");
    const Box rateNotFound =
        Failure("Der Zinssatz läßt sich aus diesen Eingaben nicht ermitteln.\n"
                "Bitte Anfangskapital, Endkapital und Laufzeit prüfen\n"
                "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.");
    // One text serves both capitals, since the growth factor itself is too large whichever of the
    // two is sought.
    const Box tooLarge = Failure("Das Ergebnis wird zu groß für die Anzeige.\n"
                                 "Bitte Zinssatz oder Laufzeit verkleinern.");
    // 9999 months are 833 years and 3 months; at a factor of about 100001 a year the growth passes
    // 10^4165. The first case also presses 110, which must refuse with the same box as button 1.
    ExpectBoxes(
        Command,
        {
            // At 0.01 % tenfold growth takes 23027 years.
            {"TermBeyond32767Months",
             Join({Set(102, "0.01"), Set(107, "0"), Set(108, "1000")}) + Click(1) + Click(110),
             {termNotFound, termNotFound}},
            // Ten million times the capital in three years needs more than 215000 % a year.
            {"RateAbove10000Percent",
             Join({Set(101, "1"), Set(102, "0"), Set(108, "10000000")}) + Click(1),
             {rateNotFound}},
            {"EndCapitalBeyondTheRealRange",
             Join({Set(102, "9999999"), Set(107, "9999")}) + Click(1),
             {tooLarge}},
            {"InitialCapitalOfAnUnboundedGrowth",
             Join({Set(101, "0"), Set(102, "9999999"), Set(107, "9999"), Set(108, "100")}) +
                 Click(1),
             {tooLarge}},
        });
}

// Inputs for which the secant search ends after its last pass away from the root; the figure
// comes from the search over the whole range. 1.055^43 = 9.99668 with the root 0.07 month
// later; 1.0001^1605 × (1 + 0.01 × 11.4 / 1200) = 1.1742; 10^3 = 1000.
TEST_F(SinglePaymentTest, FiguresTheSecantSearchMissesAreFound) {
    // The term is rounded to the nearest month, not up: tenfold growth lies 0.07 month after 43
    // years, so 43 years are shown with 999.67 instead of 1000. The tiny rate needs 1605 × 12 + 11
    // = 19271 months, still below the limit of 32767, and its four-digit year count widens the
    // three-place column.
    ExpectBoxes(Command,
                {
                    {"TermOfTenfoldGrowth",
                     Join({Set(107, "0"), Set(108, "1000")}) + Click(1),
                     {Result("Anfangskapital:         100.00\n"
                             "Zins:    5.500 %,  jährl. fällig \n"
                             "Laufzeit:  43 Jahr(e) \n"
                             "Endkapital:             999.67")}},
                    {"TermAtATinyRate",
                     Join({Set(102, "0.01"), Set(107, "0"), Set(108, "117.42")}) + Click(1),
                     {Result("Anfangskapital:         100.00\n"
                             "Zins:    0.010 %,  jährl. fällig \n"
                             "Laufzeit: 1605 Jahr(e) und  11 Monat(e) \n"
                             "Endkapital:             117.42")}},
                    {"RateOfThousandfoldGrowth",
                     Join({Set(102, "0"), Set(108, "100000")}) + Click(1),
                     {Result("Anfangskapital:         100.00\n"
                             "Zins:  900.000 %,  jährl. fällig \n"
                             "Laufzeit:   3 Jahr(e) \n"
                             "Endkapital:          100000.00")}},
                });
}

// The 0 in the term field marks the figure to compute. If the 36 months found were written there,
// the next press would find no field at 0 and complain instead of computing again.
TEST_F(SinglePaymentTest, ComputedFigureStaysOutOfTheField) {
    // StateAfter hands back the fields as the click left them; the boxes of the same run are read
    // separately below.
    const DialogState state =
        StateAfter(Command, Join({Set(107, "0"), Set(108, "117.42")}) + Click(1));
    EXPECT_EQ(DialogBoxes(Command), std::vector<Box>{Result(SetupResult)});
    // All four texts are compared, so the two untouched fields also show that the setup wording,
    // such as 5.500, survives a computation.
    EXPECT_EQ(state.texts, (std::vector<std::pair<int, std::string>>{
                               {101, "100.00"}, {102, "5.500"}, {107, "0"}, {108, "117.42"}}));
}

// After a result box, the inputs changed: Druck prints the figures of the new inputs and shows no
// box of its own.
TEST_F(SinglePaymentTest, DruckPrintsTheFiguresUnderTheLetterhead) {
    // The first click is wrapped in braces because Join takes lists of actions. The single
    // expected box belongs to that click, so a box raised by 110 would fail the comparison.
    EXPECT_EQ(RunDialog(Command, Join({{Click(1)}, Set(102, "6"), Set(107, "0"), Set(108, "200")}) +
                                     Click(105) + Click(110)),
              std::vector<Box>{Result(SetupResult)});
    // Half-yearly interest shortens the term from the 11 years and 11 months of yearly interest:
    // 1.03^23 covers 11 years and 6 months, and three more months of simple interest give 1.97359
    // × 1.015 = 2.0032, hence 200.32.
    ExpectPage("Einmalzahlung", {
                                    "** Einmalzahlung ** ",
                                    "Anfangskapital:         100.00",
                                    "Zins:    6.000 %,  halbj. fällig ",
                                    "Laufzeit:  11 Jahr(e) und   9 Monat(e) ",
                                    "Endkapital:             200.32",
                                });
}

} // namespace
} // namespace finvista::test
