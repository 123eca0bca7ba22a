// The changing-rates calculator: an initial capital under up to seven yearly rates.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"
#include "savings/rate_change_engine.h"

namespace finvista {

using RateChangeCalc = CalcDescription<RateChangeInputs, RateChangeResult, RateChangeFailure>;
using RateChangeFigures = RateChangeCalc::Figures;

class RateChangePrintout : public ResultPrintout {
public:
    RateChangePrintout(const RateChangeFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    RateChangeFigures figures;
};

// Every check runs on one press; after unreadable input neither the capital correction nor the
// missing first rate is reported.
class RateChangeDialog : public DescribedDialog<RateChangeCalc, RateChangePrintout> {
public:
    RateChangeDialog(platform::Window& parent, const Letterhead& letterhead);
};

} // namespace finvista
