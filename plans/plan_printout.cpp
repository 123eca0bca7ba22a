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
                           std::string balanceHeading, std::vector<PlanRow> rows, PlanTotals totals,
                           bool valid)
    : ResultPrintout(std::move(title), letterhead), balanceHeading(std::move(balanceHeading)),
      rows(std::move(rows)), totals(totals), valid(valid) {
    for (int i = 0; i < 5; ++i)
        columns[i] = static_cast<std::int16_t>(letterhead.leftMargin + ColumnOffsets[i]);
}

bool PlanPrintout::HasPage(int /*pageNumber*/) {
    if (stalled || !valid)
        return false;
    return !(nextRow >= rows.size() && totalsPrinted);
}

void PlanPrintout::Rewind() {
    nextRow = 0;
    totalsPrinted = false;
    stalled = false;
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
    if (valid)
        PrintRows(pageNumber);
}

void PlanPrintout::PrintLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        PrintLine(line);
}

void PlanPrintout::PrintRows(int pageNumber) {
    bool progressed = false;
    while (Fits(2) && nextRow < rows.size()) {
        const PlanRow& row = rows[nextRow++];
        progressed = true;
        Advance(1);
        DrawInColumn(columns[0], FormatInteger(row.year % 100, 4));
        DrawInColumn(columns[1], FormatInteger(row.month, 4));
        DrawFigures(row.interest, row.payments, row.balance);
        if (nextRow == rows.size() && !totalsPrinted) {
            Advance(1);
            totalsPrinted = true;
            DrawInColumn(columns[1], "**Summen**");
            DrawFigures(totals.interest, totals.payments, totals.balance);
        }
    }
    // Later pages have more room than page 1, whose conditions take space; a later page without
    // a row shows that the layout leaves no room for the plan at all.
    if (!progressed && pageNumber > 1)
        stalled = true;
}

void PlanPrintout::DrawFigures(Real interest, Real payments, Real balance) {
    DrawInColumn(columns[2], FormatReal(interest, 9, 2));
    DrawInColumn(columns[3], FormatReal(payments, 9, 2));
    DrawInColumn(columns[4], FormatReal(balance, 11, 2));
}

} // namespace finvista
