// The savings or withdrawal plan printed from its table, row by row over the pages.
#pragma once

#include "plans/plan_printout.h"
#include "plans/plan_table.h"
#include "plans/plan_terms.h"

#include <string>

namespace finvista {

// Page 1 holds the conditions of the plan; one row for every plan period.
class SavingsPlanPrintout : public PlanPrintout {
public:
    SavingsPlanPrintout(std::string title, const SavingsPlanTable& table, Letterhead letterhead);
    // Computes the table from the terms; a plan without usable figures prints none.
    SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms, Letterhead letterhead);

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;

private:
    SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms,
                        const Outcome<SavingsPlanTable, SavingsPlanFailure>& plan,
                        Letterhead letterhead);

    SavingsPlanTerms terms;
};

} // namespace finvista
