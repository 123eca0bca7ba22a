// The amortisation schedule printed from its table, row by row over the pages.
#pragma once

#include "plans/plan_printout.h"
#include "plans/plan_table.h"
#include "plans/plan_terms.h"

#include <string>

namespace finvista {

// Page 1 holds the loan's conditions and, when there are any, the special repayments that take
// part. One row for every due month of the plan period and for the last month; the periods in
// between are carried into the next row.
class RepaymentPlanPrintout : public PlanPrintout {
public:
    RepaymentPlanPrintout(std::string title, const RepaymentPlanTable& table,
                          Letterhead letterhead);
    // Computes the table from the terms; a schedule without usable figures prints none.
    RepaymentPlanPrintout(std::string title, const LoanTerms& terms, Letterhead letterhead);

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;

private:
    RepaymentPlanPrintout(std::string title, const LoanTerms& terms,
                          const Outcome<RepaymentPlanTable, RepaymentPlanFailure>& plan,
                          Letterhead letterhead);

    LoanTerms terms;
};

} // namespace finvista
