// Consumer instalment credit with a one-off fee and flat monthly interest on the credit amount:
// fee, interest, total, monthly instalments in whole pfennigs, effective rate and the interest
// rebate on early repayment in full.
#pragma once

#include "core/annual_percentage_rate.h"
#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>

namespace finvista {

// Amounts in DM; the fee in percent of the credit, the flat interest in percent of the credit per
// month. A count of 0 derives the count from `instalment`; otherwise the count wins and
// `instalment` is not used. A repayment month of 0, or one at or after the last instalment,
// computes no rebate.
struct InstalmentCreditInputs {
    Real creditAmount = 0;
    Real feePercent = 0;
    Real monthlyRatePercent = 0;
    std::int16_t instalmentCount = 0;
    Real instalment = 0; // requested
    std::int16_t repaymentMonth = 0;
    bool operator==(const InstalmentCreditInputs&) const = default;
};

struct InstalmentCreditResult {
    Real feeAmount = 0;
    Real interestAmount = 0;
    Real totalAmount = 0;
    std::int16_t instalmentCount = 0; // as given or derived
    Real instalment = 0;              // the exact average instalment, total / count
    Real firstInstalment = 0;
    Real followingInstalment = 0;
    Real effectiveRate = 0; // percent per year
    Real rebate = 0;        // for a repayment month before the last instalment; 0 otherwise
    // What the borrower receives and pays: the credit amount at month 0, the first instalment at
    // month 1 and the following ones at months 2 to instalmentCount.
    CashFlows cashFlows{};
    bool operator==(const InstalmentCreditResult&) const = default;
};

// Why a computation gave no usable figures.
enum class InstalmentCreditFailure : std::int8_t {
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

// The effective rate compounds the credit and the average instalment, paid at each month's end,
// yearly with simple interest inside the year; the rebate is the part of fee and interest not
// earned by the repayment month.
Outcome<InstalmentCreditResult, InstalmentCreditFailure>
SolveInstalmentCredit(const InstalmentCreditInputs& credit);

} // namespace finvista
