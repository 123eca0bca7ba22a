/*
 * Supplies the amortisation schedule to the page layout of PlanPrintout by passing its requests on
 * to a RepaymentPlan. The engine is built with the object and moves forward only. A second
 * printout therefore needs a new object.
 */
#include "plans/repayment_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>
#include <vector>

namespace finvista {

RepaymentPlanPrintout::RepaymentPlanPrintout(std::string title, const LoanTerms& terms,
                                             Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Restschuld"), terms(terms), plan(terms) {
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
    // Advance has already moved to this line, so the first entry is drawn in place and the others
    // follow through PrintLines.
    DrawAtLeft(specials.front());
    PrintLines(std::vector<std::string>(specials.begin() + 1, specials.end()));
}

// With monthly instalments and quarterly rows, April and May give false and their sums stay in the
// engine until June gives true.
bool RepaymentPlanPrintout::NextStep() {
    plan.NextRepayment();
    return IsDue(plan.Month(), terms.calendar.planPeriod, Timing::InArrears);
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
