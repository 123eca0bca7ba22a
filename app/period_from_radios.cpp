/*
 * Pairs each radio state with the period at the same index, so both orders must match: {0, 1, 0,
 * 0} gives Quarterly.
 */
#include "app/period_from_radios.h"

namespace finvista {

PeriodMonths PeriodFromRadios(const RadioStates& states) {
    constexpr PeriodMonths codes[] = {PeriodMonths::Monthly, PeriodMonths::Quarterly,
                                      PeriodMonths::HalfYearly, PeriodMonths::Yearly};
    PeriodMonths period = PeriodMonths::Yearly;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] == 1)
            period = codes[i];
    return period;
}

} // namespace finvista
