// The special-saving calculator: monthly instalments with interest and deposit bonuses.
#pragma once

#include "app/calc_dialog.h"
#include "print/calculator_printout.h"
#include "savings/bonus_saving_engine.h"

namespace finvista {

using BonusSavingCalc = CalcDescription<BonusSavingInputs, BonusSavingResult, BonusSavingFailure>;
using BonusSavingFigures = BonusSavingCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message.
class BonusSavingDialog : public DescribedDialog<BonusSavingCalc, CalculatorPrintout> {
public:
    BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead,
                      const Presentation& presentation);
};

} // namespace finvista
