// The amortisation schedule printed straight from its engine, row by row over
// the pages.
#pragma once

#include "core/numbers.h"
#include "plans/plan_printout.h"
#include "plans/repayment_plan.h"

#include <array>
#include <cstdint>
#include <string>

namespace finvista {

// Page 1 holds the loan's conditions and, when there are any, the special
// repayments. One row is printed for every due month of the plan period and for
// the last month; the periods in between are carried into the next row.
class RepaymentPlanPrintout : public PlanPrintout {
public:
    // payoutMmjj and the special-repayment dates as typed, MMJJ. A special
    // repayment counts only when specialsActive is true and its amount exceeds
    // 0.009.
    RepaymentPlanPrintout(std::string title, Real loanAmount, Real rateAmount, Real interestRate,
                          std::int16_t termMonths, std::int16_t payoutMmjj,
                          PeriodMonths repaymentPeriod, PeriodMonths interestPeriod,
                          PeriodMonths planPeriod, Real repaymentPercent, bool specialsActive,
                          std::array<std::int16_t, 3> specialDates,
                          std::array<Real, 3> specialAmounts, Letterhead letterhead);

    bool PlanValid() const override { return plan.Valid(); }

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;
    bool PlanFinished() const override { return plan.Finished(); }
    bool NextStep() override;
    PlanRow TakeRow() override;
    PlanFigures Totals() const override;

private:
    Real loanAmount;
    Real rateAmount;
    Real interestRate;
    Real repaymentPercent;
    bool specialsActive;
    std::array<std::int16_t, 3> specialDates;
    std::array<Real, 3> specialAmounts;
    std::int16_t termMonths;
    std::int16_t payoutMmjj;
    PeriodMonths repaymentPeriod;
    PeriodMonths interestPeriod;
    PeriodMonths planPeriod;
    RepaymentPlan plan;
};

} // namespace finvista
