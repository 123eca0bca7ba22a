// Yield to maturity of a fixed-interest bond bought at a price and held to redemption.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>

namespace finvista {

// Prices in percent of the nominal value, the nominal rate in percent per year, coupons every
// couponPeriod months (half-yearly or yearly), termMonths months to maturity.
struct BondYieldInputs {
    Real price = 0;
    Real nominalRate = 0;
    PeriodMonths couponPeriod = PeriodMonths::Yearly;
    Real redemptionPrice = 0;
    std::int16_t termMonths = 0;
    bool operator==(const BondYieldInputs&) const = default;
};

struct BondYieldResult {
    Real yield = 0; // percent per year
    bool operator==(const BondYieldResult&) const = default;
};

// Why a computation gave no yield.
enum class BondYieldFailure : std::int8_t {
    // A coupon period other than half-yearly or yearly, a term below 1 month or an input that
    // is not a figure.
    InvalidInput,
    // The yield turned into an effective yearly rate is not a figure.
    OutOfRange,
    // No yield from LowestRate to HighestRate makes the price meet the redemption price, or the
    // price does not depend on the yield (a term too short for the power of the factor).
    NoYield,
};

// The bond as the yield search sees it, derived from the inputs.
struct BondCashFlows {
    PeriodMonths couponPeriod = PeriodMonths::Yearly;
    Real dirtyPrice = 0;  // purchase price plus the interest accrued since the last coupon
    Real periods = 0;     // coupon periods to maturity, with a fraction
    Real couponCount = 0; // coupons still to come
    Real coupon = 0;      // coupon per period, percent of the nominal value
    Real redemptionPrice = 0;
};

// The cash flows of valid inputs (a coupon period of 6 or 12 months, a term of 1 month or more).
BondCashFlows CashFlowsOf(const BondYieldInputs& inputs);

// The dirty price compounded at `rate` over the periods to maturity, less the coupons compounded
// over whole periods, less the redemption price. The yield search seeks its zero.
Real PriceGap(const BondCashFlows& bond, Real rate);

// The yield is the yearly rate at which both sides of PriceGap meet; with half-yearly coupons
// it is turned into an effective yearly rate.
Outcome<BondYieldResult, BondYieldFailure> SolveBondYield(const BondYieldInputs& inputs);

} // namespace finvista
