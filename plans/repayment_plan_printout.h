// The amortisation schedule printed straight from its engine, row by row over
// the pages.
#pragma once

#include "core/numbers.h"
#include "plans/repayment_plan.h"
#include "print/result_printout.h"

#include <array>
#include <cstdint>
#include <string>

namespace finvista {

// Page 1 holds the loan's conditions and, when there are any, the special
// repayments; every page the page header and the column headings. One row is
// printed for every due month of the plan period and for the last month; the
// periods in between are carried into the next row. A row is printed only while
// there is room for it and the totals line, so the totals always stand on the
// page of the last row, directly under it.
//
// The printout ends after the current page when a page after the first has no
// room for a row and the totals (Stalled: the layout leaves no room for the
// plan), or when the engine stops without usable figures (PlanValid false); no
// figure of a failed plan is printed.
class RepaymentPlanPrintout : public ResultPrintout {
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

    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;

    bool Stalled() const { return stalled; }
    bool PlanValid() const { return plan.Valid(); }
    bool TotalsPrinted() const { return totalsPrinted; }

private:
    bool SpecialCounts(int k) const;
    void PrintConditions();
    void PrintRows(int pageNumber);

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
    std::int16_t columns[5];
    bool totalsPrinted = false;
    bool stalled = false;
    RepaymentPlan plan;
};

} // namespace finvista
