// Savings or withdrawal plan computed month by month and read one table row at a time.
#pragma once

#include "core/exact_amounts.h"
#include "core/numbers.h"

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
// month where a plan period ends. Periods are anchored to the calendar year; years have two
// digits and wrap from 99 to 0.
//
// A table writer calls Init once, then for every row NextPeriod and the row accessors, until
// Finished is true after a row. It checks Valid after every NextPeriod: when Valid is false the
// plan has stopped and its figures must not be shown.
class SavingsPlan {
public:
    SavingsPlan() { ResetFields(); }
    virtual ~SavingsPlan() = default;

    virtual void Reset() { ResetFields(); }

    // A rate of at least -0.009 makes a savings plan, a lower one a withdrawal plan. False, with
    // the plan finished at once, when an input is unusable.
    bool Init(Real oneOff, Real interestRate, Real rate, PeriodMonths interestPeriod,
              PeriodMonths ratePeriod, std::int16_t startYear, std::int16_t startMonth,
              std::int16_t termMonths, PeriodMonths planPeriod);

    // Processes the months up to and including the next month that ends a plan period, or up to
    // the end of the plan. Does nothing once the plan is finished.
    void NextPeriod();

    // The sums since the previous row; reading one sets it to 0.
    Real PeriodInterest();
    Real PeriodPayments();

    Real Balance() const { return Dm(balance); }
    Real TotalInterest() const { return Dm(totalInterest); }
    Real TotalPayments() const { return Dm(totalPayments); }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return year; }
    std::int16_t Month() const { return month; }
    bool Saving() const { return saving; }

    bool Valid() const { return fault == SavingsPlanFailure::None; }
    SavingsPlanFailure Failure() const { return fault; }

    // Whether month (1..12) is a month where a period begins (atEnd false) or ends (atEnd true),
    // counted from January.
    static bool IsDue(std::int16_t month, PeriodMonths period, bool atEnd);

private:
    void ResetFields();
    void AdvanceMonth();
    // `ok` turns false when a sum leaves the range of Wide.
    void CreditInterest(bool& ok);

    Real oneOff;
    Real interestRate;
    Real rate;
    std::int16_t interestPeriod;
    std::int16_t ratePeriod;
    std::int16_t planPeriod;
    std::int16_t startYear;
    std::int16_t startMonth;
    std::int16_t termMonths;
    // Amounts in pfennigs; the interest accrued in pfennigs times InterestDivisor.
    Wide rateUnits;
    Wide payment;
    Wide balance;
    Wide accruedInterest;
    Wide periodInterest;
    Wide periodPayments;
    std::int16_t year;
    std::int16_t month;
    std::int16_t monthCount;
    Wide totalInterest;
    Wide totalPayments;
    bool saving;
    bool finished;
    SavingsPlanFailure fault;
};

} // namespace finvista
