// The building-society loan calculator: term, remaining debt and effective rate after a fee.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"

namespace finvista {

using BuildingLoanCalc = CalcDescription<BuildingLoanInputs, LoanRateResult, LoanRateFailure>;
using BuildingLoanFigures = BuildingLoanCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message.
extern const BuildingLoanCalc BuildingLoanCalculator;

} // namespace finvista
