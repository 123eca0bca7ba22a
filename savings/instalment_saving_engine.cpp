#include "savings/instalment_saving_engine.h"

#include "core/instalment_engine.h"

#include <limits>

namespace finvista {

namespace {

// The calculator pays every instalment at the start of its period.
constexpr bool InArrears = false;

} // namespace

Outcome<InstalmentSavingTerms, InstalmentSavingFailure>
SolveInstalmentSaving(const InstalmentSavingTerms& in) {
    const bool instalmentMissing = IsMissing(in.instalment);
    const bool countMissing = in.instalmentCount == 0;
    const bool rateMissing = IsMissing(in.rate);
    const bool endMissing = IsMissing(in.endCapital);
    if (instalmentMissing + countMissing + rateMissing + endMissing != 1)
        return InstalmentSavingFailure::NotOneMissing;
    if (!countMissing && in.TermMonths() > std::numeric_limits<std::int16_t>::max())
        return InstalmentSavingFailure::TermTooLong;

    InstalmentSavingTerms f = in;
    InstalmentEngine engine;
    // The value at the end of the term of n instalments of 1 at rate x.
    const auto endFactor = [&engine, &f](std::int16_t n, Real x) {
        return engine.InstalmentEndFactorForCount(n, x, f.instalmentPeriod, f.interestPeriod,
                                                  InArrears);
    };
    if (instalmentMissing) {
        f.instalment = TruncateToCents(f.endCapital / endFactor(f.instalmentCount, f.rate));
    } else if (rateMissing) {
        if (!engine.SolveInstalmentRate(f.instalmentCount, f.instalmentPeriod, f.interestPeriod,
                                        InArrears, f.endCapital / f.instalment, f.rate))
            return InstalmentSavingFailure::NoRate;
    } else {
        if (countMissing &&
            !engine.SolveInstalmentCount(f.rate, f.instalmentPeriod, f.interestPeriod, InArrears,
                                         f.endCapital / f.instalment, f.instalmentCount))
            return InstalmentSavingFailure::NoCount;
        f.endCapital = endFactor(f.instalmentCount, f.rate) * f.instalment;
    }
    const Real factor = endFactor(f.instalmentCount, f.rate);
    if (!IsFigure(factor) || !IsFigure(f.instalment) || !IsFigure(f.endCapital) || factor <= 0)
        return InstalmentSavingFailure::OutOfRange;
    return f;
}

} // namespace finvista
