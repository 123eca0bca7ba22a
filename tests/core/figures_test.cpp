/*
 * Runs tables of edge values through the helpers that round, cut and range-check figures. The
 * results are compared exactly, without a tolerance, because the helpers exist to settle cases
 * where a binary value lies just beside the decimal one.
 */
#include "core/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace finvista {
namespace {

// The cases bracket the threshold from both sides: 2.494 gives 2 and 2.496 gives 3, mirrored for
// negative values. Results beyond 16 bits stop at the nearest limit.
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
    // NaN stands apart from the table and must give 0.
    EXPECT_EQ(RoundToInteger(std::numeric_limits<Real>::quiet_NaN()), 0);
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

// The tolerance is narrow: 114.99999999999999 counts as 115, but 114.9999999 stays 114. Two
// representable steps below 1e13 are about 0.004 short and still count as whole.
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

// The limit applies to both signs and lies between 1.6e38 and 1e39, far below what a double can
// hold.
TEST(HelpersTest, FiguresStayWithinTheReferenceRange) {
    EXPECT_TRUE(IsFigure(1.6e38));
    EXPECT_TRUE(IsFigure(-1.6e38));
    EXPECT_FALSE(IsFigure(1e39));
    EXPECT_FALSE(IsFigure(std::numeric_limits<Real>::infinity()));
    EXPECT_FALSE(IsFigure(NoFigure));
}

} // namespace
} // namespace finvista
