#include "plans/savings_plan_printout.h"

#include "core/texts.h"

#include <utility>

namespace finvista {

namespace {

// Distances of the five right-aligned columns from the left margin, in device
// units; they do not scale with the printer's resolution.
constexpr int ColumnOffsets[5] = {100, 225, 425, 625, 835};

} // namespace

SavingsPlanPrintout::SavingsPlanPrintout(std::string title, Real oneOff, Real rate,
                                         Real interestRate, std::int16_t termMonths,
                                         std::int16_t startMmjj, PeriodMonths ratePeriod,
                                         PeriodMonths interestPeriod, PeriodMonths planPeriod,
                                         Letterhead letterhead)
    : ResultPrintout(std::move(title), letterhead), oneOff(oneOff), rate(rate),
      interestRate(interestRate), termMonths(termMonths), startMmjj(startMmjj),
      ratePeriod(ratePeriod), interestPeriod(interestPeriod), planPeriod(planPeriod) {
    for (int i = 0; i < 5; ++i)
        columns[i] = static_cast<std::int16_t>(letterhead.leftMargin + ColumnOffsets[i]);
    plan.Init(oneOff, interestRate, rate, interestPeriod, ratePeriod,
              static_cast<std::int16_t>(startMmjj % 100),
              static_cast<std::int16_t>(startMmjj / 100), termMonths, planPeriod);
}

bool SavingsPlanPrintout::HasPage(int /*pageNumber*/) {
    if (stalled || !plan.Valid())
        return false;
    return !(plan.Finished() && totalsPrinted);
}

void SavingsPlanPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine("Seite: " + FormatInteger(pageNumber, 4) + "  Sparplan / Auszahlplan ");
    if (pageNumber == 1)
        PrintConditions();
    Advance(1);
    DrawInColumn(columns[0], "Jahr");
    DrawInColumn(columns[1], "Monat");
    DrawInColumn(columns[2], "Zins DM");
    DrawInColumn(columns[3], "Rate DM");
    DrawInColumn(columns[4], "Guthaben");
    PrintRows(pageNumber);
}

void SavingsPlanPrintout::PrintConditions() {
    PrintLine("** Sparbedingungen ** ");
    PrintLine("Einmalbetrag:   " + FormatReal(oneOff, 13, 2));
    PrintLine("Rate:  " + FormatReal(rate, 8, 2) + PlanInstalmentText(ratePeriod));
    PrintLine("Zinssatz: " + FormatReal(interestRate, 7, 3) + " % , fällig " +
              PlanInterestText(interestPeriod));
    PrintLine("Laufzeit: " + FormatInteger(termMonths, 4) + " Monate ");
    PrintLine("Vertragsbeginn (MM/JJ): " + FormatInteger(startMmjj / 100, 2) + "/" +
              FormatInteger(startMmjj % 100, 2));
    Advance(1);
}

void SavingsPlanPrintout::PrintRows(int pageNumber) {
    bool progressed = false;
    while (Fits(2) && !plan.Finished()) {
        plan.NextPeriod();
        progressed = true;
        if (!plan.Valid())
            return;
        Advance(1);
        DrawInColumn(columns[0], FormatInteger(plan.Year(), 4));
        DrawInColumn(columns[1], FormatInteger(plan.Month(), 4));
        DrawInColumn(columns[2], FormatReal(plan.PeriodInterest(), 9, 2));
        DrawInColumn(columns[3], FormatReal(plan.PeriodPayments(), 9, 2));
        DrawInColumn(columns[4], FormatReal(plan.Balance(), 11, 2));
        if (plan.Finished() && !totalsPrinted) {
            Advance(1);
            totalsPrinted = true;
            DrawInColumn(columns[1], "**Summen**");
            DrawInColumn(columns[2], FormatReal(plan.TotalInterest(), 9, 2));
            DrawInColumn(columns[3], FormatReal(plan.TotalPayments(), 9, 2));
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
