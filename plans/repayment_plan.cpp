#include "plans/repayment_plan.h"

#include "core/figures.h"
#include "plans/plan_arithmetic.h"

namespace finvista {

RepaymentPlan::RepaymentPlan(const LoanTerms& terms)
    : calendar(terms.calendar),
      remainingMonths(terms.calendar.termMonths > 0 ? terms.calendar.termMonths
                                                    : std::int16_t{360}),
      date(terms.calendar.first) {
    fault = Start(terms);
    if (fault == RepaymentPlanFailure::None)
        fault = AddSpecialRepayments(terms.specials);
    finished = fault != RepaymentPlanFailure::None;
    if (finished) {
        large = {};
        return;
    }
    // Start and AddSpecialRepayments leave the inputs in `large` and `specials`.
    narrowLimit = NarrowLimit(small.rateUnits);
    bool narrow = Magnitude(large.instalment) <= Int256(narrowLimit) &&
                  large.instalment.ToWide(small.instalment) && large.balance.ToWide(small.balance);
    for (const Special& special : specials) {
        narrow = narrow && Magnitude(special.pfennigs) <= narrowLimit;
    }
    wide = !narrow;
    if (!wide) {
        large = {};
    }
}

RepaymentPlanFailure RepaymentPlan::Start(const LoanTerms& terms) {
    const bool usable = IsPeriodCode(Months(calendar.interestPeriod)) &&
                        IsPeriodCode(Months(calendar.paymentPeriod)) && calendar.first.IsValid() &&
                        IsFigure(terms.loanAmount) && IsFigure(terms.interestRate) &&
                        IsFigure(terms.repaymentPercent) && IsFigure(terms.rateAmount);
    if (!usable)
        return RepaymentPlanFailure::InvalidInput;
    Wide loanPfennigs = 0;
    Wide repaymentUnits = 0;
    Wide rateInPfennigs = 0;
    // Figures far beyond the fields' limits have no exact pfennigs.
    const bool exact = Pfennigs(terms.loanAmount, loanPfennigs) &&
                       RateUnits(terms.interestRate, small.rateUnits) &&
                       RateUnits(terms.repaymentPercent, repaymentUnits) &&
                       Pfennigs(terms.rateAmount, rateInPfennigs);
    if (!exact)
        return RepaymentPlanFailure::OutOfRange;
    // The yearly interest plus initial repayment spread over the repayment periods of a year, cut
    // to pfennigs; an instalment entered in DM counts only when it is the greater one. Of inputs
    // that have exact pfennigs the product fits Int256.
    const Int256 fromPercent = (Int256(repaymentUnits) + Int256(small.rateUnits)) *
                               Int256(loanPfennigs) * Int256(Months(calendar.paymentPeriod)) /
                               InterestDivisor;
    const Int256 chosen =
        Int256(rateInPfennigs) > fromPercent ? Int256(rateInPfennigs) : fromPercent;
    if (!IsFigureCents(chosen))
        return RepaymentPlanFailure::OutOfRange;
    large.rateUnits = small.rateUnits;
    large.instalment = chosen;
    large.balance = loanPfennigs;
    return RepaymentPlanFailure::None;
}

RepaymentPlanFailure RepaymentPlan::AddSpecialRepayments(const SpecialRepayments& terms) {
    if (!terms.active)
        return RepaymentPlanFailure::None;
    for (std::size_t i = 0; i < specials.size(); ++i) {
        const SpecialRepayment& special = terms.entries[i];
        if (!SpecialRepaymentCounts(special.amount))
            continue;
        if (!Pfennigs(special.amount, specials[i].pfennigs))
            return RepaymentPlanFailure::InvalidInput;
        specials[i].date = special.date;
    }
    return RepaymentPlanFailure::None;
}

void RepaymentPlan::Widen() {
    large.rateUnits = small.rateUnits;
    large.instalment = small.instalment;
    large.balance = small.balance;
    large.accruedInterest = small.accruedInterest;
    large.periodInterest = small.periodInterest;
    large.periodRepayments = small.periodRepayments;
    large.totalInterest = small.totalInterest;
    large.totalRepayments = small.totalRepayments;
    wide = true;
}

template <typename Int> void RepaymentPlan::ChargeInterest(Books<Int>& books) {
    // Cut towards zero to whole pfennigs.
    const Int charged = books.accruedInterest / InterestDivisor;
    books.balance += charged;
    books.periodInterest += charged;
    books.totalInterest += charged;
    books.accruedInterest = 0;
}

template <typename Int> void RepaymentPlan::Repay(Books<Int>& books, const Int& amount) {
    books.balance -= amount;
    books.periodRepayments += amount;
    books.totalRepayments += amount;
}

template <typename Int> void RepaymentPlan::ProcessMonth(Books<Int>& books, bool& done) {
    date.Advance();
    remainingMonths = static_cast<std::int16_t>(remainingMonths - 1);
    // Interest on the debt as it stood at the beginning of the month, in pfennigs times
    // InterestDivisor.
    books.accruedInterest += books.balance * books.rateUnits;
    if (IsDue(date.month, calendar.paymentPeriod, Timing::InArrears)) {
        Repay(books, books.instalment);
        done = true;
    }
    if (IsDue(date.month, calendar.interestPeriod, Timing::InArrears) || remainingMonths <= 0) {
        ChargeInterest(books);
    }
    for (const Special& special : specials) {
        if (special.date == date && special.pfennigs != 0) {
            Repay(books, Int(special.pfennigs));
        }
    }
    if (books.balance < Int(0)) {
        // The last payment is reduced by the overpayment.
        done = true;
        ChargeInterest(books);
        books.periodRepayments += books.balance;
        books.totalRepayments += books.balance;
        books.balance = 0;
        finished = true;
    }
    if (remainingMonths <= 0) {
        finished = true;
    }
}

void RepaymentPlan::NextRepayment() {
    if (finished) {
        return;
    }
    bool done = false;
    // After the term the months go on, each with its interest charged at once, until the next
    // repayment month or until the debt is overpaid.
    while (!done) {
        // One comparison tells whether this month's products stay within Wide.
        if (!wide && Magnitude(small.balance) > narrowLimit) {
            Widen();
        }
        if (!wide) {
            ProcessMonth(small, done);
            continue;
        }
        ProcessMonth(large, done);
        if (!IsFigureCents(large.balance) || !IsFigureCents(large.totalInterest) ||
            !IsFigureCents(large.totalRepayments)) {
            finished = true;
            fault = RepaymentPlanFailure::OutOfRange;
            return;
        }
    }
}

} // namespace finvista
