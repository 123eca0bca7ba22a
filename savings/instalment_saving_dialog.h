// The instalment-saving calculator: instalment, count, rate or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"
#include "print/calculator_printout.h"
#include "savings/instalment_saving_engine.h"

namespace finvista {

using InstalmentSavingCalc =
    CalcDescription<InstalmentSavingTerms, InstalmentSavingTerms, InstalmentSavingFailure>;
using InstalmentSavingFigures = InstalmentSavingCalc::Figures;

// Every check runs whatever an earlier one found, so one press may show several boxes.
class InstalmentSavingDialog : public DescribedDialog<InstalmentSavingCalc, CalculatorPrintout> {
public:
    InstalmentSavingDialog(platform::Window& parent, const Letterhead& letterhead,
                           const Presentation& presentation);
};

} // namespace finvista
