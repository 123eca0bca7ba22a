/*
 * Computes growth factors and the end value of regular instalments of 1 DM in doubles. A term is
 * first split into whole periods and rest months; whole periods compound through Power, while the
 * rest and the time inside a period earn simple interest through SimpleFactor. InstalmentEndFactor
 * joins both parts, and the count variants only build the term for it. The functions keep no
 * state, so their order of calls is free.
 */
#include "core/interest_formulas.h"

#include <cmath>
#include <limits>

namespace finvista {
namespace {

// The instalment formulas on month counts that need not be period codes.
Real MeanMonths(int instalmentPeriod, int interestPeriod, Timing timing) {
    // No instalment falls regularly into an interest period shorter than its own, so there is no
    // mean term.
    if (instalmentPeriod > interestPeriod) {
        return 0;
    }
    // Dividing by 2.0 keeps the half month: monthly instalments in a yearly period wait 5.5 months
    // on average in arrears and 6.5 in advance.
    return timing == Timing::InArrears ? (interestPeriod - instalmentPeriod) / 2.0
                                       : (interestPeriod + instalmentPeriod) / 2.0;
}

// Simple interest is linear in time, so the instalments together are worth their number times the
// factor at their mean term. At 6 percent, monthly in a year and in arrears, that is 12 × 1.0275 =
// 12.33.
Real PeriodValue(Real rate, int instalmentPeriod, int interestPeriod, Timing timing) {
    return (Real(interestPeriod) / Real(instalmentPeriod)) *
           SimpleFactor(rate, MeanMonths(instalmentPeriod, interestPeriod, timing));
}

} // namespace

Real Power(Real base, Real exponent) {
    // A term without whole periods arrives here with exponent 0 and must leave its product
    // unchanged; the bound on the base keeps zero and negative values away from the logarithm.
    if (base > 0.008 && exponent > 0.1) {
        return std::exp(exponent * std::log(base));
    }
    return 1;
}

Real GrowthFactor(Real rate, int months, PeriodMonths period) {
    return GrowthFactor(rate, SplitTerm(months, period), period);
}

// At 6 percent with quarterly interest, 14 months are 4 periods and 2 months: 1.015^4 × 1.01,
// about 1.07198.
Real GrowthFactor(Real rate, TermSplit term, PeriodMonths period) {
    return Power(SimpleFactor(rate, Months(period)), term.wholePeriods) *
           SimpleFactor(rate, term.restMonths);
}

Real MeanTerm(PeriodMonths instalmentPeriod, PeriodMonths interestPeriod, Timing timing) {
    return MeanMonths(Months(instalmentPeriod), Months(interestPeriod), timing);
}

Real PeriodInstalmentValue(Real rate, PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                           Timing timing) {
    return PeriodValue(rate, Months(instalmentPeriod), Months(interestPeriod), timing);
}

// At 6 percent, quarterly in advance over 8 months, whole is 2, covered 6 and left 2: paid is
// 2.045, leftover 0.02 + 1.01, together 3.075.
Real StubInstalmentValue(Real rate, PeriodMonths instalmentPeriod, int months, Timing timing) {
    const bool inArrears = timing == Timing::InArrears;
    const int x = Months(instalmentPeriod);
    if (months < x && inArrears) {
        return 0;
    }
    const int whole = months / x;
    const int covered = whole * x;
    const int left = months - covered;
    // The covered months act as one interest period; they may be 9, say, which is no period code,
    // hence the helper on plain month counts.
    const Real paid = covered > 0 ? PeriodValue(rate, x, covered, timing) : 0;
    Real leftover = 0;
    if (left > 0 && whole > 0) {
        // The instalments already paid earn simple interest through the leftover months.
        leftover = (SimpleFactor(rate, left) - 1) * whole;
    }
    if (left > 0 && !inArrears) {
        // One more instalment falls due at the start of the leftover months.
        leftover += SimpleFactor(rate, left);
    }
    return paid + leftover;
}

Real InstalmentEndFactor(Real rate, TermSplit term, PeriodMonths instalmentPeriod,
                         PeriodMonths interestPeriod, Timing timing) {
    if (Months(instalmentPeriod) > Months(interestPeriod)) {
        return 0;
    }
    const Real periodFactor = SimpleFactor(rate, Months(interestPeriod));
    // This is 0 at rate 0 and also at a rate so small that the factor rounds to 1; the quotient
    // below would then be 0 / 0.
    const Real interest = periodFactor - 1;
    const Real perPeriod = PeriodInstalmentValue(rate, instalmentPeriod, interestPeriod, timing);
    // Without interest the compound sum of the whole periods is just their number.
    const Real compounded =
        interest == 0 ? (term.wholePeriods > 0 ? perPeriod * term.wholePeriods : 0.0)
                      : (perPeriod * (Power(periodFactor, term.wholePeriods) - 1)) / interest;
    // The value of the whole periods earns simple interest through the rest months, whose own
    // instalments are added separately.
    const Real wholeValue = compounded * SimpleFactor(rate, term.restMonths);
    return wholeValue + StubInstalmentValue(rate, instalmentPeriod, term.restMonths, timing);
}

std::optional<TermSplit> InstalmentTerm(std::int16_t count, PeriodMonths instalmentPeriod,
                                        PeriodMonths interestPeriod) {
    // The product is formed as an int and tested before it is narrowed: 2730 yearly instalments
    // give 32760 months and fit, 2731 give 32772 and do not.
    const int term = count * Months(instalmentPeriod);
    if (term < std::numeric_limits<std::int16_t>::min() ||
        term > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return SplitTerm(static_cast<std::int16_t>(term), interestPeriod);
}

Real InstalmentEndFactorForCount(std::int16_t count, Real rate, PeriodMonths instalmentPeriod,
                                 PeriodMonths interestPeriod, Timing timing) {
    const std::optional<TermSplit> term = InstalmentTerm(count, instalmentPeriod, interestPeriod);
    if (!term) {
        return NoFigure;
    }
    return InstalmentEndFactor(rate, *term, instalmentPeriod, interestPeriod, timing);
}

} // namespace finvista

namespace finvista {

Real InstalmentEndFactorForAnyCount(int count, Real rate, PeriodMonths instalmentPeriod,
                                    PeriodMonths interestPeriod, Timing timing) {
    // No 16-bit limit applies here: 2731 yearly instalments are valued over 32772 months, a term
    // InstalmentTerm turns down.
    return InstalmentEndFactor(rate, SplitTerm(count * Months(instalmentPeriod), interestPeriod),
                               instalmentPeriod, interestPeriod, timing);
}

} // namespace finvista
