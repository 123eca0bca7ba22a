// The instalment-saving calculator: instalment, count, rate or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"
#include "savings/instalment_saving_engine.h"

namespace finvista {

using InstalmentSavingCalc =
    CalcDescription<InstalmentSavingTerms, InstalmentSavingTerms, InstalmentSavingFailure>;
using InstalmentSavingFigures = InstalmentSavingCalc::Figures;

// Every check runs whatever an earlier one found, so one press may show several boxes.
extern const InstalmentSavingCalc InstalmentSavingCalculator;

} // namespace finvista
