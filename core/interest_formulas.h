// The interest formulas: growth of a single payment and the value of regular instalments.
//
// Rates are in percent per year, time counts in whole months; interest is credited at the end
// of each interest period and compounds from then on, while inside a period (and in a broken
// period at the end of a term) it is simple, in proportion to the months. A term starts at the
// beginning of an interest period. Instalments paid inside an interest period earn simple
// interest until its end.
#pragma once

#include "core/figures.h"
#include "core/numbers.h"
#include "core/timing.h"

#include <cstdint>
#include <optional>

namespace finvista {

// A term in months split by the months of its interest period: so many whole periods and the
// months of the broken period at the end.
struct TermSplit {
    int wholePeriods = 0;
    int restMonths = 0;

    friend constexpr bool operator==(const TermSplit&, const TermSplit&) = default;
};

// months div periodMonths and months mod periodMonths, truncating towards zero. A period of 0
// (which no caller passes) gives no whole periods and all months as the rest. The months are
// not bound to 16 bits, so that a search may look at the month after the last 16-bit one.
constexpr TermSplit SplitTerm(int months, int periodMonths) {
    if (periodMonths == 0) {
        return TermSplit{0, months};
    }
    return TermSplit{months / periodMonths, months % periodMonths};
}

constexpr TermSplit SplitTerm(int months, PeriodMonths period) {
    return SplitTerm(months, Months(period));
}

// 1 + rate × months / 1200. The months are real so that a mean term may hold a half month.
inline Real SimpleFactor(Real rate, Real months) {
    return 1 + rate * months / 1200;
}

// exp(exponent × ln base) when base > 0.008 and exponent > 0.1, otherwise exactly 1.
Real Power(Real base, Real exponent);

// Growth of 1 DM over `months` with interest credited every `period` months and simple
// interest in the broken period at the end.
Real GrowthFactor(Real rate, int months, PeriodMonths period);

// The same for a term already split by the months of `period`.
Real GrowthFactor(Real rate, TermSplit term, PeriodMonths period);

// The rate in percent per year that gives `factor` as simple interest over `months` months.
inline Real RateFromFactor(Real factor, std::int16_t months) {
    return (factor - 1) * 1200 / months;
}

// Mean months from an instalment to the end of the interest period: (Y + X) / 2 paid in
// advance, (Y - X) / 2 in arrears; 0 when the instalment period X exceeds the interest
// period Y.
Real MeanTerm(PeriodMonths instalmentPeriod, PeriodMonths interestPeriod, Timing timing);

// Value at the end of one interest period of the instalments of 1 DM paid in it.
Real PeriodInstalmentValue(Real rate, PeriodMonths instalmentPeriod, PeriodMonths interestPeriod,
                           Timing timing);

// Value at the end of a stretch of `months` months (inside one interest period) of the
// instalments of 1 DM paid in it.
Real StubInstalmentValue(Real rate, PeriodMonths instalmentPeriod, int months, Timing timing);

// Value at the end of the term of all instalments of 1 DM, for a term of `term.wholePeriods`
// interest periods and `term.restMonths` months. At a rate of exactly 0 it is the plain number
// of instalments of the whole periods plus those of the rest; 0 when the instalment period
// exceeds the interest period.
Real InstalmentEndFactor(Real rate, TermSplit term, PeriodMonths instalmentPeriod,
                         PeriodMonths interestPeriod, Timing timing);

// The term of `count` instalments split by the interest period; none when count × instalment
// period does not fit into 16 bits.
std::optional<TermSplit> InstalmentTerm(std::int16_t count, PeriodMonths instalmentPeriod,
                                        PeriodMonths interestPeriod);

// InstalmentEndFactor for the term of `count` instalments; NoFigure when that term does not fit
// into 16 bits.
Real InstalmentEndFactorForCount(std::int16_t count, Real rate, PeriodMonths instalmentPeriod,
                                 PeriodMonths interestPeriod, Timing timing);

// The same formula for any count whose term fits an int: a count search judges its last
// 16-bit count by the value of the formula at the count after it.
Real InstalmentEndFactorForAnyCount(int count, Real rate, PeriodMonths instalmentPeriod,
                                    PeriodMonths interestPeriod, Timing timing);

} // namespace finvista
