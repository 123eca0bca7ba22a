/*
 * Closes the one gap among initial capital, rate, term and end capital on a copy of the inputs.
 * Capitals are computed with the decimal growth factor, while rate and term are searched for from
 * the quotient of the two capitals.
 */
#include "savings/single_payment_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/precise_formulas.h"
#include "core/root_search.h"

#include <optional>

namespace finvista {

Outcome<SinglePaymentTerms, SinglePaymentFailure> SolveSinglePayment(const SinglePaymentTerms& in) {
    const bool initialMissing = IsMissing(in.initialCapital);
    const bool rateMissing = IsMissing(in.rate);
    const bool termMissing = in.termMonths == 0;
    const bool endMissing = IsMissing(in.endCapital);
    if (initialMissing + rateMissing + termMissing + endMissing != 1)
        return SinglePaymentFailure::NotOneMissing;

    SinglePaymentTerms f = in;
    // Both lambdas refer to the copy, so they must be called only once rate and term are filled
    // in. The last test calls growth after every branch for that reason.
    const auto growth = [&f] { return GrowthFactor(f.rate, f.termMonths, f.interestPeriod); };
    // The capitals shown, from the decimal inputs with about 32 digits.
    const auto preciseGrowth = [&f] {
        return PreciseGrowthFactor(DecimalValue(f.rate), f.termMonths, f.interestPeriod);
    };
    if (initialMissing) {
        f.initialCapital = Nearest(DecimalValue(f.endCapital) / preciseGrowth());
    } else if (rateMissing) {
        const std::optional<Real> rate =
            SolveSingleRate(f.termMonths, f.interestPeriod, f.endCapital / f.initialCapital);
        if (!rate)
            return SinglePaymentFailure::NoRate;
        f.rate = *rate;
    } else {
        if (termMissing) {
            const std::optional<std::int16_t> months =
                SolveSingleMonths(f.rate, f.interestPeriod, f.endCapital / f.initialCapital);
            if (!months)
                return SinglePaymentFailure::NoTerm;
            f.termMonths = *months;
        }
        // Runs for a missing end capital and after a term search alike. In the second case the
        // typed end capital is replaced by the one the whole months give.
        f.endCapital = Nearest(preciseGrowth() * DecimalValue(f.initialCapital));
    }
    // A growth beyond the range of figures leaves nothing to show, not even the capital it
    // discounts to almost 0.
    if (!IsFigure(growth()) || !IsFigure(f.initialCapital) || !IsFigure(f.endCapital))
        return SinglePaymentFailure::OutOfRange;
    return f;
}

} // namespace finvista
