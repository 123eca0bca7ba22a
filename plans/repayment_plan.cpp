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
                       RateUnits(terms.interestRate, rateUnits) &&
                       RateUnits(terms.repaymentPercent, repaymentUnits) &&
                       Pfennigs(terms.rateAmount, rateInPfennigs);
    if (!exact) {
        rateUnits = 0;
        return RepaymentPlanFailure::OutOfRange;
    }
    // The yearly interest plus initial repayment spread over the repayment periods of a year, cut
    // to pfennigs; an instalment entered in DM counts only when it is the greater one.
    bool ok = true;
    const Wide fromPercent =
        CheckedTimes(CheckedTimes(repaymentUnits + rateUnits, loanPfennigs, ok),
                     Months(calendar.paymentPeriod), ok) /
        InterestDivisor;
    if (!ok)
        return RepaymentPlanFailure::OutOfRange;
    const Wide chosen = rateInPfennigs > fromPercent ? rateInPfennigs : fromPercent;
    if (!IsFigure(Dm(chosen)))
        return RepaymentPlanFailure::OutOfRange;
    instalment = chosen;
    balance = loanPfennigs;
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

void RepaymentPlan::ChargeInterest(bool& ok) {
    // Cut towards zero to whole pfennigs.
    const Wide charged = accruedInterest / InterestDivisor;
    balance = CheckedPlus(balance, charged, ok);
    periodInterest = CheckedPlus(periodInterest, charged, ok);
    totalInterest = CheckedPlus(totalInterest, charged, ok);
    accruedInterest = 0;
}

void RepaymentPlan::Repay(Wide amount, bool& ok) {
    balance = CheckedPlus(balance, -amount, ok);
    periodRepayments = CheckedPlus(periodRepayments, amount, ok);
    totalRepayments = CheckedPlus(totalRepayments, amount, ok);
}

void RepaymentPlan::NextRepayment() {
    if (finished) {
        return;
    }
    bool done = false;
    // After the term the months go on, each with its interest charged at once, until the next
    // repayment month or until the debt is overpaid.
    while (!done) {
        date.Advance();
        remainingMonths = static_cast<std::int16_t>(remainingMonths - 1);
        bool ok = true;
        // Interest on the debt as it stood at the beginning of the month, in pfennigs times
        // InterestDivisor.
        accruedInterest = CheckedPlus(CheckedTimes(balance, rateUnits, ok), accruedInterest, ok);
        if (ok && IsDue(date.month, calendar.paymentPeriod, Timing::InArrears)) {
            Repay(instalment, ok);
            done = true;
        }
        if (ok && (IsDue(date.month, calendar.interestPeriod, Timing::InArrears) ||
                   remainingMonths <= 0)) {
            ChargeInterest(ok);
        }
        for (const Special& special : specials) {
            if (ok && special.date == date && special.pfennigs != 0) {
                Repay(special.pfennigs, ok);
            }
        }
        if (ok && balance < 0) {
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

} // namespace finvista
