#include "plans/plan_conditions.h"

#include "core/texts.h"
#include "plans/repayment_plan.h"

namespace finvista {

namespace {

std::string InterestRateLine(Real interestRate, PeriodMonths interestPeriod) {
    return "Zinssatz: " + FormatReal(interestRate, 7, 3) + " % , fällig " +
           PlanInterestText(interestPeriod);
}

std::string TermLine(std::int16_t termMonths) {
    return "Laufzeit: " + FormatInteger(termMonths, 4) + " Monate ";
}

std::string MonthText(MonthDate date) {
    return FormatInteger(date.month, 2) + "/" + FormatInteger(date.year, 2);
}

} // namespace

std::vector<std::string> SavingsConditionLines(Real oneOff, Real rate, Real interestRate,
                                               std::int16_t termMonths, MonthDate start,
                                               PeriodMonths ratePeriod,
                                               PeriodMonths interestPeriod) {
    return {
        "Einmalbetrag:   " + FormatReal(oneOff, 13, 2),
        "Rate:  " + FormatReal(rate, 8, 2) + PlanInstalmentText(ratePeriod),
        InterestRateLine(interestRate, interestPeriod),
        TermLine(termMonths),
        "Vertragsbeginn (MM/JJ): " + MonthText(start),
    };
}

Real ShownInstalment(Real loanAmount, Real interestRate, Real repaymentPercent, Real rateAmount,
                     PeriodMonths repaymentPeriod) {
    const Real computed =
        (repaymentPercent + interestRate) * loanAmount * Months(repaymentPeriod) / 1200;
    return rateAmount > computed ? rateAmount : computed;
}

std::vector<std::string> LoanConditionLines(Real loanAmount, MonthDate payout, Real interestRate,
                                            PeriodMonths interestPeriod, Real instalment,
                                            PeriodMonths repaymentPeriod, std::int16_t termMonths) {
    return {
        "Darlehen:    " + FormatReal(loanAmount, 13, 2) +
            " , Auszahlung (MM/JJ): " + MonthText(payout),
        InterestRateLine(interestRate, interestPeriod),
        "Tilgungsrate: " + FormatReal(instalment, 8, 2) + PlanInstalmentText(repaymentPeriod),
        TermLine(termMonths),
    };
}

bool SpecialRepaymentCounts(Real amount) {
    return amount > MissingThreshold;
}

std::vector<std::string> SpecialRepaymentLines(bool specialsActive,
                                               const std::array<std::int16_t, 3>& dates,
                                               const std::array<Real, 3>& amounts) {
    std::vector<std::string> lines;
    if (!specialsActive)
        return lines;
    for (std::size_t i = 0; i < 3; ++i)
        if (SpecialRepaymentCounts(amounts[i]))
            lines.push_back(MonthText(MonthDate::FromMmjj(dates[i])) +
                            FormatReal(amounts[i], 10, 2));
    if (!lines.empty())
        lines.insert(lines.begin(), {"** Sondertilgungen ** ", "MM/JJ   Betrag "});
    return lines;
}

void AddSpecialRepayments(RepaymentPlan& plan, bool specialsActive,
                          const std::array<std::int16_t, 3>& dates,
                          const std::array<Real, 3>& amounts) {
    if (!specialsActive)
        return;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!SpecialRepaymentCounts(amounts[i]))
            continue;
        const MonthDate date = MonthDate::FromMmjj(dates[i]);
        plan.AddSpecialRepayment(static_cast<std::int16_t>(i + 1), date.year, date.month,
                                 amounts[i]);
    }
}

} // namespace finvista
