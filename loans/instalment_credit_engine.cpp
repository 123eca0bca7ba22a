#include "loans/instalment_credit_engine.h"

#include "core/exact_amounts.h"
#include "core/figures.h"
#include "core/precise_formulas.h"
#include "core/root_search.h"
#include "loans/loan_rate_engine.h"

#include <cstddef>
#include <optional>

namespace finvista {
namespace {

using Failure = InstalmentCreditFailure;

// The count the design falls back to when the instalment hardly exceeds the interest.
constexpr std::int16_t FallbackCount = 12000;
constexpr Real CountLimit = 32000;
// An amount in pfennigs times a percentage in RateUnit is this many times a number of pfennigs.
constexpr Wide PercentOfPfennigs = 100 * RateUnit;

// The decimal inputs in exact units: the credit and its fee in pfennigs, the monthly rate in
// RateUnit.
struct ExactCredit {
    Wide credit = 0;
    Wide fee = 0;
    Wide rateUnits = 0;
};

// The credit less the average instalments paid at each month's end after `months` months, both
// compounded yearly at `rate`.
Real CreditDebtAfter(const InstalmentCreditInputs& in, Real instalment, Real rate,
                     std::int16_t months) {
    return DebtAfter(in.creditAmount, rate, PeriodMonths::Yearly, PeriodMonths::Monthly, instalment,
                     months);
}

// The count from the requested instalment: the whole part of the exact quotient
// (credit + fee) / (instalment - one month's interest).
Outcome<std::int16_t, Failure> CountFromInstalment(const InstalmentCreditInputs& in,
                                                   const ExactCredit& exact) {
    const Real overInterest = in.instalment - in.creditAmount * in.monthlyRatePercent / 100;
    const Real estimate = ExceedsTolerance(overInterest)
                              ? (in.creditAmount + Dm(exact.fee)) / overInterest
                              : FallbackCount;
    // An instalment within 0.0009 of the interest, or one that leaves it uncovered, or one so
    // close above it that the count passes 32000, repays nothing in a sensible time.
    if (!ExceedsTolerance(overInterest) || !(estimate > 0) || estimate > CountLimit) {
        return Failure::InstalmentNotAboveInterest;
    }
    // All in pfennigs times PercentOfPfennigs.
    Wide requested = 0;
    Wide over = 0;
    Wide monthInterest = 0;
    Wide repaid = 0;
    if (!Pfennigs(in.instalment, requested) || !Multiply(requested, PercentOfPfennigs, over) ||
        !Multiply(exact.credit, exact.rateUnits, monthInterest) ||
        !Add(over, -monthInterest, over) || over <= 0 || !Add(exact.credit, exact.fee, repaid) ||
        !Multiply(repaid, PercentOfPfennigs, repaid)) {
        return Failure::InstalmentNotAboveInterest;
    }
    const auto count = static_cast<std::int16_t>(repaid / over);
    if (count < 1) {
        return Failure::InstalmentAboveTotal;
    }
    return count;
}

// The first and the following instalments in pfennigs: the following ones are the average cut to
// pfennigs, raised by a pfennig until the first one, which takes the rest of the total, exceeds
// them by at most a pfennig. A pfennig more on each of many following instalments can take more
// than the whole first instalment; the raising stops before the first instalment would fall to 0
// or below, and the first instalment then keeps the larger rest.
void SplitInstalments(Wide total, Wide count, Wide& first, Wide& following) {
    following = total / count;
    first = total - (count - 1) * following;
    while (first - following > 1) {
        const Wide rest = total - (count - 1) * (following + 1);
        if (rest <= 0) {
            break;
        }
        following += 1;
        first = rest;
    }
}

// Fee, interest, total, count, instalments and the cash flows: whole pfennigs of the decimal
// inputs, computed exactly, so that Int(credit × percent) is the exact cut towards zero. The rate
// and the rebate are left at 0.
Outcome<InstalmentCreditResult, Failure> CreditAmounts(const InstalmentCreditInputs& in) {
    ExactCredit exact;
    Wide feeUnits = 0;
    if (!Pfennigs(in.creditAmount, exact.credit) || !RateUnits(in.feePercent, feeUnits) ||
        !RateUnits(in.monthlyRatePercent, exact.rateUnits) ||
        !Multiply(exact.credit, feeUnits, exact.fee)) {
        return Failure::NoEffectiveRate;
    }
    exact.fee /= PercentOfPfennigs;
    if (in.instalmentCount < 0) {
        return Failure::NegativeCount;
    }
    InstalmentCreditResult r;
    r.feeAmount = Dm(exact.fee);
    r.instalmentCount = in.instalmentCount;
    if (r.instalmentCount == 0) {
        const Outcome<std::int16_t, Failure> derived = CountFromInstalment(in, exact);
        if (!derived.Succeeded()) {
            return derived.Why();
        }
        r.instalmentCount = derived.Value();
    }
    const Wide count = r.instalmentCount;
    Wide interest = 0;
    Wide total = 0;
    if (!Multiply(exact.credit, exact.rateUnits, interest) ||
        !Multiply(interest, count, interest) || !Add(exact.credit, exact.fee, total) ||
        !Add(total, interest / PercentOfPfennigs, total)) {
        return Failure::NoEffectiveRate;
    }
    interest /= PercentOfPfennigs;
    r.interestAmount = Dm(interest);
    r.totalAmount = Dm(total);
    r.instalment = r.totalAmount / r.instalmentCount;
    Wide first = 0;
    Wide following = 0;
    SplitInstalments(total, count, first, following);
    r.followingInstalment = Dm(following);
    r.firstInstalment = Dm(first);
    r.cashFlows.reserve(static_cast<std::size_t>(count + 1));
    r.cashFlows.push_back({0, Dm(exact.credit)});
    r.cashFlows.push_back({1, -r.firstInstalment});
    for (int month = 2; month <= count; ++month) {
        r.cashFlows.push_back({static_cast<std::int16_t>(month), -r.followingInstalment});
    }
    return r;
}

} // namespace

Outcome<InstalmentCreditResult, InstalmentCreditFailure>
SolveInstalmentCredit(const InstalmentCreditInputs& in) {
    const Outcome<InstalmentCreditResult, Failure> amounts = CreditAmounts(in);
    if (!amounts.Succeeded()) {
        return amounts.Why();
    }
    InstalmentCreditResult r = amounts.Value();
    const auto gap = [&](Real rate) {
        return CreditDebtAfter(in, r.instalment, rate, r.instalmentCount);
    };
    const std::optional<Real> effectiveRate = CheckedSecantSearch(5.0, 10.0, gap);
    if (!effectiveRate) {
        return Failure::NoEffectiveRate;
    }
    r.effectiveRate = *effectiveRate;
    // A repayment at or after the last instalment is no early repayment: it has no rebate, and
    // none is valued.
    if (in.repaymentMonth > 0 && in.repaymentMonth < r.instalmentCount) {
        // From the decimal amounts and the rate found, with about 32 digits: the contractual
        // remainder at the exact average instalment less the actuarial debt.
        const Precise instalment = DecimalValue(r.totalAmount) / Precise(Real(r.instalmentCount));
        const Precise contractual =
            DecimalValue(r.totalAmount) - Precise(Real(in.repaymentMonth)) * instalment;
        const TermSplit term = SplitTerm(in.repaymentMonth, PeriodMonths::Yearly);
        const Precise actuarial =
            DecimalValue(in.creditAmount) *
                PreciseGrowthFactor(r.effectiveRate, term, PeriodMonths::Yearly) -
            instalment * PreciseInstalmentEndFactor(r.effectiveRate, term, PeriodMonths::Monthly,
                                                    PeriodMonths::Yearly, Timing::InArrears);
        r.rebate = CutToCents(contractual - actuarial);
        if (!IsFigure(r.rebate)) {
            return Failure::NoRebate;
        }
    }
    return r;
}

} // namespace finvista
