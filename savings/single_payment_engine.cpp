#include "savings/single_payment_engine.h"

#include "core/interest_engine.h"

namespace finvista {

Outcome<SinglePaymentTerms, SinglePaymentFailure> SolveSinglePayment(const SinglePaymentTerms& in) {
    const bool initialMissing = IsMissing(in.initialCapital);
    const bool rateMissing = IsMissing(in.rate);
    const bool termMissing = in.termMonths == 0;
    const bool endMissing = IsMissing(in.endCapital);
    if (initialMissing + rateMissing + termMissing + endMissing != 1)
        return SinglePaymentFailure::NotOneMissing;

    SinglePaymentTerms f = in;
    const auto growth = [&f] {
        return InterestEngine::GrowthFactor(f.rate, f.termMonths, f.interestPeriod);
    };
    InterestEngine engine;
    if (initialMissing) {
        f.initialCapital = f.endCapital / growth();
    } else if (rateMissing) {
        if (!engine.SolveSingleRate(f.termMonths, f.interestPeriod, f.endCapital / f.initialCapital,
                                    f.rate))
            return SinglePaymentFailure::NoRate;
    } else {
        if (termMissing && !engine.SolveSingleMonths(f.rate, f.interestPeriod,
                                                     f.endCapital / f.initialCapital, f.termMonths))
            return SinglePaymentFailure::NoTerm;
        f.endCapital = growth() * f.initialCapital;
    }
    // A growth beyond the range of figures leaves nothing to show, not even the capital it
    // discounts to almost 0.
    if (!IsFigure(growth()) || !IsFigure(f.initialCapital) || !IsFigure(f.endCapital))
        return SinglePaymentFailure::OutOfRange;
    return f;
}

} // namespace finvista
