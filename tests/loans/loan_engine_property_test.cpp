// Seeded inputs drawn as a user would type them into the loan calculators: whatever a calculator
// shows is a genuine root of its search, or it refuses and no root exists.
//
// A rate x is a root when its function takes figures of opposite sign (or 0) at x - 0.001 and
// x + 0.001 and x is at least -99 %; a term n when it does so at n - 1 and n + 1, 1 <= n <= 32767.
#include "core/figures.h"
#include "core/root_search.h"
#include "loans/instalment_credit_engine.h"
#include "loans/loan_rate_engine.h"
#include "tests/support/user_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>

namespace finvista {
namespace {

using test::UserInputs;

// The loan the effective-interest calculator hands on: the instalment counts where it implies a
// larger repayment than the percent.
LoanRateInputs LoanOf(const LoanEffectiveRateInputs& in) {
    const Real implied =
        RepaymentPercentFor(in.instalment, in.paymentPeriod, in.repaymentAmount, in.nominalRate);
    return {in.payout,         in.repaymentAmount,
            in.nominalRate,    in.repaymentPercent > implied ? in.repaymentPercent : implied,
            in.interestPeriod, in.paymentPeriod,
            in.termMonths};
}

// True when some month from 1 on has debt left and a later month, with only months of unknown
// sign between them, has none: the loan has a term.
bool SomeMonthRepays(const LoanRateInputs& loan) {
    bool above = false;
    for (int month = 1; month <= LargestCount; ++month) {
        const DebtReading reading = NominalDebtAt(loan, static_cast<std::int16_t>(month));
        if (!IsFigure(reading.debt))
            return false;
        if (!reading.signKnown)
            continue;
        if (reading.debt <= 0 && above)
            return true;
        above = reading.debt > 0;
    }
    return false;
}

TEST(LoanSearchPropertyTest, EveryShownTermAndRateIsARootOrThereIsNone) {
    UserInputs user(20261220);
    int shown = 0;
    for (int run = 0; run < 1500; ++run) {
        SCOPED_TRACE(run);
        LoanEffectiveRateInputs in;
        in.repaymentAmount = user.Figure(1000, 500000, user.OneIn(2) ? 0 : 2);
        // Now and then a payout far below the loan, a repayment that takes centuries or one
        // that repays the loan at once.
        in.payout = user.OneIn(20) ? user.Figure(1, 100, 2)
                                   : user.Figure(0.8 * in.repaymentAmount, in.repaymentAmount, 2);
        in.nominalRate = user.Figure(0.5, 15, user.Whole(1, 3));
        const int kind = user.Whole(1, 20);
        in.repaymentPercent = kind == 1   ? user.Figure(0.01, 0.1, 2)
                              : kind == 2 ? user.Figure(500, 3000, 0)
                                          : user.Figure(0, 8, user.Whole(0, 2));
        in.paymentPeriod = user.Period();
        in.interestPeriod = user.Period();
        // The calculator raises the interest period to the payment period.
        if (Months(in.paymentPeriod) > Months(in.interestPeriod))
            in.interestPeriod = in.paymentPeriod;
        if (user.OneIn(3))
            in.instalment = user.Figure(0, in.repaymentAmount / 20, 2);
        in.termMonths =
            user.OneIn(2) ? std::int16_t{0} : static_cast<std::int16_t>(user.Whole(1, 360));

        const LoanRateInputs loan = LoanOf(in);
        const auto outcome = SolveLoanEffectiveRate(in);
        if (!outcome.Succeeded()) {
            const LoanRateFailure why = outcome.Why();
            if (why == LoanRateFailure::NoEffectiveRate) {
                // The term is known then: the one given or the one found.
                const std::int16_t term = in.termMonths >= 1 ? in.termMonths : *LoanTerm(loan);
                const Real debt = NominalDebtAt(loan, term).debt;
                const auto gap = [&](Real x) {
                    return DebtAfter(loan.payout, x, PeriodMonths::Yearly, loan.paymentPeriod,
                                     LoanPayment(loan), term) -
                           debt;
                };
                EXPECT_EQ(BracketedRoot(gap, 5, 10), std::nullopt);
            } else if (why == LoanRateFailure::NoDebt) {
                EXPECT_FALSE(IsFigure(NominalDebtAt(loan, in.termMonths).debt));
            } else {
                ASSERT_LT(in.termMonths, 1);
                EXPECT_FALSE(SomeMonthRepays(loan));
            }
            continue;
        }
        ++shown;
        const LoanRateResult& r = outcome.Value();
        if (in.termMonths < 1) {
            const auto debt = [&](std::int16_t m) { return NominalDebtAt(loan, m).debt; };
            EXPECT_GE(r.termMonths, 1);
            EXPECT_TRUE(WholeRootLiesNear(debt, r.termMonths));
        } else {
            EXPECT_EQ(r.termMonths, in.termMonths);
        }
        const auto gap = [&](Real x) {
            return DebtAfter(loan.payout, x, PeriodMonths::Yearly, loan.paymentPeriod,
                             LoanPayment(loan), r.termMonths) -
                   r.remainingDebt;
        };
        EXPECT_GE(r.effectiveRate, LowestRate);
        EXPECT_TRUE(RootLiesNear(gap, r.effectiveRate, RatePrecision));
    }
    // Most user-like loans have figures; the refusals are the exception.
    EXPECT_GT(shown, 1000);
}

// True when f changes sign between neighbours of a scan of LowestRate..HighestRate ten times
// finer than the search's own, or reaches 0 or beyond at an extremum between three of them
// where it turns back towards 0.
template <typename Function> bool FineScanFindsARoot(Function&& f) {
    const auto next = [](Real x) { return std::min(x < 100 ? x + 0.05 : x * 1.002, HighestRate); };
    Real xBefore = LowestRate;
    Real fBefore = NoFigure;
    Real x0 = LowestRate;
    Real f0 = f(x0);
    while (x0 < HighestRate) {
        const Real x1 = next(x0);
        const Real f1 = f(x1);
        if (SignsEnclose(f0, f1))
            return true;
        if (IsFigure(fBefore) && IsFigure(f0) && IsFigure(f1) &&
            std::fabs(f0) < std::fabs(fBefore) && std::fabs(f0) <= std::fabs(f1)) {
            // Ternary search for the extremum between xBefore and x1.
            const Real sign = f0 > 0 ? 1 : -1;
            Real low = xBefore;
            Real high = x1;
            for (int step = 0; step < 200; ++step) {
                const Real left = low + (high - low) / 3;
                const Real right = high - (high - low) / 3;
                const Real fLeft = sign * f(left);
                const Real fRight = sign * f(right);
                if (fLeft <= 0 || fRight <= 0)
                    return true;
                (fLeft < fRight ? high : low) = fLeft < fRight ? right : left;
            }
        }
        xBefore = x0;
        fBefore = f0;
        x0 = x1;
        f0 = f1;
    }
    return false;
}

// Loans whose given term runs past their repayment: their debt is negative, the function of the
// rate search falls at its root and can have two roots close together. Whatever rate is shown is
// a root; every refusal is a function without one.
TEST(LoanSearchPropertyTest, LoansPastTheirRepaymentHaveARateOrNoRoot) {
    UserInputs user(20261231);
    for (int run = 0; run < 1500; ++run) {
        SCOPED_TRACE(run);
        LoanRateInputs loan;
        loan.repaymentAmount = user.Figure(100, 500000, user.OneIn(2) ? 0 : 2);
        loan.payout = user.OneIn(3)
                          ? loan.repaymentAmount
                          : user.Figure(0.5 * loan.repaymentAmount, 1.2 * loan.repaymentAmount, 2);
        loan.nominalRate = user.Figure(0.5, user.OneIn(5) ? 60 : 15, user.Whole(1, 3));
        loan.repaymentPercent = user.Figure(0.5, 20, user.Whole(0, 3));
        loan.paymentPeriod = user.Period();
        loan.interestPeriod = user.Period();
        if (Months(loan.paymentPeriod) > Months(loan.interestPeriod))
            loan.interestPeriod = loan.paymentPeriod;
        const std::optional<std::int16_t> repaid = LoanTerm(loan);
        if (!repaid)
            continue;
        loan.termMonths = static_cast<std::int16_t>(
            std::min(int{LargestCount}, *repaid + user.Whole(1, user.OneIn(4) ? 3000 : 120)));
        const Real debt = NominalDebtAt(loan, loan.termMonths).debt;
        const auto gap = [&](Real x) {
            return DebtAfter(loan.payout, x, PeriodMonths::Yearly, loan.paymentPeriod,
                             LoanPayment(loan), loan.termMonths) -
                   debt;
        };
        const auto outcome = SolveLoanRate(loan);
        if (!outcome.Succeeded()) {
            if (outcome.Why() == LoanRateFailure::NoEffectiveRate) {
                EXPECT_FALSE(FineScanFindsARoot(gap));
            } else {
                EXPECT_EQ(outcome.Why(), LoanRateFailure::NoDebt);
                EXPECT_FALSE(IsFigure(debt));
            }
            continue;
        }
        const LoanRateResult& r = outcome.Value();
        EXPECT_EQ(r.termMonths, loan.termMonths);
        EXPECT_GE(r.effectiveRate, LowestRate);
        EXPECT_TRUE(RootLiesNear(gap, r.effectiveRate, RatePrecision));
    }
}

// The building-society loan always seeks the term, from a monthly instalment.
TEST(LoanSearchPropertyTest, EveryBuildingLoanTermIsARootOrThereIsNone) {
    UserInputs user(19991231);
    for (int run = 0; run < 500; ++run) {
        SCOPED_TRACE(run);
        BuildingLoanInputs in;
        in.repaymentAmount = user.Figure(5000, 300000, 0);
        in.payout = user.Figure(0.9 * in.repaymentAmount, in.repaymentAmount, 0);
        in.closingFee = user.Figure(0, 0.02 * in.payout, 2);
        in.nominalRate = user.Figure(1, 9, user.Whole(1, 2));
        in.interestPeriod = user.Period();
        // Around the interest of a month: from a little less to many times more.
        in.monthlyInstalment = user.Figure(0.5, 6, 2) * in.repaymentAmount * in.nominalRate / 1200;

        const LoanRateInputs loan{in.payout - in.closingFee,
                                  in.repaymentAmount,
                                  in.nominalRate,
                                  RepaymentPercentFor(in.monthlyInstalment, PeriodMonths::Monthly,
                                                      in.repaymentAmount, in.nominalRate),
                                  in.interestPeriod,
                                  PeriodMonths::Monthly,
                                  0};
        const auto outcome = SolveBuildingLoan(in);
        if (!outcome.Succeeded()) {
            if (outcome.Why() != LoanRateFailure::NoEffectiveRate) {
                EXPECT_FALSE(SomeMonthRepays(loan));
            }
            continue;
        }
        const auto debt = [&](std::int16_t m) { return NominalDebtAt(loan, m).debt; };
        EXPECT_TRUE(WholeRootLiesNear(debt, outcome.Value().termMonths));
    }
}

// The count and the average instalment of a credit whose inputs have at most three decimals in
// their percents, in whole pfennigs: fee and interest cut towards zero.
void CountAndAverage(const InstalmentCreditInputs& in, std::int16_t& count, Real& average) {
    const auto units = [](Real x, Real scale) { return std::llround(x * scale); };
    const long long credit = units(in.creditAmount, 100);
    const long long fee = credit * units(in.feePercent, 1000) / 100000;
    const long long rate = units(in.monthlyRatePercent, 1000);
    count = in.instalmentCount;
    if (count == 0)
        count = static_cast<std::int16_t>((credit + fee) * 100000 /
                                          (units(in.instalment, 100) * 100000 - credit * rate));
    const long long total = credit + fee + credit * rate * count / 100000;
    average = Real(total) / 100 / count;
}

TEST(InstalmentCreditPropertyTest, EveryShownRateIsARootOrThereIsNone) {
    UserInputs user(20240611);
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        InstalmentCreditInputs in;
        in.creditAmount = user.Figure(500, 100000, user.OneIn(2) ? 0 : 2);
        in.feePercent = user.OneIn(4) ? 0 : user.Figure(0, 5, user.Whole(0, 3));
        in.monthlyRatePercent = user.Figure(0.1, user.OneIn(10) ? 20 : 2, user.Whole(1, 3));
        if (user.OneIn(3))
            in.instalment = user.Figure(in.creditAmount / 100, in.creditAmount / 4, 2);
        else
            in.instalmentCount = static_cast<std::int16_t>(user.Whole(1, 120));
        if (user.OneIn(2))
            in.repaymentMonth = static_cast<std::int16_t>(user.Whole(1, 120));

        const auto outcome = SolveInstalmentCredit(in);
        if (!outcome.Succeeded()) {
            if (outcome.Why() == InstalmentCreditFailure::NoEffectiveRate) {
                std::int16_t count = 0;
                Real average = 0;
                CountAndAverage(in, count, average);
                const auto gap = [&](Real x) {
                    return DebtAfter(in.creditAmount, x, PeriodMonths::Yearly,
                                     PeriodMonths::Monthly, average, count);
                };
                EXPECT_EQ(BracketedRoot(gap, 5, 10), std::nullopt);
            }
            continue;
        }
        const InstalmentCreditResult& r = outcome.Value();
        std::int16_t count = 0;
        Real average = 0;
        CountAndAverage(in, count, average);
        EXPECT_EQ(r.instalmentCount, count);
        EXPECT_DOUBLE_EQ(r.instalment, average);
        const auto gap = [&](Real x) {
            return DebtAfter(in.creditAmount, x, PeriodMonths::Yearly, PeriodMonths::Monthly,
                             r.instalment, r.instalmentCount);
        };
        EXPECT_GE(r.effectiveRate, LowestRate);
        EXPECT_TRUE(RootLiesNear(gap, r.effectiveRate, RatePrecision));
    }
}

} // namespace
} // namespace finvista
