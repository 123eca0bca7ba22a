// The savings or withdrawal plan printed straight from its engine, row by row
// over the pages.
#pragma once

#include "plans/plan_printout.h"
#include "plans/plan_terms.h"
#include "plans/savings_plan.h"

#include <string>

namespace finvista {

// Page 1 holds the conditions of the plan; one row for every plan period.
class SavingsPlanPrintout : public PlanPrintout {
public:
    SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms, Letterhead letterhead);

    bool PlanValid() const override { return plan.Valid(); }

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;
    bool PlanFinished() const override { return plan.Finished(); }
    bool NextStep() override;
    PlanRow TakeRow() override;
    PlanFigures Totals() const override;

private:
    SavingsPlanTerms terms;
    SavingsPlan plan;
};

} // namespace finvista
