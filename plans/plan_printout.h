// What the savings plan and the amortisation schedule printouts share: the page layout, the five
// columns and the rows drawn from the engine until the totals stand under the last one.
#pragma once

#include "core/numbers.h"
#include "print/result_printout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

// The figures of one printed row or of the totals line.
struct PlanFigures {
    Real interest = 0;
    Real payments = 0;
    Real balance = 0;
};

// One printed row: its date and figures.
struct PlanRow {
    std::int16_t year = 0;
    std::int16_t month = 0;
    PlanFigures figures;
};

// Every page holds the letterhead, the page header and the column headings, page 1 also the
// plan's conditions and an empty line before the headings. A row is printed only while there is
// room for it and the totals line, so the totals always stand on the page of the last row,
// directly under it, and are printed once.
//
// The printout ends after the current page when a page after the first has no room for a row
// and the totals (Stalled: the layout leaves no room for the plan), or when the engine stops
// without usable figures (PlanValid false); no figure of a failed plan is printed.
class PlanPrintout : public ResultPrintout {
public:
    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;

    bool Stalled() const { return stalled; }
    bool Complete() const override { return !stalled; }
    bool TotalsPrinted() const { return totalsPrinted; }
    virtual bool PlanValid() const = 0;

protected:
    // balanceHeading: the heading of the fifth column.
    PlanPrintout(std::string title, const Letterhead& letterhead, std::string balanceHeading);

    virtual std::string PageHeader(int pageNumber) const = 0;
    // Page 1's lines between the page header and the empty line before the headings.
    virtual void PrintConditions() = 0;
    // PrintLine of each line.
    void PrintLines(const std::vector<std::string>& lines);

    virtual bool PlanFinished() const = 0;
    // Processes the engine's next months; true when they end a row to be printed. The last
    // months of a plan always end a row.
    virtual bool NextStep() = 0;
    // The row that NextStep ended; reading it resets the engine's sums of the period.
    virtual PlanRow TakeRow() = 0;
    virtual PlanFigures Totals() const = 0;

private:
    void PrintRows(int pageNumber);
    void DrawFigures(const PlanFigures& figures);

    std::string balanceHeading;
    std::int16_t columns[5];
    bool totalsPrinted = false;
    bool stalled = false;
};

} // namespace finvista
