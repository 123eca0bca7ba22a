// The building-society loan calculator: term, remaining debt and effective rate after a fee.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"
#include "print/result_printout.h"

namespace finvista {

using BuildingLoanCalc = CalcDescription<BuildingLoanInputs, LoanRateResult, LoanRateFailure>;
using BuildingLoanFigures = BuildingLoanCalc::Figures;

class BuildingLoanPrintout : public ResultPrintout {
public:
    BuildingLoanPrintout(const BuildingLoanFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    BuildingLoanFigures figures;
};

// The first problem found stops the rest: one press shows at most one input message.
class BuildingLoanDialog : public DescribedDialog<BuildingLoanCalc, BuildingLoanPrintout> {
public:
    BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead);
};

} // namespace finvista
