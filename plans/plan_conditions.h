// The conditions of a plan as both the editor table and the printed plan show them, and the
// figures of the table's rows, in the presentation's unit, number format and years.
#pragma once

#include "core/numbers.h"
#include "core/presentation.h"
#include "plans/plan_terms.h"

#include <string>
#include <vector>

namespace finvista {

// One-off amount, rate, rate of interest, term and first month of a savings plan, one line each.
std::vector<std::string> SavingsConditionLines(const Presentation& presentation,
                                               const SavingsPlanTerms& terms);

// The instalment a schedule's conditions show: from the percentages, not cut to hundredths, or
// the instalment entered when that is greater.
Real ShownInstalment(const LoanTerms& terms);

// Loan and payout, rate of interest, instalment (ShownInstalment) and term of a schedule, one
// line each.
std::vector<std::string> LoanConditionLines(const Presentation& presentation,
                                            const LoanTerms& terms);

// The special-repayments block: its heading, the column line and one line for each special
// repayment that counts. Empty when the special repayments are switched off or none counts.
std::vector<std::string> SpecialRepaymentLines(const Presentation& presentation,
                                               const SpecialRepayments& specials);

// "Zins DM", "Rate DM" in the presentation's unit: the headings of the interest and the payments.
std::string InterestHeading(const Presentation& presentation);
std::string PaymentsHeading(const Presentation& presentation);

} // namespace finvista
