// The root searches: one secant loop, the checks of its result, the bracketing fallbacks, and
// the solvers of the single-payment and instalment formulas built on them.
//
// The searches' functions are the value of what is paid in, grown at the rate, less the value
// of what comes back. Most rise through 0 at their root; where the remaining debt of a loan
// whose term runs past its repayment is negative, the function falls through 0 at the root the
// secant search finds, and that root is as genuine as a rising one.
#pragma once

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/numbers.h"
#include "core/timing.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace finvista {

// Guard of SecantStep and stop bound of every secant search.
constexpr Real Tolerance = 0.0009;

// True when |x| > 0.0009.
bool ExceedsTolerance(Real x);

// f / (df / dx) when both differences exceed the tolerance, otherwise 0.
Real SecantStep(Real df, Real dx, Real f);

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

// The one secant loop, from the start values a and b: each pass computes the step from the last
// two values of f by SecantStep and moves x1 by it with advance(x1, step), which gives false
// when the moved value cannot be used; a further pass follows, up to 11 in all, while
// goesOn(step). Whether the root was reached is not checked. None when a value of f is not a
// figure or advance gives false.
template <typename X, typename Function, typename Advance, typename GoesOn>
std::optional<X> SecantLoop(X a, X b, Function&& f, Advance&& advance, GoesOn&& goesOn) {
    int counter = 0;
    X x0 = a;
    X x1 = b;
    Real f0 = f(x0);
    if (!IsFigure(f0)) {
        return std::nullopt;
    }
    Real step = 0;
    do {
        ++counter;
        const Real f1 = f(x1);
        if (!IsFigure(f1)) {
            return std::nullopt;
        }
        step = SecantStep(f1 - f0, Real(x1 - x0), f1);
        x0 = x1;
        f0 = f1;
        if (!advance(x1, step)) {
            return std::nullopt;
        }
    } while (counter <= 10 && goesOn(step));
    return x1;
}

// Moves a real iterate by the step; false when it is no longer a figure.
inline bool AdvanceReal(Real& x, Real step) {
    x = x - step;
    return IsFigure(x);
}

// Moves a whole iterate by the step rounded as RoundToInteger rounds; false when it leaves the
// 16-bit range.
inline bool AdvanceWhole(std::int16_t& x, Real step) {
    const Real next = Real(x) - RoundToWhole(step);
    if (!(next >= std::numeric_limits<std::int16_t>::min() &&
          next <= std::numeric_limits<std::int16_t>::max())) {
        return false;
    }
    x = static_cast<std::int16_t>(next);
    return true;
}

// Secant search for a root of f on real values: SecantLoop, ending early when a step no longer
// exceeds the tolerance or SecantStep gives 0.
template <typename Function> std::optional<Real> SecantSearch(Real a, Real b, Function&& f) {
    return SecantLoop(a, b, f, AdvanceReal, ExceedsTolerance);
}

// The same on whole numbers: each step is rounded before it is applied, while the stop test
// uses the real step. None also when an iterate leaves the 16-bit range.
template <typename Function>
std::optional<std::int16_t> SecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f) {
    return SecantLoop(a, b, f, AdvanceWhole, ExceedsTolerance);
}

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

// The same for a whole number of months or instalments n from 1 to `largest`: f(n - 1) and
// f(n + 1). f takes an int, so that at `largest` the value beyond it, which the formula has
// although no search may return that count, judges the root.
template <typename Function>
bool WholeRootLiesNear(Function&& f, std::int16_t n, std::int16_t largest = LargestCount) {
    if (n < 1 || n > largest) {
        return false;
    }
    return SignsEnclose(f(int{n} - 1), f(int{n} + 1));
}

// The points at which BracketedRoot looks for a sign change: every half percent up to 100 %,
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

// Narrows a sign change of f between `low` and `high` (fLow = f(low) and fHigh = f(high) lie on
// different sides of 0, or one is 0) by bisection to RootWidth. None when f gives a value that
// is not a figure on the way.
template <typename Function>
std::optional<Real> BisectRoot(Function&& f, Real low, Real fLow, Real high, Real fHigh) {
    if (fLow == 0 || fHigh == 0) {
        return fLow == 0 ? low : high;
    }
    const bool rising = fLow < 0;
    while (high - low > RootWidth) {
        const Real middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) {
            break;
        }
        const Real value = f(middle);
        if (!IsFigure(value)) {
            return std::nullopt;
        }
        if (value == 0) {
            return middle;
        }
        if ((value < 0) == rising) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low + (high - low) / 2;
}

// The point between `low` and `high` where f comes nearest 0 from the side of `sign` (+1 when
// f lies above 0 at both ends, -1 below), found by golden-section search for the extremum f
// turns at between them, narrowed to RootWidth. Its value is in `value`; a value that is not a
// figure on the way stops the search there.
template <typename Function>
Real NearestApproach(Function&& f, Real low, Real high, Real sign, Real& value) {
    constexpr Real golden = 0.6180339887498949;
    Real a = low;
    Real b = high;
    Real c = b - golden * (b - a);
    Real d = a + golden * (b - a);
    Real fc = sign * f(c);
    Real fd = sign * f(d);
    while (b - a > RootWidth && IsFigure(fc) && IsFigure(fd) && fc > 0 && fd > 0) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - golden * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + golden * (b - a);
            fd = sign * f(d);
        }
    }
    const bool cNearer = !IsFigure(fd) || (IsFigure(fc) && fc < fd);
    value = sign * (cNearer ? fc : fd);
    return cNearer ? c : d;
}

// A root of f in LowestRate..HighestRate. The scan points are searched for neighbours whose
// values are figures on different sides of 0 (or 0), rising or falling; where f turns back
// towards 0 between two scan points without reaching it there (its value at a scan point is
// nearer 0 than at both neighbours, all of one sign), the extremum between the neighbours is
// looked for, and when it reaches 0 or beyond, each side of it holds a sign change. Of these the
// one nearest the start values a and b is narrowed by BisectRoot; of two equally near the higher
// rate is taken. None when f changes sign nowhere in the range or does not depend on its
// argument.
template <typename Function> std::optional<Real> BracketedRoot(Function&& f, Real a, Real b) {
    const Real startLow = a < b ? a : b;
    const Real startHigh = a < b ? b : a;
    bool found = false;
    Real bestDistance = 0;
    Real bestLow = 0;
    Real bestFLow = 0;
    Real bestHigh = 0;
    Real bestFHigh = 0;
    const auto consider = [&](Real x0, Real f0, Real x1, Real f1) {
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
    };
    // The two scan points before x1, for the turns.
    Real xBefore = LowestRate;
    Real fBefore = NoFigure;
    Real x0 = LowestRate;
    Real f0 = f(x0);
    while (x0 < HighestRate) {
        const Real x1 = NextScanRate(x0);
        const Real f1 = f(x1);
        if (SignsEnclose(f0, f1)) {
            consider(x0, f0, x1, f1);
        } else if (IsFigure(fBefore) && IsFigure(f0) && IsFigure(f1) && f0 != 0 &&
                   (fBefore > 0) == (f0 > 0) && (f0 > 0) == (f1 > 0) &&
                   std::fabs(f0) < std::fabs(fBefore) && std::fabs(f0) <= std::fabs(f1)) {
            const Real sign = f0 > 0 ? 1 : -1;
            Real turnValue = 0;
            const Real turn = NearestApproach(f, xBefore, x1, sign, turnValue);
            if (IsFigure(turnValue) && sign * turnValue <= 0) {
                consider(xBefore, fBefore, turn, turnValue);
                consider(turn, turnValue, x1, f1);
            }
        }
        xBefore = x0;
        fBefore = f0;
        x0 = x1;
        f0 = f1;
    }
    if (!found || (bestFLow == 0 && bestFHigh == 0 && !DependsOnRate(f))) {
        return std::nullopt;
    }
    return BisectRoot(f, bestLow, bestFLow, bestHigh, bestFHigh);
}

// The first whole root of f from 0 to `largest`: the first n at which f rises through 0,
// f(n) <= 0 <= f(n + 1), looking at f(largest + 1) as well; of n and n + 1 the one nearer the
// root of the straight line between them, rounded as RoundToInteger rounds. The scan ends at
// the first value that is not a figure. None when there is no such root or it rounds to 0 or
// beyond `largest`.
template <typename Function>
std::optional<std::int16_t> FirstWholeRoot(Function&& f, std::int16_t largest = LargestCount) {
    Real f0 = f(0);
    if (!IsFigure(f0)) {
        return std::nullopt;
    }
    for (int n = 0; n <= largest; ++n) {
        const Real f1 = f(n + 1);
        if (!IsFigure(f1)) {
            return std::nullopt;
        }
        if (f0 <= 0 && f1 >= 0) {
            const Real root = f0 == 0 ? Real(n) : n + f0 / (f0 - f1);
            const Real whole = RoundToWhole(root);
            if (whole < 1 || whole > largest) {
                return std::nullopt;
            }
            return static_cast<std::int16_t>(whole);
        }
        f0 = f1;
    }
    return std::nullopt;
}

// SecantSearch, then a check of its figure: it is kept when it is at least LowestRate (with no
// upper bound) and f changes sign, rising or falling, within RatePrecision of it
// (RootLiesNear). Otherwise the root is taken from BracketedRoot, its sign change nearest the
// start values a and b. None when f has no such root in LowestRate..HighestRate or does
// not depend on its argument.
template <typename Function> std::optional<Real> CheckedSecantSearch(Real a, Real b, Function&& f) {
    const std::optional<Real> x = SecantSearch(a, b, f);
    if (x && *x >= LowestRate && RootLiesNear(f, *x, RatePrecision)) {
        // Two zeros around x make a root only if f depends on its argument at all.
        if (f(*x - RatePrecision) != 0 || f(*x + RatePrecision) != 0 || DependsOnRate(f)) {
            return x;
        }
        return std::nullopt;
    }
    return BracketedRoot(f, a, b);
}

// SecantSearchWhole, then a check of its figure: it is kept when it lies in 1..`largest` and f
// changes sign, rising or falling, within one of it (WholeRootLiesNear). Otherwise the root is
// taken from FirstWholeRoot. None when f has no such whole root from 1 to `largest`.
template <typename Function>
std::optional<std::int16_t> CheckedSecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                                     std::int16_t largest = LargestCount) {
    const std::optional<std::int16_t> n = SecantSearchWhole(a, b, f);
    if (n && WholeRootLiesNear(f, *n, largest)) {
        return n;
    }
    return FirstWholeRoot(f, largest);
}

// The rate at which 1 DM grows to `factor` in `months` months with interest every `period`
// months. None when no such rate lies in LowestRate..HighestRate (CheckedSecantSearch).
std::optional<Real> SolveSingleRate(std::int16_t months, PeriodMonths period, Real factor);

// The whole number of months in which 1 DM grows to `factor` at `rate`, the month nearest the
// exact term. None when no term from 1 to 32767 months reaches the factor
// (CheckedSecantSearchWhole).
std::optional<std::int16_t> SolveSingleMonths(Real rate, PeriodMonths period, Real factor);

// The rate at which `count` instalments of 1 DM reach `factor`. None when the term does not fit
// into 16 bits or no such rate lies in LowestRate..HighestRate (CheckedSecantSearch).
std::optional<Real> SolveInstalmentRate(std::int16_t count, PeriodMonths instalmentPeriod,
                                        PeriodMonths interestPeriod, Timing timing, Real factor);

// The whole number of instalments of 1 DM that reaches `factor` at `rate`, the count nearest
// the exact root. None when no count whose term fits 32767 months reaches it
// (CheckedSecantSearchWhole).
std::optional<std::int16_t> SolveInstalmentCount(Real rate, PeriodMonths instalmentPeriod,
                                                 PeriodMonths interestPeriod, Timing timing,
                                                 Real factor);

} // namespace finvista
