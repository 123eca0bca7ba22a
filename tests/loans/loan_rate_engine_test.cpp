#include "loans/loan_rate_engine.h"

#include "core/texts.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

using P = PeriodMonths;

struct LoanCase {
    const char* name;
    Real payout;
    Real repaymentAmount;
    Real nominalRate;
    Real repaymentPercent;
    P interestPeriod;
    P paymentPeriod;
    std::int16_t term;
    std::int16_t wantTerm;
    const char* wantDebt; // FormatReal(…, 0, 2)
    const char* wantRate; // FormatReal(…, 0, 3)
};

TEST(LoanRateEngineTest, WorkedExamples) {
    const LoanCase cases[] = {
        {"GivenTerm", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36, 36, "93.00", "10.977"},
        {"TermSolved", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 0, 232, "0.33", "9.573"},
        {"BuildingLoan", 50000 - 500, 51500, 6, 500.0 * 12 / 515 - 6, P::Quarterly, P::Monthly, 0,
         144, "369.56", "6.938"},
        // A term beyond the repayment leaves a negative debt, returned as computed.
        {"TermBeyondRepayment", 95, 100, 8.5, 2, P::Quarterly, P::Monthly, 300, 300, "-75.43",
         "9.603"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        ASSERT_TRUE(engine.Compute(c.payout, c.repaymentAmount, c.nominalRate, c.repaymentPercent,
                                   c.interestPeriod, c.paymentPeriod, c.term));
        EXPECT_EQ(engine.Failure(), LoanRateFailure::None);
        EXPECT_EQ(engine.TermMonths(), c.wantTerm);
        EXPECT_EQ(FormatReal(engine.RemainingDebt(), 0, 2), c.wantDebt);
        EXPECT_EQ(FormatReal(engine.EffectiveRate(), 0, 3), c.wantRate);
    }
}

TEST(LoanRateEngineTest, PaymentKeepsTheOrderOfOperations) {
    LoanRateEngine engine;
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36));
    EXPECT_EQ(engine.Payment(), ((2 + 8.5) * 100.0) * 1 / 1200);
    EXPECT_DOUBLE_EQ(engine.Payment(), 0.875);
    // The debt before rounding, 92.9955, shows that the end value is taken in arrears.
    EXPECT_NEAR(engine.RemainingDebt(), 92.9955, 0.00005);
}

TEST(LoanRateEngineTest, QuarterlyInstalmentsReachATerm) {
    LoanRateEngine engine;
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Yearly, P::Quarterly, 0));
    // At the term found the loan is repaid up to less than one instalment.
    EXPECT_GT(engine.TermMonths(), 200);
    EXPECT_LT(std::fabs(engine.RemainingDebt()), engine.Payment());
}

struct NoTermCase {
    const char* name;
    Real repaymentPercent;
    P interestPeriod;
    P paymentPeriod;
};

TEST(LoanRateEngineTest, ReportsNoTermWhenTheLoanIsNeverRepaid) {
    const NoTermCase cases[] = {
        {"InstalmentBelowInterest", -1, P::Monthly, P::Monthly},
        {"InstalmentIsTheInterest", 0, P::Monthly, P::Monthly},
        {"InstalmentIsTheQuarterlyInterest", 0, P::Quarterly, P::Monthly},
        {"FirstInstalmentAfterMonthTen", 2, P::Yearly, P::Yearly},
        // The debt falls so slowly that the search ends far from the end of the loan.
        {"TinyRepayment", 0.1, P::Yearly, P::Monthly},
        {"OnePercentNotReachedInElevenPasses", 1, P::Monthly, P::Monthly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        EXPECT_FALSE(
            engine.Compute(95, 100, 8.5, c.repaymentPercent, c.interestPeriod, c.paymentPeriod, 0));
        EXPECT_EQ(engine.Failure(), LoanRateFailure::NoTerm);
    }
}

TEST(LoanRateEngineTest, RunawayTermLeavesTheFiguresOfTermZero) {
    const struct {
        const char* name;
        Real nominalRate;
        Real repaymentPercent;
        P interestPeriod;
        P paymentPeriod;
    } cases[] = {
        {"YearlyInstalments", 8.5, 2, P::Yearly, P::Yearly},
        // The first step goes beyond 32000 months; that iterate is valued at 1200 months and
        // the search ends there, which gives the term 0.
        {"IterateBeyond32000Months", 0.5, 0.01, P::Monthly, P::Monthly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanRateEngine engine;
        EXPECT_FALSE(engine.Compute(95, 100, c.nominalRate, c.repaymentPercent, c.interestPeriod,
                                    c.paymentPeriod, 0));
        EXPECT_EQ(engine.Failure(), LoanRateFailure::NoTerm);
        EXPECT_EQ(engine.TermMonths(), 0);
        EXPECT_EQ(engine.RemainingDebt(), 100);
        EXPECT_EQ(engine.EffectiveRate(), 10);
    }
}

TEST(LoanRateEngineTest, OverflowInTheRateSearchIsReported) {
    LoanRateEngine engine;
    // Over 9999 months the growth of the payout at the rates tried leaves the real range.
    EXPECT_FALSE(engine.Compute(95, 100, 8.5, 2, P::Monthly, P::Monthly, 9999));
    EXPECT_EQ(engine.Failure(), LoanRateFailure::NoEffectiveRate);
}

TEST(LoanRateEngineTest, NewEngineAndEveryResetStartFromTheDefaults) {
    LoanRateEngine engine;
    const auto expectDefaults = [](const LoanRateEngine& e) {
        EXPECT_EQ(e.Payout(), 0);
        EXPECT_EQ(e.RepaymentAmount(), 0);
        EXPECT_EQ(e.NominalRate(), 0);
        EXPECT_EQ(e.RepaymentPercent(), 0);
        EXPECT_EQ(e.InterestPeriod(), P::Yearly);
        EXPECT_EQ(e.PaymentPeriod(), P::Monthly);
        EXPECT_EQ(e.TermMonths(), 0);
        EXPECT_EQ(e.Payment(), 0);
        EXPECT_EQ(e.RemainingDebt(), 0);
        EXPECT_EQ(e.EffectiveRate(), 0);
        EXPECT_EQ(e.Failure(), LoanRateFailure::None);
        EXPECT_EQ(e.WholePeriods(), 0);
        EXPECT_EQ(e.RestMonths(), 0);
    };
    expectDefaults(engine);
    EXPECT_FALSE(engine.Compute(95, 100, 8.5, 2, P::Yearly, P::Yearly, 0));
    InterestEngine& base = engine;
    base.Reset();
    expectDefaults(engine);
    // A computation after a failed one starts afresh.
    ASSERT_TRUE(engine.Compute(95, 100, 8.5, 2, P::Quarterly, P::Monthly, 36));
    EXPECT_EQ(engine.Failure(), LoanRateFailure::None);
}

} // namespace
} // namespace finvista
