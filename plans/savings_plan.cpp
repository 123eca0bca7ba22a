#include "plans/savings_plan.h"

#include "core/figures.h"
#include "plans/plan_arithmetic.h"

namespace finvista {

SavingsPlan::SavingsPlan(const SavingsPlanTerms& terms)
    : calendar(terms.calendar), date(terms.calendar.first), saving(terms.rate >= -0.009) {
    const bool usable = IsPeriodCode(Months(calendar.interestPeriod)) &&
                        IsPeriodCode(Months(calendar.paymentPeriod)) &&
                        IsPeriodCode(Months(calendar.planPeriod)) && calendar.first.IsValid() &&
                        IsFigure(terms.oneOff) && IsFigure(terms.interestRate) &&
                        IsFigure(terms.rate);
    // Figures far beyond the fields' limits have no exact pfennigs.
    const bool exact = usable && Pfennigs(terms.oneOff, balance) &&
                       RateUnits(terms.interestRate, rateUnits) && Pfennigs(terms.rate, payment);
    if (!exact) {
        balance = 0;
        rateUnits = 0;
        payment = 0;
        fault = usable ? SavingsPlanFailure::OutOfRange : SavingsPlanFailure::InvalidInput;
        finished = true;
    }
}

void SavingsPlan::CreditInterest(bool& ok) {
    // Cut towards zero to whole pfennigs.
    const Wide credited = accruedInterest / InterestDivisor;
    balance = CheckedPlus(balance, credited, ok);
    periodInterest = CheckedPlus(periodInterest, credited, ok);
    totalInterest = CheckedPlus(totalInterest, credited, ok);
    accruedInterest = 0;
}

bool SavingsPlan::ProcessMonth() {
    if (monthCount > 0) {
        date.Advance();
    }
    monthCount = static_cast<std::int16_t>(monthCount + 1);

    bool ok = true;
    // Interest on the capital as it stands at the beginning of the month, in pfennigs times
    // InterestDivisor.
    Wide interest = CheckedTimes(balance, rateUnits, ok);
    Wide pay = 0;
    Wide rateInterest = 0;
    if (IsDue(date.month, calendar.paymentPeriod, Timing::InAdvance)) {
        // The rate is booked at the beginning of its month and earns (or, withdrawn, loses)
        // that month's interest.
        pay = payment;
        rateInterest = CheckedTimes(payment, rateUnits, ok);
        // Accrued interest, capital, the month's interest and the rate below 0.009 DM.
        const Wide left = CheckedPlus(
            CheckedPlus(accruedInterest,
                        CheckedTimes(CheckedPlus(balance, pay, ok), InterestDivisor, ok), ok),
            CheckedPlus(interest, rateInterest, ok), ok);
        if (!saving && ok && CheckedTimes(left, 10, ok) < 9 * InterestDivisor) {
            // The last withdrawal takes out exactly what is left.
            finished = true;
            pay = -(accruedInterest / InterestDivisor + balance);
            interest = 0;
            rateInterest = 0;
        }
    }
    accruedInterest = CheckedPlus(accruedInterest, CheckedPlus(interest, rateInterest, ok), ok);
    if (monthCount >= calendar.termMonths) {
        finished = true;
    }
    if (!saving && ok &&
        CheckedPlus(CheckedTimes(CheckedPlus(balance, pay, ok), InterestDivisor, ok),
                    accruedInterest, ok) < 95 * InterestDivisor) {
        // What is left after this withdrawal, below 0.95 DM, does not earn this month's
        // interest.
        finished = true;
        accruedInterest = accruedInterest - interest - rateInterest;
    }
    if (ok && (finished || IsDue(date.month, calendar.interestPeriod, Timing::InArrears))) {
        CreditInterest(ok);
    }
    balance = CheckedPlus(balance, pay, ok);
    periodPayments = CheckedPlus(periodPayments, pay, ok);
    totalPayments = CheckedPlus(totalPayments, pay, ok);
    return ok;
}

void SavingsPlan::NextPeriod() {
    while (!finished) {
        // A figure beyond Wide lies far outside the range of figures (IsFigure) as well.
        if (!ProcessMonth() || !IsFigure(Dm(balance)) || !IsFigure(Dm(totalInterest))) {
            finished = true;
            fault = SavingsPlanFailure::OutOfRange;
            return;
        }
        if (finished || IsDue(date.month, calendar.planPeriod, Timing::InArrears)) {
            return;
        }
    }
}

} // namespace finvista
