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
// figure is computed exactly from them.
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
// and its figures must not be shown.
class RepaymentPlan {
public:
    // The special repayments above 0.009 take part while they are active; one in the payout month
    // or after the last month bears nothing. When an input is unusable or the instalment is not
    // a figure, the plan is finished at once and not Valid.
    explicit RepaymentPlan(const LoanTerms& terms);

    // Processes the months up to and including the next repayment month, or up to the end of the
    // plan. Does nothing once the plan is finished.
    void NextRepayment();

    // The sums since the previous row; reading one sets it to 0.
    Real PeriodInterest() { return TakeDm(periodInterest); }
    Real PeriodRepayments() { return TakeDm(periodRepayments); }

    Real Instalment() const { return Dm(instalment); }
    Real Balance() const { return Dm(balance); }
    Real TotalInterest() const { return Dm(totalInterest); }
    Real TotalRepayments() const { return Dm(totalRepayments); }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return date.year; }
    std::int16_t Month() const { return date.month; }

    bool Valid() const { return fault == RepaymentPlanFailure::None; }
    RepaymentPlanFailure Failure() const { return fault; }

private:
    // The instalment and the debt in pfennigs, or the failure of unusable terms.
    RepaymentPlanFailure Start(const LoanTerms& terms);
    RepaymentPlanFailure AddSpecialRepayments(const SpecialRepayments& terms);
    // `ok` turns false when a sum leaves the range of Wide.
    void ChargeInterest(bool& ok);
    void Repay(Wide amount, bool& ok);

    // A special repayment that takes part: its month and its amount in pfennigs.
    struct Special {
        MonthDate date;
        Wide pfennigs = 0;
    };

    PlanCalendar calendar;
    std::int16_t remainingMonths = 360; // below 0 after the term
    std::array<Special, 3> specials{};
    // Amounts in pfennigs; the interest accrued in pfennigs times InterestDivisor.
    Wide rateUnits = 0;
    Wide instalment = 0;
    Wide balance = 0;
    Wide accruedInterest = 0;
    Wide periodInterest = 0;
    Wide periodRepayments = 0;
    Wide totalInterest = 0;
    Wide totalRepayments = 0;
    MonthDate date;
    bool finished = false;
    RepaymentPlanFailure fault = RepaymentPlanFailure::None;
};

} // namespace finvista
