/*
 * Values a series of equal instalments at the end of a term, and searches for the rate or count
 * that yields a given value. The end factor adds the compounded whole interest periods to the
 * broken period at the end. It reads the term from the inherited wholePeriods and restMonths, so a
 * split must be stored there before it is called. The count-based method and both searches store
 * that split themselves and so overwrite any earlier one.
 */
#include "core/instalment_engine.h"

#include <limits>

namespace finvista {

void InstalmentEngine::Reset() {
    InterestEngine::Reset();
}

// For monthly instalments and yearly interest this gives (12 - 1) / 2 = 5.5 months in arrears and
// 6.5 in advance.
Real InstalmentEngine::MeanMonths(int instalmentPeriod, int interestPeriod, bool inArrears) {
    if (instalmentPeriod > interestPeriod) {
        return 0;
    }
    return inArrears ? (interestPeriod - instalmentPeriod) / 2.0
                     : (interestPeriod + instalmentPeriod) / 2.0;
}

// Replaces the instalments by their number times the growth over the mean term, which is exact
// because interest inside the period is simple. At 6 percent, twelve monthly instalments in
// arrears give 12 × (1 + 6 × 5.5 / 1200) = 12.33.
Real InstalmentEngine::PeriodValue(Real rate, int instalmentPeriod, int interestPeriod,
                                   bool inArrears) {
    return (Real(interestPeriod) / Real(instalmentPeriod)) *
           SimpleFactor(rate, MeanMonths(instalmentPeriod, interestPeriod, inArrears));
}

Real InstalmentEngine::MeanTerm(PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                                bool inArrears) {
    return MeanMonths(Months(instalmentPeriod), Months(interestPeriod), inArrears);
}

Real InstalmentEngine::PeriodInstalmentValue(Real rate, PeriodMonths instalmentPeriod,
                                             PeriodMonths interestPeriod, bool inArrears) {
    return PeriodValue(rate, Months(instalmentPeriod), Months(interestPeriod), inArrears);
}

Real InstalmentEngine::StubInstalmentValue(Real rate, PeriodMonths instalmentPeriod,
                                           std::int16_t months, bool inArrears) {
    const int x = Months(instalmentPeriod);
    // In arrears the first instalment falls due only after a full instalment period, so a shorter
    // stretch holds none. In advance it still holds the one due at its start.
    if (months < x && inArrears) {
        return 0;
    }
    const int whole = months / x;
    const int covered = whole * x;
    const int left = months - covered;
    // The covered months act as an interest period of their own. At 12 percent in arrears, x = 3
    // and 7 months give covered = 6 and 2 × 1.015 = 2.03; the leftover month adds 0.02, making
    // 2.05.
    const Real paid = covered > 0 ? PeriodValue(rate, x, covered, inArrears) : 0;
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

Real InstalmentEngine::InstalmentEndFactor(Real rate, PeriodMonths instalmentPeriod,
                                           PeriodMonths interestPeriod, bool inArrears) const {
    if (Months(instalmentPeriod) > Months(interestPeriod)) {
        return 0;
    }
    const Real periodFactor = SimpleFactor(rate, Months(interestPeriod));
    const Real interest = periodFactor - 1;
    const Real perPeriod = PeriodInstalmentValue(rate, instalmentPeriod, interestPeriod, inArrears);
    // Without interest the compound sum of the whole periods is just their number.
    const Real compounded = interest == 0
                                ? (wholePeriods > 0 ? perPeriod * wholePeriods : 0.0)
                                : (perPeriod * (Power(periodFactor, wholePeriods) - 1)) / interest;
    const Real wholeValue = compounded * SimpleFactor(rate, restMonths);
    return wholeValue + StubInstalmentValue(rate, instalmentPeriod, restMonths, inArrears);
}

Real InstalmentEngine::InstalmentEndFactorForCount(std::int16_t count, Real rate,
                                                   PeriodMonths instalmentPeriod,
                                                   PeriodMonths interestPeriod, bool inArrears) {
    // The product is formed in int and checked before narrowing: 3000 instalments at twelve months
    // make 36000, above the 16-bit limit of 32767. On that exit the stored split keeps its earlier
    // values.
    const int term = count * Months(instalmentPeriod);
    if (term < std::numeric_limits<std::int16_t>::min() ||
        term > std::numeric_limits<std::int16_t>::max()) {
        return NoFigure;
    }
    Split(static_cast<std::int16_t>(term), Months(interestPeriod), wholePeriods, restMonths);
    return InstalmentEndFactor(rate, instalmentPeriod, interestPeriod, inArrears);
}

bool InstalmentEngine::SolveInstalmentRate(std::int16_t count, PeriodMonths instalmentPeriod,
                                           PeriodMonths interestPeriod, bool inArrears, Real factor,
                                           Real& rate) {
    const int term = count * Months(instalmentPeriod);
    if (term < std::numeric_limits<std::int16_t>::min() ||
        term > std::numeric_limits<std::int16_t>::max()) {
        rate = 0;
        return false;
    }
    // The term does not depend on the rate, so one split serves every evaluation of f, which reads
    // it through the const end factor.
    Split(static_cast<std::int16_t>(term), Months(interestPeriod), wholePeriods, restMonths);
    const auto f = [&](Real x) {
        return InstalmentEndFactor(x, instalmentPeriod, interestPeriod, inArrears) - factor;
    };
    return CheckedSecantSearch(5.0, 10.0, f, rate);
}

bool InstalmentEngine::SolveInstalmentCount(Real rate, PeriodMonths instalmentPeriod,
                                            PeriodMonths interestPeriod, bool inArrears,
                                            Real factor, std::int16_t& count) {
    // Here the term changes with n, so each evaluation splits again and overwrites the stored
    // fields. An n whose term does not fit makes f return NaN.
    const auto f = [&](std::int16_t n) {
        return InstalmentEndFactorForCount(n, rate, instalmentPeriod, interestPeriod, inArrears) -
               factor;
    };
    return CheckedSecantSearchWhole(5, 10, f, count);
}

} // namespace finvista
