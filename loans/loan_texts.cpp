/*
 * Builds the German text lines for loan results and refusals from figures already computed; no
 * figure is computed or checked here. ResultText joins the array that ResultLines gives, and
 * ResultLines takes its last line from EffectiveRateLine, so a change of wording there reaches the
 * result text as well.
 */
#include "loans/loan_texts.h"

#include "core/texts.h"

namespace finvista {

std::string EffectiveRateLine(Real effectiveRate) {
    return "effektiver Jahreszins: " + FormatReal(effectiveRate, 8, 3) + " % ";
}

std::array<std::string, 3> LoanTermsLines(Real payout, Real repaymentAmount, Real nominalRate,
                                          PeriodMonths interestPeriod) {
    return {"Auszahlung in DM:  " + FormatReal(payout, 11, 2),
            "Rückzahlung in DM: " + FormatReal(repaymentAmount, 11, 2),
            "Zins: " + FormatReal(nominalRate, 7, 3) + " % , " +
                InterestDueLongText(interestPeriod)};
}

std::array<std::string, 3> ResultLines(const LoanRateResult& result) {
    return {DurationText(result.termMonths),
            "Restschuld in DM: " + FormatReal(result.remainingDebt, 11, 2),
            EffectiveRateLine(result.effectiveRate)};
}

std::string ResultText(const LoanRateResult& result) {
    return JoinLines(ResultLines(result));
}

std::string RefusalReason(LoanRateFailure failure) {
    switch (failure) {
    case LoanRateFailure::InstalmentBelowInterest:
        return "Die Rate deckt die Zinsen nicht.";
    case LoanRateFailure::InterestOnly:
        return "Die Rate deckt nur die Zinsen und tilgt nichts.";
    case LoanRateFailure::RepaidByFirstInstalment:
        return "Die erste Rate tilgt schon das ganze Darlehen.";
    case LoanRateFailure::NoDebt:
        return "Die Restschuld läßt sich für diese Eingaben nicht berechnen.";
    case LoanRateFailure::NoTerm:
        return "Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.";
    case LoanRateFailure::NoEffectiveRate:
        // Leads to the sentence after the switch, which also answers for a value that matches no
        // case. There is no default label, so a compiler can warn when a new enumerator is not
        // handled.
        break;
    }
    return "Der effektive Jahreszins läßt sich nicht berechnen.";
}

} // namespace finvista
