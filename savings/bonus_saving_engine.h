// Special saving with a fixed monthly instalment, a holding period and bonuses paid at the end.
#pragma once

#include "core/instalment_engine.h"

#include <cstdint>

namespace finvista {

// Why a computation gave no usable figures.
enum class BonusSavingFailure : std::int8_t {
    None,
    // An instalment count below 1 or an input that is not a figure.
    InvalidInput,
    // The amount at payout is not a figure.
    OutOfRange,
    // No yield from LowestRate to HighestRate gives the same total without the bonuses.
    NoYield,
};

// Instalments are paid at the start of every month; interest is credited every 12 months from
// the first instalment, with simple interest inside the year. After the instalments the capital
// is held for holdMonths months. At the payout an interest bonus (percent of the interest) and a
// deposit bonus (percent of the deposits) are added. The yield is the rate with yearly crediting
// at which the same savings reach the same total without any bonus.
class BonusSavingEngine : public InstalmentEngine {
public:
    BonusSavingEngine() { BonusSavingEngine::Reset(); }

    void Reset() override;

    // Instalment in DM, rates and bonuses in percent; holdMonths is the term minus the count (a
    // value below 0 counts as 0). False when no figure could be found; Failure() tells why, and
    // the results must not be shown.
    bool Compute(Real instalment, Real interestRate, Real interestBonus, Real depositBonus,
                 std::int16_t instalmentCount, std::int16_t holdMonths);

    Real Interest() const { return interest; }
    Real Bonus() const { return bonus; }
    Real Yield() const { return yield; }
    Real Total() const { return total; }
    Real Deposits() const { return deposits; }
    BonusSavingFailure Failure() const { return failure; }

    // The split of the saving time made by Compute.
    std::int16_t WholeYears() const { return wholePeriods; }
    std::int16_t LastYearMonths() const { return lastYearMonths; }
    std::int16_t FillMonths() const { return fillMonths; }
    std::int16_t HoldYears() const { return holdYears; }
    std::int16_t HoldRestMonths() const { return holdRestMonths; }

private:
    // The amount at payout at `rate`, cut to cents, with the two bonus percentages. Sets `bonus`
    // only when the bonuses together exceed the tolerance.
    Real FinalAmount(Real rate, Real interestBonusPercent, Real depositBonusPercent);
    bool SolveYield();

    Real instalment = 0;
    Real interestRate = 0;
    Real interestBonus = 0;
    Real depositBonus = 0;
    std::int16_t instalmentCount = 1;
    std::int16_t holdMonths = 0;
    Real deposits = 0;
    Real interest = 0;
    Real bonus = 0;
    Real total = 0;
    Real yield = 0;
    std::int16_t lastYearMonths = 0;
    std::int16_t fillMonths = 0;
    std::int16_t holdYears = 0;
    std::int16_t holdRestMonths = 0;
    BonusSavingFailure failure = BonusSavingFailure::None;
};

} // namespace finvista
