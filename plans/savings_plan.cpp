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
    const bool exact = usable && Pfennigs(terms.oneOff, small.balance) &&
                       RateUnits(terms.interestRate, small.rateUnits) &&
                       Pfennigs(terms.rate, small.payment);
    if (!exact) {
        small = {};
        fault = usable ? SavingsPlanFailure::OutOfRange : SavingsPlanFailure::InvalidInput;
        finished = true;
        return;
    }
    narrowLimit = NarrowLimit(small.rateUnits);
    if (Magnitude(small.payment) > narrowLimit) {
        Widen();
    }
}

void SavingsPlan::Widen() {
    large.rateUnits = small.rateUnits;
    large.payment = small.payment;
    large.balance = small.balance;
    large.accruedInterest = small.accruedInterest;
    large.periodInterest = small.periodInterest;
    large.periodPayments = small.periodPayments;
    large.totalInterest = small.totalInterest;
    large.totalPayments = small.totalPayments;
    wide = true;
}

template <typename Int> void SavingsPlan::CreditInterest(Books<Int>& books) {
    // Cut towards zero to whole pfennigs.
    const Int credited = books.accruedInterest / InterestDivisor;
    books.balance += credited;
    books.periodInterest += credited;
    books.totalInterest += credited;
    books.accruedInterest = 0;
}

template <typename Int> void SavingsPlan::ProcessMonth(Books<Int>& books) {
    if (monthCount > 0) {
        date.Advance();
    }
    monthCount = static_cast<std::int16_t>(monthCount + 1);

    const Int divisor = InterestDivisor;
    // Interest on the capital as it stands at the beginning of the month, in pfennigs times
    // InterestDivisor.
    Int interest = books.balance * books.rateUnits;
    Int pay = 0;
    Int rateInterest = 0;
    if (IsDue(date.month, calendar.paymentPeriod, Timing::InAdvance)) {
        // The rate is booked at the beginning of its month and earns (or, withdrawn, loses)
        // that month's interest.
        pay = books.payment;
        rateInterest = books.payment * books.rateUnits;
        // Accrued interest, capital, the month's interest and the rate below 0.009 DM.
        const Int left =
            books.accruedInterest + (books.balance + pay) * divisor + (interest + rateInterest);
        if (!saving && left * Int(10) < Int(9 * InterestDivisor)) {
            // The last withdrawal takes out exactly what is left.
            finished = true;
            pay = -(books.accruedInterest / InterestDivisor + books.balance);
            interest = 0;
            rateInterest = 0;
        }
    }
    books.accruedInterest += interest + rateInterest;
    if (monthCount >= calendar.termMonths) {
        finished = true;
    }
    if (!saving &&
        (books.balance + pay) * divisor + books.accruedInterest < Int(95 * InterestDivisor)) {
        // What is left after this withdrawal, below 0.95 DM, does not earn this month's
        // interest.
        finished = true;
        books.accruedInterest = books.accruedInterest - interest - rateInterest;
    }
    if (finished || IsDue(date.month, calendar.interestPeriod, Timing::InArrears)) {
        CreditInterest(books);
    }
    books.balance += pay;
    books.periodPayments += pay;
    books.totalPayments += pay;
}

void SavingsPlan::NextPeriod() {
    while (!finished) {
        // One comparison tells whether this month's products stay within Wide.
        if (!wide && Magnitude(small.balance) > narrowLimit) {
            Widen();
        }
        if (wide) {
            ProcessMonth(large);
            if (!IsFigureCents(large.balance) || !IsFigureCents(large.totalInterest)) {
                finished = true;
                fault = SavingsPlanFailure::OutOfRange;
                return;
            }
        } else {
            ProcessMonth(small);
        }
        if (finished || IsDue(date.month, calendar.planPeriod, Timing::InArrears)) {
            return;
        }
    }
}

} // namespace finvista
