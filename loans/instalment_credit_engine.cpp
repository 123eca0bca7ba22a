#include "loans/instalment_credit_engine.h"

#include <cmath>

namespace finvista {
namespace {

// The count the design falls back to when the instalment hardly exceeds the interest.
constexpr std::int16_t FallbackCount = 12000;
constexpr Real CountLimit = 32000;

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

    feeAmount = WholePart(creditAmount * feePercent) / 100;
    if (instalmentCount < 0) {
        failure = InstalmentCreditFailure::NegativeCount;
        return false;
    }
    if (instalmentCount == 0 && !CountFromInstalment()) {
        return false;
    }
    interestAmount = WholePart((creditAmount * monthlyRatePercent) * instalmentCount) / 100;
    totalAmount = (creditAmount + feeAmount) + interestAmount;
    instalment = totalAmount / instalmentCount;
    followingInstalment = TruncateToCents(instalment);
    firstInstalment = totalAmount - (instalmentCount - 1) * followingInstalment;
    // The following instalments rise by a pfennig until the first one, which takes the rest of
    // the total, exceeds them by at most a pfennig. Both are whole pfennigs, so a difference
    // above one pfennig only by the binary rounding of the total is one pfennig. A pfennig more
    // on each of many following instalments can take more than the whole first instalment; the
    // raising stops before the first instalment would fall to 0 or below, and the first
    // instalment then keeps the larger rest.
    const Real roundingSlack = ReferencePrecision * std::fabs(totalAmount);
    while (firstInstalment - followingInstalment > 0.01 + roundingSlack) {
        const Real raised = followingInstalment + 0.01;
        const Real rest = totalAmount - (instalmentCount - 1) * raised;
        if (!(rest > roundingSlack)) {
            break;
        }
        followingInstalment = raised;
        firstInstalment = rest;
    }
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

bool InstalmentCreditEngine::CountFromInstalment() {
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
    instalmentCount = static_cast<std::int16_t>(WholePart(estimate));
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
