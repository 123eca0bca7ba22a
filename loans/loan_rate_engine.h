// Remaining debt, term and effective annual rate of an annuity loan with a constant instalment.
#pragma once

#include "core/instalment_engine.h"

#include <cstdint>

namespace finvista {

// Why a computation gave no usable figures.
enum class LoanRateFailure : std::int8_t {
    None,
    // The term search found no month at which the loan is repaid: the debt does not fall
    // between months 5 and 10 (the instalment does not cover the interest, or the first
    // instalment falls due only after month 10), the search left the range of month counts
    // or figures, or it ended at a month whose remaining debt is more than one instalment.
    NoTerm,
    // The effective-rate search met a value that is not a figure.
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
