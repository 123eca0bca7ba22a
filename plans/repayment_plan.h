// Amortisation schedule of a loan computed month by month and read one table row at a time.
#pragma once

#include "core/exact_amounts.h"
#include "core/numbers.h"
#include "plans/plan_arithmetic.h"
#include "plans/plan_terms.h"

#include <array>
#include <cstdint>

namespace finvista {

// Why a plan has no usable figures.
enum class RepaymentPlanFailure : std::int8_t {
    None,
    // A period code other than 1, 3, 6 or 12, a month outside 1..12 or an amount that is not a
    // figure; the plan is finished at once.
    InvalidInput,
    // The instalment, or a figure while the months were processed, left the range of figures
    // (IsFigure), or an input lies so far beyond the fields' limits that it has no exact
    // pfennigs; the plan stops there.
    OutOfRange,
};

// Amounts count in whole pfennigs and the rates as the decimal numbers the fields show; every
// figure is computed exactly from them, up to the range of figures.
//
// The debt is paid out in the payout month, earns simple monthly interest from the month after,
// which is charged to the debt in the months where an interest period ends, and is reduced by a
// fixed instalment at the end of every month where a repayment period ends and by the special
// repayments that take part. The schedule ends when the debt is repaid, the last payment reduced
// by the overpayment, or when its term has run out.
//
// A table writer creates the plan from its terms, then, while not Finished, calls NextRepayment
// until IsDue(Month(), planPeriod, Timing::InArrears) or Finished, and reads one row. It checks
// Valid after creation and after every NextRepayment: when Valid is false the plan has stopped
// and its figures must not be shown. The amounts come as DM, or exactly in pfennigs (the ...Cents
// accessors, for FormatCents): beyond 2^53 pfennigs a double no longer holds every pfennig.
class RepaymentPlan {
public:
    // The special repayments above 0.009 take part while they are active; one in the payout month
    // or after the last month bears nothing. When an input is unusable or the instalment is not
    // a figure, the plan is finished at once and not Valid.
    explicit RepaymentPlan(const LoanTerms& terms);

    // Processes the months up to and including the next repayment month, or up to the end of the
    // plan. Does nothing once the plan is finished.
    void NextRepayment();

    // The sums since the previous row; reading one, in DM or in pfennigs, sets it to 0.
    Real PeriodInterest() {
        return wide ? TakeDm(large.periodInterest) : TakeDm(small.periodInterest);
    }
    Real PeriodRepayments() {
        return wide ? TakeDm(large.periodRepayments) : TakeDm(small.periodRepayments);
    }
    Int256 PeriodInterestCents() {
        return wide ? TakeCents(large.periodInterest) : TakeCents(small.periodInterest);
    }
    Int256 PeriodRepaymentsCents() {
        return wide ? TakeCents(large.periodRepayments) : TakeCents(small.periodRepayments);
    }

    Real Instalment() const { return wide ? Dm(large.instalment) : Dm(small.instalment); }
    Real Balance() const { return wide ? Dm(large.balance) : Dm(small.balance); }
    Real TotalInterest() const { return wide ? Dm(large.totalInterest) : Dm(small.totalInterest); }
    Real TotalRepayments() const {
        return wide ? Dm(large.totalRepayments) : Dm(small.totalRepayments);
    }
    Int256 InstalmentCents() const { return wide ? large.instalment : Int256(small.instalment); }
    Int256 BalanceCents() const { return wide ? large.balance : Int256(small.balance); }
    Int256 TotalInterestCents() const {
        return wide ? large.totalInterest : Int256(small.totalInterest);
    }
    Int256 TotalRepaymentsCents() const {
        return wide ? large.totalRepayments : Int256(small.totalRepayments);
    }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return date.year; }
    std::int16_t Month() const { return date.month; }

    bool Valid() const { return fault == RepaymentPlanFailure::None; }
    RepaymentPlanFailure Failure() const { return fault; }

private:
    // The plan's sums in one integer type: amounts in pfennigs, the interest accrued in pfennigs
    // times InterestDivisor.
    template <typename Int> struct Books {
        Int rateUnits = 0;
        Int instalment = 0;
        Int balance = 0;
        Int accruedInterest = 0;
        Int periodInterest = 0;
        Int periodRepayments = 0;
        Int totalInterest = 0;
        Int totalRepayments = 0;
    };

    // The instalment and the debt in pfennigs, or the failure of unusable terms.
    RepaymentPlanFailure Start(const LoanTerms& terms);
    RepaymentPlanFailure AddSpecialRepayments(const SpecialRepayments& terms);
    // Books one month; `done` turns true in a repayment month or when the debt is repaid.
    template <typename Int> void ProcessMonth(Books<Int>& books, bool& done);
    template <typename Int> static void ChargeInterest(Books<Int>& books);
    template <typename Int> static void Repay(Books<Int>& books, const Int& amount);
    // Carries the sums on in Int256 from here.
    void Widen();

    // A special repayment that takes part: its month and its amount in pfennigs.
    struct Special {
        MonthDate date;
        Wide pfennigs = 0;
    };

    PlanCalendar calendar;
    std::int16_t remainingMonths = 360; // below 0 after the term
    std::array<Special, 3> specials{};
    Books<Wide> small;
    Books<Int256> large;
    // The sums are in `large` from the month where a product could leave the range of Wide on.
    bool wide = false;
    Wide narrowLimit = 0;
    MonthDate date;
    bool finished = false;
    RepaymentPlanFailure fault = RepaymentPlanFailure::None;
};

} // namespace finvista
