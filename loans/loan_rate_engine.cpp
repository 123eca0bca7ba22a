#include "loans/loan_rate_engine.h"

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/precise_formulas.h"
#include "core/root_search.h"
#include "core/timing.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace finvista {
namespace {

// Month iterates at or beyond this bound are evaluated at a term of 100 years.
constexpr Real TermIterateLimit = 32000;
constexpr std::int16_t FarTermMonths = 1200;

// The end value of instalments of 1 DM paid in arrears over a term of `months` months.
Real EndValue(Real rate, PeriodMonths paymentPeriod, PeriodMonths period, std::int16_t months) {
    return InstalmentEndFactor(rate, SplitTerm(months, period), paymentPeriod, period,
                               Timing::InArrears);
}

Real NominalDebt(const LoanRateInputs& loan, Real payment, std::int16_t months) {
    return DebtAfter(loan.repaymentAmount, loan.nominalRate, loan.interestPeriod,
                     loan.paymentPeriod, payment, months);
}

// The month count at which an iterate of the term search is evaluated.
std::int16_t IterateMonths(Real x) {
    return x < TermIterateLimit ? static_cast<std::int16_t>(std::trunc(x)) : FarTermMonths;
}

// The secant search over real month counts, the debt evaluated at whole months; it goes on while
// a step exceeds 0.09 months. None when it gives no month: the debt does not fall between months
// 5 and 10, or an iterate leaves the range of months or figures.
std::optional<std::int16_t> SearchTerm(const LoanRateInputs& loan, Real payment) {
    const auto debt = [&](Real x) {
        return x >= std::numeric_limits<std::int16_t>::min()
                   ? NominalDebt(loan, payment, IterateMonths(x))
                   : NoFigure;
    };
    // A debt that does not fall between the start months is never repaid by this search.
    if (!(debt(10.0) < debt(5.0))) {
        return std::nullopt;
    }
    const auto goesOn = [](Real step) { return ExceedsTolerance(step / 100); };
    const std::optional<Real> x = SecantLoop(5.0, 10.0, debt, AdvanceReal, goesOn);
    if (!x || !(*x >= 1 && *x < TermIterateLimit)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(std::trunc(*x));
}

// The last month whose debt is still above 0 before the first month whose debt is 0 or less,
// counted from month 0; months whose debt has no known sign are passed over. None when there is
// none from 1 to 32766.
std::optional<std::int16_t> RepaidTerm(const LoanRateInputs& loan) {
    int lastAbove = -1;
    for (int month = 0; month <= LargestCount; ++month) {
        const DebtReading reading = NominalDebtAt(loan, static_cast<std::int16_t>(month));
        if (!IsFigure(reading.debt)) {
            return std::nullopt;
        }
        if (!reading.signKnown) {
            continue;
        }
        if (reading.debt > 0) {
            lastAbove = month;
        } else if (lastAbove >= 0) {
            if (lastAbove < 1) {
                return std::nullopt;
            }
            return static_cast<std::int16_t>(lastAbove);
        }
    }
    return std::nullopt;
}

// The instalment per payment period from the decimal inputs with about 32 digits.
Precise PrecisePayment(const LoanRateInputs& loan) {
    return (DecimalValue(loan.repaymentPercent) + DecimalValue(loan.nominalRate)) *
           DecimalValue(loan.repaymentAmount) * Precise(Months(loan.paymentPeriod)) / Precise(1200);
}

// The debt shown: the grown loan less the grown instalments of `payment`, from the decimal
// inputs with about 32 digits, where the two large amounts cancel.
Real PreciseNominalDebt(const LoanRateInputs& loan, const Precise& payment, int months) {
    const Precise rate = DecimalValue(loan.nominalRate);
    const TermSplit term = SplitTerm(months, loan.interestPeriod);
    return Nearest(DecimalValue(loan.repaymentAmount) *
                       PreciseGrowthFactor(rate, term, loan.interestPeriod) -
                   payment * PreciseInstalmentEndFactor(rate, term, loan.paymentPeriod,
                                                        loan.interestPeriod, Timing::InArrears));
}

// Why the loan has no term or no debt at its term, as the user is told.
LoanRateFailure NoTermFailure(const LoanRateInputs& loan, Real payment) {
    if (loan.repaymentPercent < 0) {
        return LoanRateFailure::InstalmentBelowInterest;
    }
    if (loan.repaymentPercent == 0) {
        return LoanRateFailure::InterestOnly;
    }
    if (loan.termMonths >= 1) {
        return LoanRateFailure::NoDebt;
    }
    // The search finds no term when the debt is gone after the first month already.
    const Real firstMonth = NominalDebt(loan, payment, 1);
    if (IsFigure(firstMonth) && firstMonth <= 0) {
        return LoanRateFailure::RepaidByFirstInstalment;
    }
    return LoanRateFailure::NoTerm;
}

// The flows of LoanRateResult::cashFlows.
CashFlows LoanCashFlows(const LoanRateInputs& loan, Real instalment, std::int16_t term,
                        Real remainingDebt) {
    const int step = Months(loan.paymentPeriod);
    CashFlows flows;
    flows.reserve(static_cast<std::size_t>(term / step + 2));
    flows.push_back({0, loan.payout});
    for (int month = step; month <= term; month += step) {
        flows.push_back({static_cast<std::int16_t>(month), -instalment});
    }
    const Real shownDebt = RoundedAsShown(remainingDebt, 2);
    if (shownDebt != 0) {
        flows.push_back({term, -shownDebt});
    }
    return flows;
}

} // namespace

Real LoanPayment(const LoanRateInputs& loan) {
    return ((loan.repaymentPercent + loan.nominalRate) * loan.repaymentAmount) *
           Months(loan.paymentPeriod) / 1200;
}

Real RepaymentPercentFor(Real instalment, PeriodMonths paymentPeriod, Real repaymentAmount,
                         Real nominalRate) {
    const Real periodsPerYear = Real(12) / Months(paymentPeriod);
    return instalment * periodsPerYear / (repaymentAmount / 100) - nominalRate;
}

Real DebtAfter(Real principal, Real rate, PeriodMonths period, PeriodMonths paymentPeriod,
               Real payment, std::int16_t months) {
    return principal * GrowthFactor(rate, months, period) -
           payment * EndValue(rate, paymentPeriod, period, months);
}

DebtReading NominalDebtAt(const LoanRateInputs& loan, std::int16_t months) {
    // The debt is the grown loan less the grown instalments. A difference within the precision
    // of these two amounts is rounding noise whose sign means nothing: with an instalment of
    // exactly the interest it would seem to repay the loan after some centuries.
    const Real grown =
        loan.repaymentAmount * GrowthFactor(loan.nominalRate, months, loan.interestPeriod);
    const Real paid = LoanPayment(loan) *
                      EndValue(loan.nominalRate, loan.paymentPeriod, loan.interestPeriod, months);
    const Real debt = grown - paid;
    const Real noise = ReferencePrecision * (std::fabs(grown) + std::fabs(paid));
    return {debt, debt == 0 ? noise == 0 : std::fabs(debt) > noise};
}

std::optional<std::int16_t> LoanTerm(const LoanRateInputs& loan) {
    // A month whose debt is lost in the rounding tells nothing about the sign.
    const auto debt = [&loan](std::int16_t months) {
        const DebtReading reading = NominalDebtAt(loan, months);
        return reading.signKnown ? reading.debt : NoFigure;
    };
    const std::optional<std::int16_t> found = SearchTerm(loan, LoanPayment(loan));
    if (found && *found >= 1 && WholeRootLiesNear(debt, *found)) {
        return found;
    }
    return RepaidTerm(loan);
}

namespace {

// SolveLoanRate with the instalment the debt shown is computed from.
Outcome<LoanRateResult, LoanRateFailure> SolveLoanRate(const LoanRateInputs& loan,
                                                       const Precise& precisePayment) {
    const Real payment = LoanPayment(loan);
    std::int16_t term = loan.termMonths;
    if (term < 1) {
        const std::optional<std::int16_t> found = LoanTerm(loan);
        if (!found) {
            return NoTermFailure(loan, payment);
        }
        term = *found;
    }
    const Real remainingDebt = NominalDebt(loan, payment, term);
    if (!IsFigure(remainingDebt)) {
        return NoTermFailure(loan, payment);
    }
    const auto gap = [&](Real rate) {
        return DebtAfter(loan.payout, rate, PeriodMonths::Yearly, loan.paymentPeriod, payment,
                         term) -
               remainingDebt;
    };
    const std::optional<Real> effectiveRate = CheckedSecantSearch(5.0, 10.0, gap);
    if (!effectiveRate) {
        return LoanRateFailure::NoEffectiveRate;
    }
    // The page multiplies in its own order, which can differ from the payment in the last
    // binary digit.
    const Real instalment = (loan.repaymentPercent + loan.nominalRate) *
                            (loan.repaymentAmount / 100) * Months(loan.paymentPeriod) / 12;
    // The debt shown, and the flows that hold it.
    const Real shownDebt = PreciseNominalDebt(loan, precisePayment, term);
    return LoanRateResult{term, shownDebt, *effectiveRate, instalment,
                          LoanCashFlows(loan, instalment, term, shownDebt)};
}

} // namespace

Outcome<LoanRateResult, LoanRateFailure> SolveLoanRate(const LoanRateInputs& loan) {
    return SolveLoanRate(loan, PrecisePayment(loan));
}

Outcome<LoanRateResult, LoanRateFailure> SolveLoanEffectiveRate(const LoanEffectiveRateInputs& in) {
    const Real implied =
        RepaymentPercentFor(in.instalment, in.paymentPeriod, in.repaymentAmount, in.nominalRate);
    const LoanRateInputs loan{
        in.payout,         in.repaymentAmount,
        in.nominalRate,    in.repaymentPercent > implied ? in.repaymentPercent : implied,
        in.interestPeriod, in.paymentPeriod,
        in.termMonths};
    // The repayment the instalment implies makes the instalment per payment period exactly the
    // one entered.
    return SolveLoanRate(loan, in.repaymentPercent > implied ? PrecisePayment(loan)
                                                             : DecimalValue(in.instalment));
}

Outcome<LoanRateResult, LoanRateFailure> SolveBuildingLoan(const BuildingLoanInputs& in) {
    // The repayment is the one the instalment implies: the instalment per month is exactly the
    // one entered.
    return SolveLoanRate({in.payout - in.closingFee, in.repaymentAmount, in.nominalRate,
                          RepaymentPercentFor(in.monthlyInstalment, PeriodMonths::Monthly,
                                              in.repaymentAmount, in.nominalRate),
                          in.interestPeriod, PeriodMonths::Monthly, 0},
                         DecimalValue(in.monthlyInstalment));
}

} // namespace finvista
