// The effective-interest calculator of an annuity loan: remaining debt or term, effective rate.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"

namespace finvista {

using LoanEffectiveRateCalc =
    CalcDescription<LoanEffectiveRateInputs, LoanRateResult, LoanRateFailure>;
using LoanEffectiveRateFigures = LoanEffectiveRateCalc::Figures;

// Every check runs on one press: an unreadable input, the raised interest period and the cut
// term are all announced before the first missing input.
extern const LoanEffectiveRateCalc LoanEffectiveRateCalculator;

} // namespace finvista
