#include "plans/repayment_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>
#include <vector>

namespace finvista {

RepaymentPlanPrintout::RepaymentPlanPrintout(std::string title, Real loanAmount, Real rateAmount,
                                             Real interestRate, std::int16_t termMonths,
                                             std::int16_t payoutMmjj, PeriodMonths repaymentPeriod,
                                             PeriodMonths interestPeriod, PeriodMonths planPeriod,
                                             Real repaymentPercent, bool specialsActive,
                                             std::array<std::int16_t, 3> specialDates,
                                             std::array<Real, 3> specialAmounts,
                                             Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Restschuld"), loanAmount(loanAmount),
      rateAmount(rateAmount), interestRate(interestRate), repaymentPercent(repaymentPercent),
      specialsActive(specialsActive), specialDates(specialDates), specialAmounts(specialAmounts),
      termMonths(termMonths), payoutMmjj(payoutMmjj), repaymentPeriod(repaymentPeriod),
      interestPeriod(interestPeriod), planPeriod(planPeriod) {
    const MonthDate payout = MonthDate::FromMmjj(payoutMmjj);
    plan.Init(loanAmount, interestRate, repaymentPercent, rateAmount, interestPeriod,
              repaymentPeriod, payout.year, payout.month, true, termMonths);
    AddSpecialRepayments(plan, specialsActive, specialDates, specialAmounts);
}

std::string RepaymentPlanPrintout::PageHeader(int pageNumber) const {
    return "Seite: " + FormatInteger(pageNumber, 4) +
           (pageNumber == 1 ? "  Tilgungsplan " : "  Tilgungsplan  ");
}

void RepaymentPlanPrintout::PrintConditions() {
    PrintLine("** Kreditbedingungen ** ");
    PrintLines(LoanConditionLines(
        loanAmount, MonthDate::FromMmjj(payoutMmjj), interestRate, interestPeriod,
        ShownInstalment(loanAmount, interestRate, repaymentPercent, rateAmount, repaymentPeriod),
        repaymentPeriod, termMonths));
    const std::vector<std::string> specials =
        SpecialRepaymentLines(specialsActive, specialDates, specialAmounts);
    if (specials.empty())
        return;
    // The block stands one empty line below the conditions.
    Advance(2);
    DrawAtLeft(specials.front());
    PrintLines(std::vector<std::string>(specials.begin() + 1, specials.end()));
}

bool RepaymentPlanPrintout::NextStep() {
    plan.NextRepayment();
    return RepaymentPlan::IsDue(plan.Month(), planPeriod);
}

PlanRow RepaymentPlanPrintout::TakeRow() {
    return {plan.Year(),
            plan.Month(),
            {plan.PeriodInterest(), plan.PeriodRepayments(), plan.Balance()}};
}

PlanFigures RepaymentPlanPrintout::Totals() const {
    return {plan.TotalInterest(), plan.TotalRepayments(), plan.Balance()};
}

} // namespace finvista
