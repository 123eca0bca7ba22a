#include "core/root_search.h"

#include "core/figures.h"
#include "core/interest_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace finvista {
namespace {

using P = PeriodMonths;

// The figure a search gives, stored in `figure`; false when it gives none.
template <typename T> bool Gives(const std::optional<T>& found, T& figure) {
    if (found) {
        figure = *found;
    }
    return found.has_value();
}

TEST(HelpersTest, ToleranceIsExclusive) {
    EXPECT_FALSE(ExceedsTolerance(0.0009));
    EXPECT_FALSE(ExceedsTolerance(-0.0009));
    EXPECT_TRUE(ExceedsTolerance(0.00091));
    EXPECT_TRUE(ExceedsTolerance(-0.00091));
}

TEST(SecantStepTest, SecantStepNeedsBothDifferences) {
    EXPECT_EQ(SecantStep(0.0005, 1, 3), 0);
    EXPECT_EQ(SecantStep(2, 0.0009, 3), 0);
    EXPECT_EQ(SecantStep(-0.0009, 1, 3), 0);
    EXPECT_DOUBLE_EQ(SecantStep(2, 1, 3), 1.5);
}

TEST(SecantSearchTest, FindsARootWithAtMostTwelveEvaluations) {
    int evaluations = 0;
    Real root = 0;
    const auto f = [&](Real x) {
        ++evaluations;
        return x * x - 30;
    };
    ASSERT_TRUE(Gives(SecantSearch(5, 10, f), root));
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
    ASSERT_TRUE(Gives(SecantSearch(5, 10, f), result));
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
    ASSERT_TRUE(Gives(SecantSearch(5, 10, f), result));
    EXPECT_DOUBLE_EQ(result, 10 - (10 - 9.9995));
    EXPECT_EQ(evaluations, 2);
}

TEST(SecantSearchTest, FlatFunctionEndsAtOnceAtTheSecondStart) {
    const auto f = [](Real) { return 3.0; };
    Real result = 0;
    ASSERT_TRUE(Gives(SecantSearch(5, 10, f), result));
    EXPECT_EQ(result, 10);
}

TEST(SecantSearchTest, ANonFigureEndsTheSearchAsUnusable) {
    const auto overflow = [](Real x) { return std::exp(x * 100); };
    EXPECT_FALSE(SecantSearch(5, 10, overflow));
    const auto nan = [](Real x) { return x > 7 ? NoFigure : x; };
    EXPECT_FALSE(SecantSearch(5, 10, nan));
}

TEST(SecantSearchWholeTest, RoundsStepsAndStopsWhenTheyVanish) {
    // Root at 31.7: the search lands on 32 and a rounded step of 0 ends it.
    const auto f = [](std::int16_t n) { return (n - 31.7) * 3; };
    std::int16_t result = 0;
    ASSERT_TRUE(Gives(SecantSearchWhole(5, 10, f), result));
    EXPECT_EQ(result, 32);
}

TEST(SecantSearchWholeTest, LeavingTheSixteenBitRangeIsUnusable) {
    const auto f = [](std::int16_t n) { return n - 1e7; };
    EXPECT_FALSE(SecantSearchWhole(5, 10, f));
}

TEST(CheckedSecantSearchTest, KeepsTheFigureOfASearchThatConverges) {
    const auto f = [](Real x) { return x * x - 30; };
    Real secant = 0;
    Real checked = 0;
    ASSERT_TRUE(Gives(SecantSearch(5, 10, f), secant));
    ASSERT_TRUE(Gives(CheckedSecantSearch(5, 10, f), checked));
    EXPECT_EQ(checked, secant);
    // Zero on both sides of the root, as with amounts cut to pfennigs, is still a root.
    const auto flatAtTheRoot = [](Real x) { return std::fabs(x - 7) < 0.01 ? 0.0 : x - 7; };
    ASSERT_TRUE(Gives(SecantSearch(5, 10, flatAtTheRoot), secant));
    ASSERT_TRUE(Gives(CheckedSecantSearch(5, 10, flatAtTheRoot), checked));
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
        // Where the secant search gives no root, the bracketing scan takes the sign change
        // nearest the start values, here a falling one.
        {"TheFallingRootNearestTheStart",
         [](Real x) { return x < 20 ? NoFigure : (x - 30) * (x - 400) / 100; }, 30},
        {"OnlyARisingRoot", [](Real x) { return x < 20 ? NoFigure : (x - 400) / 100; }, 400},
        {"OnlyAFallingRoot", [](Real x) { return x < 20 ? NoFigure : (400 - x) / 100; }, 400},
        // Two roots 0.02 apart inside one scan step, which has the same sign at both ends: the
        // one nearer the start values.
        {"APairInsideOneStep", [](Real x) { return x < 2 ? NoFigure : (x - 4.292) * (x - 4.313); },
         4.313},
        {"APairBelowZeroInsideOneStep",
         [](Real x) { return x > 2 ? NoFigure : -(x + 40.21) * (x + 40.2); }, -40.2},
        {"RisingRootBelowZero", [](Real x) { return std::cbrt(x + 60); }, -60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Real secant = 0;
        const bool secantFound = Gives(SecantSearch(5, 10, c.f), secant);
        EXPECT_FALSE(secantFound && std::fabs(secant - c.root) < 0.001);
        Real root = 0;
        ASSERT_TRUE(Gives(CheckedSecantSearch(5, 10, c.f), root));
        EXPECT_NEAR(root, c.root, 1e-4);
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
        ASSERT_TRUE(Gives(SecantSearch(5, 10, c.f), secant));
        Real root = 0;
        ASSERT_TRUE(Gives(CheckedSecantSearch(5, 10, c.f), root));
        EXPECT_EQ(root, secant);
        EXPECT_NEAR(root, c.root, 0.001);
    }
    // A falling root below -99 % is no figure.
    EXPECT_FALSE(CheckedSecantSearch(5, 10, [](Real x) { return -150 - x; }));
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
        EXPECT_FALSE(CheckedSecantSearch(5, 10, c.f));
    }
}

TEST(CheckedSecantSearchWholeTest, KeepsOrReplacesTheWholeFigure) {
    std::int16_t result = 0;
    // Converging: the figure of the secant search, 32 for the root 31.7.
    ASSERT_TRUE(Gives(
        CheckedSecantSearchWhole(5, 10, [](std::int16_t n) { return (n - 31.7) * 3; }), result));
    EXPECT_EQ(result, 32);
    // A step function the secant search cannot follow: the whole number nearest the root of
    // the straight line between the last value below 0 and the first above.
    const auto steps = [](std::int16_t n) { return n < 700 ? -1.0 : (n == 700 ? -0.2 : 0.6); };
    ASSERT_TRUE(Gives(CheckedSecantSearchWhole(5, 10, steps), result));
    EXPECT_EQ(result, 700);
    const auto later = [](std::int16_t n) { return n < 700 ? -1.0 : (n == 700 ? -0.6 : 0.2); };
    ASSERT_TRUE(Gives(CheckedSecantSearchWhole(5, 10, later), result));
    EXPECT_EQ(result, 701);
}

TEST(CheckedSecantSearchWholeTest, KeepsAFallingWholeRoot) {
    std::int16_t result = 0;
    ASSERT_TRUE(
        Gives(CheckedSecantSearchWhole(5, 10, [](std::int16_t n) { return 50.0 - n; }), result));
    EXPECT_EQ(result, 50);
    // At the top of the range the value after it, which no count may take, judges the root.
    const auto topRoot = [](Real root) { return [root](int n) { return n - root; }; };
    ASSERT_TRUE(Gives(CheckedSecantSearchWhole(32000, 32767, topRoot(32767.4)), result));
    EXPECT_EQ(result, 32767);
    ASSERT_TRUE(Gives(CheckedSecantSearchWhole(5, 10, topRoot(32767.4)), result));
    EXPECT_EQ(result, 32767);
    ASSERT_TRUE(Gives(CheckedSecantSearchWhole(5, 10, topRoot(100.2), 100), result));
    EXPECT_EQ(result, 100);
    EXPECT_FALSE(CheckedSecantSearchWhole(5, 10, topRoot(32767.6)));
    EXPECT_FALSE(CheckedSecantSearchWhole(5, 10, topRoot(100.6), 100));
    EXPECT_FALSE(CheckedSecantSearchWhole(5, 10, topRoot(140), 100));
}

// The largest terms: a root less than half a unit above the largest count whose term fits 16
// bits is that count; half a unit or more above it, there is none.
TEST(CountSolverTest, TheLargestTermsAreFound) {
    const struct {
        const char* name;
        std::optional<std::int16_t> found;
        std::optional<std::int16_t> want;
    } cases[] = {
        // 100 DM a quarter at 0.009 % credited quarterly: 10922.003 instalments, 32766 months.
        {"QuarterlyInstalments",
         SolveInstalmentCount(0.009, P::Quarterly, P::Quarterly, Timing::InAdvance, 12381.1696),
         10922},
        {"QuarterlyInstalmentsHalfACountBeyond",
         SolveInstalmentCount(0.009, P::Quarterly, P::Quarterly, Timing::InAdvance, 12381.9),
         std::nullopt},
        // 100000 DM at 0.009 % credited monthly grow to 127858.40 DM in 32767.2 months.
        {"SinglePayment", SolveSingleMonths(0.009, P::Monthly, 1.2785840), 32767},
        {"SinglePaymentHalfAMonthBeyond", SolveSingleMonths(0.009, P::Monthly, 1.2785900),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, c.want);
    }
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
        EXPECT_FALSE(CheckedSecantSearchWhole(5, 10, c.f));
    }
}

TEST(SinglePaymentSolverTest, RateOfTheWorkedExamples) {
    Real rate = 0;
    ASSERT_TRUE(Gives(SolveSingleRate(36, P::Yearly, 117.42 / 100), rate));
    EXPECT_NEAR(rate, 5.498, 0.0005);
    ASSERT_TRUE(Gives(SolveSingleRate(30, P::Quarterly, 1.2), rate));
    EXPECT_NEAR(GrowthFactor(rate, 30, P::Quarterly), 1.2, 1e-6);
    // An end capital equal to the initial capital gives the rate 0.
    ASSERT_TRUE(Gives(SolveSingleRate(36, P::Yearly, 1), rate));
    EXPECT_NEAR(rate, 0, 0.0005);
}

TEST(SinglePaymentSolverTest, MonthsOfTheWorkedExamples) {
    std::int16_t months = 0;
    ASSERT_TRUE(Gives(SolveSingleMonths(5.5, P::Yearly, 117.42 / 100), months));
    EXPECT_EQ(months, 36);
    ASSERT_TRUE(Gives(SolveSingleMonths(6, P::Yearly, 200.0 / 100), months));
    EXPECT_EQ(months, 143);
    EXPECT_NEAR(GrowthFactor(6, months, P::Yearly) * 100, 200.27, 0.005);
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
        std::int16_t months = 0;
        ASSERT_TRUE(Gives(SolveSingleMonths(c.rate, P::Yearly, c.factor), months));
        EXPECT_EQ(months, c.want);
        EXPECT_LT(std::fabs(months - ExactMonths(c.rate, c.factor)), 0.5);
    }
}

TEST(SinglePaymentSolverTest, RatesTheSecantSearchMisses) {
    // Over three whole years the rate is 100 × (factor^(1/3) - 1).
    for (const Real factor : {50.0, 1000.0}) {
        SCOPED_TRACE(factor);
        Real rate = 0;
        ASSERT_TRUE(Gives(SolveSingleRate(36, P::Yearly, factor), rate));
        EXPECT_NEAR(rate, 100 * (std::cbrt(factor) - 1), 1e-6);
    }
}

TEST(SinglePaymentSolverTest, UnreachableFiguresAreUnusable) {
    // At 0.5 % a factor of a million, at 0.01 % tenfold growth lie beyond 32767 months.
    EXPECT_FALSE(SolveSingleMonths(0.5, P::Yearly, 1e6));
    EXPECT_FALSE(SolveSingleMonths(0.01, P::Yearly, 10));
    // Ten millionfold in three years needs more than 10000 % a year.
    EXPECT_FALSE(SolveSingleRate(36, P::Yearly, 1e7));
}

} // namespace
} // namespace finvista
