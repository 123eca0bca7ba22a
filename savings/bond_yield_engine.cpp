#include "savings/bond_yield_engine.h"

#include <cmath>

namespace finvista {

void BondYieldEngine::Reset() {
    InterestEngine::Reset();
    couponPeriod = PeriodMonths::Yearly;
    dirtyPrice = 0;
    periods = 0;
    couponCount = 0;
    coupon = 0;
    redemptionPrice = 0;
    yield = 0;
    failure = BondYieldFailure::None;
}

Real BondYieldEngine::PriceGap(Real rate) const {
    const Real q = SimpleFactor(rate, Months(couponPeriod));
    // The coupons' compound sum; without interest it is their plain number.
    const Real couponValue =
        q - 1 == 0 ? coupon * couponCount : coupon * (Power(q, couponCount) - 1) / (q - 1);
    return dirtyPrice * Power(q, periods) - couponValue - redemptionPrice;
}

bool BondYieldEngine::Solve(Real price, Real nominalRate, PeriodMonths period, Real redemption,
                            std::int16_t termMonths) {
    Reset();
    couponPeriod = period;
    redemptionPrice = redemption;
    const int k = Months(couponPeriod);
    if ((k != 6 && k != 12) || termMonths < 1 || !IsFigure(price) || !IsFigure(nominalRate) ||
        !IsFigure(redemptionPrice)) {
        failure = BondYieldFailure::InvalidInput;
        return false;
    }

    // Months since the last coupon; none when the term is a whole number of coupon periods.
    const int rest = termMonths % 12;
    int sinceCoupon = 0;
    if (k == 12) {
        sinceCoupon = 12 - rest;
    } else if (rest < 7) {
        sinceCoupon = 6 - rest;
    } else {
        sinceCoupon = 12 - rest;
    }
    if (rest == 0) {
        sinceCoupon = 0;
    }
    dirtyPrice = sinceCoupon * nominalRate / 12 + price;
    periods = Real(termMonths) / Real(k);
    couponCount = std::trunc(periods) + (sinceCoupon > 0 ? 1 : 0);
    coupon = k * nominalRate / 12;

    Real x = 0;
    if (!CheckedSecantSearch(
            5.0, 10.0, [this](Real rate) { return PriceGap(rate); }, x)) {
        failure = BondYieldFailure::NoYield;
        return false;
    }
    if (k == 6) {
        x = RateFromFactor(Power(SimpleFactor(x, 6), 2.0), 12);
    }
    if (!IsFigure(x)) {
        failure = BondYieldFailure::OutOfRange;
        return false;
    }
    yield = x;
    return true;
}

} // namespace finvista
