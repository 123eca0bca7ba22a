// The savings or withdrawal plan printed straight from its engine, row by row
// over the pages.
#pragma once

#include "core/numbers.h"
#include "plans/savings_plan.h"
#include "print/result_printout.h"

#include <cstdint>
#include <string>

namespace finvista {

// Page 1 holds the conditions of the plan, every page the page header and the
// column headings. A row is printed only while there is room for it and the
// totals line, so the totals always stand on the page of the last row, directly
// under it.
//
// The printout ends after the current page when a page after the first has no
// room for a row and the totals (Stalled: the layout leaves no room for the
// plan), or when the engine stops without usable figures (PlanValid false); no
// figure of a failed plan is printed.
class SavingsPlanPrintout : public ResultPrintout {
public:
    // startMmjj: the first month as typed, MMJJ.
    SavingsPlanPrintout(std::string title, Real oneOff, Real rate, Real interestRate,
                        std::int16_t termMonths, std::int16_t startMmjj, PeriodMonths ratePeriod,
                        PeriodMonths interestPeriod, PeriodMonths planPeriod,
                        Letterhead letterhead);

    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;

    bool Stalled() const { return stalled; }
    bool PlanValid() const { return plan.Valid(); }
    bool TotalsPrinted() const { return totalsPrinted; }

private:
    void PrintConditions();
    void PrintRows(int pageNumber);

    Real oneOff;
    Real rate;
    Real interestRate;
    std::int16_t termMonths;
    std::int16_t startMmjj;
    PeriodMonths ratePeriod;
    PeriodMonths interestPeriod;
    PeriodMonths planPeriod;
    std::int16_t columns[5];
    bool totalsPrinted = false;
    bool stalled = false;
    SavingsPlan plan;
};

} // namespace finvista
