#include "loans/loan_texts.h"

#include "core/texts.h"

namespace finvista {

std::string EffectiveRateLine(const Presentation& p, Real effectiveRate) {
    return "effektiver Jahreszins: " + FormatNumber(p, effectiveRate, 8, 3) + " % ";
}

std::array<std::string, 3> LoanTermsLines(const Presentation& p, Real payout, Real repaymentAmount,
                                          Real nominalRate, PeriodMonths interestPeriod) {
    return {InUnit(p, "Auszahlung in ") + ":  " + FormatAmount(p, payout, 11, 2),
            InUnit(p, "Rückzahlung in ") + ": " + FormatAmount(p, repaymentAmount, 11, 2),
            "Zins: " + FormatNumber(p, nominalRate, 7, 3) + " % , " +
                InterestDueLongText(interestPeriod)};
}

std::array<std::string, 3> ResultLines(const Presentation& p, const LoanRateResult& result) {
    return {DurationText(result.termMonths),
            InUnit(p, "Restschuld in ") + ": " + FormatAmount(p, result.remainingDebt, 11, 2),
            EffectiveRateLine(p, result.effectiveRate)};
}

std::string ResultText(const Presentation& p, const LoanRateResult& result) {
    return JoinLines(ResultLines(p, result));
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
        break;
    }
    return "Der effektive Jahreszins läßt sich nicht berechnen.";
}

} // namespace finvista
