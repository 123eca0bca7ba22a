// The single-payment calculator: capital, rate, term or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"
#include "savings/single_payment_engine.h"

namespace finvista {

using SinglePaymentCalc =
    CalcDescription<SinglePaymentTerms, SinglePaymentTerms, SinglePaymentFailure>;
using SinglePaymentFigures = SinglePaymentCalc::Figures;

// Every check runs whatever an earlier one found, so one press may show several boxes.
extern const SinglePaymentCalc SinglePaymentCalculator;

} // namespace finvista
