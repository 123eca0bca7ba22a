// The bond-yield calculator: yield to maturity of a fixed-interest bond bought at a price.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"
#include "savings/bond_yield_engine.h"

namespace finvista {

using BondYieldCalc = CalcDescription<BondYieldInputs, BondYieldResult, BondYieldFailure>;
using BondYieldFigures = BondYieldCalc::Figures;

class BondYieldPrintout : public ResultPrintout {
public:
    BondYieldPrintout(const BondYieldFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    BondYieldFigures figures;
};

// The first problem found stops the rest: one press shows at most one input message.
class BondYieldDialog : public DescribedDialog<BondYieldCalc, BondYieldPrintout> {
public:
    BondYieldDialog(platform::Window& parent, const Letterhead& letterhead);
};

} // namespace finvista
