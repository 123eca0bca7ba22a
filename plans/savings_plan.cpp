#include "plans/savings_plan.h"

#include "core/interest_engine.h"

namespace finvista {
namespace {

// A month's interest on an amount in pfennigs, balance × rate / 1200, is this many times the
// balance in pfennigs times the rate in RateUnit.
constexpr Wide InterestDivisor = 1200 * RateUnit;

// Checked arithmetic of one month: `ok` turns false on an overflow of Wide.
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
    rateUnits = 0;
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
    year = startYear;
    month = startMonth;
    monthCount = 0;
    saving = rate >= -0.009;

    const bool usable = IsPeriodCode(interestPeriod) && IsPeriodCode(ratePeriod) &&
                        IsPeriodCode(planPeriod) && startMonth >= 1 && startMonth <= 12 &&
                        IsFigure(oneOff) && IsFigure(interestRate) && IsFigure(rate);
    // Figures far beyond the fields' limits have no exact pfennigs.
    const bool exact = usable && Pfennigs(oneOff, balance) && RateUnits(interestRate, rateUnits) &&
                       Pfennigs(rate, payment);
    totalPayments = 0;
    if (!exact) {
        balance = 0;
        rateUnits = 0;
        payment = 0;
        fault = usable ? SavingsPlanFailure::OutOfRange : SavingsPlanFailure::InvalidInput;
        finished = true;
    }
    return exact;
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

void SavingsPlan::CreditInterest(bool& ok) {
    // Cut towards zero to whole pfennigs.
    const Wide credited = accruedInterest / InterestDivisor;
    balance = Plus(balance, credited, ok);
    periodInterest = Plus(periodInterest, credited, ok);
    totalInterest = Plus(totalInterest, credited, ok);
    accruedInterest = 0;
}

void SavingsPlan::NextPeriod() {
    while (!finished) {
        if (monthCount > 0) {
            AdvanceMonth();
        }
        monthCount = static_cast<std::int16_t>(monthCount + 1);

        bool ok = true;
        // Interest on the capital as it stands at the beginning of the month, in pfennigs times
        // InterestDivisor.
        Wide interest = Times(balance, rateUnits, ok);
        Wide pay = 0;
        Wide rateInterest = 0;
        if (IsDue(month, PeriodMonths{ratePeriod}, false)) {
            // The rate is booked at the beginning of its month and earns (or, withdrawn, loses)
            // that month's interest.
            pay = payment;
            rateInterest = Times(payment, rateUnits, ok);
            // Accrued interest, capital, the month's interest and the rate below 0.009 DM.
            const Wide left =
                Plus(Plus(accruedInterest, Times(Plus(balance, pay, ok), InterestDivisor, ok), ok),
                     Plus(interest, rateInterest, ok), ok);
            if (!saving && ok && Times(left, 10, ok) < 9 * InterestDivisor) {
                // The last withdrawal takes out exactly what is left.
                finished = true;
                pay = -(accruedInterest / InterestDivisor + balance);
                interest = 0;
                rateInterest = 0;
            }
        }
        accruedInterest = Plus(accruedInterest, Plus(interest, rateInterest, ok), ok);
        if (monthCount >= termMonths) {
            finished = true;
        }
        if (!saving && ok &&
            Plus(Times(Plus(balance, pay, ok), InterestDivisor, ok), accruedInterest, ok) <
                95 * InterestDivisor) {
            // What is left after this withdrawal, below 0.95 DM, does not earn this month's
            // interest.
            finished = true;
            accruedInterest = accruedInterest - interest - rateInterest;
        }
        if (ok && (finished || IsDue(month, PeriodMonths{interestPeriod}, true))) {
            CreditInterest(ok);
        }
        balance = Plus(balance, pay, ok);
        periodPayments = Plus(periodPayments, pay, ok);
        totalPayments = Plus(totalPayments, pay, ok);
        // A figure beyond Wide lies far outside the range of figures (IsFigure) as well.
        if (!ok || !IsFigure(Dm(balance)) || !IsFigure(Dm(totalInterest))) {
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
    const Wide sum = periodInterest;
    periodInterest = 0;
    return Dm(sum);
}

Real SavingsPlan::PeriodPayments() {
    const Wide sum = periodPayments;
    periodPayments = 0;
    return Dm(sum);
}

} // namespace finvista
