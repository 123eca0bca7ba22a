// The special-saving calculator: monthly instalments with interest and deposit bonuses.
#pragma once

#include "app/calc_dialog.h"
#include "savings/bonus_saving_engine.h"

namespace finvista {

using BonusSavingCalc = CalcDescription<BonusSavingInputs, BonusSavingResult, BonusSavingFailure>;
using BonusSavingFigures = BonusSavingCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message.
extern const BonusSavingCalc BonusSavingCalculator;

} // namespace finvista
