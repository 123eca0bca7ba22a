// The changing-rates calculator: an initial capital under up to seven yearly rates.
#pragma once

#include "app/calc_dialog.h"
#include "savings/rate_change_engine.h"

namespace finvista {

using RateChangeCalc = CalcDescription<RateChangeInputs, RateChangeResult, RateChangeFailure>;
using RateChangeFigures = RateChangeCalc::Figures;

// Every check runs on one press; after unreadable input neither the capital correction nor the
// missing first rate is reported.
extern const RateChangeCalc RateChangeCalculator;

} // namespace finvista
