/*
 * Fills in the one of the four figures left at 0, on a copy of the inputs, and hands back the
 * whole set or a failure. An amount is computed from the decimal end factor, while a rate or count
 * is searched for from the quotient of end capital and instalment. On each of these paths the end
 * factor is then computed again from the finished figures as a last test.
 */
#include "savings/instalment_saving_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/precise_formulas.h"
#include "core/root_search.h"

#include <limits>
#include <optional>

namespace finvista {

namespace {

// The calculator pays every instalment at the start of its period.
constexpr Timing PaidWhen = Timing::InAdvance;

} // namespace

Outcome<InstalmentSavingTerms, InstalmentSavingFailure>
SolveInstalmentSaving(const InstalmentSavingTerms& in) {
    const bool instalmentMissing = IsMissing(in.instalment);
    const bool countMissing = in.instalmentCount == 0;
    const bool rateMissing = IsMissing(in.rate);
    const bool endMissing = IsMissing(in.endCapital);
    // Each flag counts as 0 or 1, so the sum refuses a full set as well as two gaps. The branches
    // below rely on this: they divide by the instalment only when it was given.
    if (instalmentMissing + countMissing + rateMissing + endMissing != 1)
        return InstalmentSavingFailure::NotOneMissing;
    // A count still to be found has no term to test yet. 3000 yearly instalments make 36000 months
    // and are refused.
    if (!countMissing && in.TermMonths() > std::numeric_limits<std::int16_t>::max())
        return InstalmentSavingFailure::TermTooLong;

    // The lambdas below hold this copy by reference, so they see a rate or count as soon as it is
    // filled in.
    InstalmentSavingTerms f = in;
    // The value at the end of the term of n instalments of 1 at rate x.
    const auto endFactor = [&f](std::int16_t n, Real x) {
        return InstalmentEndFactorForCount(n, x, f.instalmentPeriod, f.interestPeriod, PaidWhen);
    };
    // The same from the decimal inputs with about 32 digits, for the amounts shown.
    const auto preciseEndFactor = [&f] {
        const std::optional<TermSplit> term =
            InstalmentTerm(f.instalmentCount, f.instalmentPeriod, f.interestPeriod);
        return term ? PreciseInstalmentEndFactor(DecimalValue(f.rate), *term, f.instalmentPeriod,
                                                 f.interestPeriod, PaidWhen)
                    : Precise(NoFigure);
    };
    if (instalmentMissing) {
        f.instalment = CutToCents(DecimalValue(f.endCapital) / preciseEndFactor());
    } else if (rateMissing) {
        const std::optional<Real> rate =
            SolveInstalmentRate(f.instalmentCount, f.instalmentPeriod, f.interestPeriod, PaidWhen,
                                f.endCapital / f.instalment);
        if (!rate)
            return InstalmentSavingFailure::NoRate;
        f.rate = *rate;
    } else {
        if (countMissing) {
            const std::optional<std::int16_t> count =
                SolveInstalmentCount(f.rate, f.instalmentPeriod, f.interestPeriod, PaidWhen,
                                     f.endCapital / f.instalment);
            if (!count)
                return InstalmentSavingFailure::NoCount;
            f.instalmentCount = *count;
        }
        // After a count search this replaces the end capital typed in, so that it matches the
        // whole count.
        f.endCapital = Nearest(preciseEndFactor() * DecimalValue(f.instalment));
    }
    const Real factor = endFactor(f.instalmentCount, f.rate);
    if (!IsFigure(factor) || !IsFigure(f.instalment) || !IsFigure(f.endCapital) || factor <= 0)
        return InstalmentSavingFailure::OutOfRange;
    return f;
}

} // namespace finvista
