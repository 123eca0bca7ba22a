// The effective-interest calculator of an annuity loan: remaining debt or term, effective rate.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"
#include "print/result_printout.h"

namespace finvista {

using LoanEffectiveRateCalc =
    CalcDescription<LoanEffectiveRateInputs, LoanRateResult, LoanRateFailure>;
using LoanEffectiveRateFigures = LoanEffectiveRateCalc::Figures;

class LoanEffectiveRatePrintout : public ResultPrintout {
public:
    LoanEffectiveRatePrintout(const LoanEffectiveRateFigures& figures,
                              const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    LoanEffectiveRateFigures figures;
};

// Every check runs on one press: an unreadable input, the raised interest period and the cut
// term are all announced before the first missing input.
class LoanEffectiveRateDialog
    : public DescribedDialog<LoanEffectiveRateCalc, LoanEffectiveRatePrintout> {
public:
    LoanEffectiveRateDialog(platform::Window& parent, const Letterhead& letterhead);
};

} // namespace finvista
