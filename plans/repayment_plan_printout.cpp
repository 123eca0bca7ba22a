/*
 * Gives the shared plan printout what is particular to a loan: the page header, the conditions
 * block and the label "Restschuld". Rows and totals go to the base class, while the loan terms are
 * kept here because PrintConditions builds its text from them. The table is either handed in
 * finished or computed from the terms during construction.
 */
#include "plans/repayment_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>
#include <vector>

namespace finvista {

RepaymentPlanPrintout::RepaymentPlanPrintout(std::string title, const RepaymentPlanTable& table,
                                             Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Restschuld", table.rows, table.totals, true),
      terms(table.terms) {
}

RepaymentPlanPrintout::RepaymentPlanPrintout(std::string title, const LoanTerms& terms,
                                             Letterhead letterhead)
    : RepaymentPlanPrintout(std::move(title), terms, RepaymentPlanRows(terms),
                            std::move(letterhead)) {
}

// Takes the finished outcome so that one calculation supplies rows, totals and the success flag.
// Value is read only after success; a failed plan passes no rows, default totals and false.
RepaymentPlanPrintout::RepaymentPlanPrintout(
    std::string title, const LoanTerms& terms,
    const Outcome<RepaymentPlanTable, RepaymentPlanFailure>& plan, Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Restschuld",
                   plan.Succeeded() ? plan.Value().rows : std::vector<PlanRow>{},
                   plan.Succeeded() ? plan.Value().totals : PlanTotals{}, plan.Succeeded()),
      terms(terms) {
}

std::string RepaymentPlanPrintout::PageHeader(int pageNumber) const {
    return "Seite: " + FormatInteger(pageNumber, 4) +
           (pageNumber == 1 ? "  Tilgungsplan " : "  Tilgungsplan  ");
}

void RepaymentPlanPrintout::PrintConditions() {
    PrintLine("** Kreditbedingungen ** ");
    PrintLines(LoanConditionLines(terms));
    const std::vector<std::string> specials = SpecialRepaymentLines(terms.specials);
    if (specials.empty())
        return;
    // The block stands one empty line below the conditions.
    Advance(2);
    // The first line is drawn where Advance left the position, and PrintLines takes the rest: of
    // three lines, two. A single line leaves it an empty list.
    DrawAtLeft(specials.front());
    PrintLines(std::vector<std::string>(specials.begin() + 1, specials.end()));
}

} // namespace finvista
