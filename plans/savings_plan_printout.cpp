/*
 * Gives the shared plan printout the page header, the conditions block and the label "Guthaben"
 * for a savings or withdrawal plan. Rows and totals go to the base class; the terms stay here for
 * PrintConditions, which needs them when the plan is printed.
 */
#include "plans/savings_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>

namespace finvista {

SavingsPlanPrintout::SavingsPlanPrintout(std::string title, const SavingsPlanTable& table,
                                         Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Guthaben", table.rows, table.totals, true),
      terms(table.terms) {
}

SavingsPlanPrintout::SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms,
                                         Letterhead letterhead)
    : SavingsPlanPrintout(std::move(title), terms, SavingsPlanRows(terms), std::move(letterhead)) {
}

// Lets the constructor that starts from terms compute the plan once and use the result for rows,
// totals and success flag. After a failure Value is not touched: the base class gets empty rows,
// default totals and false.
SavingsPlanPrintout::SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms,
                                         const Outcome<SavingsPlanTable, SavingsPlanFailure>& plan,
                                         Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Guthaben",
                   plan.Succeeded() ? plan.Value().rows : std::vector<PlanRow>{},
                   plan.Succeeded() ? plan.Value().totals : PlanTotals{}, plan.Succeeded()),
      terms(terms) {
}

std::string SavingsPlanPrintout::PageHeader(int pageNumber) const {
    return "Seite: " + FormatInteger(pageNumber, 4) + "  Sparplan / Auszahlplan ";
}

void SavingsPlanPrintout::PrintConditions() {
    PrintLine("** Sparbedingungen ** ");
    PrintLines(SavingsConditionLines(terms));
}

} // namespace finvista
