// The amortisation schedule printed straight from its engine, row by row over
// the pages.
#pragma once

#include "plans/plan_printout.h"
#include "plans/plan_terms.h"
#include "plans/repayment_plan.h"

#include <string>

namespace finvista {

// Page 1 holds the loan's conditions and, when there are any, the special
// repayments that take part. One row is printed for every due month of the plan
// period and for the last month; the periods in between are carried into the
// next row.
class RepaymentPlanPrintout : public PlanPrintout {
public:
    RepaymentPlanPrintout(std::string title, const LoanTerms& terms, Letterhead letterhead);

    bool PlanValid() const override { return plan.Valid(); }

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;
    bool PlanFinished() const override { return plan.Finished(); }
    bool NextStep() override;
    PlanRow TakeRow() override;
    PlanFigures Totals() const override;

private:
    LoanTerms terms;
    RepaymentPlan plan;
};

} // namespace finvista
