/*
 * Finds a bond's yield by search, since the price equation cannot in general be solved for the
 * rate directly. CashFlowsOf derives the dirty price, periods and coupons once; SolveBondYield
 * then varies only the rate passed to PriceGap until the gap closes.
 */
#include "savings/bond_yield_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/root_search.h"

#include <cmath>
#include <optional>

namespace finvista {

BondCashFlows CashFlowsOf(const BondYieldInputs& inputs) {
    const int k = Months(inputs.couponPeriod);
    // Months since the last coupon; none when the term is a whole number of coupon periods.
    const int rest = inputs.termMonths % 12;
    int sinceCoupon = 0;
    if (k == 12) {
        sinceCoupon = 12 - rest;
    } else if (rest < 7) {
        // With coupons 6 months apart, a rest of 2 and a rest of 8 both mean 4 months since the
        // last one.
        sinceCoupon = 6 - rest;
    } else {
        sinceCoupon = 12 - rest;
    }
    if (rest == 0) {
        // Without this, a term of 24 months would be charged a full period of accrued interest.
        sinceCoupon = 0;
    }
    BondCashFlows bond;
    bond.couponPeriod = inputs.couponPeriod;
    bond.dirtyPrice = sinceCoupon * inputs.nominalRate / 12 + inputs.price;
    bond.periods = Real(inputs.termMonths) / Real(k);
    // 50 months with yearly coupons are 4.17 periods; the begun period still pays its coupon, so 5
    // are counted.
    bond.couponCount = std::trunc(bond.periods) + (sinceCoupon > 0 ? 1 : 0);
    bond.coupon = k * inputs.nominalRate / 12;
    bond.redemptionPrice = inputs.redemptionPrice;
    return bond;
}

Real PriceGap(const BondCashFlows& bond, Real rate) {
    const Real q = SimpleFactor(rate, Months(bond.couponPeriod));
    // The coupons' compound sum; without interest it is their plain number.
    const Real couponValue = q - 1 == 0 ? bond.coupon * bond.couponCount
                                        : bond.coupon * (Power(q, bond.couponCount) - 1) / (q - 1);
    return bond.dirtyPrice * Power(q, bond.periods) - couponValue - bond.redemptionPrice;
}

Outcome<BondYieldResult, BondYieldFailure> SolveBondYield(const BondYieldInputs& inputs) {
    const int k = Months(inputs.couponPeriod);
    if ((k != 6 && k != 12) || inputs.termMonths < 1 || !IsFigure(inputs.price) ||
        !IsFigure(inputs.nominalRate) || !IsFigure(inputs.redemptionPrice))
        return BondYieldFailure::InvalidInput;

    const BondCashFlows bond = CashFlowsOf(inputs);
    const std::optional<Real> root =
        CheckedSecantSearch(5.0, 10.0, [&bond](Real rate) { return PriceGap(bond, rate); });
    if (!root)
        return BondYieldFailure::NoYield;
    Real x = *root;
    // A half-yearly root of 6 percent gives 1.03 squared, or 1.0609, and so 6.09 percent.
    if (k == 6)
        x = RateFromFactor(Power(SimpleFactor(x, 6), 2.0), 12);
    if (!IsFigure(x))
        return BondYieldFailure::OutOfRange;
    return BondYieldResult{x};
}

} // namespace finvista
