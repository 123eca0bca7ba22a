// The period code of a group of four period radio buttons.
#pragma once

#include "app/plan_inputs.h"
#include "core/numbers.h"

namespace finvista {

// states: the check states (1 = checked) in the order monthly, quarterly, half-yearly, yearly.
// The last checked button wins; a group without a checked button reads as yearly.
PeriodMonths PeriodFromRadios(const RadioStates& states);

} // namespace finvista
