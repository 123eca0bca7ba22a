#include "core/interest_formulas.h"

#include "core/figures.h"
#include "core/root_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

namespace finvista {
namespace {

using P = PeriodMonths;
constexpr Timing InAdvance = Timing::InAdvance;
constexpr Timing InArrears = Timing::InArrears;

// The figure a search gives, stored in `figure`; false when it gives none.
template <typename T> bool Gives(const std::optional<T>& found, T& figure) {
    if (found) {
        figure = *found;
    }
    return found.has_value();
}

TEST(InterestFormulasTest, PowerIsOneOutsideItsGuards) {
    EXPECT_EQ(Power(1.06, 0), 1);
    EXPECT_EQ(Power(1.06, 0.05), 1);
    EXPECT_EQ(Power(1.06, 0.1), 1);
    EXPECT_EQ(Power(1.06, -2), 1);
    EXPECT_EQ(Power(0.005, 2), 1);
    EXPECT_EQ(Power(0.008, 2), 1);
    EXPECT_NEAR(Power(1.06, 2), 1.1236, 1e-12);
}

TEST(InterestFormulasTest, SplitTruncatesTowardsZero) {
    EXPECT_EQ(SplitTerm(30, 12), (TermSplit{2, 6}));
    EXPECT_EQ(SplitTerm(30, P::Quarterly), (TermSplit{10, 0}));
    EXPECT_EQ(SplitTerm(-7, 3), (TermSplit{-2, -1}));
    EXPECT_EQ(SplitTerm(7, 0), (TermSplit{0, 7}));
}

TEST(InterestFormulasTest, GrowthFactorCompoundsWholePeriodsOnly) {
    const struct {
        const char* name;
        Real rate;
        std::int16_t months;
        P period;
        Real want;
    } cases[] = {
        {"ThreeYears", 5.5, 36, P::Yearly, 1.174241375},
        {"BrokenYearIsSimple", 6, 30, P::Yearly, 1.06 * 1.06 * 1.03},
        {"TenPercent", 10, 30, P::Yearly, 1.2705},
        {"Monthly", 6, 30, P::Monthly, std::pow(1.005, 30)},
        {"BrokenQuarter", 8, 7, P::Quarterly, 1.02 * 1.02 * (1 + 8.0 / 1200)},
        {"NoMonths", 6, 0, P::Quarterly, 1},
        {"LessThanAPeriod", 6, 11, P::Yearly, SimpleFactor(6, 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(GrowthFactor(c.rate, c.months, c.period), c.want, 1e-12);
    }
}

TEST(InterestFormulasTest, SimpleFactorAndItsInverse) {
    EXPECT_DOUBLE_EQ(SimpleFactor(6, 12), 1.06);
    EXPECT_EQ(SimpleFactor(6, 0), 1);
    EXPECT_NEAR(RateFromFactor(1.06, 12), 6, 1e-12);
}

TEST(InstalmentFormulasTest, MeanTermInAdvanceAndInArrears) {
    EXPECT_EQ(MeanTerm(P::Monthly, P::Yearly, InAdvance), 6.5);
    EXPECT_EQ(MeanTerm(P::Monthly, P::Yearly, InArrears), 5.5);
    EXPECT_EQ(MeanTerm(P::Quarterly, P::HalfYearly, InAdvance), 4.5);
    EXPECT_EQ(MeanTerm(P::Yearly, P::Quarterly, InAdvance), 0);
}

TEST(InstalmentFormulasTest, PeriodValueOfMonthlyInstalments) {
    EXPECT_DOUBLE_EQ(PeriodInstalmentValue(6, P::Monthly, P::Yearly, InAdvance), 12.39);
    EXPECT_DOUBLE_EQ(PeriodInstalmentValue(6, P::Monthly, P::Yearly, InArrears), 12.33);
}

TEST(InstalmentFormulasTest, StubValueOfAPartPeriod) {
    // Six monthly instalments in advance, mean term 3.5 months.
    EXPECT_DOUBLE_EQ(StubInstalmentValue(6, P::Monthly, 6, InAdvance), 6 * (1 + 6 * 3.5 / 1200));
    // Quarterly instalments over 5 months: one quarter, then two months on the first one plus
    // the one paid at the start of month 4.
    EXPECT_DOUBLE_EQ(StubInstalmentValue(6, P::Quarterly, 5, InAdvance),
                     1 * (1 + 6 * 3.0 / 1200) + (6 * 2.0 / 1200) + (1 + 6 * 2.0 / 1200));
    // In arrears nothing falls due before the end of the first instalment period.
    EXPECT_EQ(StubInstalmentValue(6, P::Quarterly, 2, InArrears), 0);
}

struct EndValueCase {
    const char* name;
    std::int16_t count;
    Real rate;
    P instalmentPeriod;
    P interestPeriod;
    Timing timing;
    Real want; // for an instalment of 100, to the pfennig
};

TEST(InstalmentFormulasTest, EndValueOfTheWorkedExamples) {
    const EndValueCase cases[] = {
        {"OneYearMonthly", 12, 6, P::Monthly, P::Yearly, InAdvance, 1239.00},
        {"TwoYearsMonthly", 24, 6, P::Monthly, P::Yearly, InAdvance, 2552.34},
        {"BrokenYearMonthly", 18, 6, P::Monthly, P::Yearly, InAdvance, 1886.67},
        {"Quarterly", 8, 6, P::Quarterly, P::Yearly, InAdvance, 854.90},
        {"Yearly", 3, 6, P::Yearly, P::Yearly, InAdvance, 337.46},
        {"InArrears", 12, 6, P::Monthly, P::Yearly, InArrears, 1233.00},
        {"InArrearsOneYear", 12, 12, P::Monthly, P::Yearly, InArrears, 1266.00},
        {"InArrearsOneMonthMore", 13, 12, P::Monthly, P::Yearly, InArrears, 1378.66},
        {"SetUpCount", 32, 5.5, P::Monthly, P::Yearly, InAdvance, 3449.08},
        {"LongerInstalmentPeriod", 4, 6, P::Yearly, P::Monthly, InAdvance, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Real value = 100 * InstalmentEndFactorForCount(c.count, c.rate, c.instalmentPeriod,
                                                             c.interestPeriod, c.timing);
        EXPECT_NEAR(value, c.want, 0.005);
    }
}

TEST(InstalmentFormulasTest, EndValueAtRateZeroIsThePlainSum) {
    EXPECT_DOUBLE_EQ(InstalmentEndFactorForCount(18, 0, P::Monthly, P::Yearly, InAdvance), 18);
    EXPECT_DOUBLE_EQ(InstalmentEndFactorForCount(7, 0, P::Quarterly, P::HalfYearly, InArrears), 7);
    EXPECT_EQ(InstalmentEndFactorForCount(0, 0, P::Monthly, P::Yearly, InArrears), 0);
    // The limit joins the values on either side of 0.
    const Real below = InstalmentEndFactorForCount(30, -1e-7, P::Monthly, P::Yearly, InArrears);
    const Real above = InstalmentEndFactorForCount(30, 1e-7, P::Monthly, P::Yearly, InArrears);
    EXPECT_NEAR(below, 30, 1e-6);
    EXPECT_NEAR(above, 30, 1e-6);
}

TEST(InstalmentFormulasTest, EndValueUsesTheSplitOfTheCount) {
    const std::optional<TermSplit> term = InstalmentTerm(10, P::Quarterly, P::Yearly);
    ASSERT_TRUE(term);
    EXPECT_EQ(*term, (TermSplit{2, 6}));
    EXPECT_DOUBLE_EQ(InstalmentEndFactor(6, *term, P::Quarterly, P::Yearly, InAdvance),
                     InstalmentEndFactorForCount(10, 6, P::Quarterly, P::Yearly, InAdvance));
}

TEST(InstalmentFormulasTest, TermBeyondSixteenBitsIsNoFigure) {
    EXPECT_FALSE(InstalmentTerm(3000, P::Yearly, P::Yearly));
    EXPECT_FALSE(IsFigure(InstalmentEndFactorForCount(3000, 6, P::Yearly, P::Yearly, InAdvance)));
    EXPECT_FALSE(SolveInstalmentRate(3000, P::Yearly, P::Yearly, InAdvance, 5000));
}

TEST(InstalmentFormulasTest, SolvesTheInstalmentSavingExamples) {
    std::int16_t count = 0;
    ASSERT_TRUE(
        Gives(SolveInstalmentCount(5.5, P::Monthly, P::Yearly, InAdvance, 3500 / 100.0), count));
    EXPECT_EQ(count, 32);

    Real rate = 0;
    ASSERT_TRUE(
        Gives(SolveInstalmentRate(31, P::Monthly, P::Yearly, InAdvance, 3500 / 100.0), rate));
    EXPECT_NEAR(rate, 9.235, 0.0005);
    EXPECT_EQ(InstalmentTerm(31, P::Monthly, P::Yearly), (TermSplit{2, 7}));

    const Real instalment = TruncateToCents(
        3500 / InstalmentEndFactorForCount(31, 5.5, P::Monthly, P::Yearly, InAdvance));
    EXPECT_DOUBLE_EQ(instalment, 104.98);
}

TEST(InstalmentFormulasTest, RateSearchSolvedBackwardsGivesTheFactor) {
    const Real factor =
        InstalmentEndFactorForCount(20, 7.25, P::Quarterly, P::HalfYearly, InArrears);
    Real rate = 0;
    ASSERT_TRUE(
        Gives(SolveInstalmentRate(20, P::Quarterly, P::HalfYearly, InArrears, factor), rate));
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

TEST(InstalmentFormulasTest, FiguresTheSecantSearchMisses) {
    // 31 instalments for 35000 times the instalment: the rate lies where the simulated end
    // value rises through the factor.
    Real rate = 0;
    ASSERT_TRUE(Gives(SolveInstalmentRate(31, P::Monthly, P::Yearly, InAdvance, 35000), rate));
    EXPECT_LT(SimulatedEndValue(31, rate - 0.0005), 35000);
    EXPECT_GT(SimulatedEndValue(31, rate + 0.0005), 35000);
    // 10000 times the instalment at 5.5 %: 855 instalments fall short by more than 856 exceed it.
    std::int16_t count = 0;
    ASSERT_TRUE(Gives(SolveInstalmentCount(5.5, P::Monthly, P::Yearly, InAdvance, 10000), count));
    EXPECT_EQ(count, 856);
    const Real below = SimulatedEndValue(855, 5.5) - 10000;
    const Real above = SimulatedEndValue(856, 5.5) - 10000;
    EXPECT_LT(below, 0);
    EXPECT_GT(above, 0);
    EXPECT_LT(above, -below);
}

TEST(InstalmentFormulasTest, RateBelowALossOf99PercentIsUnusable) {
    // 31 instalments are worth more than one instalment at any rate above -99 %; -257.143 % is
    // a root only because a negative period factor raised to a power gives 1.
    EXPECT_GT(SimulatedEndValue(31, LowestRate), 1);
    EXPECT_FALSE(SolveInstalmentRate(31, P::Monthly, P::Yearly, InAdvance, 1));
}

TEST(InstalmentFormulasTest, UnreachableCountIsUnusable) {
    // A factor below one instalment cannot be reached by a positive count.
    EXPECT_FALSE(SolveInstalmentCount(5.5, P::Monthly, P::Yearly, InAdvance, 0.2));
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
        const Timing timing = count(0, 1) == 1 ? InArrears : InAdvance;

        const std::int16_t months = count(1, 480);
        const Real factor = uniform(0.2, 8);
        const auto single = [&](Real r) { return GrowthFactor(r, months, p) - factor; };
        Real rate = 0;
        if (Gives(SolveSingleRate(months, p, factor), rate)) {
            EXPECT_GE(rate, LowestRate);
            EXPECT_TRUE(RootLiesNear(single, rate, RatePrecision));
        } else {
            EXPECT_FALSE(BracketedRoot(single, 5, 10));
        }

        const Real interest = uniform(0.01, 25);
        const auto term = [&](int m) { return GrowthFactor(interest, m, p) - factor; };
        std::int16_t found = 0;
        if (Gives(SolveSingleMonths(interest, p, factor), found)) {
            EXPECT_TRUE(WholeRootLiesNear(term, found));
        } else {
            EXPECT_FALSE(FirstWholeRoot(term));
        }

        const std::int16_t n = count(1, 360);
        const Real end = uniform(1, 2000);
        const auto instalments = [&](Real r) {
            return InstalmentEndFactorForCount(n, r, x, y, timing) - end;
        };
        if (Gives(SolveInstalmentRate(n, x, y, timing, end), rate)) {
            EXPECT_GE(rate, LowestRate);
            EXPECT_TRUE(RootLiesNear(instalments, rate, RatePrecision));
        } else {
            EXPECT_FALSE(BracketedRoot(instalments, 5, 10));
        }

        const auto counts = [&](int k) {
            return InstalmentEndFactorForAnyCount(k, interest, x, y, timing) - end;
        };
        const auto largest = static_cast<std::int16_t>(LargestCount / Months(x));
        if (Gives(SolveInstalmentCount(interest, x, y, timing, end), found)) {
            EXPECT_TRUE(WholeRootLiesNear(counts, found, largest));
        } else {
            EXPECT_FALSE(FirstWholeRoot(counts, largest));
        }
    }
}

} // namespace
} // namespace finvista
