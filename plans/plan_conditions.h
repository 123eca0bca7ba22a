// The conditions of a plan as both the editor table and the printed plan show them, and the
// special repayments that both hand to the schedule's engine.
#pragma once

#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

class RepaymentPlan;

// One-off amount, rate, rate of interest, term and first month of a savings plan, one line each.
std::vector<std::string> SavingsConditionLines(Real oneOff, Real rate, Real interestRate,
                                               std::int16_t termMonths, MonthDate start,
                                               PeriodMonths ratePeriod,
                                               PeriodMonths interestPeriod);

// The instalment a schedule's conditions show: from the percentages, not cut to hundredths, or
// the instalment in DM when that is greater.
Real ShownInstalment(Real loanAmount, Real interestRate, Real repaymentPercent, Real rateAmount,
                     PeriodMonths repaymentPeriod);

// Loan and payout, rate of interest, instalment and term of a schedule, one line each.
std::vector<std::string> LoanConditionLines(Real loanAmount, MonthDate payout, Real interestRate,
                                            PeriodMonths interestPeriod, Real instalment,
                                            PeriodMonths repaymentPeriod, std::int16_t termMonths);

// A special repayment takes part only when its amount is above 0.009.
bool SpecialRepaymentCounts(Real amount);

// The special-repayments block: its heading, the column line and one line for each special
// repayment that counts. Empty when the special repayments are switched off or none counts.
// dates are MMJJ.
std::vector<std::string> SpecialRepaymentLines(bool specialsActive,
                                               const std::array<std::int16_t, 3>& dates,
                                               const std::array<Real, 3>& amounts);

// Registers with plan, numbered 1 to 3, each special repayment that counts; nothing when they are
// switched off.
void AddSpecialRepayments(RepaymentPlan& plan, bool specialsActive,
                          const std::array<std::int16_t, 3>& dates,
                          const std::array<Real, 3>& amounts);

} // namespace finvista
