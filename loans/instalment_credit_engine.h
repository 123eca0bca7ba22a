// Consumer instalment credit with a one-off fee and flat monthly interest on the credit amount:
// fee, interest, total, monthly instalments in whole pfennigs, effective rate and the interest
// rebate on early repayment in full.
#pragma once

#include "core/exact_amounts.h"
#include "core/instalment_engine.h"

#include <cstdint>

namespace finvista {

// Why a computation gave no usable figures.
enum class InstalmentCreditFailure : std::int8_t {
    None,
    // The instalment entered exceeds credit, fee and one month's interest together: the
    // credit would be repaid with less than one instalment.
    InstalmentAboveTotal,
    // The instalment entered does not exceed one month's interest by enough to repay the
    // credit in at most 32000 instalments (or it does not cover the interest at all).
    InstalmentNotAboveInterest,
    // The number of instalments entered is negative.
    NegativeCount,
    // No effective rate from LowestRate to HighestRate makes the credit equal to the
    // instalments, or the amounts are too large to be computed to the pfennig.
    NoEffectiveRate,
    // The rebate for the repayment month is not a figure.
    NoRebate,
};

class InstalmentCreditEngine : public InstalmentEngine {
public:
    InstalmentCreditEngine() { InstalmentCreditEngine::Reset(); }

    void Reset() override;

    // Amounts in DM; the fee in percent of the credit, the flat interest in percent of the
    // credit per month. A count of 0 derives the count from `instalment`; otherwise the count
    // wins and `instalment` is not used. A repayment month of 0 computes no rebate. False when
    // the figures cannot be computed; Failure() tells why, and the results must not be shown.
    bool Compute(Real creditAmount, Real feePercent, Real monthlyRatePercent, Real instalment,
                 std::int16_t instalmentCount, std::int16_t repaymentMonth);

    Real FeeAmount() const { return feeAmount; }
    Real InterestAmount() const { return interestAmount; }
    Real TotalAmount() const { return totalAmount; }
    std::int16_t InstalmentCount() const { return instalmentCount; }
    // The exact average instalment, total / count.
    Real Instalment() const { return instalment; }
    Real FirstInstalment() const { return firstInstalment; }
    Real FollowingInstalment() const { return followingInstalment; }
    Real EffectiveRate() const { return effectiveRate; }
    Real Rebate() const { return rebate; }
    InstalmentCreditFailure Failure() const { return failure; }

    Real CreditAmount() const { return creditAmount; }
    Real MonthlyRatePercent() const { return monthlyRatePercent; }
    Real FeePercent() const { return feePercent; }
    std::int16_t RepaymentMonth() const { return repaymentMonth; }

private:
    // The count from the requested instalment, for the credit and fee in pfennigs and the
    // monthly rate in RateUnit.
    bool CountFromInstalment(Wide credit, Wide fee, Wide rateUnits);
    bool SolveEffectiveRate();
    bool ComputeRebate();
    // Credit compounded yearly at `rate` less the average instalments paid at each month's
    // end, over the months split beforehand by 12.
    Real DebtAfter(Real rate, std::int16_t months) const;

    Real creditAmount = 0;
    Real monthlyRatePercent = 0;
    Real feePercent = 0;
    Real feeAmount = 0;
    Real interestAmount = 0;
    Real totalAmount = 0;
    Real instalment = 0;
    Real firstInstalment = 0;
    Real followingInstalment = 0;
    Real effectiveRate = 0;
    Real rebate = 0;
    std::int16_t instalmentCount = 0;
    std::int16_t repaymentMonth = 0;
    InstalmentCreditFailure failure = InstalmentCreditFailure::None;
};

} // namespace finvista
