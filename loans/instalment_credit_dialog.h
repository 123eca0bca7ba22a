// The instalment credit calculator and, as its rebate variant, the interest rebate on early
// repayment of such a credit.
#pragma once

#include "app/calc_dialog.h"
#include "loans/instalment_credit_engine.h"

namespace finvista {

using InstalmentCreditCalc =
    CalcDescription<InstalmentCreditInputs, InstalmentCreditResult, InstalmentCreditFailure>;
using InstalmentCreditFigures = InstalmentCreditCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message. The result
// box is the system's own.
extern const InstalmentCreditCalc InstalmentCreditCalculator;
// Template 107 with the repayment month; its help topic is 107 after a read that found a
// repayment month above 0, otherwise 106.
extern const InstalmentCreditCalc InterestRebateCalculator;

} // namespace finvista
