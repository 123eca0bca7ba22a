// Regular instalments paid in at the start of each period: instalment, count, rate and end
// capital, any one of them computed from the other three.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>

namespace finvista {

// The figures of an instalment saving; as inputs the one to compute is left at 0 (an amount or
// rate below MissingThreshold, a count of 0).
struct InstalmentSavingTerms {
    Real instalment = 0; // DM
    Real rate = 0;       // percent per year
    Real endCapital = 0; // DM
    PeriodMonths instalmentPeriod = PeriodMonths::Monthly;
    PeriodMonths interestPeriod = PeriodMonths::Yearly; // not shorter than the instalment period
    std::int16_t instalmentCount = 0;

    Real Deposits() const { return instalmentCount * instalment; }
    Real Interest() const { return endCapital - Deposits(); }
    int TermMonths() const { return Months(instalmentPeriod) * instalmentCount; }
    bool operator==(const InstalmentSavingTerms&) const = default;
};

// Why a computation gave no figures.
enum class InstalmentSavingFailure : std::int8_t {
    // Not exactly one of the four figures is left at 0.
    NotOneMissing,
    // The count times the instalment period exceeds 32767 months.
    TermTooLong,
    // No rate from LowestRate to HighestRate gives the end capital.
    NoRate,
    // No count from 1 to 32767 gives the end capital.
    NoCount,
    // The end factor is not a positive figure, or an amount is beyond the range of figures.
    OutOfRange,
};

// The figures with the missing one computed. An instalment computed is cut, not rounded, to
// whole pfennigs; a count found is whole, and the end capital is then the one of that count.
Outcome<InstalmentSavingTerms, InstalmentSavingFailure>
SolveInstalmentSaving(const InstalmentSavingTerms& in);

} // namespace finvista
