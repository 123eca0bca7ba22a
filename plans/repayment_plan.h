// Amortisation schedule of a loan computed month by month and read one table row at a time.
#pragma once

#include "core/exact_amounts.h"
#include "core/numbers.h"

#include <array>
#include <cstdint>

namespace finvista {

// A special repayment on a given month; all zero when cleared.
struct SpecialRepayment {
    std::int16_t year = 0; // two digits
    std::int16_t month = 0;
    Real amount = 0;

    bool operator==(const SpecialRepayment&) const = default;
};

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
// fixed instalment at the end of every month where a repayment period ends and by up to three
// special repayments. Periods are anchored to the calendar year; years have two digits and wrap
// from 99 to 0.
//
// A table writer calls Init, AddSpecialRepayment for each special repayment, then, while not
// Finished, NextRepayment until IsDue(Month(), planPeriod) or Finished, and reads one row. It
// checks Valid after every NextRepayment: when Valid is false the plan has stopped and its
// figures must not be shown.
class RepaymentPlan {
public:
    RepaymentPlan() { ResetFields(); }
    virtual ~RepaymentPlan() = default;

    virtual void Reset() { ResetFields(); }

    // A term of 0 or less means 360 months. False, with the plan finished at once, when an input
    // is unusable or the instalment is not a figure.
    bool Init(Real loanAmount, Real interestRate, Real repaymentPercent, Real rateAmount,
              PeriodMonths interestPeriod, PeriodMonths repaymentPeriod, std::int16_t payoutYear,
              std::int16_t payoutMonth, bool stopWhenRepaid, std::int16_t termMonths);

    // number is 1 to 3; any other number is ignored.
    void AddSpecialRepayment(std::int16_t number, std::int16_t year, std::int16_t month,
                             Real amount);

    // Processes the months up to and including the next repayment month, or up to the end of the
    // plan. Does nothing once the plan is finished.
    void NextRepayment();

    // The sums since the previous row; reading one sets it to 0.
    Real PeriodInterest();
    Real PeriodRepayments();

    Real Instalment() const { return Dm(instalment); }
    Real Balance() const { return Dm(balance); }
    Real TotalInterest() const { return Dm(totalInterest); }
    Real TotalRepayments() const { return Dm(totalRepayments); }
    bool Finished() const { return finished; }
    std::int16_t Year() const { return year; }
    std::int16_t Month() const { return month; }

    bool Valid() const { return fault == RepaymentPlanFailure::None; }
    RepaymentPlanFailure Failure() const { return fault; }

    // Whether month (1..12) ends a period, counted from January.
    static bool IsDue(std::int16_t month, PeriodMonths period);

private:
    void ResetFields();
    void AdvanceMonth();
    // `ok` turns false when a sum leaves the range of Wide.
    void ChargeInterest(bool& ok);
    void Repay(Wide amount, bool& ok);

    Real loanAmount;
    Real interestRate;
    Real repaymentPercent;
    Real rateAmount;
    std::int16_t interestPeriod;
    std::int16_t repaymentPeriod;
    std::int16_t payoutYear;
    std::int16_t payoutMonth;
    std::int16_t remainingMonths; // below 0 after the term
    std::array<SpecialRepayment, 3> specials;
    // Amounts in pfennigs; the interest accrued in pfennigs times the interest divisor.
    std::array<Wide, 3> specialPfennigs;
    Wide rateUnits;
    Wide instalment;
    Wide balance;
    Wide accruedInterest;
    Wide periodInterest;
    Wide periodRepayments;
    std::int16_t year;
    std::int16_t month;
    Wide totalInterest;
    Wide totalRepayments;
    bool stopWhenRepaid;
    bool hasSpecials;
    bool finished;
    RepaymentPlanFailure fault;
};

} // namespace finvista
