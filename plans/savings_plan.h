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
// every figure is computed exactly from them, up to the range of figures.
//
// A capital that starts with a one-off amount, receives (positive rate) or pays out (negative
// rate) a fixed amount in the months where a rate period begins, earns simple monthly interest
// that is credited in the months where an interest period ends, and reports one row in every
// month where a plan period ends.
//
// A table writer creates the plan from its terms, then for every row calls NextPeriod and the
// row accessors, until Finished is true after a row. It checks Valid after creation and after
// every NextPeriod: when Valid is false the plan has stopped and its figures must not be shown.
// The amounts come as DM, or exactly in pfennigs (the ...Cents accessors, for FormatCents):
// beyond 2^53 pfennigs a double no longer holds every pfennig.
class SavingsPlan {
public:
    // When an input is unusable the plan is finished at once and not Valid.
    explicit SavingsPlan(const SavingsPlanTerms& terms);

    // Processes the months up to and including the next month that ends a plan period, or up to
    // the end of the plan. Does nothing once the plan is finished.
    void NextPeriod();

    // The sums since the previous row; reading one, in DM or in pfennigs, sets it to 0.
    Real PeriodInterest() {
        return wide ? TakeDm(large.periodInterest) : TakeDm(small.periodInterest);
    }
    Real PeriodPayments() {
        return wide ? TakeDm(large.periodPayments) : TakeDm(small.periodPayments);
    }
    Int256 PeriodInterestCents() {
        return wide ? TakeCents(large.periodInterest) : TakeCents(small.periodInterest);
    }
    Int256 PeriodPaymentsCents() {
        return wide ? TakeCents(large.periodPayments) : TakeCents(small.periodPayments);
    }

    Real Balance() const { return wide ? Dm(large.balance) : Dm(small.balance); }
    Real TotalInterest() const { return wide ? Dm(large.totalInterest) : Dm(small.totalInterest); }
    Real TotalPayments() const { return wide ? Dm(large.totalPayments) : Dm(small.totalPayments); }
    Int256 BalanceCents() const { return wide ? large.balance : Int256(small.balance); }
    Int256 TotalInterestCents() const {
        return wide ? large.totalInterest : Int256(small.totalInterest);
    }
    Int256 TotalPaymentsCents() const {
        return wide ? large.totalPayments : Int256(small.totalPayments);
    }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return date.year; }
    std::int16_t Month() const { return date.month; }
    bool Saving() const { return saving; }

    bool Valid() const { return fault == SavingsPlanFailure::None; }
    SavingsPlanFailure Failure() const { return fault; }

private:
    // The plan's sums in one integer type: amounts in pfennigs, the interest accrued in pfennigs
    // times InterestDivisor.
    template <typename Int> struct Books {
        Int rateUnits = 0;
        Int payment = 0;
        Int balance = 0;
        Int accruedInterest = 0;
        Int periodInterest = 0;
        Int periodPayments = 0;
        Int totalInterest = 0;
        Int totalPayments = 0;
    };

    // Books one month: the rate, the interest accrued and, where due, credited; the plan ends in
    // it by its term or, withdrawn, by the capital used up.
    template <typename Int> void ProcessMonth(Books<Int>& books);
    template <typename Int> static void CreditInterest(Books<Int>& books);
    // Carries the sums on in Int256 from here.
    void Widen();

    PlanCalendar calendar;
    Books<Wide> small;
    Books<Int256> large;
    // The sums are in `large` from the month where a product could leave the range of Wide on.
    bool wide = false;
    Wide narrowLimit = 0;
    MonthDate date;
    std::int16_t monthCount = 0;
    bool saving = true;
    bool finished = false;
    SavingsPlanFailure fault = SavingsPlanFailure::None;
};

} // namespace finvista
