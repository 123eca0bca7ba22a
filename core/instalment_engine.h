// The old entry point of the instalment formulas for calculation objects that still derive from
// it; see core/interest_engine.h.
#pragma once

#include "core/interest_engine.h"
#include "core/interest_formulas.h"
#include "core/timing.h"

#include <cstdint>

namespace finvista {

class InstalmentEngine : public InterestEngine {
public:
    // InstalmentEndFactor for the term split beforehand into WholePeriods and RestMonths.
    Real InstalmentEndFactor(Real rate, PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                             bool inArrears) const {
        return finvista::InstalmentEndFactor(rate, TermSplit{wholePeriods, restMonths},
                                             instalmentPeriod, interestPeriod, TimingOf(inArrears));
    }

    // Splits count × instalment period by the interest period into WholePeriods and RestMonths,
    // then InstalmentEndFactor; NoFigure when that term does not fit into 16 bits.
    Real InstalmentEndFactorForCount(std::int16_t count, Real rate, PeriodMonths instalmentPeriod,
                                     PeriodMonths interestPeriod, bool inArrears) {
        const std::optional<TermSplit> term =
            InstalmentTerm(count, instalmentPeriod, interestPeriod);
        if (!term) {
            return NoFigure;
        }
        wholePeriods = term->wholePeriods;
        restMonths = term->restMonths;
        return InstalmentEndFactor(rate, instalmentPeriod, interestPeriod, inArrears);
    }

    static Real StubInstalmentValue(Real rate, PeriodMonths instalmentPeriod, std::int16_t months,
                                    bool inArrears) {
        return finvista::StubInstalmentValue(rate, instalmentPeriod, months, TimingOf(inArrears));
    }

private:
    static Timing TimingOf(bool inArrears) {
        return inArrears ? Timing::InArrears : Timing::InAdvance;
    }
};

} // namespace finvista
