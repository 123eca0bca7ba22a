#include "loans/instalment_credit_engine.h"

#include "core/texts.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

struct CreditCase {
    const char* name;
    Real credit;
    Real feePercent;
    Real monthlyPercent;
    Real instalment;
    std::int16_t count;
    std::int16_t repaymentMonth;
    const char* fee;
    const char* interest;
    const char* total;
    std::int16_t wantCount;
    const char* first;
    const char* following;
    const char* rate; // three decimals
    const char* rebate;
};

TEST(InstalmentCreditEngineTest, WorkedExamples) {
    const CreditCase cases[] = {
        {"GivenCount", 2000, 2, 0.4, 0, 30, 0, "40.00", "240.00", "2280.00", 30, "76.00", "76.00",
         "10.973", "0.00"},
        {"Rebate", 2000, 2, 0.4, 0, 30, 15, "40.00", "240.00", "2280.00", 30, "76.00", "76.00",
         "10.973", "73.88"},
        {"CountFromInstalment", 2000, 2, 0.4, 80, 0, 0, "40.00", "224.00", "2264.00", 28, "80.78",
         "80.86", "11.102", "0.00"},
        // The count wins over an instalment entered as well.
        {"CountWins", 2000, 2, 0.4, 500, 30, 0, "40.00", "240.00", "2280.00", 30, "76.00", "76.00",
         "10.973", "0.00"},
        // The first instalment takes the rest of the total and may end below the others.
        {"NoFee", 2000, 0, 0.4, 0, 30, 0, "0.00", "240.00", "2240.00", 30, "74.57", "74.67",
         nullptr, "0.00"},
        // Products of whole pfennigs whose binary value lies just below them: 1500 × 2.3 is
        // 3450, 1500 × 0.57 × 69 is 58995, 1011 / 33.7 is 30.
        {"FeeOfWholePfennigs", 1500, 2.3, 0.3, 0, 50, 0, "34.50", "225.00", "1759.50", 50, "35.19",
         "35.19", nullptr, "0.00"},
        {"InterestOfWholePfennigs", 1500, 0, 0.57, 0, 69, 0, "0.00", "589.95", "2089.95", 69,
         "30.23", "30.29", nullptr, "0.00"},
        {"CountOfAnExactQuotient", 1000, 1.1, 0.63, 40, 0, 0, "11.00", "189.00", "1200.00", 30,
         "40.00", "40.00", nullptr, "0.00"},
        // The first instalment exceeds the others by exactly one pfennig: no further raise.
        {"FirstOnePfennigAbove", 1000, 0, 0.3, 0, 9, 0, "0.00", "27.00", "1027.00", 9, "114.12",
         "114.11", nullptr, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalmentCreditEngine engine;
        ASSERT_TRUE(engine.Compute(c.credit, c.feePercent, c.monthlyPercent, c.instalment, c.count,
                                   c.repaymentMonth));
        EXPECT_EQ(engine.Failure(), InstalmentCreditFailure::None);
        EXPECT_EQ(FormatReal(engine.FeeAmount(), 0, 2), c.fee);
        EXPECT_EQ(FormatReal(engine.InterestAmount(), 0, 2), c.interest);
        EXPECT_EQ(FormatReal(engine.TotalAmount(), 0, 2), c.total);
        EXPECT_EQ(engine.InstalmentCount(), c.wantCount);
        EXPECT_EQ(FormatReal(engine.FirstInstalment(), 0, 2), c.first);
        EXPECT_EQ(FormatReal(engine.FollowingInstalment(), 0, 2), c.following);
        if (c.rate != nullptr) {
            EXPECT_EQ(FormatReal(engine.EffectiveRate(), 0, 3), c.rate);
        }
        EXPECT_EQ(FormatReal(engine.Rebate(), 0, 2), c.rebate);

        // At the effective rate the credit, compounded yearly, is repaid by the average
        // instalments paid at the end of each month.
        InstalmentEngine check;
        const Real rate = engine.EffectiveRate();
        const std::int16_t n = engine.InstalmentCount();
        const Real debt =
            c.credit * InterestEngine::GrowthFactor(rate, n, PeriodMonths::Yearly) -
            engine.Instalment() * check.InstalmentEndFactorForCount(n, rate, PeriodMonths::Monthly,
                                                                    PeriodMonths::Yearly, true);
        EXPECT_NEAR(debt, 0, 0.01);
    }
}

// Fee, interest, total and instalments are the exact cuts of the decimal inputs up to the field
// limits, where a tolerance relative to the amount would already turn cuts into roundings.
TEST(InstalmentCreditEngineTest, PfennigsAreExactAtTheLargestAmounts) {
    const struct {
        const char* name;
        Real credit;
        Real feePercent;
        Real monthlyPercent;
        std::int16_t count;
        // The exact decimal amounts; beyond twelve digits a result box shows 0 for them.
        Real fee;
        Real interest;
        Real total;
        Real first;
        Real following;
    } cases[] = {
        // 749999999992.5 pfennigs of interest; the average 3649999999.9633… raised once.
        {"HundredBillion", 99999999999, 2, 0.25, 30, 1999999999.98, 7499999999.92, 109499999998.90,
         3649999999.77, 3649999999.97},
        {"AllFieldsFull", 99999999999.99, 9.999, 0.999, 120, 9998999999.99, 119879999999.98,
         229878999999.96, 1915658332.50, 1915658333.34},
        {"ManyInstalments", 87654321098.76, 1.234, 0.567, 999, 1081654322.35, 496503000629.33,
         585238976050.44, 585824792.16, 585824800.86},
        {"SixtyMillions", 61234567.89, 2.5, 0.35, 48, 1530864.19, 10287407.40, 73052839.48,
         1521933.96, 1521934.16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalmentCreditEngine engine;
        ASSERT_TRUE(engine.Compute(c.credit, c.feePercent, c.monthlyPercent, 0, c.count, 0));
        EXPECT_EQ(engine.FeeAmount(), c.fee);
        EXPECT_EQ(engine.InterestAmount(), c.interest);
        EXPECT_EQ(engine.TotalAmount(), c.total);
        EXPECT_EQ(engine.FirstInstalment(), c.first);
        EXPECT_EQ(engine.FollowingInstalment(), c.following);
    }
}

TEST(InstalmentCreditEngineTest, InstalmentsAddUpToTheTotal) {
    InstalmentCreditEngine engine;
    ASSERT_TRUE(engine.Compute(2000, 2, 0.4, 80, 0, 0));
    EXPECT_NEAR(engine.FirstInstalment() + 27 * engine.FollowingInstalment(), 2264, 1e-9);
    EXPECT_NEAR(engine.Instalment(), 2264.0 / 28, 1e-12);
    // The following instalments are the average cut to pfennigs, raised once.
    EXPECT_NEAR(engine.FollowingInstalment(), 80.85 + 0.01, 1e-9);
}

TEST(InstalmentCreditEngineTest, FeeAndInterestAreTruncated) {
    InstalmentCreditEngine engine;
    ASSERT_TRUE(engine.Compute(1999.99, 2, 0.4, 0, 30, 0));
    EXPECT_EQ(FormatReal(engine.FeeAmount(), 0, 2), "39.99");
    // 1999.99 × 0.4 × 30 = 23999.88 pfennig-hundredths, cut to 239.99.
    EXPECT_EQ(FormatReal(engine.InterestAmount(), 0, 2), "239.99");
}

struct UnusableCase {
    const char* name;
    Real instalment;
    std::int16_t count;
    InstalmentCreditFailure want;
};

TEST(InstalmentCreditEngineTest, ReportsInstalmentsThatCannotRepayTheCredit) {
    // One month's interest on 2000 at 0.4 % is 8.00; credit and fee are 2040.
    const UnusableCase cases[] = {
        {"AboveCreditFeeAndInterest", 2049, 0, InstalmentCreditFailure::InstalmentAboveTotal},
        {"FarAboveTheTotal", 100000, 0, InstalmentCreditFailure::InstalmentAboveTotal},
        {"WithinToleranceOfTheInterest", 8.0005, 0,
         InstalmentCreditFailure::InstalmentNotAboveInterest},
        {"ExactlyTheInterest", 8, 0, InstalmentCreditFailure::InstalmentNotAboveInterest},
        {"BelowTheInterest", 7, 0, InstalmentCreditFailure::InstalmentNotAboveInterest},
        {"MoreThan32000Instalments", 8.05, 0, InstalmentCreditFailure::InstalmentNotAboveInterest},
        {"NegativeCount", 0, -5, InstalmentCreditFailure::NegativeCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalmentCreditEngine engine;
        EXPECT_FALSE(engine.Compute(2000, 2, 0.4, c.instalment, c.count, 0));
        EXPECT_EQ(engine.Failure(), c.want);
    }
}

TEST(InstalmentCreditEngineTest, JustEnoughForOneInstalmentIsUsable) {
    InstalmentCreditEngine engine;
    ASSERT_TRUE(engine.Compute(2000, 2, 0.4, 2048, 0, 0));
    EXPECT_EQ(engine.InstalmentCount(), 1);
    EXPECT_EQ(FormatReal(engine.TotalAmount(), 0, 2), "2048.00");
    EXPECT_EQ(FormatReal(engine.FirstInstalment(), 0, 2), "2048.00");
}

TEST(InstalmentCreditEngineTest, FirstInstalmentNeverFallsToZeroOrBelow) {
    // 999 instalments: the average 2.2420 cut to 2.24 leaves 4.28 for the first. A pfennig more
    // on each of the 998 following instalments would take 9.98 from it and leave -5.70; the
    // first instalment keeps the rest instead.
    InstalmentCreditEngine engine;
    ASSERT_TRUE(engine.Compute(2000, 2, 0.01, 0, 999, 0));
    EXPECT_EQ(FormatReal(engine.TotalAmount(), 0, 2), "2239.80");
    EXPECT_EQ(FormatReal(engine.FollowingInstalment(), 0, 2), "2.24");
    EXPECT_EQ(FormatReal(engine.FirstInstalment(), 0, 2), "4.28");
    EXPECT_NEAR(engine.FirstInstalment() + 998 * engine.FollowingInstalment(), 2239.80, 1e-9);
}

// The credit grown yearly at x with simple interest inside the year, less the average
// instalments paid at each month's end grown the same way, month by month.
Real CreditGap(const InstalmentCreditEngine& engine, Real x) {
    Real start = engine.CreditAmount();
    Real debt = start;
    for (int month = 1; month <= engine.InstalmentCount(); ++month) {
        const int inYear = (month - 1) % 12 + 1;
        debt = start * (1 + x * inYear / 1200);
        for (int t = 1; t <= inYear; ++t)
            debt -= engine.Instalment() * (1 + x * (inYear - t) / 1200);
        if (inYear == 12)
            start = debt;
    }
    return debt;
}

TEST(InstalmentCreditEngineTest, EffectiveRatesTheSecantSearchMisses) {
    // 4 % a month (-136.442 % after the last pass of the secant search): 30 instalments of 148.
    InstalmentCreditEngine engine;
    ASSERT_TRUE(engine.Compute(2000, 2, 4, 0, 30, 0));
    const Real x = engine.EffectiveRate();
    EXPECT_EQ(FormatReal(x, 0, 3), "114.913");
    EXPECT_LE(CreditGap(engine, x - 0.0005), 0);
    EXPECT_GE(CreditGap(engine, x + 0.0005), 0);
    // 20400 instalments of 8.10 over 1700 years: the growth at the start rates leaves the real
    // range. So long a credit is valued as for ever: 2000 = 8.10 × 12 × (1 + x × 5.5 / 1200) /
    // (x / 100).
    ASSERT_TRUE(engine.Compute(2000, 2, 0.4, 8.1, 0, 0));
    EXPECT_EQ(engine.InstalmentCount(), 20400);
    EXPECT_NEAR(engine.EffectiveRate(), 97.2 / (20 - 97.2 * 5.5 / 1200), 1e-6);
}

TEST(InstalmentCreditEngineTest, ReportsNoEffectiveRateWhenNoneMatchesTheCredit) {
    // 100 % a month (-656.656 % after the last pass of the secant search): 30 instalments of
    // 2068 on a credit of 2000. With simple interest inside the year the instalments of the
    // first year alone outgrow the credit at every rate up to 10000 %.
    InstalmentCreditEngine engine;
    EXPECT_FALSE(engine.Compute(2000, 2, 100, 0, 30, 0));
    EXPECT_EQ(engine.Failure(), InstalmentCreditFailure::NoEffectiveRate);
    for (const Real x : {LowestRate, 0.0, 100.0, 1000.0, HighestRate}) {
        SCOPED_TRACE(x);
        EXPECT_LT(CreditGap(engine, x), 0);
    }
}

TEST(InstalmentCreditEngineTest, NewEngineAndEveryResetStartFromTheDefaults) {
    InstalmentCreditEngine engine;
    const auto expectDefaults = [](const InstalmentCreditEngine& e) {
        EXPECT_EQ(e.CreditAmount(), 0);
        EXPECT_EQ(e.FeePercent(), 0);
        EXPECT_EQ(e.MonthlyRatePercent(), 0);
        EXPECT_EQ(e.FeeAmount(), 0);
        EXPECT_EQ(e.InterestAmount(), 0);
        EXPECT_EQ(e.TotalAmount(), 0);
        EXPECT_EQ(e.Instalment(), 0);
        EXPECT_EQ(e.FirstInstalment(), 0);
        EXPECT_EQ(e.FollowingInstalment(), 0);
        EXPECT_EQ(e.EffectiveRate(), 0);
        EXPECT_EQ(e.Rebate(), 0);
        EXPECT_EQ(e.InstalmentCount(), 0);
        EXPECT_EQ(e.RepaymentMonth(), 0);
        EXPECT_EQ(e.Failure(), InstalmentCreditFailure::None);
        EXPECT_EQ(e.WholePeriods(), 0);
        EXPECT_EQ(e.RestMonths(), 0);
    };
    expectDefaults(engine);
    ASSERT_TRUE(engine.Compute(2000, 2, 0.4, 0, 30, 15));
    InterestEngine& base = engine;
    base.Reset();
    expectDefaults(engine);
    EXPECT_FALSE(engine.Compute(2000, 2, 0.4, 7, 0, 0));
    ASSERT_TRUE(engine.Compute(2000, 2, 0.4, 0, 30, 0));
    EXPECT_EQ(engine.Failure(), InstalmentCreditFailure::None);
    EXPECT_EQ(engine.Rebate(), 0);
}

} // namespace
} // namespace finvista
