#include "plans/repayment_plan_printout.h"

#include "core/texts.h"

#include <utility>

namespace finvista {

namespace {

// Distances of the five right-aligned columns from the left margin, in device
// units; they do not scale with the printer's resolution.
constexpr int ColumnOffsets[5] = {100, 225, 425, 625, 835};

} // namespace

RepaymentPlanPrintout::RepaymentPlanPrintout(std::string title, Real loanAmount, Real rateAmount,
                                             Real interestRate, std::int16_t termMonths,
                                             std::int16_t payoutMmjj, PeriodMonths repaymentPeriod,
                                             PeriodMonths interestPeriod, PeriodMonths planPeriod,
                                             Real repaymentPercent, bool specialsActive,
                                             std::array<std::int16_t, 3> specialDates,
                                             std::array<Real, 3> specialAmounts,
                                             Letterhead letterhead)
    : ResultPrintout(std::move(title), letterhead), loanAmount(loanAmount), rateAmount(rateAmount),
      interestRate(interestRate), repaymentPercent(repaymentPercent),
      specialsActive(specialsActive), specialDates(specialDates), specialAmounts(specialAmounts),
      termMonths(termMonths), payoutMmjj(payoutMmjj), repaymentPeriod(repaymentPeriod),
      interestPeriod(interestPeriod), planPeriod(planPeriod) {
    for (int i = 0; i < 5; ++i)
        columns[i] = static_cast<std::int16_t>(letterhead.leftMargin + ColumnOffsets[i]);
    plan.Init(loanAmount, interestRate, repaymentPercent, rateAmount, interestPeriod,
              repaymentPeriod, static_cast<std::int16_t>(payoutMmjj % 100),
              static_cast<std::int16_t>(payoutMmjj / 100), true, termMonths);
    for (int k = 0; k < 3; ++k)
        if (SpecialCounts(k))
            plan.AddSpecialRepayment(
                static_cast<std::int16_t>(k + 1), static_cast<std::int16_t>(specialDates[k] % 100),
                static_cast<std::int16_t>(specialDates[k] / 100), specialAmounts[k]);
}

bool RepaymentPlanPrintout::SpecialCounts(int k) const {
    return specialsActive && specialAmounts[k] > MissingThreshold;
}

bool RepaymentPlanPrintout::HasPage(int /*pageNumber*/) {
    if (stalled || !plan.Valid())
        return false;
    return !(plan.Finished() && totalsPrinted);
}

void RepaymentPlanPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine("Seite: " + FormatInteger(pageNumber, 4) +
              (pageNumber == 1 ? "  Tilgungsplan " : "  Tilgungsplan  "));
    if (pageNumber == 1)
        PrintConditions();
    Advance(1);
    DrawInColumn(columns[0], "Jahr");
    DrawInColumn(columns[1], "Monat");
    DrawInColumn(columns[2], "Zins DM");
    DrawInColumn(columns[3], "Rate DM");
    DrawInColumn(columns[4], "Restschuld");
    PrintRows(pageNumber);
}

void RepaymentPlanPrintout::PrintConditions() {
    PrintLine("** Kreditbedingungen ** ");
    PrintLine("Darlehen:    " + FormatReal(loanAmount, 13, 2) + " , Auszahlung (MM/JJ): " +
              FormatInteger(payoutMmjj / 100, 2) + "/" + FormatInteger(payoutMmjj % 100, 2));
    PrintLine("Zinssatz: " + FormatReal(interestRate, 7, 3) + " % , fällig " +
              PlanInterestText(interestPeriod));
    Real instalment =
        (repaymentPercent + interestRate) * loanAmount * Months(repaymentPeriod) / 1200;
    if (rateAmount > instalment)
        instalment = rateAmount;
    PrintLine("Tilgungsrate: " + FormatReal(instalment, 8, 2) +
              PlanInstalmentText(repaymentPeriod));
    PrintLine("Laufzeit: " + FormatInteger(termMonths, 4) + " Monate ");
    if (SpecialCounts(0) || SpecialCounts(1) || SpecialCounts(2)) {
        Advance(2);
        DrawAtLeft("** Sondertilgungen ** ");
        PrintLine("MM/JJ   Betrag ");
        for (int k = 0; k < 3; ++k)
            if (SpecialCounts(k))
                PrintLine(FormatInteger(specialDates[k] / 100, 2) + "/" +
                          FormatInteger(specialDates[k] % 100, 2) +
                          FormatReal(specialAmounts[k], 10, 2));
    }
    Advance(1);
}

void RepaymentPlanPrintout::PrintRows(int pageNumber) {
    bool progressed = false;
    while (Fits(2) && !plan.Finished()) {
        plan.NextRepayment();
        progressed = true;
        if (!plan.Valid())
            return;
        if (RepaymentPlan::IsDue(plan.Month(), planPeriod) || plan.Finished()) {
            Advance(1);
            DrawInColumn(columns[0], FormatInteger(plan.Year(), 4));
            DrawInColumn(columns[1], FormatInteger(plan.Month(), 4));
            DrawInColumn(columns[2], FormatReal(plan.PeriodInterest(), 9, 2));
            DrawInColumn(columns[3], FormatReal(plan.PeriodRepayments(), 9, 2));
            DrawInColumn(columns[4], FormatReal(plan.Balance(), 11, 2));
        }
        if (plan.Finished() && !totalsPrinted) {
            Advance(1);
            totalsPrinted = true;
            DrawInColumn(columns[1], "**Summen**");
            DrawInColumn(columns[2], FormatReal(plan.TotalInterest(), 9, 2));
            DrawInColumn(columns[3], FormatReal(plan.TotalRepayments(), 9, 2));
            DrawInColumn(columns[4], FormatReal(plan.Balance(), 11, 2));
        }
    }
    // Later pages have more room than page 1, whose conditions take space; a
    // later page without a row shows that the layout leaves no room for the plan
    // at all.
    if (!progressed && pageNumber > 1)
        stalled = true;
}

} // namespace finvista
