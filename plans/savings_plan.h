// Savings or withdrawal plan computed month by month and read one table row at a time.
#pragma once

#include "core/exact_amounts.h"
#include "core/numbers.h"
#include "plans/plan_arithmetic.h"
#include "plans/plan_terms.h"

#include <cstdint>

namespace finvista {

// Why a plan has no usable figures.
enum class SavingsPlanFailure : std::int8_t {
    None,
    // A period code other than 1, 3, 6 or 12, a month outside 1..12 or an amount that is not a
    // figure; the plan is finished at once.
    InvalidInput,
    // A figure left the range of figures (IsFigure) while the months were processed, and the
    // plan stops in that month; or an input lies so far beyond the fields' limits that it has
    // no exact pfennigs, and the plan is finished at once.
    OutOfRange,
};

// Amounts count in whole pfennigs and the rate of interest as the decimal number the field shows;
// every figure is computed exactly from them.
//
// A capital that starts with a one-off amount, receives (positive rate) or pays out (negative
// rate) a fixed amount in the months where a rate period begins, earns simple monthly interest
// that is credited in the months where an interest period ends, and reports one row in every
// month where a plan period ends.
//
// A table writer creates the plan from its terms, then for every row calls NextPeriod and the
// row accessors, until Finished is true after a row. It checks Valid after creation and after
// every NextPeriod: when Valid is false the plan has stopped and its figures must not be shown.
class SavingsPlan {
public:
    // When an input is unusable the plan is finished at once and not Valid.
    explicit SavingsPlan(const SavingsPlanTerms& terms);

    // Processes the months up to and including the next month that ends a plan period, or up to
    // the end of the plan. Does nothing once the plan is finished.
    void NextPeriod();

    // The sums since the previous row; reading one sets it to 0.
    Real PeriodInterest() { return TakeDm(periodInterest); }
    Real PeriodPayments() { return TakeDm(periodPayments); }

    Real Balance() const { return Dm(balance); }
    Real TotalInterest() const { return Dm(totalInterest); }
    Real TotalPayments() const { return Dm(totalPayments); }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return date.year; }
    std::int16_t Month() const { return date.month; }
    bool Saving() const { return saving; }

    bool Valid() const { return fault == SavingsPlanFailure::None; }
    SavingsPlanFailure Failure() const { return fault; }

private:
    // Books one month: the rate, the interest accrued and, where due, credited; the plan ends in
    // it by its term or, withdrawn, by the capital used up. False when a sum leaves the range of
    // Wide.
    bool ProcessMonth();
    // `ok` turns false when a sum leaves the range of Wide.
    void CreditInterest(bool& ok);

    PlanCalendar calendar;
    // Amounts in pfennigs; the interest accrued in pfennigs times InterestDivisor.
    Wide rateUnits = 0;
    Wide payment = 0;
    Wide balance = 0;
    Wide accruedInterest = 0;
    Wide periodInterest = 0;
    Wide periodPayments = 0;
    Wide totalInterest = 0;
    Wide totalPayments = 0;
    MonthDate date;
    std::int16_t monthCount = 0;
    bool saving = true;
    bool finished = false;
    SavingsPlanFailure fault = SavingsPlanFailure::None;
};

} // namespace finvista
