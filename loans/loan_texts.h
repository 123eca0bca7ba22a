// The texts the loan calculators share: the effective-rate line of all three, and for the two
// on SolveLoanRate the lines of their results and the reason it gave no figures.
#pragma once

#include "core/numbers.h"
#include "core/presentation.h"
#include "loans/loan_rate_engine.h"

#include <array>
#include <string>
#include <vector>

namespace finvista {

// "effektiver Jahreszins: " and the rate in percent, as result boxes and pages show it.
std::string EffectiveRateLine(const Presentation& presentation, Real effectiveRate);

// "Effektiver Jahreszins (EU): " and the annual percentage rate of the loan's flows with two
// decimals, or "nicht berechenbar" where no rate solves their equation. A rate too large for the
// width of 8 widens the line, as the effective rate does.
std::string EuRateLine(const Presentation& presentation, const CashFlows& flows);

// The effective-rate line and, where the presentation asks for the EU rate, the EU line after
// it: the lines of the rate in result boxes and pages.
std::vector<std::string> EffectiveRateLines(const Presentation& presentation, Real effectiveRate,
                                            const CashFlows& flows);

// The loan's terms as the pages of the two calculators on SolveLoanRate begin them: the payout,
// the repayment amount, and the nominal rate with its interest period.
std::array<std::string, 3> LoanTermsLines(const Presentation& presentation, Real payout,
                                          Real repaymentAmount, Real nominalRate,
                                          PeriodMonths interestPeriod);

// Term, remaining debt and the rate lines, one line each: the result box joins them by line
// feeds, the printed page ends with them.
std::vector<std::string> ResultLines(const Presentation& presentation,
                                     const LoanRateResult& result);
std::string ResultText(const Presentation& presentation, const LoanRateResult& result);

// What is wrong: the first line of the message that reports a refusal. The second line, what
// to change, names the calculator's own fields.
std::string RefusalReason(LoanRateFailure failure);

} // namespace finvista
