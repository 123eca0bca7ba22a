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

LoanRateResult ResultOf(const LoanRateEngine& engine) {
    return {engine.TermMonths(), engine.RemainingDebt(), engine.EffectiveRate()};
}

std::array<std::string, 3> ResultLines(const LoanRateResult& result) {
    return {DurationText(result.termMonths),
            "Restschuld in DM: " + FormatReal(result.remainingDebt, 11, 2),
            EffectiveRateLine(result.effectiveRate)};
}

std::string ResultText(const LoanRateResult& result) {
    return JoinLines(ResultLines(result));
}

LoanRateRefusal RefusalOf(const LoanRateEngine& engine, bool termGiven) {
    if (engine.Failure() != LoanRateFailure::NoTerm)
        return LoanRateRefusal::NoEffectiveRate;
    if (engine.RepaymentPercent() < 0)
        return LoanRateRefusal::InstalmentBelowInterest;
    if (engine.RepaymentPercent() == 0)
        return LoanRateRefusal::InterestOnly;
    if (termGiven)
        return LoanRateRefusal::NoDebt;
    // The search finds no term when the debt is gone after the first month already: the term
    // is the last month with debt left. The debt after that month tells this case apart.
    LoanRateEngine firstMonth;
    firstMonth.Compute(engine.Payout(), engine.RepaymentAmount(), engine.NominalRate(),
                       engine.RepaymentPercent(), engine.InterestPeriod(), engine.PaymentPeriod(),
                       1);
    if (firstMonth.Failure() != LoanRateFailure::NoTerm && firstMonth.RemainingDebt() <= 0)
        return LoanRateRefusal::RepaidByFirstInstalment;
    return LoanRateRefusal::NoTerm;
}

std::string RefusalReason(LoanRateRefusal refusal) {
    switch (refusal) {
    case LoanRateRefusal::InstalmentBelowInterest:
        return "Die Rate deckt die Zinsen nicht.";
    case LoanRateRefusal::InterestOnly:
        return "Die Rate deckt nur die Zinsen und tilgt nichts.";
    case LoanRateRefusal::RepaidByFirstInstalment:
        return "Die erste Rate tilgt schon das ganze Darlehen.";
    case LoanRateRefusal::NoDebt:
        return "Die Restschuld läßt sich für diese Eingaben nicht berechnen.";
    case LoanRateRefusal::NoTerm:
        return "Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.";
    case LoanRateRefusal::NoEffectiveRate:
        break;
    }
    return "Der effektive Jahreszins läßt sich nicht berechnen.";
}

} // namespace finvista
