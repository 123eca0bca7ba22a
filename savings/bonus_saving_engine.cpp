#include "savings/bonus_saving_engine.h"

namespace finvista {

void BonusSavingEngine::Reset() {
    InstalmentEngine::Reset();
    instalment = 0;
    interestRate = 0;
    interestBonus = 0;
    depositBonus = 0;
    instalmentCount = 1;
    holdMonths = 0;
    deposits = 0;
    interest = 0;
    bonus = 0;
    total = 0;
    yield = 0;
    lastYearMonths = 0;
    fillMonths = 0;
    holdYears = 0;
    holdRestMonths = 0;
    failure = BonusSavingFailure::None;
}

Real BonusSavingEngine::FinalAmount(Real x, Real zb, Real eb) {
    const Real r = instalment;
    const Real d = deposits;
    const int m = lastYearMonths;
    const int k = fillMonths;

    // Whole saving years (wholePeriods of them, no rest months), with yearly crediting. At a
    // rate of 0 the end factor is the plain count of instalments.
    const Real w = r * InstalmentEndFactor(x, PeriodMonths::Monthly, PeriodMonths::Yearly, false);
    // The m instalments of the incomplete last year, valued at its month m.
    const Real p =
        m > 0 ? r * StubInstalmentValue(x, PeriodMonths::Monthly, lastYearMonths, false) : 0;
    // Those instalments earn simple interest on the paid-in amount through the fill months.
    const Real q = k > 0 ? (SimpleFactor(x, k) - 1) * m * r : 0;
    // The whole-year value earns simple interest until that year is complete.
    const Real rest = m + k > 0 ? (SimpleFactor(x, m + k) - 1) * w : 0;
    Real a = w + q + rest + p;
    if (holdYears > 0 || holdRestMonths > 0) {
        a = a * (SimpleFactor(x, holdRestMonths) * Power(SimpleFactor(x, 12), holdYears));
    }
    const Real b1 = ExceedsTolerance(zb) ? (a - d) * zb / 100 : 0;
    const Real b2 = ExceedsTolerance(eb) ? d * eb / 100 : 0;
    if (ExceedsTolerance(b1 + b2)) {
        bonus = TruncateToCents(b1 + b2);
    }
    return TruncateToCents(a + b1 + b2);
}

bool BonusSavingEngine::SolveYield() {
    return CheckedSecantSearch(
        5.0, 10.0, [this](Real x) { return FinalAmount(x, 0, 0) - total; }, yield);
}

bool BonusSavingEngine::Compute(Real instalmentAmount, Real rate, Real interestBonusPercent,
                                Real depositBonusPercent, std::int16_t count, std::int16_t hold) {
    Reset();
    instalment = instalmentAmount;
    interestRate = rate;
    interestBonus = interestBonusPercent;
    depositBonus = depositBonusPercent;
    instalmentCount = count;
    holdMonths = hold;
    if (instalmentCount < 1 || !IsFigure(instalment) || !IsFigure(interestRate) ||
        !IsFigure(interestBonus) || !IsFigure(depositBonus)) {
        failure = BonusSavingFailure::InvalidInput;
        return false;
    }

    // wholePeriods keeps the whole saving years; the months of the last year are held apart.
    Split(instalmentCount, 12, wholePeriods, restMonths);
    lastYearMonths = restMonths;
    restMonths = 0;

    if (holdMonths > 0) {
        const int open = 12 - instalmentCount % 12;
        fillMonths = static_cast<std::int16_t>(open == 12 ? 0 : open);
        if (fillMonths > holdMonths) {
            fillMonths = holdMonths;
        }
        holdYears = static_cast<std::int16_t>((holdMonths - fillMonths) / 12);
        holdRestMonths = static_cast<std::int16_t>((holdMonths - fillMonths) % 12);
    }

    deposits = Real(instalmentCount) * instalment;
    total = FinalAmount(interestRate, interestBonus, depositBonus);
    interest = total - bonus - deposits;
    if (!IsFigure(total) || !IsFigure(interest) || !IsFigure(bonus)) {
        failure = BonusSavingFailure::OutOfRange;
    } else if (!SolveYield()) {
        failure = BonusSavingFailure::NoYield;
    }
    if (failure != BonusSavingFailure::None) {
        interest = 0;
        bonus = 0;
        total = 0;
        yield = 0;
        return false;
    }
    return true;
}

} // namespace finvista
