#include "plans/repayment_plan.h"

#include "core/interest_engine.h"

namespace finvista {
namespace {

// A month's interest on an amount in pfennigs, debt × rate / 1200, is this many times the debt
// in pfennigs times the rate in RateUnit.
constexpr Wide InterestDivisor = 1200 * RateUnit;

// Checked arithmetic: `ok` turns false on an overflow of Wide.
Wide Times(Wide a, Wide b, bool& ok) {
    Wide result = 0;
    ok = ok && Multiply(a, b, result);
    return result;
}

Wide Plus(Wide a, Wide b, bool& ok) {
    Wide result = 0;
    ok = ok && Add(a, b, result);
    return result;
}

} // namespace

void RepaymentPlan::ResetFields() {
    loanAmount = 0;
    interestRate = 0;
    repaymentPercent = 0;
    rateAmount = 0;
    interestPeriod = 3;
    repaymentPeriod = 1;
    payoutYear = 1993;
    payoutMonth = 1;
    remainingMonths = 360;
    specials = {};
    specialPfennigs = {};
    rateUnits = 0;
    instalment = 0;
    balance = 0;
    accruedInterest = 0;
    periodInterest = 0;
    periodRepayments = 0;
    year = 1994;
    month = 3;
    totalInterest = 0;
    totalRepayments = 0;
    stopWhenRepaid = false;
    hasSpecials = false;
    finished = false;
    fault = RepaymentPlanFailure::None;
}

bool RepaymentPlan::Init(Real loan, Real rateOfInterest, Real initialRepayment, Real rateInDm,
                         PeriodMonths interestPeriodCode, PeriodMonths repaymentPeriodCode,
                         std::int16_t yearOfPayout, std::int16_t monthOfPayout, bool stopRepaid,
                         std::int16_t termMonths) {
    Reset();
    loanAmount = loan;
    interestRate = rateOfInterest;
    repaymentPercent = initialRepayment;
    rateAmount = rateInDm;
    interestPeriod = Months(interestPeriodCode);
    repaymentPeriod = Months(repaymentPeriodCode);
    payoutYear = yearOfPayout;
    payoutMonth = monthOfPayout;
    stopWhenRepaid = stopRepaid;

    year = payoutYear;
    month = payoutMonth;
    remainingMonths = termMonths > 0 ? termMonths : std::int16_t{360};

    Wide loanPfennigs = 0;
    Wide repaymentUnits = 0;
    Wide rateInPfennigs = 0;
    const bool usable = IsPeriodCode(interestPeriod) && IsPeriodCode(repaymentPeriod) &&
                        payoutMonth >= 1 && payoutMonth <= 12 && IsFigure(loanAmount) &&
                        IsFigure(interestRate) && IsFigure(repaymentPercent) &&
                        IsFigure(rateAmount);
    // Figures far beyond the fields' limits have no exact pfennigs.
    const bool exact =
        usable && Pfennigs(loanAmount, loanPfennigs) && RateUnits(interestRate, rateUnits) &&
        RateUnits(repaymentPercent, repaymentUnits) && Pfennigs(rateAmount, rateInPfennigs);
    if (!usable) {
        rateUnits = 0;
        fault = RepaymentPlanFailure::InvalidInput;
    } else if (!exact) {
        rateUnits = 0;
        fault = RepaymentPlanFailure::OutOfRange;
    } else {
        // The yearly interest plus initial repayment spread over the repayment periods of a
        // year, cut to pfennigs; an instalment entered in DM counts only when it is the greater
        // one.
        bool ok = true;
        const Wide fromPercent =
            Times(Times(repaymentUnits + rateUnits, loanPfennigs, ok), repaymentPeriod, ok) /
            InterestDivisor;
        instalment = rateInPfennigs > fromPercent ? rateInPfennigs : fromPercent;
        balance = loanPfennigs;
        if (!ok || !IsFigure(Dm(instalment))) {
            instalment = 0;
            balance = 0;
            fault = RepaymentPlanFailure::OutOfRange;
        }
    }
    finished = fault != RepaymentPlanFailure::None;
    return !finished;
}

void RepaymentPlan::AddSpecialRepayment(std::int16_t number, std::int16_t specialYear,
                                        std::int16_t specialMonth, Real amount) {
    if (number < 1 || number > 3) {
        return;
    }
    Wide pfennigs = 0;
    if (!Pfennigs(amount, pfennigs)) {
        finished = true;
        fault = RepaymentPlanFailure::InvalidInput;
        return;
    }
    hasSpecials = true;
    specials[static_cast<std::size_t>(number - 1)] = {specialYear, specialMonth, amount};
    specialPfennigs[static_cast<std::size_t>(number - 1)] = pfennigs;
}

bool RepaymentPlan::IsDue(std::int16_t monthOfYear, PeriodMonths periodCode) {
    const std::int16_t period = Months(periodCode);
    return period > 0 && monthOfYear % period == 0;
}

void RepaymentPlan::AdvanceMonth() {
    MonthDate date{month, year};
    date.Advance();
    month = date.month;
    year = date.year;
    remainingMonths = static_cast<std::int16_t>(remainingMonths - 1);
}

void RepaymentPlan::ChargeInterest(bool& ok) {
    // Cut towards zero to whole pfennigs.
    const Wide charged = accruedInterest / InterestDivisor;
    balance = Plus(balance, charged, ok);
    periodInterest = Plus(periodInterest, charged, ok);
    totalInterest = Plus(totalInterest, charged, ok);
    accruedInterest = 0;
}

void RepaymentPlan::Repay(Wide amount, bool& ok) {
    balance = Plus(balance, -amount, ok);
    periodRepayments = Plus(periodRepayments, amount, ok);
    totalRepayments = Plus(totalRepayments, amount, ok);
}

void RepaymentPlan::NextRepayment() {
    if (finished) {
        return;
    }
    bool done = false;
    // After the term the months go on, each with its interest charged at once, until the next
    // repayment month or until the debt is overpaid.
    while (!done) {
        AdvanceMonth();
        bool ok = true;
        // Interest on the debt as it stood at the beginning of the month, in pfennigs times
        // InterestDivisor.
        accruedInterest = Plus(Times(balance, rateUnits, ok), accruedInterest, ok);
        if (ok && IsDue(month, PeriodMonths{repaymentPeriod})) {
            Repay(instalment, ok);
            done = true;
        }
        if (ok && (IsDue(month, PeriodMonths{interestPeriod}) || remainingMonths <= 0)) {
            ChargeInterest(ok);
        }
        if (ok && hasSpecials) {
            for (std::size_t k = 0; k < specials.size(); ++k) {
                const SpecialRepayment& special = specials[k];
                if (special.year == year && special.month == month && specialPfennigs[k] != 0) {
                    Repay(specialPfennigs[k], ok);
                }
            }
        }
        if (ok && (stopWhenRepaid || remainingMonths <= 0) && balance < 0) {
            // The last payment is reduced by the overpayment.
            done = true;
            ChargeInterest(ok);
            periodRepayments += balance;
            totalRepayments += balance;
            balance = 0;
            finished = true;
        }
        if (remainingMonths <= 0) {
            finished = true;
        }
        // A figure beyond Wide lies far outside the range of figures (IsFigure) as well.
        if (!ok || !IsFigure(Dm(balance)) || !IsFigure(Dm(totalInterest)) ||
            !IsFigure(Dm(totalRepayments))) {
            finished = true;
            fault = RepaymentPlanFailure::OutOfRange;
            return;
        }
    }
}

Real RepaymentPlan::PeriodInterest() {
    const Wide sum = periodInterest;
    periodInterest = 0;
    return Dm(sum);
}

Real RepaymentPlan::PeriodRepayments() {
    const Wide sum = periodRepayments;
    periodRepayments = 0;
    return Dm(sum);
}

} // namespace finvista
