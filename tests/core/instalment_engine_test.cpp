#include "core/instalment_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace finvista {
namespace {

using P = PeriodMonths;

TEST(InstalmentEngineTest, MeanTermInAdvanceAndInArrears) {
    EXPECT_EQ(InstalmentEngine::MeanTerm(P::Monthly, P::Yearly, false), 6.5);
    EXPECT_EQ(InstalmentEngine::MeanTerm(P::Monthly, P::Yearly, true), 5.5);
    EXPECT_EQ(InstalmentEngine::MeanTerm(P::Quarterly, P::HalfYearly, false), 4.5);
    EXPECT_EQ(InstalmentEngine::MeanTerm(P::Yearly, P::Quarterly, false), 0);
}

TEST(InstalmentEngineTest, PeriodValueOfMonthlyInstalments) {
    EXPECT_DOUBLE_EQ(InstalmentEngine::PeriodInstalmentValue(6, P::Monthly, P::Yearly, false),
                     12.39);
    EXPECT_DOUBLE_EQ(InstalmentEngine::PeriodInstalmentValue(6, P::Monthly, P::Yearly, true),
                     12.33);
}

TEST(InstalmentEngineTest, StubValueOfAPartPeriod) {
    // Six monthly instalments in advance, mean term 3.5 months.
    EXPECT_DOUBLE_EQ(InstalmentEngine::StubInstalmentValue(6, P::Monthly, 6, false),
                     6 * (1 + 6 * 3.5 / 1200));
    // Quarterly instalments over 5 months: one quarter, then two months on the first one plus
    // the one paid at the start of month 4.
    EXPECT_DOUBLE_EQ(InstalmentEngine::StubInstalmentValue(6, P::Quarterly, 5, false),
                     1 * (1 + 6 * 3.0 / 1200) + (6 * 2.0 / 1200) + (1 + 6 * 2.0 / 1200));
    // In arrears nothing falls due before the end of the first instalment period.
    EXPECT_EQ(InstalmentEngine::StubInstalmentValue(6, P::Quarterly, 2, true), 0);
}

struct EndValueCase {
    const char* name;
    std::int16_t count;
    Real rate;
    P instalmentPeriod;
    P interestPeriod;
    bool inArrears;
    Real want; // for an instalment of 100, to the pfennig
};

TEST(InstalmentEngineTest, EndValueOfTheWorkedExamples) {
    const EndValueCase cases[] = {
        {"OneYearMonthly", 12, 6, P::Monthly, P::Yearly, false, 1239.00},
        {"TwoYearsMonthly", 24, 6, P::Monthly, P::Yearly, false, 2552.34},
        {"BrokenYearMonthly", 18, 6, P::Monthly, P::Yearly, false, 1886.67},
        {"Quarterly", 8, 6, P::Quarterly, P::Yearly, false, 854.90},
        {"Yearly", 3, 6, P::Yearly, P::Yearly, false, 337.46},
        {"InArrears", 12, 6, P::Monthly, P::Yearly, true, 1233.00},
        {"InArrearsOneYear", 12, 12, P::Monthly, P::Yearly, true, 1266.00},
        {"InArrearsOneMonthMore", 13, 12, P::Monthly, P::Yearly, true, 1378.66},
        {"SetUpCount", 32, 5.5, P::Monthly, P::Yearly, false, 3449.08},
        {"LongerInstalmentPeriod", 4, 6, P::Yearly, P::Monthly, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstalmentEngine engine;
        const Real value =
            100 * engine.InstalmentEndFactorForCount(c.count, c.rate, c.instalmentPeriod,
                                                     c.interestPeriod, c.inArrears);
        EXPECT_NEAR(value, c.want, 0.005);
    }
}

TEST(InstalmentEngineTest, EndValueAtRateZeroIsThePlainSum) {
    InstalmentEngine engine;
    EXPECT_DOUBLE_EQ(engine.InstalmentEndFactorForCount(18, 0, P::Monthly, P::Yearly, false), 18);
    EXPECT_DOUBLE_EQ(engine.InstalmentEndFactorForCount(7, 0, P::Quarterly, P::HalfYearly, true),
                     7);
    EXPECT_EQ(engine.InstalmentEndFactorForCount(0, 0, P::Monthly, P::Yearly, true), 0);
    // The limit joins the values on either side of 0.
    const Real below = engine.InstalmentEndFactorForCount(30, -1e-7, P::Monthly, P::Yearly, true);
    const Real above = engine.InstalmentEndFactorForCount(30, 1e-7, P::Monthly, P::Yearly, true);
    EXPECT_NEAR(below, 30, 1e-6);
    EXPECT_NEAR(above, 30, 1e-6);
}

TEST(InstalmentEngineTest, EndValueUsesTheSplitOfTheCount) {
    InstalmentEngine engine;
    engine.InstalmentEndFactorForCount(10, 6, P::Quarterly, P::Yearly, false);
    EXPECT_EQ(engine.WholePeriods(), 2);
    EXPECT_EQ(engine.RestMonths(), 6);
    EXPECT_DOUBLE_EQ(engine.InstalmentEndFactor(6, P::Quarterly, P::Yearly, false),
                     engine.InstalmentEndFactorForCount(10, 6, P::Quarterly, P::Yearly, false));
}

TEST(InstalmentEngineTest, TermBeyondSixteenBitsIsNoFigure) {
    InstalmentEngine engine;
    EXPECT_FALSE(
        IsFigure(engine.InstalmentEndFactorForCount(3000, 6, P::Yearly, P::Yearly, false)));
    Real rate = 1;
    EXPECT_FALSE(engine.SolveInstalmentRate(3000, P::Yearly, P::Yearly, false, 5000, rate));
    EXPECT_EQ(rate, 0);
}

TEST(InstalmentEngineTest, SolvesTheInstalmentSavingExamples) {
    InstalmentEngine engine;
    std::int16_t count = 0;
    ASSERT_TRUE(
        engine.SolveInstalmentCount(5.5, P::Monthly, P::Yearly, false, 3500 / 100.0, count));
    EXPECT_EQ(count, 32);

    Real rate = 0;
    ASSERT_TRUE(engine.SolveInstalmentRate(31, P::Monthly, P::Yearly, false, 3500 / 100.0, rate));
    EXPECT_NEAR(rate, 9.235, 0.0005);
    EXPECT_EQ(engine.WholePeriods(), 2);
    EXPECT_EQ(engine.RestMonths(), 7);

    const Real instalment = TruncateToCents(
        3500 / engine.InstalmentEndFactorForCount(31, 5.5, P::Monthly, P::Yearly, false));
    EXPECT_DOUBLE_EQ(instalment, 104.98);
}

TEST(InstalmentEngineTest, RateSearchSolvedBackwardsGivesTheFactor) {
    InstalmentEngine engine;
    const Real factor =
        engine.InstalmentEndFactorForCount(20, 7.25, P::Quarterly, P::HalfYearly, true);
    Real rate = 0;
    ASSERT_TRUE(engine.SolveInstalmentRate(20, P::Quarterly, P::HalfYearly, true, factor, rate));
    EXPECT_NEAR(rate, 7.25, 1e-4);
}

// End value of n monthly instalments of 1 paid at the start of each month, with yearly interest
// at `rate`, month by month: each month's interest accrues simply on the capital and the
// instalments paid so far, and is credited at the end of every twelfth month.
Real SimulatedEndValue(int n, Real rate) {
    Real capital = 0;
    Real accrued = 0;
    for (int month = 1; month <= n; ++month) {
        capital += 1;
        accrued += capital * rate / 1200;
        if (month % 12 == 0) {
            capital += accrued;
            accrued = 0;
        }
    }
    return capital + accrued;
}

TEST(InstalmentEngineTest, FiguresTheSecantSearchMisses) {
    InstalmentEngine engine;
    // 31 instalments for 35000 times the instalment: the rate lies where the simulated end
    // value rises through the factor.
    Real rate = 0;
    ASSERT_TRUE(engine.SolveInstalmentRate(31, P::Monthly, P::Yearly, false, 35000, rate));
    EXPECT_LT(SimulatedEndValue(31, rate - 0.0005), 35000);
    EXPECT_GT(SimulatedEndValue(31, rate + 0.0005), 35000);
    // 10000 times the instalment at 5.5 %: 855 instalments fall short by more than 856 exceed it.
    std::int16_t count = 0;
    ASSERT_TRUE(engine.SolveInstalmentCount(5.5, P::Monthly, P::Yearly, false, 10000, count));
    EXPECT_EQ(count, 856);
    const Real below = SimulatedEndValue(855, 5.5) - 10000;
    const Real above = SimulatedEndValue(856, 5.5) - 10000;
    EXPECT_LT(below, 0);
    EXPECT_GT(above, 0);
    EXPECT_LT(above, -below);
}

TEST(InstalmentEngineTest, RateBelowALossOf99PercentIsUnusable) {
    // 31 instalments are worth more than one instalment at any rate above -99 %; -257.143 % is
    // a root only because a negative period factor raised to a power gives 1.
    EXPECT_GT(SimulatedEndValue(31, LowestRate), 1);
    InstalmentEngine engine;
    Real rate = 1;
    EXPECT_FALSE(engine.SolveInstalmentRate(31, P::Monthly, P::Yearly, false, 1, rate));
    EXPECT_EQ(rate, 0);
}

TEST(InstalmentEngineTest, UnreachableCountIsUnusable) {
    InstalmentEngine engine;
    std::int16_t count = 7;
    // A factor below one instalment cannot be reached by a positive count.
    EXPECT_FALSE(engine.SolveInstalmentCount(5.5, P::Monthly, P::Yearly, false, 0.2, count));
    EXPECT_EQ(count, 0);
}

TEST(InstalmentEngineTest, ResetThroughTheBaseClearsTheSplit) {
    InstalmentEngine engine;
    EXPECT_EQ(engine.WholePeriods(), 0);
    EXPECT_EQ(engine.RestMonths(), 0);
    engine.InstalmentEndFactorForCount(13, 6, P::Monthly, P::Yearly, false);
    InterestEngine& base = engine;
    base.Reset();
    EXPECT_EQ(engine.WholePeriods(), 0);
    EXPECT_EQ(engine.RestMonths(), 0);
}

} // namespace
} // namespace finvista

namespace finvista {
namespace {

// Seeded inputs drawn as a user would type them: whatever a search gives is a root in the sense
// of the search check, or it gives nothing and the bracketing scan finds no root either.
constexpr PeriodMonths AnyPeriod[] = {PeriodMonths::Monthly, PeriodMonths::Quarterly,
                                      PeriodMonths::HalfYearly, PeriodMonths::Yearly};

TEST(SearchPropertyTest, EveryShownFigureIsARootOrThereIsNone) {
    std::mt19937 random(20240611);
    const auto uniform = [&](Real low, Real high) {
        return std::round(std::uniform_real_distribution<Real>(low, high)(random) * 100) / 100;
    };
    const auto count = [&](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    const auto period = [&] { return AnyPeriod[count(0, 3)]; };
    for (int run = 0; run < 1500; ++run) {
        SCOPED_TRACE(run);
        const PeriodMonths p = period();
        const PeriodMonths x = period();
        const PeriodMonths y = Months(x) > Months(p) ? x : p;
        const bool inArrears = count(0, 1) == 1;
        InstalmentEngine engine;

        const std::int16_t months = count(1, 480);
        const Real factor = uniform(0.2, 8);
        const auto single = [&](Real r) {
            return InterestEngine::GrowthFactor(r, months, p) - factor;
        };
        Real rate = 0;
        if (engine.SolveSingleRate(months, p, factor, rate)) {
            EXPECT_GE(rate, LowestRate);
            EXPECT_TRUE(RootLiesNear(single, rate, RatePrecision));
        } else {
            EXPECT_FALSE(BracketedRoot(single, 5, 10, rate));
        }

        const Real interest = uniform(0.01, 25);
        const auto term = [&](std::int16_t m) {
            return InterestEngine::GrowthFactor(interest, m, p) - factor;
        };
        std::int16_t found = 0;
        if (engine.SolveSingleMonths(interest, p, factor, found)) {
            EXPECT_TRUE(WholeRootLiesNear(term, found));
        } else {
            EXPECT_FALSE(FirstWholeRoot(term, found));
        }

        const std::int16_t n = count(1, 360);
        const Real end = uniform(1, 2000);
        InstalmentEngine values;
        const auto instalments = [&](Real r) {
            return values.InstalmentEndFactorForCount(n, r, x, y, inArrears) - end;
        };
        if (engine.SolveInstalmentRate(n, x, y, inArrears, end, rate)) {
            EXPECT_GE(rate, LowestRate);
            EXPECT_TRUE(RootLiesNear(instalments, rate, RatePrecision));
        } else {
            EXPECT_FALSE(BracketedRoot(instalments, 5, 10, rate));
        }

        const auto counts = [&](std::int16_t k) {
            return values.InstalmentEndFactorForCount(k, interest, x, y, inArrears) - end;
        };
        if (engine.SolveInstalmentCount(interest, x, y, inArrears, end, found)) {
            EXPECT_TRUE(WholeRootLiesNear(counts, found));
        } else {
            EXPECT_FALSE(FirstWholeRoot(counts, found));
        }
    }
}

} // namespace
} // namespace finvista
