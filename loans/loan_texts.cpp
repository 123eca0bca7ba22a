/*
 * Puts the figures of a loan into German lines of text, without keeping anything between calls.
 * ResultText joins the lines of ResultLines, which sets the term and the remaining debt before the
 * lines of EffectiveRateLines; these include the EU line only when the presentation asks for it. A
 * computation that gave no figures is put into words by RefusalReason instead.
 */
#include "loans/loan_texts.h"

#include "core/annual_percentage_rate.h"
#include "core/texts.h"

#include <optional>
#include <utility>

namespace finvista {

std::string EffectiveRateLine(const Presentation& p, Real effectiveRate) {
    return "effektiver Jahreszins: " + FormatNumber(p, effectiveRate, 8, 3) + " % ";
}

std::string EuRateLine(const Presentation& p, const CashFlows& flows) {
    const std::string label = "Effektiver Jahreszins (EU): ";
    const std::optional<Real> rate = AnnualPercentageRate(flows);
    if (!rate)
        return label + "nicht berechenbar";
    // The rate is rounded to the same number of decimals it is then formatted with, so both uses
    // of the constant must change together.
    const Real shown = RoundedAsShown(*rate, AnnualPercentageRateDecimals);
    return label + FormatNumber(p, shown, 8, AnnualPercentageRateDecimals) + " % ";
}

std::vector<std::string> EffectiveRateLines(const Presentation& p, Real effectiveRate,
                                            const CashFlows& flows) {
    std::vector<std::string> lines = {EffectiveRateLine(p, effectiveRate)};
    if (p.euRate)
        lines.push_back(EuRateLine(p, flows));
    return lines;
}

std::array<std::string, 3> LoanTermsLines(const Presentation& p, Real payout, Real repaymentAmount,
                                          Real nominalRate, PeriodMonths interestPeriod) {
    // The second blank after the colon makes up for the one letter by which "Auszahlung" is
    // shorter than "Rückzahlung", so both amounts of width 11 end in the same column.
    return {InUnit(p, "Auszahlung in ") + ":  " + FormatAmount(p, payout, 11, 2),
            InUnit(p, "Rückzahlung in ") + ": " + FormatAmount(p, repaymentAmount, 11, 2),
            "Zins: " + FormatNumber(p, nominalRate, 7, 3) + " % , " +
                InterestDueLongText(interestPeriod)};
}

std::vector<std::string> ResultLines(const Presentation& p, const LoanRateResult& result) {
    std::vector<std::string> lines = {DurationText(result.termMonths),
                                      InUnit(p, "Restschuld in ") + ": " +
                                          FormatAmount(p, result.remainingDebt, 11, 2)};
    // The returned vector lives until the loop ends, so its strings can be moved out.
    for (std::string& line : EffectiveRateLines(p, result.effectiveRate, result.cashFlows))
        lines.push_back(std::move(line));
    return lines;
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
        // Leads to the sentence after the switch, which also answers a value outside the
        // enumerators, so a text is returned on every path.
        break;
    }
    return "Der effektive Jahreszins läßt sich nicht berechnen.";
}

} // namespace finvista
