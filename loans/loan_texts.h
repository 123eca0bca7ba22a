// The texts the loan calculators share: the effective-rate line of all three, and for the two
// on LoanRateEngine the lines of their results and the reason the engine gave no figures.
#pragma once

#include "core/numbers.h"
#include "loans/loan_rate_engine.h"

#include <array>
#include <cstdint>
#include <string>

namespace finvista {

// "effektiver Jahreszins: " and the rate in percent, as result boxes and pages show it.
std::string EffectiveRateLine(Real effectiveRate);

// The loan's terms as the pages of the two calculators on LoanRateEngine begin them: the payout,
// the repayment amount, and the nominal rate with its interest period.
std::array<std::string, 3> LoanTermsLines(Real payout, Real repaymentAmount, Real nominalRate,
                                          PeriodMonths interestPeriod);

// The figures LoanRateEngine gives.
struct LoanRateResult {
    std::int16_t termMonths = 0;
    Real remainingDebt = 0;
    Real effectiveRate = 0;
    bool operator==(const LoanRateResult&) const = default;
};

// The results of a successful Compute.
LoanRateResult ResultOf(const LoanRateEngine& engine);

// Term, remaining debt and effective rate, one line each: the result box joins them by line
// feeds, the printed page ends with them.
std::array<std::string, 3> ResultLines(const LoanRateResult& result);
std::string ResultText(const LoanRateResult& result);

// Why a Compute gave no figures, as the user is told.
enum class LoanRateRefusal {
    // The instalment does not cover the interest: the debt grows.
    InstalmentBelowInterest,
    // The instalment is just the interest and repays nothing.
    InterestOnly,
    // The first instalment repays the whole loan, so there is no month with debt left.
    RepaidByFirstInstalment,
    // The debt at the term given is too large to be exact to the pfennig.
    NoDebt,
    // The loan is not repaid within 32767 months, or its debt grows too large on the way.
    NoTerm,
    NoEffectiveRate,
};

// The refusal of a failed Compute; termGiven: the term passed was 1 month or more.
LoanRateRefusal RefusalOf(const LoanRateEngine& engine, bool termGiven);

// What is wrong: the first line of the message that reports a refusal. The second line, what
// to change, names the calculator's own fields.
std::string RefusalReason(LoanRateRefusal refusal);

} // namespace finvista
