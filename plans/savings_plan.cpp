#include "plans/savings_plan.h"

#include "core/interest_engine.h"

#include <cmath>

namespace finvista {

void SavingsPlan::ResetFields() {
    oneOff = 0;
    interestRate = 0;
    rate = 0;
    interestPeriod = 3;
    ratePeriod = 1;
    planPeriod = 12;
    startYear = 1993;
    startMonth = 11;
    termMonths = 0;
    payment = 0;
    balance = 0;
    accruedInterest = 0;
    periodInterest = 0;
    periodPayments = 0;
    year = 1993;
    month = 11;
    monthCount = 0;
    totalInterest = 0;
    totalPayments = 0;
    saving = true;
    finished = false;
    fault = SavingsPlanFailure::None;
}

bool SavingsPlan::Init(Real oneOffAmount, Real rateOfInterest, Real rateAmount,
                       PeriodMonths interestPeriodCode, PeriodMonths ratePeriodCode,
                       std::int16_t firstYear, std::int16_t firstMonth, std::int16_t term,
                       PeriodMonths planPeriodCode) {
    Reset();
    oneOff = oneOffAmount;
    interestRate = rateOfInterest;
    rate = rateAmount;
    interestPeriod = Months(interestPeriodCode);
    ratePeriod = Months(ratePeriodCode);
    startYear = firstYear;
    startMonth = firstMonth;
    termMonths = term;
    planPeriod = Months(planPeriodCode);
    payment = rate;
    balance = oneOff;
    totalPayments = 0;
    year = startYear;
    month = startMonth;
    monthCount = 0;
    saving = rate >= -0.009;

    const bool usable = IsPeriodCode(interestPeriod) && IsPeriodCode(ratePeriod) &&
                        IsPeriodCode(planPeriod) && startMonth >= 1 && startMonth <= 12 &&
                        IsFigure(oneOff) && IsFigure(interestRate) && IsFigure(rate);
    if (!usable) {
        fault = SavingsPlanFailure::InvalidInput;
        finished = true;
    }
    return usable;
}

bool SavingsPlan::IsDue(std::int16_t monthOfYear, PeriodMonths periodCode, bool atEnd) {
    const std::int16_t period = Months(periodCode);
    if (period <= 0) {
        return false;
    }
    return atEnd ? monthOfYear % period == 0 : (monthOfYear - 1) % period == 0;
}

void SavingsPlan::AdvanceMonth() {
    MonthDate date{month, year};
    date.Advance();
    month = date.month;
    year = date.year;
}

void SavingsPlan::CreditInterest() {
    accruedInterest = TruncateToCents(accruedInterest);
    balance = balance + accruedInterest;
    periodInterest = periodInterest + accruedInterest;
    totalInterest = totalInterest + accruedInterest;
    accruedInterest = 0;
}

void SavingsPlan::NextPeriod() {
    const Real p = interestRate;
    while (!finished) {
        if (monthCount > 0) {
            AdvanceMonth();
        }
        monthCount = static_cast<std::int16_t>(monthCount + 1);

        // Interest on the capital as it stands at the beginning of the month.
        Real interest = balance * p / 1200;
        Real pay = 0;
        Real rateInterest = 0;
        if (IsDue(month, PeriodMonths{ratePeriod}, false)) {
            // The rate is booked at the beginning of its month and earns (or, withdrawn, loses)
            // that month's interest.
            pay = payment;
            rateInterest = payment * p / 1200;
            if (!saving && accruedInterest + balance + interest + pay + rateInterest < 0.009) {
                // The last withdrawal takes out exactly what is left.
                finished = true;
                pay = -(TruncateToCents(accruedInterest) + balance);
                interest = 0;
                rateInterest = 0;
            }
        }
        accruedInterest = accruedInterest + interest + rateInterest;
        if (!IsFigure(accruedInterest)) {
            finished = true;
            fault = SavingsPlanFailure::OutOfRange;
            return;
        }
        if (monthCount >= termMonths) {
            finished = true;
        }
        if (!saving && balance + pay + accruedInterest < 0.95) {
            // What is left after this withdrawal does not earn this month's interest.
            finished = true;
            accruedInterest = accruedInterest - interest - rateInterest;
        }
        if (finished || IsDue(month, PeriodMonths{interestPeriod}, true)) {
            CreditInterest();
        }
        balance = balance + pay;
        periodPayments = periodPayments + pay;
        totalPayments = totalPayments + pay;
        if (!IsFigure(balance) || !IsFigure(totalInterest) || !IsFigure(totalPayments)) {
            finished = true;
            fault = SavingsPlanFailure::OutOfRange;
            return;
        }
        if (finished || IsDue(month, PeriodMonths{planPeriod}, true)) {
            return;
        }
    }
}

Real SavingsPlan::PeriodInterest() {
    const Real sum = periodInterest;
    periodInterest = 0;
    return sum;
}

Real SavingsPlan::PeriodPayments() {
    const Real sum = periodPayments;
    periodPayments = 0;
    return sum;
}

} // namespace finvista
