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
// Two values closer than this, relative to their size, are the same decimal value held in
// binary with different rounding.
constexpr Real ReferencePrecision = 1e-12;

// The integer part of x, towards zero, of the decimal value x stands for: a value that falls
// short of a whole number only within ReferencePrecision counts as that number. So 1.15 × 100,
// held as 114.99999999999999, gives 115, while 114.999 gives 114.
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

    // The rate at which 1 DM grows to `factor` in `months` months with interest every `period`
    // months; leaves the split of months by period in WholePeriods and RestMonths. False when
    // the search meets a value that is not a figure.
    bool SolveSingleRate(std::int16_t months, PeriodMonths period, Real factor, Real& rate);

    // The whole number of months in which 1 DM grows to `factor` at `rate`. False when the
    // search meets a value that is not a figure, leaves the 16-bit range or ends below 0.
    bool SolveSingleMonths(Real rate, PeriodMonths period, Real factor, std::int16_t& months);

protected:
    std::int16_t wholePeriods = 0;
    std::int16_t restMonths = 0;
};

template <typename Function>
bool InterestEngine::SecantSearch(Real a, Real b, Function&& f, Real& result) {
    result = 0;
    int counter = 0;
    Real x0 = a;
    Real x1 = b;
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
        step = SecantStep(f1 - f0, x1 - x0, f1);
        x0 = x1;
        f0 = f1;
        x1 = x1 - step;
        if (!IsFigure(x1)) {
            return false;
        }
    } while (counter <= 10 && ExceedsTolerance(step));
    result = x1;
    return true;
}

template <typename Function>
bool InterestEngine::SecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                       std::int16_t& result) {
    result = 0;
    int counter = 0;
    std::int16_t x0 = a;
    std::int16_t x1 = b;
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
        const Real next = Real(x1) - RoundToWhole(step);
        if (!(next >= std::numeric_limits<std::int16_t>::min() &&
              next <= std::numeric_limits<std::int16_t>::max())) {
            return false;
        }
        x1 = static_cast<std::int16_t>(next);
    } while (counter <= 10 && ExceedsTolerance(step));
    result = x1;
    return true;
}

} // namespace finvista
