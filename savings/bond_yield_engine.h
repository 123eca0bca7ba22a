// Yield to maturity of a fixed-interest bond bought at a price and held to redemption.
#pragma once

#include "core/interest_engine.h"

#include <cstdint>

namespace finvista {

// Why a computation gave no yield.
enum class BondYieldFailure : std::int8_t {
    None,
    // A coupon period other than half-yearly or yearly, a term below 1 month or an input that
    // is not a figure.
    InvalidInput,
    // The yield turned into an effective yearly rate is not a figure.
    OutOfRange,
    // No yield from LowestRate to HighestRate makes the price meet the redemption price, or the
    // price does not depend on the yield (a term too short for the power of the factor).
    NoYield,
};

// The price is raised by the interest accrued since the last coupon and compounded over the
// exact number of coupon periods to maturity; the coupons still to come are compounded over
// whole periods. The yield is the yearly rate at which both sides meet the redemption price;
// with half-yearly coupons it is turned into an effective yearly rate.
class BondYieldEngine : public InterestEngine {
public:
    BondYieldEngine() { BondYieldEngine::Reset(); }

    void Reset() override;

    // Prices in percent of the nominal value, the nominal rate in percent per year, coupons
    // every couponPeriod months, termMonths months to maturity. False when no yield could be
    // found; Failure() tells why, and Yield() must not be shown.
    bool Solve(Real price, Real nominalRate, PeriodMonths couponPeriod, Real redemptionPrice,
               std::int16_t termMonths);

    // Yield in percent per year.
    Real Yield() const { return yield; }
    BondYieldFailure Failure() const { return failure; }

    // For the bond of the last Solve: the price with accrued interest compounded at `rate` over
    // the periods to maturity, less the coupons compounded over whole periods, less the
    // redemption price. The yield search seeks its zero.
    Real PriceGap(Real rate) const;

private:
    PeriodMonths couponPeriod = PeriodMonths::Yearly;
    Real dirtyPrice = 0;  // purchase price plus accrued interest
    Real periods = 0;     // coupon periods to maturity, with a fraction
    Real couponCount = 0; // coupons still to come
    Real coupon = 0;      // coupon per period, percent of the nominal value
    Real redemptionPrice = 0;
    Real yield = 0;
    BondYieldFailure failure = BondYieldFailure::None;
};

} // namespace finvista
