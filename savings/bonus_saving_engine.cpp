#include "savings/bonus_saving_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/precise_formulas.h"
#include "core/root_search.h"

#include <optional>

namespace finvista {

// 30 instalments and 20 holding months give 2 whole years and 6 months, then 6 fill months, 1
// holding year and 2 months left.
SavingTime SplitSavingTime(std::int16_t instalmentCount, std::int16_t holdMonths) {
    const TermSplit saving = SplitTerm(instalmentCount, PeriodMonths::Yearly);
    SavingTime time;
    time.wholeYears = saving.wholePeriods;
    time.lastYearMonths = saving.restMonths;
    if (holdMonths > 0) {
        const int open = 12 - instalmentCount % 12;
        // An open value of 12 means that the instalments end with a full year, so there is nothing
        // to fill.
        time.fillMonths = static_cast<std::int16_t>(open == 12 ? 0 : open);
        if (time.fillMonths > holdMonths) {
            // With 30 instalments and only 4 holding months the year stays incomplete: 4 fill
            // months and no holding years.
            time.fillMonths = holdMonths;
        }
        time.holdYears = static_cast<std::int16_t>((holdMonths - time.fillMonths) / 12);
        time.holdRestMonths = static_cast<std::int16_t>((holdMonths - time.fillMonths) % 12);
    }
    return time;
}

PayoutAmount AmountAtPayout(Real instalment, const SavingTime& time, Real x, Real zb, Real eb) {
    constexpr PeriodMonths Monthly = PeriodMonths::Monthly;
    constexpr PeriodMonths Yearly = PeriodMonths::Yearly;
    constexpr Timing InAdvance = Timing::InAdvance;
    const Real r = instalment;
    const int m = time.lastYearMonths;
    const int k = time.fillMonths;
    // The deposits are rebuilt from the split, for example 2 * 12 + 6 = 30 instalments, and
    // separate the interest from the capital below.
    const Real d = Real(time.wholeYears * 12 + m) * instalment;

    // The whole saving years, with yearly crediting. At a rate of 0 the end factor is the
    // plain count of instalments.
    const Real w =
        r * InstalmentEndFactor(x, TermSplit{time.wholeYears, 0}, Monthly, Yearly, InAdvance);
    // The m instalments of the incomplete last year, valued at its month m.
    const Real p = m > 0 ? r * StubInstalmentValue(x, Monthly, time.lastYearMonths, InAdvance) : 0;
    // Those instalments earn simple interest on the paid-in amount through the fill months.
    const Real q = k > 0 ? (SimpleFactor(x, k) - 1) * m * r : 0;
    // The whole-year value earns simple interest until that year is complete.
    const Real rest = m + k > 0 ? (SimpleFactor(x, m + k) - 1) * w : 0;
    Real a = w + q + rest + p;
    if (time.holdYears > 0 || time.holdRestMonths > 0) {
        // The whole holding years compound; the months left earn simple interest.
        a = a * (SimpleFactor(x, time.holdRestMonths) * Power(SimpleFactor(x, 12), time.holdYears));
    }
    // The interest bonus is a share of a - d, the interest alone, while the deposit bonus is a
    // share of d.
    const Real b1 = ExceedsTolerance(zb) ? (a - d) * zb / 100 : 0;
    const Real b2 = ExceedsTolerance(eb) ? d * eb / 100 : 0;
    PayoutAmount amount;
    if (ExceedsTolerance(b1 + b2)) {
        amount.bonus = TruncateToCents(b1 + b2);
    }
    // The sum is cut once, not part by part. With a = 1000.006 and a bonus of 10.006 the total is
    // 1010.01 and the bonus 10.00; SolveBonusSaving leaves the odd cent in the interest.
    amount.total = TruncateToCents(a + b1 + b2);
    return amount;
}

namespace {

// The amounts shown, each cut to pfennigs, and the deposits.
struct PrecisePayout {
    Precise total = 0;
    Precise bonus = 0;
    Precise deposits = 0;
};

// AmountAtPayout from the decimal inputs with about 32 digits, for the amounts shown; the tests
// of the bonus percentages against the tolerance are those of AmountAtPayout.
PrecisePayout PreciseAmountAtPayout(Real instalment, const SavingTime& time, Real rate, Real zb,
                                    Real eb) {
    constexpr PeriodMonths Monthly = PeriodMonths::Monthly;
    constexpr PeriodMonths Yearly = PeriodMonths::Yearly;
    constexpr Timing InAdvance = Timing::InAdvance;
    const Precise r = DecimalValue(instalment);
    const Precise x = DecimalValue(rate);
    const int m = time.lastYearMonths;
    const int k = time.fillMonths;
    const Precise d = Precise(Real(time.wholeYears * 12 + m)) * r;
    const Precise w = r * PreciseInstalmentEndFactor(x, TermSplit{time.wholeYears, 0}, Monthly,
                                                     Yearly, InAdvance);
    const Precise p = m > 0 ? r * PreciseStubInstalmentValue(x, Monthly, m, InAdvance) : 0;
    const Precise q = k > 0 ? (PreciseSimpleFactor(x, k) - 1) * Precise(Real(m)) * r : 0;
    const Precise rest = m + k > 0 ? (PreciseSimpleFactor(x, m + k) - 1) * w : 0;
    Precise a = w + q + rest + p;
    if (time.holdYears > 0 || time.holdRestMonths > 0) {
        a = a * (PreciseSimpleFactor(x, time.holdRestMonths) *
                 PrecisePower(PreciseSimpleFactor(x, 12), time.holdYears));
    }
    const Precise b1 = ExceedsTolerance(zb) ? (a - d) * DecimalValue(zb) / 100 : 0;
    const Precise b2 = ExceedsTolerance(eb) ? d * DecimalValue(eb) / 100 : 0;
    PrecisePayout amount;
    if (ExceedsTolerance(Nearest(b1 + b2))) {
        amount.bonus = PreciseCutToCents(b1 + b2);
    }
    amount.total = PreciseCutToCents(a + b1 + b2);
    amount.deposits = d;
    return amount;
}

} // namespace

Outcome<BonusSavingResult, BonusSavingFailure> SolveBonusSaving(const BonusSavingInputs& in) {
    if (in.instalmentCount < 1 || !IsFigure(in.instalment) || !IsFigure(in.interestRate) ||
        !IsFigure(in.interestBonus) || !IsFigure(in.depositBonus))
        return BonusSavingFailure::InvalidInput;

    const SavingTime time = SplitSavingTime(
        in.instalmentCount, static_cast<std::int16_t>(in.termMonths - in.instalmentCount));
    BonusSavingResult result;
    result.deposits = Real(in.instalmentCount) * in.instalment;
    const PrecisePayout payout = PreciseAmountAtPayout(in.instalment, time, in.interestRate,
                                                       in.interestBonus, in.depositBonus);
    result.total = Nearest(payout.total);
    result.bonus = Nearest(payout.bonus);
    // The difference of two large amounts, taken before they are rounded to doubles.
    result.interest = Nearest(payout.total - payout.bonus - payout.deposits);
    if (!IsFigure(result.total) || !IsFigure(result.interest) || !IsFigure(result.bonus))
        return BonusSavingFailure::OutOfRange;
    const std::optional<Real> yield = CheckedSecantSearch(5.0, 10.0, [&](Real x) {
        return AmountAtPayout(in.instalment, time, x, 0, 0).total - result.total;
    });
    if (!yield)
        return BonusSavingFailure::NoYield;
    result.yield = *yield;
    // The sum the box shows must be a figure, too.
    if (!IsFigure(result.Payout()))
        return BonusSavingFailure::OutOfRange;
    return result;
}

} // namespace finvista
