#include "plans/savings_plan_printout.h"

#include "core/texts.h"
#include "plans/plan_conditions.h"

#include <utility>

namespace finvista {

SavingsPlanPrintout::SavingsPlanPrintout(std::string title, Real oneOff, Real rate,
                                         Real interestRate, std::int16_t termMonths,
                                         std::int16_t startMmjj, PeriodMonths ratePeriod,
                                         PeriodMonths interestPeriod, PeriodMonths planPeriod,
                                         Letterhead letterhead)
    : PlanPrintout(std::move(title), letterhead, "Guthaben"), oneOff(oneOff), rate(rate),
      interestRate(interestRate), termMonths(termMonths), startMmjj(startMmjj),
      ratePeriod(ratePeriod), interestPeriod(interestPeriod), planPeriod(planPeriod) {
    const MonthDate start = MonthDate::FromMmjj(startMmjj);
    plan.Init(oneOff, interestRate, rate, interestPeriod, ratePeriod, start.year, start.month,
              termMonths, planPeriod);
}

std::string SavingsPlanPrintout::PageHeader(int pageNumber) const {
    return "Seite: " + FormatInteger(pageNumber, 4) + "  Sparplan / Auszahlplan ";
}

void SavingsPlanPrintout::PrintConditions() {
    PrintLine("** Sparbedingungen ** ");
    PrintLines(SavingsConditionLines(oneOff, rate, interestRate, termMonths,
                                     MonthDate::FromMmjj(startMmjj), ratePeriod, interestPeriod));
}

bool SavingsPlanPrintout::NextStep() {
    plan.NextPeriod();
    return true;
}

PlanRow SavingsPlanPrintout::TakeRow() {
    return {
        plan.Year(), plan.Month(), {plan.PeriodInterest(), plan.PeriodPayments(), plan.Balance()}};
}

PlanFigures SavingsPlanPrintout::Totals() const {
    return {plan.TotalInterest(), plan.TotalPayments(), plan.Balance()};
}

} // namespace finvista
