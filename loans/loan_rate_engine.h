// Remaining debt, term and effective annual rate of an annuity loan with a constant instalment,
// and the two loan calculators' inputs that lead to it.
#pragma once

#include "core/annual_percentage_rate.h"
#include "core/numbers.h"
#include "core/outcome.h"

#include <cstdint>
#include <optional>

namespace finvista {

// Amounts in DM, rates in percent per year. The payment period must not be longer than the
// interest period.
struct LoanRateInputs {
    Real payout = 0;          // paid out to the borrower, after a discount or a fee
    Real repaymentAmount = 0; // the nominal amount that bears interest and is repaid
    Real nominalRate = 0;
    Real repaymentPercent = 0; // initial repayment per year, percent of repaymentAmount
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    PeriodMonths paymentPeriod = PeriodMonths::Monthly;
    std::int16_t termMonths = 0; // below 1: the term until the loan is repaid is sought
    bool operator==(const LoanRateInputs&) const = default;
};

struct LoanRateResult {
    std::int16_t termMonths = 0; // the term given, or the one found
    // Debt after termMonths under the nominal terms; negative when the term runs past the
    // repayment.
    Real remainingDebt = 0;
    Real effectiveRate = 0; // percent per year
    // The instalment per payment period in DM as the effective-interest page states it.
    Real instalment = 0;
    // What the borrower receives and pays: the payout at month 0, the instalment at the end of
    // every payment period up to the term, and at the end of the term the remaining debt in
    // whole pfennigs as the result shows it (received when negative, left out when 0.00).
    CashFlows cashFlows{};
    bool operator==(const LoanRateResult&) const = default;
};

// Why a computation gave no figures.
enum class LoanRateFailure : std::int8_t {
    // No term: the instalment does not cover the interest, so the debt grows.
    InstalmentBelowInterest,
    // No term: the instalment is just the interest and repays nothing.
    InterestOnly,
    // No term: the first instalment repays the whole loan, so no month has debt left.
    RepaidByFirstInstalment,
    // The debt at the term given is not a figure.
    NoDebt,
    // The loan is not repaid within 32767 months (or hardly so: its debt is lost in the rounding
    // of the grown loan before it changes sign), or its debt is not a figure on the way.
    NoTerm,
    // No effective rate from LowestRate to HighestRate makes the payout equal to the instalments
    // and the remaining debt.
    NoEffectiveRate,
};

// The instalment per payment period in DM: the yearly interest and initial repayment, in percent
// of the repayment amount, spread over the payment periods.
Real LoanPayment(const LoanRateInputs& loan);

// The repayment percent per year at which the instalment per payment period is `instalment`.
Real RepaymentPercentFor(Real instalment, PeriodMonths paymentPeriod, Real repaymentAmount,
                         Real nominalRate);

// Debt after `months` months when `principal` bears `rate` with interest every `period` months
// and `payment` is paid at the end of every `paymentPeriod` months.
Real DebtAfter(Real principal, Real rate, PeriodMonths period, PeriodMonths paymentPeriod,
               Real payment, std::int16_t months);

// The debt of the loan after `months` months under its nominal terms, and whether its sign is
// known: a debt within the rounding of the grown loan and instalments it is the difference of
// has no sign that means anything.
struct DebtReading {
    Real debt = 0;
    bool signKnown = false;
};
DebtReading NominalDebtAt(const LoanRateInputs& loan, std::int16_t months);

// The term of the loan: the month of the secant search over month counts when the debt changes
// sign within one month of it, otherwise the last month whose debt is still above 0 before the
// first month whose debt is 0 or less (months whose debt has no known sign passed over). None
// when there is no such month from 1 to 32766.
std::optional<std::int16_t> LoanTerm(const LoanRateInputs& loan);

// Term (when none is given), remaining debt and effective rate. The effective rate compounds
// yearly whatever the loan's interest period is; the remaining debt uses the loan's own.
Outcome<LoanRateResult, LoanRateFailure> SolveLoanRate(const LoanRateInputs& loan);

// The effective-interest calculator's inputs as its fields give them.
struct LoanEffectiveRateInputs {
    Real payout = 0;
    Real repaymentAmount = 0;
    Real nominalRate = 0;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    Real repaymentPercent = 0;
    Real instalment = 0; // per payment period, the alternative to the repayment percent
    PeriodMonths paymentPeriod = PeriodMonths::Yearly;
    std::int16_t termMonths = 0;
    bool operator==(const LoanEffectiveRateInputs&) const = default;
};

// "Tilgung in %" and "ODER Rate in DM" are alternatives: the instalment counts when it implies a
// larger yearly repayment than the percentage.
Outcome<LoanRateResult, LoanRateFailure> SolveLoanEffectiveRate(const LoanEffectiveRateInputs& in);

// The building-society loan calculator's inputs: the monthly instalment pays interest and
// repayment together, the closing fee is deducted from the payout.
struct BuildingLoanInputs {
    Real payout = 0; // before the fee
    Real repaymentAmount = 0;
    Real nominalRate = 0;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    Real monthlyInstalment = 0;
    Real closingFee = 0;
    bool operator==(const BuildingLoanInputs&) const = default;
};

// The term is always sought.
Outcome<LoanRateResult, LoanRateFailure> SolveBuildingLoan(const BuildingLoanInputs& in);

} // namespace finvista
