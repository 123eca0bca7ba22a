#include "core/interest_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace finvista {
namespace {

using P = PeriodMonths;

TEST(HelpersTest, RoundToIntegerUsesTheThreshold0_495) {
    const struct {
        Real x;
        std::int16_t want;
    } cases[] = {{2.494, 2}, {2.5, 3}, {2.496, 3}, {-2.5, -3},   {-2.494, -2},  {0.3, 0},
                 {-0.6, -1}, {0, 0},   {7, 7},     {1e9, 32767}, {-1e9, -32768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundToInteger(c.x), c.want);
    }
    EXPECT_EQ(RoundToInteger(std::numeric_limits<Real>::quiet_NaN()), 0);
}

TEST(HelpersTest, ToleranceIsExclusive) {
    EXPECT_FALSE(ExceedsTolerance(0.0009));
    EXPECT_FALSE(ExceedsTolerance(-0.0009));
    EXPECT_TRUE(ExceedsTolerance(0.00091));
    EXPECT_TRUE(ExceedsTolerance(-0.00091));
}

TEST(HelpersTest, TruncateToCentsCutsTowardsZero) {
    // Amounts of whole pfennigs whose binary value lies just below them (1.15 × 100 gives
    // 114.99999999999999) keep their last pfennig.
    const struct {
        Real x;
        Real want;
    } cases[] = {{12.349, 12.34}, {-12.349, -12.34}, {99.999, 99.99},
                 {1.15, 1.15},    {-1.15, -1.15},    {0.29, 0.29},
                 {2.01, 2.01},    {4.35, 4.35},      {1380 * 1.0 / 1200, 1.15},
                 {1.1499, 1.14},  {0.009, 0},        {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(TruncateToCents(c.x), c.want);
    }
}

TEST(HelpersTest, WholePartOfTheDecimalValue) {
    const struct {
        Real x;
        Real want;
    } cases[] = {{114.99999999999999, 115},
                 {-114.99999999999999, -115},
                 {114.999, 114},
                 {114.9999999, 114},
                 {7, 7},
                 {0.5, 0},
                 {-0.99, 0},
                 {28.999999999999996, 29},
                 // A window relative to the size would take half a pfennig here for a whole one.
                 {749999999992.5, 749999999992},
                 {std::nextafter(std::nextafter(1e13, 0.0), 0.0), 1e13},
                 {1e13 - 0.25, 1e13 - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(WholePart(c.x), c.want);
    }
}

TEST(HelpersTest, FiguresStayWithinTheReferenceRange) {
    EXPECT_TRUE(IsFigure(1.6e38));
    EXPECT_TRUE(IsFigure(-1.6e38));
    EXPECT_FALSE(IsFigure(1e39));
    EXPECT_FALSE(IsFigure(std::numeric_limits<Real>::infinity()));
    EXPECT_FALSE(IsFigure(NoFigure));
}

TEST(InterestEngineTest, PowerIsOneOutsideItsGuards) {
    EXPECT_EQ(InterestEngine::Power(1.06, 0), 1);
    EXPECT_EQ(InterestEngine::Power(1.06, 0.05), 1);
    EXPECT_EQ(InterestEngine::Power(1.06, 0.1), 1);
    EXPECT_EQ(InterestEngine::Power(1.06, -2), 1);
    EXPECT_EQ(InterestEngine::Power(0.005, 2), 1);
    EXPECT_EQ(InterestEngine::Power(0.008, 2), 1);
    EXPECT_NEAR(InterestEngine::Power(1.06, 2), 1.1236, 1e-12);
}

TEST(InterestEngineTest, SplitTruncatesTowardsZero) {
    std::int16_t q = 0;
    std::int16_t r = 0;
    InterestEngine::Split(30, 12, q, r);
    EXPECT_EQ(q, 2);
    EXPECT_EQ(r, 6);
    InterestEngine::Split(-7, 3, q, r);
    EXPECT_EQ(q, -2);
    EXPECT_EQ(r, -1);
}

TEST(InterestEngineTest, GrowthFactorCompoundsWholePeriodsOnly) {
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
        {"LessThanAPeriod", 6, 11, P::Yearly, InterestEngine::SimpleFactor(6, 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(InterestEngine::GrowthFactor(c.rate, c.months, c.period), c.want, 1e-12);
    }
}

TEST(InterestEngineTest, SimpleFactorAndItsInverse) {
    EXPECT_DOUBLE_EQ(InterestEngine::SimpleFactor(6, 12), 1.06);
    EXPECT_EQ(InterestEngine::SimpleFactor(6, 0), 1);
    EXPECT_NEAR(InterestEngine::RateFromFactor(1.06, 12), 6, 1e-12);
}

TEST(InterestEngineTest, SecantStepNeedsBothDifferences) {
    EXPECT_EQ(InterestEngine::SecantStep(0.0005, 1, 3), 0);
    EXPECT_EQ(InterestEngine::SecantStep(2, 0.0009, 3), 0);
    EXPECT_EQ(InterestEngine::SecantStep(-0.0009, 1, 3), 0);
    EXPECT_DOUBLE_EQ(InterestEngine::SecantStep(2, 1, 3), 1.5);
}

TEST(SecantSearchTest, FindsARootWithAtMostTwelveEvaluations) {
    int evaluations = 0;
    Real root = 0;
    const auto f = [&](Real x) {
        ++evaluations;
        return x * x - 30;
    };
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, f, root));
    EXPECT_NEAR(root, std::sqrt(30.0), 1e-4);
    EXPECT_LE(evaluations, 12);
}

TEST(SecantSearchTest, StopsAfterElevenPassesWithoutConvergence) {
    std::vector<Real> points;
    Real result = 0;
    // The secant steps on a cube root keep overshooting its root 0.
    const auto f = [&](Real x) {
        points.push_back(x);
        return std::cbrt(x);
    };
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, f, result));
    EXPECT_EQ(points.size(), 12u);
    EXPECT_GT(std::fabs(result), 1);
}

TEST(SecantSearchTest, SmallFirstStepEndsAfterOnePass) {
    // f(b) = 0.0005 on a slope of 1: the step is 0.0005, within the tolerance.
    int evaluations = 0;
    const auto f = [&](Real x) {
        ++evaluations;
        return x - 9.9995;
    };
    Real result = 0;
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, f, result));
    EXPECT_DOUBLE_EQ(result, 10 - (10 - 9.9995));
    EXPECT_EQ(evaluations, 2);
}

TEST(SecantSearchTest, FlatFunctionEndsAtOnceAtTheSecondStart) {
    const auto f = [](Real) { return 3.0; };
    Real result = 0;
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, f, result));
    EXPECT_EQ(result, 10);
}

TEST(SecantSearchTest, ANonFigureEndsTheSearchAsUnusable) {
    Real result = 1;
    const auto overflow = [](Real x) { return std::exp(x * 100); };
    EXPECT_FALSE(InterestEngine::SecantSearch(5, 10, overflow, result));
    EXPECT_EQ(result, 0);
    const auto nan = [](Real x) { return x > 7 ? NoFigure : x; };
    EXPECT_FALSE(InterestEngine::SecantSearch(5, 10, nan, result));
}

TEST(SecantSearchWholeTest, RoundsStepsAndStopsWhenTheyVanish) {
    // Root at 31.7: the search lands on 32 and a rounded step of 0 ends it.
    const auto f = [](std::int16_t n) { return (n - 31.7) * 3; };
    std::int16_t result = 0;
    ASSERT_TRUE(InterestEngine::SecantSearchWhole(5, 10, f, result));
    EXPECT_EQ(result, 32);
}

TEST(SecantSearchWholeTest, LeavingTheSixteenBitRangeIsUnusable) {
    const auto f = [](std::int16_t n) { return n - 1e7; };
    std::int16_t result = 1;
    EXPECT_FALSE(InterestEngine::SecantSearchWhole(5, 10, f, result));
    EXPECT_EQ(result, 0);
}

TEST(CheckedSecantSearchTest, KeepsTheFigureOfASearchThatConverges) {
    const auto f = [](Real x) { return x * x - 30; };
    Real secant = 0;
    Real checked = 0;
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, f, secant));
    ASSERT_TRUE(InterestEngine::CheckedSecantSearch(5, 10, f, checked));
    EXPECT_EQ(checked, secant);
    // Zero on both sides of the root, as with amounts cut to pfennigs, is still a root.
    const auto flatAtTheRoot = [](Real x) { return std::fabs(x - 7) < 0.01 ? 0.0 : x - 7; };
    ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, flatAtTheRoot, secant));
    ASSERT_TRUE(InterestEngine::CheckedSecantSearch(5, 10, flatAtTheRoot, checked));
    EXPECT_EQ(checked, secant);
}

TEST(CheckedSecantSearchTest, FindsTheRootWhereTheSecantSearchMissesIt) {
    const struct {
        const char* name;
        Real (*f)(Real);
        Real root;
    } cases[] = {
        // The secant steps on a cube root overshoot its root for ever.
        {"CubeRoot", [](Real x) { return std::cbrt(x - 42); }, 42},
        // Overflow at the start values.
        {"OverflowAtTheStart", [](Real x) { return x > 2 ? NoFigure : x - 1.5; }, 1.5},
        // Where the secant search gives no root, the bracketing scan takes a rising one.
        {"OnlyTheRisingRootIsBracketed",
         [](Real x) { return x < 20 ? NoFigure : (x - 30) * (x - 400) / 100; }, 400},
        {"RisingRootBelowZero", [](Real x) { return std::cbrt(x + 60); }, -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Real secant = 0;
        const bool secantFound = InterestEngine::SecantSearch(5, 10, c.f, secant);
        EXPECT_FALSE(secantFound && std::fabs(secant - c.root) < 0.001);
        Real root = 0;
        ASSERT_TRUE(InterestEngine::CheckedSecantSearch(5, 10, c.f, root));
        EXPECT_NEAR(root, c.root, 1e-6);
    }
}

// The figure of the secant search is kept wherever f changes sign within 0.001 of it, rising or
// falling, and it is at least -99 %; there is no upper bound.
TEST(CheckedSecantSearchTest, KeepsTheSecantRootInEitherDirection) {
    const struct {
        const char* name;
        Real (*f)(Real);
        Real root;
    } cases[] = {
        {"Falling", [](Real x) { return 3 - x; }, 3},
        {"FallingOfTwoRoots", [](Real x) { return (x - 7) * (x - 400) / 100; }, 7},
        {"AboveTheScanRange", [](Real x) { return 20000 - x; }, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Real secant = 0;
        ASSERT_TRUE(InterestEngine::SecantSearch(5, 10, c.f, secant));
        Real root = 0;
        ASSERT_TRUE(InterestEngine::CheckedSecantSearch(5, 10, c.f, root));
        EXPECT_EQ(root, secant);
        EXPECT_NEAR(root, c.root, 0.001);
    }
    // A falling root below -99 % is no figure.
    Real root = 1;
    EXPECT_FALSE(InterestEngine::CheckedSecantSearch(
        5, 10, [](Real x) { return -150 - x; }, root));
    EXPECT_EQ(root, 0);
}

TEST(CheckedSecantSearchTest, NoRiseThroughZeroInTheRangeIsNoFigure) {
    const struct {
        const char* name;
        Real (*f)(Real);
    } cases[] = {
        {"NoRoot", [](Real x) { return x * x + 1; }},
        {"OnlyBelowALossOf99Percent", [](Real x) { return x + 150; }},
        {"OnlyAbove10000Percent", [](Real x) { return std::cbrt(x - 20000); }},
        {"ConstantNonZero", [](Real) { return 3.0; }},
        {"ConstantZero", [](Real) { return 0.0; }},
        {"NeverAFigure", [](Real) { return NoFigure; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Real root = 1;
        EXPECT_FALSE(InterestEngine::CheckedSecantSearch(5, 10, c.f, root));
        EXPECT_EQ(root, 0);
    }
}

TEST(CheckedSecantSearchWholeTest, KeepsOrReplacesTheWholeFigure) {
    std::int16_t result = 0;
    // Converging: the figure of the secant search, 32 for the root 31.7.
    ASSERT_TRUE(InterestEngine::CheckedSecantSearchWhole(
        5, 10, [](std::int16_t n) { return (n - 31.7) * 3; }, result));
    EXPECT_EQ(result, 32);
    // A step function the secant search cannot follow: the whole number nearest the root of
    // the straight line between the last value below 0 and the first above.
    const auto steps = [](std::int16_t n) { return n < 700 ? -1.0 : (n == 700 ? -0.2 : 0.6); };
    ASSERT_TRUE(InterestEngine::CheckedSecantSearchWhole(5, 10, steps, result));
    EXPECT_EQ(result, 700);
    const auto later = [](std::int16_t n) { return n < 700 ? -1.0 : (n == 700 ? -0.6 : 0.2); };
    ASSERT_TRUE(InterestEngine::CheckedSecantSearchWhole(5, 10, later, result));
    EXPECT_EQ(result, 701);
}

TEST(CheckedSecantSearchWholeTest, KeepsAFallingWholeRoot) {
    std::int16_t result = 0;
    ASSERT_TRUE(InterestEngine::CheckedSecantSearchWhole(
        5, 10, [](std::int16_t n) { return 50.0 - n; }, result));
    EXPECT_EQ(result, 50);
    // At the top of the range f(32767) stands for the value after it.
    ASSERT_TRUE(InterestEngine::CheckedSecantSearchWhole(
        32000, 32767, [](std::int16_t n) { return n < 32767 ? -1.0 : 0.0; }, result));
    EXPECT_EQ(result, 32767);
}

TEST(CheckedSecantSearchWholeTest, NoWholeRootFromOneTo32767IsNoFigure) {
    const struct {
        const char* name;
        Real (*f)(std::int16_t);
    } cases[] = {
        {"Beyond32767", [](std::int16_t n) { return n - 40000.0; }},
        {"RoundsToZero", [](std::int16_t n) { return n - 0.3; }},
        {"NotAFigureBeforeTheRoot", [](std::int16_t n) { return n > 100 ? NoFigure : n - 500.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::int16_t result = 1;
        EXPECT_FALSE(InterestEngine::CheckedSecantSearchWhole(5, 10, c.f, result));
        EXPECT_EQ(result, 0);
    }
}

TEST(SinglePaymentSolverTest, RateOfTheWorkedExamples) {
    InterestEngine engine;
    Real rate = 0;
    ASSERT_TRUE(engine.SolveSingleRate(36, P::Yearly, 117.42 / 100, rate));
    EXPECT_NEAR(rate, 5.498, 0.0005);
    EXPECT_EQ(engine.WholePeriods(), 3);
    EXPECT_EQ(engine.RestMonths(), 0);
    // The split of the term stays in the engine.
    ASSERT_TRUE(engine.SolveSingleRate(30, P::Quarterly, 1.2, rate));
    EXPECT_EQ(engine.WholePeriods(), 10);
    EXPECT_EQ(engine.RestMonths(), 0);
    EXPECT_NEAR(InterestEngine::GrowthFactor(rate, 30, P::Quarterly), 1.2, 1e-6);
    // An end capital equal to the initial capital gives the rate 0.
    ASSERT_TRUE(engine.SolveSingleRate(36, P::Yearly, 1, rate));
    EXPECT_NEAR(rate, 0, 0.0005);
}

TEST(SinglePaymentSolverTest, MonthsOfTheWorkedExamples) {
    InterestEngine engine;
    std::int16_t months = 0;
    ASSERT_TRUE(engine.SolveSingleMonths(5.5, P::Yearly, 117.42 / 100, months));
    EXPECT_EQ(months, 36);
    ASSERT_TRUE(engine.SolveSingleMonths(6, P::Yearly, 200.0 / 100, months));
    EXPECT_EQ(months, 143);
    EXPECT_NEAR(InterestEngine::GrowthFactor(6, months, P::Yearly) * 100, 200.27, 0.005);
}

// The exact term in months in which 1 DM grows to `factor` with yearly interest: whole years
// by logarithms, then simple interest in the broken year.
Real ExactMonths(Real rate, Real factor) {
    const Real yearFactor = 1 + rate / 100;
    const Real years = std::floor(std::log(factor) / std::log(yearFactor));
    return 12 * years + (factor / std::pow(yearFactor, years) - 1) * 1200 / rate;
}

TEST(SinglePaymentSolverTest, MonthsNearestTheExactTerm) {
    const struct {
        const char* name;
        Real rate;
        Real factor;
        std::int16_t want;
    } cases[] = {
        // Found by the secant search.
        {"WorkedExample", 5.5, 1.1742, 36},
        {"WorkedExampleTwiceTheCapital", 6, 2, 143},
        // Missed by it (163, 247 and 48 months after its last pass).
        {"TenfoldAt5_5", 5.5, 10, 516},
        {"TenfoldAt10", 10, 10, 290},
        {"TinyRate", 0.01, 1.1742, 19271},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InterestEngine engine;
        std::int16_t months = 0;
        ASSERT_TRUE(engine.SolveSingleMonths(c.rate, P::Yearly, c.factor, months));
        EXPECT_EQ(months, c.want);
        EXPECT_LT(std::fabs(months - ExactMonths(c.rate, c.factor)), 0.5);
    }
}

TEST(SinglePaymentSolverTest, RatesTheSecantSearchMisses) {
    // Over three whole years the rate is 100 × (factor^(1/3) - 1).
    for (const Real factor : {50.0, 1000.0}) {
        SCOPED_TRACE(factor);
        InterestEngine engine;
        Real rate = 0;
        ASSERT_TRUE(engine.SolveSingleRate(36, P::Yearly, factor, rate));
        EXPECT_NEAR(rate, 100 * (std::cbrt(factor) - 1), 1e-6);
    }
}

TEST(SinglePaymentSolverTest, UnreachableFiguresAreUnusable) {
    InterestEngine engine;
    std::int16_t months = 1;
    // At 0.5 % a factor of a million, at 0.01 % tenfold growth lie beyond 32767 months.
    EXPECT_FALSE(engine.SolveSingleMonths(0.5, P::Yearly, 1e6, months));
    EXPECT_EQ(months, 0);
    EXPECT_FALSE(engine.SolveSingleMonths(0.01, P::Yearly, 10, months));
    EXPECT_EQ(months, 0);
    // Ten millionfold in three years needs more than 10000 % a year.
    Real rate = 1;
    EXPECT_FALSE(engine.SolveSingleRate(36, P::Yearly, 1e7, rate));
    EXPECT_EQ(rate, 0);
}

TEST(InterestEngineTest, NewEngineAndResetHaveNoSplit) {
    InterestEngine engine;
    EXPECT_EQ(engine.WholePeriods(), 0);
    EXPECT_EQ(engine.RestMonths(), 0);
    Real rate = 0;
    ASSERT_TRUE(engine.SolveSingleRate(30, P::Yearly, 1.2, rate));
    ASSERT_EQ(engine.RestMonths(), 6);
    engine.Reset();
    EXPECT_EQ(engine.WholePeriods(), 0);
    EXPECT_EQ(engine.RestMonths(), 0);
}

} // namespace
} // namespace finvista
