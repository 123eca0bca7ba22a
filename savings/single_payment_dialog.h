// The single-payment calculator: capital, rate, term or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"
#include "savings/single_payment_engine.h"

namespace finvista {

using SinglePaymentCalc =
    CalcDescription<SinglePaymentTerms, SinglePaymentTerms, SinglePaymentFailure>;
using SinglePaymentFigures = SinglePaymentCalc::Figures;

class SinglePaymentPrintout : public ResultPrintout {
public:
    SinglePaymentPrintout(const SinglePaymentFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    SinglePaymentFigures figures;
};

// Every check runs whatever an earlier one found, so one press may show several boxes.
class SinglePaymentDialog : public DescribedDialog<SinglePaymentCalc, SinglePaymentPrintout> {
public:
    SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead);
};

} // namespace finvista
