#include "plans/repayment_plan.h"

#include "core/interest_engine.h"

#include <cmath>

namespace finvista {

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

    // The yearly interest plus initial repayment spread over the repayment periods of a year; an
    // instalment entered in DM counts only when it is the greater one.
    const Real fromPercent =
        TruncateToCents((repaymentPercent + interestRate) * loanAmount * repaymentPeriod / 1200);
    instalment = rateAmount > fromPercent ? rateAmount : fromPercent;
    balance = loanAmount;
    year = payoutYear;
    month = payoutMonth;
    remainingMonths = termMonths > 0 ? termMonths : std::int16_t{360};

    const bool usable = IsPeriodCode(interestPeriod) && IsPeriodCode(repaymentPeriod) &&
                        payoutMonth >= 1 && payoutMonth <= 12 && IsFigure(loanAmount) &&
                        IsFigure(interestRate) && IsFigure(repaymentPercent) &&
                        IsFigure(rateAmount);
    if (!usable) {
        fault = RepaymentPlanFailure::InvalidInput;
    } else if (!IsFigure(instalment)) {
        fault = RepaymentPlanFailure::OutOfRange;
    }
    finished = fault != RepaymentPlanFailure::None;
    return !finished;
}

void RepaymentPlan::AddSpecialRepayment(std::int16_t number, std::int16_t specialYear,
                                        std::int16_t specialMonth, Real amount) {
    if (number < 1 || number > 3) {
        return;
    }
    hasSpecials = true;
    specials[static_cast<std::size_t>(number - 1)] = {specialYear, specialMonth, amount};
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

void RepaymentPlan::ChargeInterest() {
    accruedInterest = TruncateToCents(accruedInterest);
    balance = balance + accruedInterest;
    periodInterest = periodInterest + accruedInterest;
    totalInterest = totalInterest + accruedInterest;
    accruedInterest = 0;
}

void RepaymentPlan::Repay(Real amount) {
    balance = balance - amount;
    periodRepayments = periodRepayments + amount;
    totalRepayments = totalRepayments + amount;
}

void RepaymentPlan::NextRepayment() {
    if (finished) {
        return;
    }
    const Real p = interestRate;
    bool done = false;
    // After the term the months go on, each with its interest charged at once, until the next
    // repayment month or until the debt is overpaid.
    while (!done) {
        AdvanceMonth();
        // Interest on the debt as it stood at the beginning of the month.
        accruedInterest = balance * p / 1200 + accruedInterest;
        if (!IsFigure(accruedInterest)) {
            finished = true;
            fault = RepaymentPlanFailure::OutOfRange;
            return;
        }
        if (IsDue(month, PeriodMonths{repaymentPeriod})) {
            Repay(instalment);
            done = true;
        }
        if (IsDue(month, PeriodMonths{interestPeriod}) || remainingMonths <= 0) {
            ChargeInterest();
        }
        if (hasSpecials) {
            for (const SpecialRepayment& special : specials) {
                if (special.year == year && special.month == month &&
                    std::fabs(special.amount) > 0.0009) {
                    Repay(special.amount);
                }
            }
        }
        if ((stopWhenRepaid || remainingMonths <= 0) && balance < 0) {
            // The last payment is reduced by the overpayment.
            done = true;
            ChargeInterest();
            periodRepayments = periodRepayments + balance;
            totalRepayments = totalRepayments + balance;
            balance = 0;
            finished = true;
        }
        if (remainingMonths <= 0) {
            finished = true;
        }
        if (!IsFigure(balance) || !IsFigure(totalInterest) || !IsFigure(totalRepayments)) {
            finished = true;
            fault = RepaymentPlanFailure::OutOfRange;
            return;
        }
    }
}

Real RepaymentPlan::PeriodInterest() {
    const Real sum = periodInterest;
    periodInterest = 0;
    return sum;
}

Real RepaymentPlan::PeriodRepayments() {
    const Real sum = periodRepayments;
    periodRepayments = 0;
    return sum;
}

} // namespace finvista
