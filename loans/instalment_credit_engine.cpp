#include "loans/instalment_credit_engine.h"

#include "core/exact_amounts.h"

#include <cmath>

namespace finvista {
namespace {

// The count the design falls back to when the instalment hardly exceeds the interest.
constexpr std::int16_t FallbackCount = 12000;
constexpr Real CountLimit = 32000;
// An amount in pfennigs times a percentage in RateUnit is this many times a number of pfennigs.
constexpr Wide PercentOfPfennigs = 100 * RateUnit;

} // namespace

void InstalmentCreditEngine::Reset() {
    InstalmentEngine::Reset();
    creditAmount = 0;
    monthlyRatePercent = 0;
    feePercent = 0;
    feeAmount = 0;
    interestAmount = 0;
    totalAmount = 0;
    instalment = 0;
    firstInstalment = 0;
    followingInstalment = 0;
    effectiveRate = 0;
    rebate = 0;
    instalmentCount = 0;
    repaymentMonth = 0;
    failure = InstalmentCreditFailure::None;
}

bool InstalmentCreditEngine::Compute(Real creditAmountIn, Real feePercentIn,
                                     Real monthlyRatePercentIn, Real instalmentIn,
                                     std::int16_t instalmentCountIn,
                                     std::int16_t repaymentMonthIn) {
    Reset();
    creditAmount = creditAmountIn;
    feePercent = feePercentIn;
    monthlyRatePercent = monthlyRatePercentIn;
    instalment = instalmentIn;
    instalmentCount = instalmentCountIn;
    repaymentMonth = repaymentMonthIn;

    // Fee, interest, total and instalments are whole pfennigs of the decimal inputs, computed
    // exactly: Int(credit × percent) is a number of pfennigs, cut towards zero.
    Wide credit = 0;
    Wide feeUnits = 0;
    Wide rateUnits = 0;
    Wide fee = 0;
    if (!Pfennigs(creditAmount, credit) || !RateUnits(feePercent, feeUnits) ||
        !RateUnits(monthlyRatePercent, rateUnits) || !Multiply(credit, feeUnits, fee)) {
        failure = InstalmentCreditFailure::NoEffectiveRate;
        return false;
    }
    fee /= PercentOfPfennigs;
    feeAmount = Dm(fee);
    if (instalmentCount < 0) {
        failure = InstalmentCreditFailure::NegativeCount;
        return false;
    }
    if (instalmentCount == 0 && !CountFromInstalment(credit, fee, rateUnits)) {
        return false;
    }
    const Wide count = instalmentCount;
    Wide interest = 0;
    Wide total = 0;
    if (!Multiply(credit, rateUnits, interest) || !Multiply(interest, count, interest) ||
        !Add(credit, fee, total) || !Add(total, interest / PercentOfPfennigs, total)) {
        failure = InstalmentCreditFailure::NoEffectiveRate;
        return false;
    }
    interest /= PercentOfPfennigs;
    interestAmount = Dm(interest);
    totalAmount = Dm(total);
    instalment = totalAmount / instalmentCount;
    // The following instalments are the average cut to pfennigs, raised by a pfennig until the
    // first one, which takes the rest of the total, exceeds them by at most a pfennig. A pfennig
    // more on each of many following instalments can take more than the whole first instalment;
    // the raising stops before the first instalment would fall to 0 or below, and the first
    // instalment then keeps the larger rest.
    Wide following = total / count;
    Wide first = total - (count - 1) * following;
    while (first - following > 1) {
        const Wide rest = total - (count - 1) * (following + 1);
        if (rest <= 0) {
            break;
        }
        following += 1;
        first = rest;
    }
    followingInstalment = Dm(following);
    firstInstalment = Dm(first);
    if (!SolveEffectiveRate()) {
        failure = InstalmentCreditFailure::NoEffectiveRate;
        return false;
    }
    if (repaymentMonth > 0 && !ComputeRebate()) {
        failure = InstalmentCreditFailure::NoRebate;
        return false;
    }
    return true;
}

bool InstalmentCreditEngine::CountFromInstalment(Wide credit, Wide fee, Wide rateUnits) {
    const Real overInterest = instalment - creditAmount * monthlyRatePercent / 100;
    const Real estimate =
        ExceedsTolerance(overInterest) ? (creditAmount + feeAmount) / overInterest : FallbackCount;
    // An instalment within 0.0009 of the interest, or one that leaves it uncovered, or one so
    // close above it that the count passes 32000, repays nothing in a sensible time.
    if (!ExceedsTolerance(overInterest) || !(estimate > 0) || estimate > CountLimit) {
        instalmentCount = estimate > CountLimit ? FallbackCount : 0;
        failure = InstalmentCreditFailure::InstalmentNotAboveInterest;
        return false;
    }
    // The whole part of the exact quotient (credit + fee) / (instalment - one month's interest),
    // all in pfennigs times PercentOfPfennigs.
    Wide requested = 0;
    Wide over = 0;
    Wide monthInterest = 0;
    Wide repaid = 0;
    if (!Pfennigs(instalment, requested) || !Multiply(requested, PercentOfPfennigs, over) ||
        !Multiply(credit, rateUnits, monthInterest) || !Add(over, -monthInterest, over) ||
        over <= 0 || !Add(credit, fee, repaid) || !Multiply(repaid, PercentOfPfennigs, repaid)) {
        instalmentCount = 0;
        failure = InstalmentCreditFailure::InstalmentNotAboveInterest;
        return false;
    }
    instalmentCount = static_cast<std::int16_t>(repaid / over);
    if (instalmentCount < 1) {
        failure = InstalmentCreditFailure::InstalmentAboveTotal;
        return false;
    }
    return true;
}

Real InstalmentCreditEngine::DebtAfter(Real rate, std::int16_t months) const {
    return creditAmount * GrowthFactor(rate, months, PeriodMonths::Yearly) -
           instalment *
               InstalmentEndFactor(rate, PeriodMonths::Monthly, PeriodMonths::Yearly, true);
}

bool InstalmentCreditEngine::SolveEffectiveRate() {
    Split(instalmentCount, 12, wholePeriods, restMonths);
    const auto g = [this](Real rate) { return DebtAfter(rate, instalmentCount); };
    return CheckedSecantSearch(5.0, 10.0, g, effectiveRate);
}

bool InstalmentCreditEngine::ComputeRebate() {
    const Real contractual = totalAmount - repaymentMonth * instalment;
    Split(repaymentMonth, 12, wholePeriods, restMonths);
    const Real actuarial = DebtAfter(effectiveRate, repaymentMonth);
    rebate = TruncateToCents(contractual - actuarial);
    if (!IsFigure(rebate)) {
        rebate = 0;
        return false;
    }
    return true;
}

} // namespace finvista
