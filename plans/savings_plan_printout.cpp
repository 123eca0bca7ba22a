/*
 * Feeds the page printing of PlanPrintout from a savings plan: NextStep moves the plan on to its
 * next row, TakeRow reads that row, and Totals gives the sums reached so far.
 */
#include "plans/savings_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>

namespace finvista {

SavingsPlanPrintout::SavingsPlanPrintout(std::string title, const SavingsPlanTerms& terms,
                                         Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Guthaben"), terms(terms), plan(terms) {
}

std::string SavingsPlanPrintout::PageHeader(int pageNumber) const {
    return "Seite: " + FormatInteger(pageNumber, 4) + "  Sparplan / Auszahlplan ";
}

void SavingsPlanPrintout::PrintConditions() {
    PrintLine("** Sparbedingungen ** ");
    PrintLines(SavingsConditionLines(terms));
}

bool SavingsPlanPrintout::NextStep() {
    plan.NextPeriod();
    return true;
}

// Reading the interest and payments sets them to 0, so a second call for the same row would give
// zeros for both.
PlanRow SavingsPlanPrintout::TakeRow() {
    return {
        plan.Year(), plan.Month(), {plan.PeriodInterest(), plan.PeriodPayments(), plan.Balance()}};
}

PlanFigures SavingsPlanPrintout::Totals() const {
    return {plan.TotalInterest(), plan.TotalPayments(), plan.Balance()};
}

} // namespace finvista
