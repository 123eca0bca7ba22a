// The effective-interest calculator as a person sees it: result boxes, messages and the page.
#include "platform/message_box.h"
#include "tests/support/dialog_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista::test {
namespace {

// Dialog 101 opened, the actions done in it, then closed with Escape.
class LoanEffectiveRateDialogTest : public DialogTest {
protected:
    // The 101 here picks the dialog, while a 101 inside Set is the payout field. As the cases
    // show, 102 is the repayment amount, 103 the rate, 108 the repayment percent, 109 the
    // instalment and 114 the term in months. Button 1 calculates and 120 prints; 104 and 107
    // choose monthly and yearly interest, 111 and 113 quarterly and yearly instalments.
    LoanEffectiveRateDialogTest() : DialogTest(101) {}
};

// The text is matched whole, so the padding of the figures and the blank at the end of a line
// belong to the expectation.
Box Result(const std::string& text) {
    return {"Ergebnis Darlehen", text, platform::MbOk};
}

// An empty field or a lone "." leads here, whereas a readable 0 gets the message naming the
// missing value.
const Box Unreadable{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};
// A notice, not a refusal: the calculation goes on with the raised period. When a field is
// unreadable as well, that message comes first and this one still follows.
const Box PeriodRaised{"Berichtigung Eingabe",
                       "Tilgungsperiode ist größer als Zinsperiode.\n"
                       "Das wird vom Programm nicht unterstützt.\n"
                       "Zinsperiode wird auf Tilgungsperiode erhöht.",
                       platform::MbIconInformation};
// The field keeps the number typed, so a second press announces the cut again. The result is then
// the one for 360 months.
const Box TermCut{"Berichtigung Eingabe", "Laufzeit mehr als 30 Jahre.\nAuf 30 Jahre gekürzt.",
                  platform::MbIconInformation};

// The dialog opens with 95.00 paid out, 100.00 to repay, 8.5 % interest due quarterly and 2 %
// repayment in monthly instalments. That makes (8.5 + 2) / 12 = 0.875 a month, which is why
// entering 0.875 in place of the percent must give this same text.
const std::string SetupResult = "Laufzeit:   3 Jahr(e) \n"
                                "Restschuld in DM:       93.00\n"
                                "effektiver Jahreszins:   10.977 % ";

// One instalment of 10.50 a year with yearly interest: 100 × 1.085 - 10.50 = 98.00, then 95.83,
// then 93.48. Choosing yearly interest by hand or having it raised must end in the same figures.
const std::string YearlyResult = "Laufzeit:   3 Jahr(e) \n"
                                 "Restschuld in DM:       93.48\n"
                                 "effektiver Jahreszins:   10.570 % ";
// The setup loan is repaid after about 19 years, but a given term is taken as it stands: the
// instalments run on to month 360 and turn the debt negative.
const std::string LongTermResult = "Laufzeit:  30 Jahr(e) \n"
                                   "Restschuld in DM:     -179.91\n"
                                   "effektiver Jahreszins:    9.670 % ";

// A case gives its name, the actions and the boxes expected in order. Where percent and instalment
// are both entered, the larger repayment counts: 0.5 a month is 6 % a year, less than the 8.5 %
// interest, so the 2 % stays in force and the result is unchanged.
TEST_F(LoanEffectiveRateDialogTest, ErgebnisShowsWhatTheInputsGive) {
    ExpectBoxes({
        {"SetupInputs", {Click(1)}, {Result(SetupResult)}},
        {"EnterRunsErgebnis", {Key("Enter")}, {Result(SetupResult)}},
        {"TermZeroFindsTheTerm",
         Join({Set(114, "0"), {Click(1)}}),
         {Result("Laufzeit:  19 Jahr(e) und   4 Monat(e) \n"
                 "Restschuld in DM:        0.33\n"
                 "effektiver Jahreszins:    9.573 % ")}},
        {"InstalmentImpliesTheRepayment",
         Join({Set(108, "0"), {Raw(109, "0.875"), Click(1)}}),
         {Result(SetupResult)}},
        {"LargerRepaymentPercentWinsOverTheInstalment",
         Join({Set(109, "0.5"), {Click(1)}}),
         {Result(SetupResult)}},
        {"RateBelowThresholdIsMissing",
         Join({Set(103, "0.005"), {Click(1)}}),
         {Missing("Zinssatz fehlt")}},
        {"OnlyTheFirstMissingValueIsReported",
         Join({Set(101, "0"), Set(102, "0"), {Click(1)}}),
         {Missing("Auszahlung fehlt")}},
        {"MissingRepaymentAmount", Join({Set(102, ""), {Click(1)}}), {Unreadable}},
        {"RepaymentAmountZero", Join({Set(102, "0"), {Click(1)}}), {Missing("Rückzahlung fehlt")}},
        {"UnreadableInputStillRaisesTheInterestPeriod",
         Join({Set(101, "."), {Raw(103, "8,5"), Click(113), Click(1)}}),
         {Unreadable, PeriodRaised}},
        {"YearlyInstalmentsRaiseTheInterestPeriodAndComputeOn",
         {Click(113), Click(1)},
         {PeriodRaised, Result(YearlyResult)}},
        {"YearlyInstalmentsWithYearlyInterest",
         {Click(107), Click(113), Click(1)},
         {Result(YearlyResult)}},
        // The first yearly instalment falls due after month 12; the term is the last month
        // with debt left: 20 whole years, 11 months into the 21st, before its instalment.
        {"YearlyInstalmentsFindTheTerm",
         Join({Set(114, "0"), {Click(113), Click(1)}}),
         {PeriodRaised, Result("Laufzeit:  20 Jahr(e) und  11 Monat(e) \n"
                               "Restschuld in DM:        3.50\n"
                               "effektiver Jahreszins:    9.208 % ")}},
        // With quarterly interest the monthly instalments earn interest inside the quarter, so
        // an instalment of just the interest still repays the loan, slowly.
        {"InterestOnlyInstalmentRepaysWithQuarterlyInterest",
         Join({Set(108, "0"), Set(114, "0"), {Click(1)}}),
         {Result("Laufzeit:  58 Jahr(e) und  11 Monat(e) \n"
                 "Restschuld in DM:        0.16\n"
                 "effektiver Jahreszins:    9.278 % ")}},
        // 0.01 DM paid out against instalments of 0.875 a month: no rate up to 10000 % makes
        // them equal.
        {"NoEffectiveRateForATinyPayout",
         Join({Set(101, "0.01"), {Click(1)}}),
         {{"Eingabefehler",
           "Der effektive Jahreszins läßt sich nicht berechnen.\n"
           "Bitte Auszahlung, Rückzahlung und Laufzeit prüfen.",
           platform::MbIconExclamation}}},
        // A quarterly instalment falls due only at month 3, so an instalment that repays the
        // whole loan leaves the 2 months before it as the term.
        {"FirstQuarterlyInstalmentRepaysTheLoan",
         Join({Set(108, "5000"), Set(114, "0"), {Click(111), Click(1)}}),
         {Result("Laufzeit:   2 Monat(e) \n"
                 "Restschuld in DM:      101.42\n"
                 "effektiver Jahreszins:   40.526 % ")}},
        {"TermLongerThanTheLoanGivesANegativeDebt",
         Join({Set(114, "360"), {Click(1)}}),
         {Result(LongTermResult)}},
        {"TermAbove360IsCutAndAnnouncedOnEveryPress",
         Join({Set(114, "400"), {Click(1), Click(1)}}),
         {TermCut, Result(LongTermResult), TermCut, Result(LongTermResult)}},
    });
}

// Asking for the result and asking for the page must both end in the same explanation, since
// without a term there is nothing to show or print.
TEST_F(LoanEffectiveRateDialogTest, UnfindableTermIsExplainedAndNothingIsShownOrPrinted) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::string text;
    };
    // NothingRepaid needs the monthly interest of button 104: with quarterly interest the same
    // instalment would still repay the loan slowly. A repayment of -3 % leaves (8.5 - 3) / 12 =
    // 0.46 a month against 0.71 of interest, so the debt grows.
    const Case cases[] = {
        {"NothingRepaid", Join({Set(108, "0"), Set(114, "0"), {Click(104), Click(1), Click(120)}}),
         "Die Rate deckt nur die Zinsen und tilgt nichts.\n"
         "Bitte die Tilgung in % oder die Rate in DM erhöhen."},
        // 417.38 DM a month against a debt of 100.71 DM at the end of the first month.
        {"RepaidByTheFirstInstalment",
         Join({Set(108, "5000"), Set(114, "0"), {Click(1), Click(120)}}),
         "Die erste Rate tilgt schon das ganze Darlehen.\n"
         "Bitte die Tilgung in % oder die Rate in DM verringern."},
        {"InstalmentBelowTheInterest",
         Join({{Raw(108, "-3")}, Set(114, "0"), {Click(1), Click(120)}}),
         "Die Rate deckt die Zinsen nicht.\n"
         "Bitte die Tilgung in % oder die Rate in DM erhöhen."},
        // 0.01 % interest and 0.01 % repayment take about 83000 months.
        {"NotRepaidWithin32767Months",
         Join({Set(103, "0.01"),
               Set(108, "0.01"),
               Set(114, "0"),
               {Click(104), Click(1), Click(120)}}),
         "Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.\n"
         "Bitte die Tilgung erhöhen oder die Laufzeitmonate eingeben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Box> failures;
        // Correction notices are left out by caption, which the cut of the term shares, so the
        // comparison sees just the refusals.
        for (const Box& box : RunDialog(c.actions))
            if (box.caption != PeriodRaised.caption)
                failures.push_back(box);
        const Box failure = Failure(c.text);
        // One box answers button 1 and the other button 120, so a print request that failed
        // silently would be noticed here.
        EXPECT_EQ(failures, (std::vector<Box>{failure, failure}));
        EXPECT_TRUE(Prints().empty());
    }
}

// Button 120 calculates by itself, with no press of button 1 before it. The page rounds the
// instalment to two decimals, so 0.875 appears as 0.88 although the figures below it rest on
// 0.875.
TEST_F(LoanEffectiveRateDialogTest, DruckPrintsInputsAndResultsUnderTheLetterhead) {
    // A case holds its name, the actions, the boxes expected and the lines of the page. The empty
    // box list in the first one means that printing shows no result box.
    const std::vector<PrintCase> cases = {
        {"TermFound",
         Join({Set(114, "0"), {Click(120)}}),
         {},
         {
             "** Effektivzins Darlehen **",
             "Auszahlung in DM:        95.00",
             "Rückzahlung in DM:      100.00",
             "Zins:   8.500 % , vierteljährl. fällig ",
             "Tilgungsrate in DM:       0.88 , monatlich fällig ",
             "Laufzeit:  19 Jahr(e) und   4 Monat(e) ",
             "Restschuld in DM:        0.33",
             "effektiver Jahreszins:    9.573 % ",
         }},
        // The page shows the interest period as corrected, and the box is shown before it.
        {"RaisedInterestPeriod",
         {Click(113), Click(120)},
         {PeriodRaised},
         {
             "** Effektivzins Darlehen **",
             "Auszahlung in DM:        95.00",
             "Rückzahlung in DM:      100.00",
             "Zins:   8.500 % , jährlich fällig ",
             "Tilgungsrate in DM:      10.50 , jährlich fällig ",
             "Laufzeit:   3 Jahr(e) ",
             "Restschuld in DM:       93.48",
             "effektiver Jahreszins:   10.570 % ",
         }},
    };
    ExpectPrints("Darlehen", cases);
}

} // namespace
} // namespace finvista::test
