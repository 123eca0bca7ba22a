// The conditions of a plan as both the editor table and the printed plan show them.
#pragma once

#include "core/numbers.h"
#include "plans/plan_terms.h"

#include <string>
#include <vector>

namespace finvista {

// One-off amount, rate, rate of interest, term and first month of a savings plan, one line each.
std::vector<std::string> SavingsConditionLines(const SavingsPlanTerms& terms);

// The instalment a schedule's conditions show: from the percentages, not cut to hundredths, or
// the instalment in DM when that is greater.
Real ShownInstalment(const LoanTerms& terms);

// Loan and payout, rate of interest, instalment (ShownInstalment) and term of a schedule, one
// line each.
std::vector<std::string> LoanConditionLines(const LoanTerms& terms);

// The special-repayments block: its heading, the column line and one line for each special
// repayment that counts. Empty when the special repayments are switched off or none counts.
std::vector<std::string> SpecialRepaymentLines(const SpecialRepayments& specials);

} // namespace finvista
