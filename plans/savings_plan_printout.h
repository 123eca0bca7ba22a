// The savings or withdrawal plan printed straight from its engine, row by row
// over the pages.
#pragma once

#include "core/numbers.h"
#include "plans/plan_printout.h"
#include "plans/savings_plan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

// Page 1 holds the conditions of the plan; one row for every plan period.
class SavingsPlanPrintout : public PlanPrintout {
public:
    // startMmjj: the first month as typed, MMJJ.
    SavingsPlanPrintout(std::string title, Real oneOff, Real rate, Real interestRate,
                        std::int16_t termMonths, std::int16_t startMmjj, PeriodMonths ratePeriod,
                        PeriodMonths interestPeriod, PeriodMonths planPeriod,
                        Letterhead letterhead);

    bool PlanValid() const override { return plan.Valid(); }

protected:
    std::string PageHeader(int pageNumber) const override;
    void PrintConditions() override;
    bool PlanFinished() const override { return plan.Finished(); }
    bool NextStep() override;
    PlanRow TakeRow() override;
    PlanFigures Totals() const override;

private:
    Real oneOff;
    Real rate;
    Real interestRate;
    std::int16_t termMonths;
    std::int16_t startMmjj;
    PeriodMonths ratePeriod;
    PeriodMonths interestPeriod;
    PeriodMonths planPeriod;
    SavingsPlan plan;
};

} // namespace finvista
