#include "core/precise_formulas.h"

#include "core/figures.h"

#include <cmath>
#include <cstdint>

namespace finvista {
namespace {

// s + e = a + b exactly, for |a| >= |b|.
Precise QuickTwoSum(Real a, Real b) {
    const Real s = a + b;
    return {s, b - (s - a)};
}

// s + e = a + b exactly.
Precise TwoSum(Real a, Real b) {
    const Real s = a + b;
    const Real v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

// p + e = a × b exactly (for products far inside the range of doubles): by a fused multiply-add
// where the machine has one, otherwise by Dekker's splitting of the factors into halves.
Precise TwoProduct(Real a, Real b) {
    const Real p = a * b;
#ifdef __FP_FAST_FMA
    return {p, std::fma(a, b, -p)};
#else
    constexpr Real splitter = 134217729.0; // 2^27 + 1
    const Real ta = splitter * a;
    const Real aHigh = ta - (ta - a);
    const Real aLow = a - aHigh;
    const Real tb = splitter * b;
    const Real bHigh = tb - (tb - b);
    const Real bLow = b - bHigh;
    return {p, ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
#endif
}

// 1/1200 as a Precise: the double nearest it and the rest.
constexpr Precise OneTwelveHundredth{0.0008333333333333334, -5.3487307175951553e-20};

// 10^k for 0 <= k <= 22, exactly.
Real PowerOfTen(int k) {
    Real x = 1;
    for (int i = 0; i < k; ++i) {
        x *= 10;
    }
    return x;
}

// An amount cut at the whole number below or at it, as the floor of the value.
Precise Floor(const Precise& x) {
    const Real high = std::floor(x.hi);
    if (high != x.hi) {
        return {high, 0};
    }
    return QuickTwoSum(high, std::floor(x.lo));
}

// The instalment formulas on month counts that need not be period codes.
Real MeanMonths(int instalmentPeriod, int interestPeriod, Timing timing) {
    if (instalmentPeriod > interestPeriod) {
        return 0;
    }
    return timing == Timing::InArrears ? (interestPeriod - instalmentPeriod) / 2.0
                                       : (interestPeriod + instalmentPeriod) / 2.0;
}

// The instalment period divides the months here, so their quotient is a whole number, exactly.
Precise PeriodValue(const Precise& rate, int instalmentPeriod, int interestPeriod, Timing timing) {
    return Precise(Real(interestPeriod) / Real(instalmentPeriod)) *
           PreciseSimpleFactor(rate, MeanMonths(instalmentPeriod, interestPeriod, timing));
}

// How far below a whole number of pfennigs, relative to the amount, a value may fall and still
// count as it: far above the rounding of this arithmetic (about 10^-27 after the longest
// power), far below any pfennig of an amount it could be.
constexpr Real CutTolerance = 1e-24;

} // namespace

Precise operator+(const Precise& a, const Precise& b) {
    Precise s = TwoSum(a.hi, b.hi);
    const Precise t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

Precise operator-(const Precise& a) {
    return {-a.hi, -a.lo};
}

Precise operator-(const Precise& a, const Precise& b) {
    return a + -b;
}

Precise operator*(const Precise& a, const Precise& b) {
    Precise p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

Precise operator/(const Precise& a, const Precise& b) {
    // One correction of the quotient of the high parts: good to about 2^-104.
    const Real q1 = a.hi / b.hi;
    Precise r = TwoProduct(b.hi, q1);
    r.lo += b.lo * q1;
    const Precise s = TwoSum(a.hi, -r.hi);
    const Real q2 = (s.hi + (s.lo - r.lo + a.lo)) / b.hi;
    return QuickTwoSum(q1, q2);
}

Precise DecimalValue(Real x) {
    if (x == 0 || !std::isfinite(x)) {
        return x;
    }
    // A field's value has few decimals: N / 10^k with N below 2^53 is the decimal x stands for
    // when it gives x back and 10^-k is wide against the spacing of doubles at x, so that no
    // other decimal of k places gives x.
    const Real spacing = std::fabs(x) * 2.3e-16;
    Real power = 1;
    for (int k = 0; k <= 9 && 1 / power > 4 * spacing; ++k, power *= 10) {
        const Real units = std::round(x * power);
        if (std::fabs(units) < 9007199254740992.0 && units / power == x) {
            return k == 0 ? Precise(units) : Precise(units) / Precise(power);
        }
    }
    const ShortestDecimal shortest = ShortestDecimalOf(std::fabs(x));
    std::uint64_t digits = 0;
    for (int k = 0; k < shortest.count; ++k) {
        digits =
            digits * 10 + static_cast<std::uint64_t>(shortest.digit[static_cast<std::size_t>(k)]);
    }
    // Up to 17 digits: the part above 2^53 and the rest, each exact.
    const auto high = static_cast<Real>(digits >> 26 << 26);
    Precise value = QuickTwoSum(high, static_cast<Real>(digits - (digits >> 26 << 26)));
    // The digits stand at 10^(exponent - count + 1).
    int scale = shortest.exponent - shortest.count + 1;
    while (scale > 0) {
        const int step = scale < 22 ? scale : 22;
        value = value * Precise(PowerOfTen(step));
        scale -= step;
    }
    while (scale < 0) {
        const int step = -scale < 22 ? -scale : 22;
        value = value / Precise(PowerOfTen(step));
        scale += step;
    }
    return x < 0 ? -value : value;
}

Precise PreciseCutToCents(const Precise& amount) {
    const bool negative = amount.hi < 0;
    const Precise cents = (negative ? -amount : amount) * Precise(100);
    Precise whole = Floor(cents);
    const Precise fraction = cents - whole;
    if (Nearest(fraction) >= 1 - CutTolerance * Nearest(cents)) {
        whole = whole + Precise(1);
    }
    const Precise result = whole / Precise(100);
    return negative ? -result : result;
}

Precise PreciseSimpleFactor(const Precise& rate, Real months) {
    return Precise(1) + rate * Precise(months) * OneTwelveHundredth;
}

Precise PrecisePower(const Precise& base, int exponent) {
    if (!(base.hi > 0.008 && exponent > 0)) {
        return 1;
    }
    Precise result = 1;
    Precise square = base;
    for (unsigned rest = static_cast<unsigned>(exponent); rest != 0; rest >>= 1) {
        if ((rest & 1U) != 0) {
            result = result * square;
        }
        if (rest > 1) {
            square = square * square;
        }
    }
    return result;
}

Precise PreciseGrowthFactor(const Precise& rate, TermSplit term, PeriodMonths period) {
    return PrecisePower(PreciseSimpleFactor(rate, Months(period)), term.wholePeriods) *
           PreciseSimpleFactor(rate, term.restMonths);
}

Precise PreciseGrowthFactor(const Precise& rate, int months, PeriodMonths period) {
    return PreciseGrowthFactor(rate, SplitTerm(months, period), period);
}

Precise PreciseStubInstalmentValue(const Precise& rate, PeriodMonths instalmentPeriod, int months,
                                   Timing timing) {
    const bool inArrears = timing == Timing::InArrears;
    const int x = Months(instalmentPeriod);
    if (months < x && inArrears) {
        return 0;
    }
    const int whole = months / x;
    const int covered = whole * x;
    const int left = months - covered;
    const Precise paid = covered > 0 ? PeriodValue(rate, x, covered, timing) : Precise(0);
    Precise leftover = 0;
    if (left > 0 && whole > 0) {
        leftover = (PreciseSimpleFactor(rate, left) - Precise(1)) * Precise(Real(whole));
    }
    if (left > 0 && !inArrears) {
        leftover = leftover + PreciseSimpleFactor(rate, left);
    }
    return paid + leftover;
}

Precise PreciseInstalmentEndFactor(const Precise& rate, TermSplit term,
                                   PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                                   Timing timing) {
    if (Months(instalmentPeriod) > Months(interestPeriod)) {
        return 0;
    }
    const Precise periodFactor = PreciseSimpleFactor(rate, Months(interestPeriod));
    const Precise interest = periodFactor - Precise(1);
    const Precise perPeriod =
        PeriodValue(rate, Months(instalmentPeriod), Months(interestPeriod), timing);
    Precise compounded = 0;
    if (interest.hi == 0) {
        compounded =
            term.wholePeriods > 0 ? perPeriod * Precise(Real(term.wholePeriods)) : Precise(0);
    } else {
        compounded =
            perPeriod * (PrecisePower(periodFactor, term.wholePeriods) - Precise(1)) / interest;
    }
    const Precise wholeValue = compounded * PreciseSimpleFactor(rate, term.restMonths);
    return wholeValue + PreciseStubInstalmentValue(rate, instalmentPeriod, term.restMonths, timing);
}

} // namespace finvista
