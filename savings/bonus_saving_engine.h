// Special saving with a fixed monthly instalment, a holding period and bonuses paid at the end.
//
// Instalments are paid at the start of every month; interest is credited every 12 months from
// the first instalment, with simple interest inside the year. After the instalments the capital
// is held until the end of the term. At the payout an interest bonus (percent of the interest)
// and a deposit bonus (percent of the deposits) are added. The yield is the rate with yearly
// crediting at which the same savings reach the same total without any bonus.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>

namespace finvista {

// The instalment in DM, the rate and both bonuses in percent; the term in months from the first
// instalment to the payout, at least the instalment count.
struct BonusSavingInputs {
    Real instalment = 0;
    std::int16_t instalmentCount = 0;
    Real interestRate = 0;
    std::int16_t termMonths = 0;
    Real interestBonus = 0;
    Real depositBonus = 0;
    bool operator==(const BonusSavingInputs&) const = default;
};

struct BonusSavingResult {
    Real deposits = 0;
    Real interest = 0;
    Real bonus = 0;
    // The amount at payout, cut to pfennigs.
    Real total = 0;
    Real yield = 0; // percent per year
    bool operator==(const BonusSavingResult&) const = default;

    // The total as box and page show it: deposits, interest and bonus.
    Real Payout() const { return deposits + interest + bonus; }
};

// Why a computation gave no figures.
enum class BonusSavingFailure : std::int8_t {
    // An instalment count below 1 or an input that is not a figure.
    InvalidInput,
    // The amount at payout is not a figure.
    OutOfRange,
    // No yield from LowestRate to HighestRate gives the same total without the bonuses.
    NoYield,
};

// The saving time split for the formulas: whole saving years and the months of the incomplete
// last one; of the holding months, the fill months that complete that year, then whole holding
// years and the months left. A holding time below 0 counts as 0.
struct SavingTime {
    std::int16_t wholeYears = 0;
    std::int16_t lastYearMonths = 0;
    std::int16_t fillMonths = 0;
    std::int16_t holdYears = 0;
    std::int16_t holdRestMonths = 0;
    bool operator==(const SavingTime&) const = default;
};

SavingTime SplitSavingTime(std::int16_t instalmentCount, std::int16_t holdMonths);

// The amount at payout at `rate` and the bonus in it, each cut to pfennigs; the bonus counts
// only when the two bonus percentages' amounts together exceed the search tolerance.
struct PayoutAmount {
    Real total = 0;
    Real bonus = 0;
};

PayoutAmount AmountAtPayout(Real instalment, const SavingTime& time, Real rate,
                            Real interestBonusPercent, Real depositBonusPercent);

Outcome<BonusSavingResult, BonusSavingFailure> SolveBonusSaving(const BonusSavingInputs& inputs);

} // namespace finvista
