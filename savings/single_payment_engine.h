// A single payment growing with compound interest: initial capital, rate, term and end capital,
// any one of them computed from the other three.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>

namespace finvista {

// The four figures of a single payment; as inputs the one to compute is left at 0 (a capital
// or rate below MissingThreshold, a term of 0 months).
struct SinglePaymentTerms {
    Real initialCapital = 0; // DM
    Real rate = 0;           // percent per year
    Real endCapital = 0;     // DM
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    std::int16_t termMonths = 0;
    bool operator==(const SinglePaymentTerms&) const = default;
};

// Why a computation gave no figures.
enum class SinglePaymentFailure : std::int8_t {
    // Not exactly one of the four figures is left at 0.
    NotOneMissing,
    // No rate from LowestRate to HighestRate gives the end capital.
    NoRate,
    // No term from 1 to 32767 months gives the end capital.
    NoTerm,
    // The growth or a capital is beyond the range of figures.
    OutOfRange,
};

// The four figures with the missing one computed. A term found is a whole number of months,
// and the end capital is then the one of that term.
Outcome<SinglePaymentTerms, SinglePaymentFailure> SolveSinglePayment(const SinglePaymentTerms& in);

} // namespace finvista
