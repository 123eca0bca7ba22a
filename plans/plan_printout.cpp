#include "plans/plan_printout.h"

#include "core/texts.h"
#include "plans/chart_printout.h"
#include "plans/plan_conditions.h"

#include <utility>

namespace finvista {

namespace {

// Distances of the five right-aligned columns from the left margin, in device units; they do
// not scale with the printer's resolution.
constexpr int ColumnOffsets[5] = {100, 225, 425, 625, 835};
// The room, in device units, a column gains for each character its figures grow by.
constexpr int GrownCharacterWidth = 20;

} // namespace

PlanPrintout::PlanPrintout(std::string title, const Letterhead& letterhead,
                           const Presentation& presentation, std::string balanceHeading,
                           std::vector<PlanRow> rows, PlanTotals totals, bool valid)
    : ResultPrintout(std::move(title), letterhead, presentation),
      balanceHeading(std::move(balanceHeading)), rows(std::move(rows)), totals(totals),
      valid(valid) {
    // Amounts that grow by thousands points move their column and the ones right of it.
    const int grown[5] = {0, 0, AmountWidth(presentation, 9, 2) - 9,
                          AmountWidth(presentation, 9, 2) - 9,
                          AmountWidth(presentation, 11, 2) - 11};
    int shift = 0;
    for (int i = 0; i < 5; ++i) {
        shift += grown[i] * GrownCharacterWidth;
        columns[i] = static_cast<std::int16_t>(letterhead.leftMargin + ColumnOffsets[i] + shift);
    }
}

bool PlanPrintout::HasPage(int /*pageNumber*/) {
    if (stalled || !valid)
        return false;
    if (!(nextRow >= rows.size() && totalsPrinted))
        return true;
    return chart && !chartPrinted;
}

void PlanPrintout::Rewind() {
    nextRow = 0;
    totalsPrinted = false;
    stalled = false;
    chartPrinted = false;
}

void PlanPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    if (chart && totalsPrinted && nextRow >= rows.size()) {
        DrawChartBody(*dc, *chart, Layout().leftMargin, pageWidth, cursorY + lineStep, bottomLimit,
                      lineStep);
        chartPrinted = true;
        return;
    }
    PrintLine(PageHeader(pageNumber));
    if (pageNumber == 1) {
        PrintConditions();
        Advance(1);
    }
    Advance(1);
    DrawInColumn(columns[0], "Jahr");
    DrawInColumn(columns[1], "Monat");
    DrawInColumn(columns[2], InterestHeading(CurrentPresentation()));
    DrawInColumn(columns[3], PaymentsHeading(CurrentPresentation()));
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
        DrawInColumn(columns[0], FormatYear(CurrentPresentation(), row.year, 4));
        DrawInColumn(columns[1], FormatInteger(row.month, 4));
        DrawFigures(row.interestCents, row.paymentsCents, row.balanceCents);
        if (nextRow == rows.size() && !totalsPrinted) {
            Advance(1);
            totalsPrinted = true;
            DrawInColumn(columns[1], "**Summen**");
            DrawFigures(totals.interestCents, totals.paymentsCents, totals.balanceCents);
        }
    }
    // Later pages have more room than page 1, whose conditions take space; a later page without
    // a row shows that the layout leaves no room for the plan at all.
    if (!progressed && pageNumber > 1)
        stalled = true;
}

void PlanPrintout::DrawFigures(const Int256& interest, const Int256& payments,
                               const Int256& balance) {
    const Presentation& presentation = CurrentPresentation();
    DrawInColumn(columns[2], FormatAmount(presentation, interest, 9));
    DrawInColumn(columns[3], FormatAmount(presentation, payments, 9));
    DrawInColumn(columns[4], FormatAmount(presentation, balance, 11));
}

} // namespace finvista
