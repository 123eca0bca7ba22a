// The interest formulas and the secant search shared by every calculation object.
//
// Rates are in percent per year, time counts in whole months; interest is credited at the end
// of each interest period and compounds from then on, while inside a period (and in a broken
// period at the end of a term) it is simple, in proportion to the months.
#pragma once

#include "core/numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace finvista {

// Guard of SecantStep and stop bound of every secant search.
constexpr Real Tolerance = 0.0009;

// Rounds to the nearest integer; a fraction above 0.495 in magnitude rounds away from zero.
// A value outside the 16-bit range is clamped to it, a value that is not a number gives 0.
std::int16_t RoundToInteger(Real x);

// The same rounding as RoundToInteger, kept as a real, for values of any size.
Real RoundToWhole(Real x);

// True when |x| > 0.0009.
bool ExceedsTolerance(Real x);

// The relative precision of the reference real type, about twelve significant decimal digits.
// Two values closer than this, relative to their size, are the same value held in binary with
// different rounding.
constexpr Real ReferencePrecision = 1e-12;

// How many units in the last place a computed double may fall short of the decimal value it
// stands for.
constexpr int WholePartUlps = 4;

// The integer part of x, towards zero, of the decimal value x stands for: a value that falls
// short of a whole number by at most WholePartUlps units in the last place counts as that number.
// So 1.15 × 100, held as 114.99999999999999, gives 115, while 114.999 gives 114. Amounts that
// are exact decimal sums and products are cut exactly in core/exact_amounts.h instead; this cut
// serves the amounts that pass through the power function.
Real WholePart(Real x);

// Cuts an amount to whole pfennigs towards zero: 12.349 gives 12.34, -12.349 gives -12.34, and an
// amount of whole pfennigs such as 1.15 (held as 1.1499999999999999) stays as it is.
Real TruncateToCents(Real x);

// The largest magnitude a computed figure may reach: the range of the reference real type,
// whose overflow the formulas were never meant to meet.
constexpr Real LargestFigure = 1.7e38;

// True for a value that may be used and shown as a figure: finite and within LargestFigure.
inline bool IsFigure(Real x) {
    return std::fabs(x) <= LargestFigure;
}

// A quiet "no figure" for value operations whose arguments cannot be represented.
constexpr Real NoFigure = std::numeric_limits<Real>::quiet_NaN();

// The range in which a searched rate or yield counts as a figure, in percent per year: above a
// loss of 99 % a year, where the factor of every interest period of up to a year stays above
// the guard of Power (so the formulas still mean what they say), and up to 10000 %.
constexpr Real LowestRate = -99;
constexpr Real HighestRate = 10000;

// A searched rate is accepted when its function changes sign within one unit of the last decimal
// shown (rates and yields are shown with three decimals).
constexpr Real RatePrecision = 0.001;

// The width to which BracketedRoot narrows a root, far below the last decimal shown.
constexpr Real RootWidth = 1e-8;

// The largest whole number of months or instalments a search may return.
constexpr std::int16_t LargestCount = std::numeric_limits<std::int16_t>::max();

// The searches' functions are the value of what is paid in, grown at the rate, less the value of
// what comes back. Most rise through 0 at their root; where the remaining debt of a loan whose
// term runs past its repayment is negative, the function falls through 0 at the root the
// secant search finds, and that root is as genuine as a rising one.

// True when two figures lie on different sides of 0, or one of them is 0.
inline bool SignsEnclose(Real below, Real above) {
    return IsFigure(below) && IsFigure(above) &&
           ((below <= 0 && above >= 0) || (below >= 0 && above <= 0));
}

// True when f changes sign within `within` of x, rising or falling: f(x - within) and
// f(x + within) are figures of opposite sign, or one of them is 0.
template <typename Function> bool RootLiesNear(Function&& f, Real x, Real within) {
    return SignsEnclose(f(x - within), f(x + within));
}

// The same for a whole number of months or instalments n from 1 to LargestCount: f(n - 1) and
// f(n + 1); at LargestCount, whose successor has no 16-bit value, f(n) stands for f(n + 1).
template <typename Function> bool WholeRootLiesNear(Function&& f, std::int16_t n) {
    if (n < 1) {
        return false;
    }
    const std::int16_t next = n < LargestCount ? static_cast<std::int16_t>(n + 1) : n;
    return SignsEnclose(f(static_cast<std::int16_t>(n - 1)), f(next));
}

// The points at which BracketedRoot looks for a rise through 0: every half percent up to 100 %,
// then 2 % of the rate further each, up to HighestRate.
inline Real NextScanRate(Real x) {
    const Real next = x < 100 ? x + 0.5 : x * 1.02;
    return next < HighestRate ? next : HighestRate;
}

// True when f takes two different figures at the scan points of LowestRate..HighestRate.
template <typename Function> bool DependsOnRate(Function&& f) {
    bool seen = false;
    Real first = 0;
    for (Real x = LowestRate;; x = NextScanRate(x)) {
        const Real value = f(x);
        if (IsFigure(value)) {
            if (seen && value != first) {
                return true;
            }
            seen = true;
            first = value;
        }
        if (x >= HighestRate) {
            return false;
        }
    }
}

// Narrows a rise of f through 0 between `low` and `high` (f(low) = fLow <= 0 <= fHigh = f(high))
// by bisection to RootWidth. False when f gives a value that is not a figure on the way.
template <typename Function>
bool BisectRoot(Function&& f, Real low, Real fLow, Real high, Real fHigh, Real& result) {
    if (fLow == 0 || fHigh == 0) {
        result = fLow == 0 ? low : high;
        return true;
    }
    while (high - low > RootWidth) {
        const Real middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) {
            break;
        }
        const Real value = f(middle);
        if (!IsFigure(value)) {
            return false;
        }
        if (value == 0) {
            result = middle;
            return true;
        }
        if (value < 0) {
            low = middle;
        } else {
            high = middle;
        }
    }
    result = low + (high - low) / 2;
    return true;
}

// A root of f in LowestRate..HighestRate: the scan points are searched for neighbours whose
// values are figures with f rising through 0 between them, and of these rises the one nearest
// the start values a and b is narrowed by BisectRoot; of two equally near the higher rate is
// taken. False, with `result` 0, when f rises through 0 nowhere in the range or does not depend
// on its argument.
template <typename Function> bool BracketedRoot(Function&& f, Real a, Real b, Real& result) {
    result = 0;
    const Real startLow = a < b ? a : b;
    const Real startHigh = a < b ? b : a;
    bool found = false;
    Real bestDistance = 0;
    Real bestLow = 0;
    Real bestFLow = 0;
    Real bestHigh = 0;
    Real bestFHigh = 0;
    Real x0 = LowestRate;
    Real f0 = f(x0);
    while (x0 < HighestRate) {
        const Real x1 = NextScanRate(x0);
        const Real f1 = f(x1);
        if (IsFigure(f0) && IsFigure(f1) && f0 <= 0 && f1 >= 0) {
            Real distance = 0;
            if (x1 < startLow) {
                distance = startLow - x1;
            } else if (x0 > startHigh) {
                distance = x0 - startHigh;
            }
            if (!found || distance <= bestDistance) {
                found = true;
                bestDistance = distance;
                bestLow = x0;
                bestFLow = f0;
                bestHigh = x1;
                bestFHigh = f1;
            }
        }
        x0 = x1;
        f0 = f1;
    }
    if (!found || (bestFLow == 0 && bestFHigh == 0 && !DependsOnRate(f))) {
        return false;
    }
    if (!BisectRoot(f, bestLow, bestFLow, bestHigh, bestFHigh, result)) {
        result = 0;
        return false;
    }
    return true;
}

// The first whole root of f from 0 to LargestCount: the first n at which f rises through 0,
// f(n) <= 0 <= f(n + 1); of n and n + 1 the one nearer the root of the straight line between
// them, rounded as RoundToInteger rounds. The scan ends at the first value that is not a
// figure. False, with `result` 0, when there is no such root or it rounds to 0.
template <typename Function> bool FirstWholeRoot(Function&& f, std::int16_t& result) {
    result = 0;
    Real f0 = f(std::int16_t{0});
    if (!IsFigure(f0)) {
        return false;
    }
    for (int n = 0; n < LargestCount; ++n) {
        const Real f1 = f(static_cast<std::int16_t>(n + 1));
        if (!IsFigure(f1)) {
            return false;
        }
        if (f0 <= 0 && f1 >= 0) {
            const Real root = f0 == 0 ? Real(n) : n + f0 / (f0 - f1);
            const Real whole = RoundToWhole(root);
            if (whole < 1) {
                return false;
            }
            result = static_cast<std::int16_t>(whole);
            return true;
        }
        f0 = f1;
    }
    return false;
}

class InterestEngine {
public:
    InterestEngine() { InterestEngine::Reset(); }
    InterestEngine(const InterestEngine&) = default;
    InterestEngine& operator=(const InterestEngine&) = default;
    virtual ~InterestEngine() = default;

    // Back to the default state; a derived engine calls the inherited Reset first.
    virtual void Reset();

    // The split of a term by the last Split into the engine's own fields.
    std::int16_t WholePeriods() const { return wholePeriods; }
    std::int16_t RestMonths() const { return restMonths; }

    // 1 + rate × months / 1200. The months are real so that a mean term may hold a half month.
    static Real SimpleFactor(Real rate, Real months) { return 1 + rate * months / 1200; }

    // quotient := a div b, remainder := a mod b, truncating towards zero. A divisor of 0
    // (which no caller passes) gives quotient 0 and remainder a.
    static void Split(std::int16_t a, std::int16_t b, std::int16_t& quotient,
                      std::int16_t& remainder);

    // exp(exponent × ln base) when base > 0.008 and exponent > 0.1, otherwise exactly 1.
    static Real Power(Real base, Real exponent);

    // Growth of 1 DM over `months` with interest credited every `period` months and simple
    // interest in the broken period at the end.
    static Real GrowthFactor(Real rate, std::int16_t months, PeriodMonths period);

    // The rate in percent per year that gives `factor` as simple interest over `months` months.
    static Real RateFromFactor(Real factor, std::int16_t months) {
        return (factor - 1) * 1200 / months;
    }

    // f / (df / dx) when both differences exceed the tolerance, otherwise 0.
    static Real SecantStep(Real df, Real dx, Real f);

    // The passes both secant searches make from the start values a and b, at most 11: each
    // computes the step from the last two values of f and moves x1 by it with advance(x1, step),
    // which gives false when the moved value cannot be used. False, with `result` 0, when a value
    // of f is not finite or advance gives false.
    template <typename X, typename Function, typename Advance>
    static bool SecantPasses(X a, X b, Function&& f, Advance&& advance, X& result);

    // Secant search for a root of f on real values, from the start values a and b: at most 11
    // passes, ending early when a step no longer exceeds the tolerance or SecantStep gives 0.
    // Whether the root was reached is not checked. False, with `result` 0, when a value of f
    // or an iterate is not finite.
    template <typename Function>
    static bool SecantSearch(Real a, Real b, Function&& f, Real& result);

    // The same on whole numbers: each step is rounded by RoundToInteger before it is applied,
    // while the stop test uses the real step. False, with `result` 0, also when an iterate
    // leaves the 16-bit range.
    template <typename Function>
    static bool SecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                  std::int16_t& result);

    // SecantSearch, then a check of its figure: it is kept when it is at least LowestRate (with
    // no upper bound) and f changes sign, rising or falling, within RatePrecision of it
    // (RootLiesNear). Otherwise the root is taken from BracketedRoot, its rise through 0 nearest
    // the start values a and b. False, with `result` 0, when f has no such root in
    // LowestRate..HighestRate or does not depend on its argument.
    template <typename Function>
    static bool CheckedSecantSearch(Real a, Real b, Function&& f, Real& result);

    // SecantSearchWhole, then a check of its figure: it is kept when it lies in 1..32767 and f
    // changes sign, rising or falling, within one of it (WholeRootLiesNear). Otherwise the root
    // is taken from FirstWholeRoot. False, with `result` 0, when f has no such whole root from 1
    // to 32767.
    template <typename Function>
    static bool CheckedSecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                         std::int16_t& result);

    // The rate at which 1 DM grows to `factor` in `months` months with interest every `period`
    // months; leaves the split of months by period in WholePeriods and RestMonths. False when
    // no such rate lies in LowestRate..HighestRate (CheckedSecantSearch).
    bool SolveSingleRate(std::int16_t months, PeriodMonths period, Real factor, Real& rate);

    // The whole number of months in which 1 DM grows to `factor` at `rate`, the month nearest
    // the exact term. False when no term from 1 to 32767 months reaches the factor
    // (CheckedSecantSearchWhole).
    bool SolveSingleMonths(Real rate, PeriodMonths period, Real factor, std::int16_t& months);

protected:
    std::int16_t wholePeriods = 0;
    std::int16_t restMonths = 0;
};

template <typename X, typename Function, typename Advance>
bool InterestEngine::SecantPasses(X a, X b, Function&& f, Advance&& advance, X& result) {
    result = 0;
    int counter = 0;
    X x0 = a;
    X x1 = b;
    Real f0 = f(x0);
    if (!IsFigure(f0)) {
        return false;
    }
    Real step = 0;
    do {
        ++counter;
        const Real f1 = f(x1);
        if (!IsFigure(f1)) {
            return false;
        }
        step = SecantStep(f1 - f0, Real(x1 - x0), f1);
        x0 = x1;
        f0 = f1;
        if (!advance(x1, step)) {
            return false;
        }
    } while (counter <= 10 && ExceedsTolerance(step));
    result = x1;
    return true;
}

template <typename Function>
bool InterestEngine::SecantSearch(Real a, Real b, Function&& f, Real& result) {
    return SecantPasses(
        a, b, f,
        [](Real& x, Real step) {
            x = x - step;
            return IsFigure(x);
        },
        result);
}

template <typename Function>
bool InterestEngine::SecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                       std::int16_t& result) {
    return SecantPasses(
        a, b, f,
        [](std::int16_t& x, Real step) {
            const Real next = Real(x) - RoundToWhole(step);
            if (!(next >= std::numeric_limits<std::int16_t>::min() &&
                  next <= std::numeric_limits<std::int16_t>::max())) {
                return false;
            }
            x = static_cast<std::int16_t>(next);
            return true;
        },
        result);
}

template <typename Function>
bool InterestEngine::CheckedSecantSearch(Real a, Real b, Function&& f, Real& result) {
    Real x = 0;
    if (SecantSearch(a, b, f, x) && x >= LowestRate && RootLiesNear(f, x, RatePrecision)) {
        // Two zeros around x make a root only if f depends on its argument at all.
        if (f(x - RatePrecision) != 0 || f(x + RatePrecision) != 0 || DependsOnRate(f)) {
            result = x;
            return true;
        }
        result = 0;
        return false;
    }
    return BracketedRoot(f, a, b, result);
}

template <typename Function>
bool InterestEngine::CheckedSecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                              std::int16_t& result) {
    std::int16_t n = 0;
    if (SecantSearchWhole(a, b, f, n) && n >= 1 && WholeRootLiesNear(f, n)) {
        result = n;
        return true;
    }
    return FirstWholeRoot(f, result);
}

} // namespace finvista
