#include "loans/loan_rate_engine.h"

#include <cmath>
#include <limits>

namespace finvista {
namespace {

// Month iterates at or beyond this bound are evaluated at a term of 100 years.
constexpr Real TermIterateLimit = 32000;
constexpr std::int16_t FarTermMonths = 1200;

} // namespace

void LoanRateEngine::Reset() {
    InstalmentEngine::Reset();
    payout = 0;
    repaymentAmount = 0;
    nominalRate = 0;
    repaymentPercent = 0;
    interestPeriod = PeriodMonths::Yearly;
    paymentPeriod = PeriodMonths::Monthly;
    termMonths = 0;
    payment = 0;
    remainingDebt = 0;
    effectiveRate = 0;
    failure = LoanRateFailure::None;
}

bool LoanRateEngine::Compute(Real payoutIn, Real repaymentAmountIn, Real nominalRateIn,
                             Real repaymentPercentIn, PeriodMonths interestPeriodIn,
                             PeriodMonths paymentPeriodIn, std::int16_t termMonthsIn) {
    Reset();
    payout = payoutIn;
    repaymentAmount = repaymentAmountIn;
    nominalRate = nominalRateIn;
    repaymentPercent = repaymentPercentIn;
    interestPeriod = interestPeriodIn;
    paymentPeriod = paymentPeriodIn;
    termMonths = termMonthsIn;

    payment = ((repaymentPercent + nominalRate) * repaymentAmount) * Months(paymentPeriod) / 1200;
    if (termMonths < 1 && !SolveTerm()) {
        // A loan that is never repaid has no term; the debt and rate below are those of term 0.
        termMonths = 0;
        failure = LoanRateFailure::NoTerm;
    }
    Split(termMonths, Months(interestPeriod), wholePeriods, restMonths);
    remainingDebt = DebtAfter(repaymentAmount, nominalRate, interestPeriod, paymentPeriod);
    if (!IsFigure(remainingDebt)) {
        remainingDebt = 0;
        failure = LoanRateFailure::NoTerm;
    }
    if (!SolveEffectiveRate() && failure == LoanRateFailure::None) {
        failure = LoanRateFailure::NoEffectiveRate;
    }
    return failure == LoanRateFailure::None;
}

Real LoanRateEngine::DebtAfter(Real principal, Real rate, PeriodMonths period,
                               PeriodMonths paymentMonths) const {
    return principal * GrowthFactor(rate, termMonths, period) -
           payment * InstalmentEndFactor(rate, paymentMonths, period, true);
}

Real LoanRateEngine::DebtAtMonth(std::int16_t months, bool& signKnown) {
    termMonths = months;
    Split(termMonths, Months(interestPeriod), wholePeriods, restMonths);
    // The debt is the grown loan less the grown instalments. A difference within the precision
    // of these two amounts is rounding noise whose sign means nothing: with an instalment of
    // exactly the interest it would seem to repay the loan after some centuries.
    const Real grown = repaymentAmount * GrowthFactor(nominalRate, termMonths, interestPeriod);
    const Real paid =
        payment * InstalmentEndFactor(nominalRate, paymentPeriod, interestPeriod, true);
    const Real debt = grown - paid;
    const Real noise = ReferencePrecision * (std::fabs(grown) + std::fabs(paid));
    signKnown = debt == 0 ? noise == 0 : std::fabs(debt) > noise;
    return debt;
}

bool LoanRateEngine::SearchTerm() {
    termMonths = 5;
    Split(termMonths, Months(interestPeriod), wholePeriods, restMonths);
    Real f0 = DebtAfter(repaymentAmount, nominalRate, interestPeriod, paymentPeriod);
    Real x0 = 5.0;
    Real x = 10.0;
    int counter = 0;
    Real step = 0;
    do {
        ++counter;
        if (!(x >= std::numeric_limits<std::int16_t>::min())) {
            return false;
        }
        termMonths =
            x < TermIterateLimit ? static_cast<std::int16_t>(std::trunc(x)) : FarTermMonths;
        Split(termMonths, Months(interestPeriod), wholePeriods, restMonths);
        const Real f = DebtAfter(repaymentAmount, nominalRate, interestPeriod, paymentPeriod);
        if (!IsFigure(f) || !IsFigure(f0)) {
            return false;
        }
        // A debt that does not fall between the start months is never repaid by this search.
        if (counter == 1 && !(f < f0)) {
            return false;
        }
        step = SecantStep(f - f0, x - x0, f);
        x0 = x;
        f0 = f;
        x = x - step;
        if (!IsFigure(x)) {
            return false;
        }
    } while (counter <= 10 && std::fabs(step / 100) > Tolerance);
    if (!(x >= 1 && x < TermIterateLimit)) {
        return false;
    }
    termMonths = static_cast<std::int16_t>(std::trunc(x));
    return true;
}

bool LoanRateEngine::RepaidTerm() {
    int lastAbove = -1;
    for (int month = 0; month <= LargestCount; ++month) {
        bool signKnown = false;
        const Real debt = DebtAtMonth(static_cast<std::int16_t>(month), signKnown);
        if (!IsFigure(debt)) {
            return false;
        }
        if (!signKnown) {
            continue;
        }
        if (debt > 0) {
            lastAbove = month;
        } else if (lastAbove >= 0) {
            termMonths = static_cast<std::int16_t>(lastAbove);
            return lastAbove >= 1;
        }
    }
    return false;
}

bool LoanRateEngine::SolveTerm() {
    // A month whose debt is lost in the rounding tells nothing about the sign.
    const auto debt = [this](std::int16_t months) {
        bool signKnown = false;
        const Real value = DebtAtMonth(months, signKnown);
        return signKnown ? value : NoFigure;
    };
    if (SearchTerm()) {
        const std::int16_t found = termMonths;
        if (found >= 1 && WholeRootLiesNear(debt, found)) {
            termMonths = found;
            return true;
        }
    }
    return RepaidTerm();
}

bool LoanRateEngine::SolveEffectiveRate() {
    Split(termMonths, 12, wholePeriods, restMonths);
    const auto g = [this](Real rate) {
        return DebtAfter(payout, rate, PeriodMonths::Yearly, paymentPeriod) - remainingDebt;
    };
    return CheckedSecantSearch(5.0, 10.0, g, effectiveRate);
}

} // namespace finvista
