#include "loans/instalment_credit_engine.h"

#include "core/interest_formulas.h"
#include "core/root_search.h"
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
        const auto outcome = SolveInstalmentCredit(
            {c.credit, c.feePercent, c.monthlyPercent, c.count, c.instalment, c.repaymentMonth});
        ASSERT_TRUE(outcome.Succeeded());
        const InstalmentCreditResult& r = outcome.Value();
        EXPECT_EQ(FormatReal(r.feeAmount, 0, 2), c.fee);
        EXPECT_EQ(FormatReal(r.interestAmount, 0, 2), c.interest);
        EXPECT_EQ(FormatReal(r.totalAmount, 0, 2), c.total);
        EXPECT_EQ(r.instalmentCount, c.wantCount);
        EXPECT_EQ(FormatReal(r.firstInstalment, 0, 2), c.first);
        EXPECT_EQ(FormatReal(r.followingInstalment, 0, 2), c.following);
        if (c.rate != nullptr) {
            EXPECT_EQ(FormatReal(r.effectiveRate, 0, 3), c.rate);
        }
        EXPECT_EQ(FormatReal(r.rebate, 0, 2), c.rebate);

        // At the effective rate the credit, compounded yearly, is repaid by the average
        // instalments paid at the end of each month.
        const Real rate = r.effectiveRate;
        const std::int16_t n = r.instalmentCount;
        const Real debt =
            c.credit * GrowthFactor(rate, n, PeriodMonths::Yearly) -
            r.instalment * InstalmentEndFactorForCount(n, rate, PeriodMonths::Monthly,
                                                       PeriodMonths::Yearly, Timing::InArrears);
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
        const auto outcome =
            SolveInstalmentCredit({c.credit, c.feePercent, c.monthlyPercent, c.count, 0, 0});
        ASSERT_TRUE(outcome.Succeeded());
        const InstalmentCreditResult& r = outcome.Value();
        EXPECT_EQ(r.feeAmount, c.fee);
        EXPECT_EQ(r.interestAmount, c.interest);
        EXPECT_EQ(r.totalAmount, c.total);
        EXPECT_EQ(r.firstInstalment, c.first);
        EXPECT_EQ(r.followingInstalment, c.following);
    }
}

TEST(InstalmentCreditEngineTest, InstalmentsAddUpToTheTotal) {
    const auto outcome = SolveInstalmentCredit({2000, 2, 0.4, 0, 80, 0});
    ASSERT_TRUE(outcome.Succeeded());
    const InstalmentCreditResult& r = outcome.Value();
    EXPECT_NEAR(r.firstInstalment + 27 * r.followingInstalment, 2264, 1e-9);
    EXPECT_NEAR(r.instalment, 2264.0 / 28, 1e-12);
    // The following instalments are the average cut to pfennigs, raised once.
    EXPECT_NEAR(r.followingInstalment, 80.85 + 0.01, 1e-9);
}

TEST(InstalmentCreditEngineTest, FeeAndInterestAreTruncated) {
    const auto outcome = SolveInstalmentCredit({1999.99, 2, 0.4, 30, 0, 0});
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(FormatReal(outcome.Value().feeAmount, 0, 2), "39.99");
    // 1999.99 × 0.4 × 30 = 23999.88 pfennig-hundredths, cut to 239.99.
    EXPECT_EQ(FormatReal(outcome.Value().interestAmount, 0, 2), "239.99");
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
        const auto outcome = SolveInstalmentCredit({2000, 2, 0.4, c.count, c.instalment, 0});
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.want);
    }
}

TEST(InstalmentCreditEngineTest, JustEnoughForOneInstalmentIsUsable) {
    const auto outcome = SolveInstalmentCredit({2000, 2, 0.4, 0, 2048, 0});
    ASSERT_TRUE(outcome.Succeeded());
    EXPECT_EQ(outcome.Value().instalmentCount, 1);
    EXPECT_EQ(FormatReal(outcome.Value().totalAmount, 0, 2), "2048.00");
    EXPECT_EQ(FormatReal(outcome.Value().firstInstalment, 0, 2), "2048.00");
}

TEST(InstalmentCreditEngineTest, FirstInstalmentNeverFallsToZeroOrBelow) {
    // 999 instalments: the average 2.2420 cut to 2.24 leaves 4.28 for the first. A pfennig more
    // on each of the 998 following instalments would take 9.98 from it and leave -5.70; the
    // first instalment keeps the rest instead.
    const auto outcome = SolveInstalmentCredit({2000, 2, 0.01, 999, 0, 0});
    ASSERT_TRUE(outcome.Succeeded());
    const InstalmentCreditResult& r = outcome.Value();
    EXPECT_EQ(FormatReal(r.totalAmount, 0, 2), "2239.80");
    EXPECT_EQ(FormatReal(r.followingInstalment, 0, 2), "2.24");
    EXPECT_EQ(FormatReal(r.firstInstalment, 0, 2), "4.28");
    EXPECT_NEAR(r.firstInstalment + 998 * r.followingInstalment, 2239.80, 1e-9);
}

// The credit grown yearly at x with simple interest inside the year, less the average
// instalments paid at each month's end grown the same way, month by month.
Real CreditGap(Real creditAmount, const InstalmentCreditResult& r, Real x) {
    Real start = creditAmount;
    Real debt = start;
    for (int month = 1; month <= r.instalmentCount; ++month) {
        const int inYear = (month - 1) % 12 + 1;
        debt = start * (1 + x * inYear / 1200);
        for (int t = 1; t <= inYear; ++t)
            debt -= r.instalment * (1 + x * (inYear - t) / 1200);
        if (inYear == 12)
            start = debt;
    }
    return debt;
}

TEST(InstalmentCreditEngineTest, EffectiveRatesTheSecantSearchMisses) {
    // 4 % a month (-136.442 % after the last pass of the secant search): 30 instalments of 148.
    const auto outcome = SolveInstalmentCredit({2000, 2, 4, 30, 0, 0});
    ASSERT_TRUE(outcome.Succeeded());
    const Real x = outcome.Value().effectiveRate;
    EXPECT_EQ(FormatReal(x, 0, 3), "114.913");
    EXPECT_LE(CreditGap(2000, outcome.Value(), x - 0.0005), 0);
    EXPECT_GE(CreditGap(2000, outcome.Value(), x + 0.0005), 0);
    // 20400 instalments of 8.10 over 1700 years: the growth at the start rates leaves the real
    // range. So long a credit is valued as for ever: 2000 = 8.10 × 12 × (1 + x × 5.5 / 1200) /
    // (x / 100).
    const auto forEver = SolveInstalmentCredit({2000, 2, 0.4, 0, 8.1, 0});
    ASSERT_TRUE(forEver.Succeeded());
    EXPECT_EQ(forEver.Value().instalmentCount, 20400);
    EXPECT_NEAR(forEver.Value().effectiveRate, 97.2 / (20 - 97.2 * 5.5 / 1200), 1e-6);
}

TEST(InstalmentCreditEngineTest, ReportsNoEffectiveRateWhenNoneMatchesTheCredit) {
    // 100 % a month (-656.656 % after the last pass of the secant search): 30 instalments of
    // 2068 on a credit of 2000. With simple interest inside the year the instalments of the
    // first year alone outgrow the credit at every rate up to 10000 %.
    const auto outcome = SolveInstalmentCredit({2000, 2, 100, 30, 0, 0});
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Why(), InstalmentCreditFailure::NoEffectiveRate);
    // The instalments of the credit: 2000 + 40 + 60000 over 30 months.
    InstalmentCreditResult instalments;
    instalments.instalmentCount = 30;
    instalments.instalment = 62040.0 / 30;
    for (const Real x : {LowestRate, 0.0, 100.0, 1000.0, HighestRate}) {
        SCOPED_TRACE(x);
        EXPECT_LT(CreditGap(2000, instalments, x), 0);
    }
}

// The rebate is computed for a repayment month above 0 and before the last instalment; the count
// and the figures before it do not depend on it.
TEST(InstalmentCreditEngineTest, RepaymentMonthAddsOnlyTheRebate) {
    const auto plain = SolveInstalmentCredit({2000, 2, 0.4, 30, 0, 0});
    const auto rebate = SolveInstalmentCredit({2000, 2, 0.4, 30, 0, 15});
    ASSERT_TRUE(plain.Succeeded());
    ASSERT_TRUE(rebate.Succeeded());
    EXPECT_EQ(plain.Value().rebate, 0);
    InstalmentCreditResult withoutRebate = rebate.Value();
    withoutRebate.rebate = 0;
    EXPECT_EQ(withoutRebate, plain.Value());
}

// A repayment at or after the last instalment is no early repayment: its rebate is neither shown
// nor valued, so a month whose rebate would leave the range of figures still gives the credit.
TEST(InstalmentCreditEngineTest, RepaymentMonthFromTheLastInstalmentOnValuesNoRebate) {
    const struct {
        const char* name;
        InstalmentCreditInputs in;
    } cases[] = {
        {"AtTheLastInstalment", {2000, 2, 0.4, 30, 0, 30}},
        {"FarBeyondAtAHighRate", {2000, 2, 9.999, 30, 0, 999}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalmentCreditInputs plainInputs = c.in;
        plainInputs.repaymentMonth = 0;
        const auto plain = SolveInstalmentCredit(plainInputs);
        const auto late = SolveInstalmentCredit(c.in);
        ASSERT_TRUE(plain.Succeeded());
        ASSERT_TRUE(late.Succeeded());
        EXPECT_EQ(late.Value(), plain.Value());
    }
    const auto high = SolveInstalmentCredit({2000, 2, 9.999, 30, 0, 999});
    ASSERT_TRUE(high.Succeeded());
    EXPECT_EQ(FormatReal(high.Value().effectiveRate, 0, 3), "584.810");
}

} // namespace
} // namespace finvista
