// What the savings plan and the amortisation schedule printouts share: the page layout, the five
// columns and the rows of the plan's table until the totals stand under the last one.
#pragma once

#include "core/presentation.h"
#include "plans/plan_table.h"
#include "print/result_printout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

// Every page holds the letterhead, the page header and the column headings, page 1 also the
// plan's conditions and an empty line before the headings. A row is printed only while there is
// room for it and the totals line, so the totals always stand on the page of the last row,
// directly under it, and are printed once.
//
// The printout ends after the current page when a page after the first has no room for a row
// and the totals (Stalled: the layout leaves no room for the plan), or at once when the plan has
// no usable figures (PlanValid false); no figure of a failed plan is printed.
class PlanPrintout : public ResultPrintout {
public:
    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;
    void Rewind() override;

    bool Stalled() const { return stalled; }
    // A printout that stalled ends before its last line; the user is told so.
    bool Complete() const override { return !stalled; }
    bool TotalsPrinted() const { return totalsPrinted; }
    bool PlanValid() const { return valid; }

protected:
    // balanceHeading: the heading of the fifth column. rows and totals are empty and valid false
    // for a plan without usable figures.
    PlanPrintout(std::string title, const Letterhead& letterhead, const Presentation& presentation,
                 std::string balanceHeading, std::vector<PlanRow> rows, PlanTotals totals,
                 bool valid);

    virtual std::string PageHeader(int pageNumber) const = 0;
    // Page 1's lines between the page header and the empty line before the headings.
    virtual void PrintConditions() = 0;
    // PrintLine of each line.
    void PrintLines(const std::vector<std::string>& lines);

private:
    void PrintRows(int pageNumber);
    void DrawFigures(Real interest, Real payments, Real balance);

    std::string balanceHeading;
    std::vector<PlanRow> rows;
    PlanTotals totals;
    bool valid;
    std::int16_t columns[5];
    std::size_t nextRow = 0;
    bool totalsPrinted = false;
    bool stalled = false;
};

} // namespace finvista
