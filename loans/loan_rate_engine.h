// Remaining debt, term and effective annual rate of an annuity loan with a constant instalment.
#pragma once

#include "core/instalment_engine.h"

#include <cstdint>

namespace finvista {

// Why a computation gave no usable figures.
enum class LoanRateFailure : std::int8_t {
    None,
    // The loan is not repaid within 32767 months (the instalment does not cover the interest,
    // or hardly more, so that the debt is lost in the rounding of the grown loan before it
    // changes sign), or it is repaid before the first month ends, or the remaining debt is not
    // a figure.
    NoTerm,
    // No effective rate from LowestRate to HighestRate makes the payout equal to the
    // instalments and the remaining debt.
    NoEffectiveRate,
};

class LoanRateEngine : public InstalmentEngine {
public:
    LoanRateEngine() { LoanRateEngine::Reset(); }

    void Reset() override;

    // Amounts in DM, rates in percent per year; a term below 1 month asks for the term. The
    // payment period must not be longer than the interest period. False when a figure could
    // not be found; Failure() tells which, and the results must not be shown.
    bool Compute(Real payout, Real repaymentAmount, Real nominalRate, Real repaymentPercent,
                 PeriodMonths interestPeriod, PeriodMonths paymentPeriod, std::int16_t termMonths);

    Real RemainingDebt() const { return remainingDebt; }
    std::int16_t TermMonths() const { return termMonths; }
    Real EffectiveRate() const { return effectiveRate; }
    // The instalment per payment period in DM.
    Real Payment() const { return payment; }
    LoanRateFailure Failure() const { return failure; }

    Real Payout() const { return payout; }
    Real RepaymentAmount() const { return repaymentAmount; }
    Real NominalRate() const { return nominalRate; }
    Real RepaymentPercent() const { return repaymentPercent; }
    PeriodMonths InterestPeriod() const { return interestPeriod; }
    PeriodMonths PaymentPeriod() const { return paymentPeriod; }

private:
    // Debt after termMonths months (split beforehand by the interest period) when `principal`
    // bears `rate` with interest every `period` months and `payment` is paid in arrears every
    // `paymentMonths` months.
    Real DebtAfter(Real principal, Real rate, PeriodMonths period,
                   PeriodMonths paymentMonths) const;
    // Debt after `months` months; leaves the months in termMonths and their split. signKnown is
    // false when the debt lies within the rounding of the grown loan and instalments it is the
    // difference of, so that its sign is not known.
    Real DebtAtMonth(std::int16_t months, bool& signKnown);
    // The secant search over real month counts; leaves its month in termMonths. False when it
    // gives no month: the debt does not fall between months 5 and 10, or an iterate leaves the
    // range of months or figures.
    bool SearchTerm();
    // The last month whose debt is still above 0 before the first month whose debt is 0 or
    // less, counted from month 0, into termMonths; months whose debt has no known sign are
    // passed over. False when there is none from 1 to 32766.
    bool RepaidTerm();
    // The term of the loan: the month of SearchTerm when the debt changes sign within one month
    // of it, otherwise the month of RepaidTerm.
    bool SolveTerm();
    bool SolveEffectiveRate();

    Real payout = 0;
    Real repaymentAmount = 0;
    Real nominalRate = 0;
    Real repaymentPercent = 0;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    PeriodMonths paymentPeriod = PeriodMonths::Monthly;
    std::int16_t termMonths = 0;
    Real payment = 0;
    Real remainingDebt = 0;
    Real effectiveRate = 0;
    LoanRateFailure failure = LoanRateFailure::None;
};

} // namespace finvista
