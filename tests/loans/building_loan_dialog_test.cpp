// The building-society loan calculator as a person sees it: result boxes, messages and the page.
#include "platform/message_box.h"
#include "tests/support/dialog_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista::test {
namespace {

// Dialog 105 opened, the actions done in it, then closed with Escape.
class BuildingLoanDialogTest : public DialogTest {
protected:
    // The command is fixed here, so the cases below list only actions and expected output. Button
    // 1 shows the result box and button 120 prints.
    BuildingLoanDialogTest() : DialogTest(105) {}
};

// Caption and button are the same for each result, so cases differ only in the text. Padding and
// the blank before a line break belong to the expected text.
Box Result(const std::string& text) {
    return {"Ergebnis Bauspardarlehen", text, platform::MbOk};
}

// Expected alone when a field cannot be read, for example after field 101 is emptied; no message
// about a missing value may follow it.
const Box Unreadable{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};

// Result of the untouched dialog: payout 50000 DM, repayment 51500 DM, 6 % due quarterly, 500 DM a
// month and a fee of 500 DM. Both tests use it, so a change to the dialog's starting values
// touches the boxes and the first printed page.
const std::string SetupResult = "Laufzeit:  12 Jahr(e) \n"
                                "Restschuld in DM:      369.56\n"
                                "effektiver Jahreszins:    6.938 % ";

// Each case starts from the dialog's own starting values and names only what it changes.
// NoFeeIsAccepted shows this: it expects the 12 years and 369.56 DM of quarterly interest although
// the case before it chose monthly interest. The fee moves only the effective rate, from 6.938 to
// 6.734 %.
TEST_F(BuildingLoanDialogTest, ErgebnisShowsWhatTheInputsGive) {
    // The inputs are read first, then checked for missing values, then computed, and the first
    // failure ends the run with a single box. A rate of 0.008 counts as missing while 0.01 is
    // accepted and computed. The fee of 50000 equals the payout, leaving nothing paid out. Monthly
    // interest is 51500 * 0.06 / 12 = 257.50 DM, so an instalment of 100 never repays the loan.
    ExpectBoxes({
        {"SetupInputs", {Click(1)}, {Result(SetupResult)}},
        {"YearlyInterest",
         {Click(107), Click(1)},
         {Result("Laufzeit:  11 Jahr(e) und  11 Monat(e) \n"
                 "Restschuld in DM:      125.12\n"
                 "effektiver Jahreszins:    6.800 % ")}},
        {"MonthlyInterest",
         {Click(104), Click(1)},
         {Result("Laufzeit:  12 Jahr(e) und   1 Monat(e) \n"
                 "Restschuld in DM:       41.28\n"
                 "effektiver Jahreszins:    6.969 % ")}},
        {"NoFeeIsAccepted",
         Join({Set(108, "0"), {Click(1)}}),
         {Result("Laufzeit:  12 Jahr(e) \n"
                 "Restschuld in DM:      369.56\n"
                 "effektiver Jahreszins:    6.734 % ")}},
        {"FeeSwallowingThePayoutIsMissingPayout",
         Join({Set(108, "50000"), {Click(1)}}),
         {Missing("Auszahlung fehlt")}},
        {"MissingRepaymentAmount",
         Join({Set(102, "0"), {Click(1)}}),
         {Missing("Rückzahlung fehlt")}},
        {"MissingRate", Join({Set(103, "0.008"), {Click(1)}}), {Missing("Zinssatz fehlt")}},
        {"MissingInstalment", Join({Set(109, "0"), {Click(1)}}), {Missing("Tilgungsrate fehlt")}},
        {"OnlyTheFirstMissingValueIsReported",
         Join({Set(102, "0"), Set(109, "0"), {Click(1)}}),
         {Missing("Rückzahlung fehlt")}},
        {"UnreadableInputSkipsTheChecks",
         Join({Set(101, ""), Set(109, "0"), {Click(1)}}),
         {Unreadable}},
        {"InstalmentBelowTheInterest",
         Join({Set(109, "100"), {Click(1)}}),
         {Failure("Die Rate deckt die Zinsen nicht.\nBitte die monatliche Tilgung erhöhen.")}},
        // 258 DM against 257.50 DM of monthly interest repay the loan in 1002 months.
        {"InstalmentBarelyAboveTheInterest",
         Join({Set(109, "258"), {Click(1)}}),
         {Result("Laufzeit:  83 Jahr(e) und   6 Monat(e) \n"
                 "Restschuld in DM:      151.98\n"
                 "effektiver Jahreszins:    6.402 % ")}},
        // 100000 DM against a debt of 51757.50 DM at the end of the first month.
        {"FirstInstalmentRepaysTheWholeLoan",
         Join({Set(109, "100000"), {Click(1)}}),
         {Failure("Die erste Rate tilgt schon das ganze Darlehen.\n"
                  "Bitte die monatliche Tilgung verringern.")}},
        // At 0.01 % the instalment of 0.86 DM repays the loan only after about 83000 months.
        {"NotRepaidWithin32767Months",
         Join({Set(103, "0.01"), Set(109, "0.86"), {Click(1)}}),
         {Failure("Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.\n"
                  "Bitte die monatliche Tilgung erhöhen.")}},
    });
}

TEST_F(BuildingLoanDialogTest, DruckPrintsInputsAndResultsUnderTheLetterhead) {
    // The second result of the second case: yearly interest and 600 DM a month instead of 500
    // shorten the term from 12 years to 9 years and 3 months.
    const std::string changedResult = "Laufzeit:   9 Jahr(e) und   3 Monat(e) \n"
                                      "Restschuld in DM:      216.34\n"
                                      "effektiver Jahreszins:    6.999 % ";
    // The last three lines of each page are the result text split at its line breaks, with the
    // blanks before the breaks kept. The boxes are listed in the order of the clicks, and only the
    // state at the click on 120 reaches the page.
    const std::vector<PrintCase> cases = {
        // The print after the result box shows no box of its own.
        {"SameFiguresAsTheResultBox",
         {Click(1), Click(120)},
         {Result(SetupResult)},
         {
             "** Bauspardarlehen **",
             "Auszahlung in DM:     50000.00",
             "Rückzahlung in DM:    51500.00",
             "Zins:   6.000 % , vierteljährl. fällig ",
             "monatliche Rate in DM:     500.00",
             "Abschlußgebühr in DM:      500.00",
             "Laufzeit:  12 Jahr(e) ",
             "Restschuld in DM:      369.56",
             "effektiver Jahreszins:    6.938 % ",
         }},
        // Inputs changed after "Ergebnis" reach the page: the print reads and computes anew.
        {"InputsChangedAfterTheResultBox",
         Join({{Click(1), Click(107)}, Set(109, "600"), {Click(1), Click(120)}}),
         {Result(SetupResult), Result(changedResult)},
         {
             "** Bauspardarlehen **",
             "Auszahlung in DM:     50000.00",
             "Rückzahlung in DM:    51500.00",
             "Zins:   6.000 % , jährlich fällig ",
             "monatliche Rate in DM:     600.00",
             "Abschlußgebühr in DM:      500.00",
             "Laufzeit:   9 Jahr(e) und   3 Monat(e) ",
             "Restschuld in DM:      216.34",
             "effektiver Jahreszins:    6.999 % ",
         }},
    };
    ExpectPrints("Bauspardarlehen", cases);
}

} // namespace
} // namespace finvista::test
