// The interest formulas evaluated with about 32 significant digits, for the amounts that are
// shown and cut to pfennigs.
//
// A power of a factor near 1, taken as exp(e × ln b) in doubles, loses digits to cancellation
// where a growth is small against a large amount: from about 10^8 DM a pfennig can differ from
// the exact value of the formula. The searches keep evaluating their functions with the doubles
// of interest_formulas.h; the figures they show are computed here, from the decimal inputs, with
// each power of a whole number of periods taken by repeated squaring.
#pragma once

#include "core/interest_formulas.h"
#include "core/numbers.h"
#include "core/timing.h"

namespace finvista {

// A real number held as the unevaluated sum of two doubles, |lo| at most half a unit in the
// last place of hi: about 32 significant decimal digits.
struct Precise {
    Real hi = 0;
    Real lo = 0;

    constexpr Precise() = default;
    // Every double is a Precise, exactly.
    constexpr Precise(Real value) : hi(value) {} // NOLINT(google-explicit-constructor)
    constexpr Precise(Real high, Real low) : hi(high), lo(low) {}
};

Precise operator+(const Precise& a, const Precise& b);
Precise operator-(const Precise& a);
Precise operator-(const Precise& a, const Precise& b);
Precise operator*(const Precise& a, const Precise& b);
Precise operator/(const Precise& a, const Precise& b);

// The decimal value a field's double stands for (its shortest round-trip form, so 0.009 is 9
// thousandths and not the binary fraction next to it).
Precise DecimalValue(Real x);

// The double nearest the value.
inline Real Nearest(const Precise& x) {
    return x.hi + x.lo;
}

// Cuts an amount towards zero to whole pfennigs, as TruncateToCents does: an amount that falls
// short of a whole number of pfennigs only by the rounding of this arithmetic counts as that
// number. The cut amount exactly (as far as 32 digits hold it), and as the nearest double.
Precise PreciseCutToCents(const Precise& amount);
inline Real CutToCents(const Precise& amount) {
    return Nearest(PreciseCutToCents(amount));
}

// 1 + rate × months / 1200.
Precise PreciseSimpleFactor(const Precise& rate, Real months);

// base to the power `exponent` when base > 0.008 and exponent > 0, otherwise exactly 1, as
// Power gives it for a whole exponent.
Precise PrecisePower(const Precise& base, int exponent);

// GrowthFactor.
Precise PreciseGrowthFactor(const Precise& rate, TermSplit term, PeriodMonths period);
Precise PreciseGrowthFactor(const Precise& rate, int months, PeriodMonths period);

// InstalmentEndFactor.
Precise PreciseInstalmentEndFactor(const Precise& rate, TermSplit term,
                                   PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                                   Timing timing);

// StubInstalmentValue.
Precise PreciseStubInstalmentValue(const Precise& rate, PeriodMonths instalmentPeriod, int months,
                                   Timing timing);

} // namespace finvista
