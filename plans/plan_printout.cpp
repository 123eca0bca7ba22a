#include "plans/plan_printout.h"

#include "core/texts.h"

#include <utility>

namespace finvista {

namespace {

// Distances of the five right-aligned columns from the left margin, in device units; they do
// not scale with the printer's resolution.
constexpr int ColumnOffsets[5] = {100, 225, 425, 625, 835};

} // namespace

PlanPrintout::PlanPrintout(std::string title, const Letterhead& letterhead,
                           std::string balanceHeading)
    : ResultPrintout(std::move(title), letterhead), balanceHeading(std::move(balanceHeading)) {
    for (int i = 0; i < 5; ++i)
        columns[i] = static_cast<std::int16_t>(letterhead.leftMargin + ColumnOffsets[i]);
}

bool PlanPrintout::HasPage(int /*pageNumber*/) {
    if (stalled || !PlanValid())
        return false;
    return !(PlanFinished() && totalsPrinted);
}

void PlanPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine(PageHeader(pageNumber));
    if (pageNumber == 1) {
        PrintConditions();
        Advance(1);
    }
    Advance(1);
    DrawInColumn(columns[0], "Jahr");
    DrawInColumn(columns[1], "Monat");
    DrawInColumn(columns[2], "Zins DM");
    DrawInColumn(columns[3], "Rate DM");
    DrawInColumn(columns[4], balanceHeading);
    PrintRows(pageNumber);
}

void PlanPrintout::PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        PrintLine(line);
}

void PlanPrintout::PrintRows(int pageNumber) {
    bool progressed = false;
    while (Fits(2) && !PlanFinished()) {
        const bool rowEnds = NextStep();
        progressed = true;
        if (!PlanValid())
            return;
        if (rowEnds || PlanFinished()) {
            const PlanRow row = TakeRow();
            Advance(1);
            DrawInColumn(columns[0], FormatInteger(row.year, 4));
            DrawInColumn(columns[1], FormatInteger(row.month, 4));
            DrawFigures(row.figures);
        }
        if (PlanFinished() && !totalsPrinted) {
            Advance(1);
            totalsPrinted = true;
            DrawInColumn(columns[1], "**Summen**");
            DrawFigures(Totals());
        }
    }
    // Later pages have more room than page 1, whose conditions take space; a later page without
    // a row shows that the layout leaves no room for the plan at all.
    if (!progressed && pageNumber > 1)
        stalled = true;
}

void PlanPrintout::DrawFigures(const PlanFigures& figures) {
    DrawInColumn(columns[2], FormatReal(figures.interest, 9, 2));
    DrawInColumn(columns[3], FormatReal(figures.payments, 9, 2));
    DrawInColumn(columns[4], FormatReal(figures.balance, 11, 2));
}

} // namespace finvista
