#include "core/exact_amounts.h"

#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace finvista {
namespace {

// Within the range of Wide every operation gives what Wide gives.
TEST(Int256Test, AgreesWithWideWithinItsRange) {
    std::mt19937_64 random(20261231);
    const auto any = [&](int bits) {
        const Wide high = static_cast<Wide>(random() >> 1);
        const Wide value = ((high << 64) | random()) >> (127 - bits);
        return (random() & 1) != 0 ? -value : value;
    };
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        const Wide a = any(100);
        const Wide b = any(26);
        const Wide d = any(62);
        const auto divisor = static_cast<std::uint64_t>(d < 0 ? -d : d) + 1;
        Wide got = 0;
        ASSERT_TRUE((Int256(a) + Int256(b)).ToWide(got));
        EXPECT_TRUE(got == a + b);
        ASSERT_TRUE((Int256(a) - Int256(b)).ToWide(got));
        EXPECT_TRUE(got == a - b);
        ASSERT_TRUE((Int256(a) * Int256(b)).ToWide(got));
        EXPECT_TRUE(got == a * b);
        ASSERT_TRUE((Int256(a) / divisor).ToWide(got));
        EXPECT_TRUE(got == a / static_cast<Wide>(divisor));
        EXPECT_EQ(Int256(a) < Int256(b), a < b);
        EXPECT_EQ(Int256(a).ToReal(), static_cast<Real>(a));
    }
}

TEST(Int256Test, BeyondTheRangeOfWide) {
    const Int256 two200 = [] {
        Int256 x = 1;
        for (int k = 0; k < 200; ++k) {
            x = x * Int256(2);
        }
        return x;
    }();
    EXPECT_EQ(two200.MagnitudeDigits(),
              "1606938044258990275541962092341162602522202993782792835301376");
    EXPECT_EQ(two200.ToReal(), std::ldexp(1.0, 200));
    Wide unused = 0;
    EXPECT_FALSE(two200.ToWide(unused));
    // -3 × 2^130 + 7, its quotient by a large divisor and back.
    const Int256 two130 = Int256(Wide{1} << 100) * Int256(Wide{1} << 30);
    const Int256 x = -(Int256(3) * two130) + Int256(7);
    EXPECT_TRUE(x.Negative());
    EXPECT_EQ(x.MagnitudeDigits(), "4083388403051261561560495289181218537465");
    EXPECT_EQ(x.ToReal(), -3 * std::ldexp(1.0, 130));
    constexpr std::uint64_t divisor = 1'200'000'000'000;
    const Int256 quotient = x / divisor;
    const Int256 rest = x - quotient * Int256(Wide{divisor});
    // Truncated towards zero: the rest has the sign of x and is smaller than the divisor.
    EXPECT_TRUE(rest.Negative());
    EXPECT_LT(rest.Magnitude(), Int256(Wide{divisor}));
    EXPECT_LT(x, Int256(0));
    EXPECT_GT(two200, two130);
    EXPECT_EQ(Int256(0).MagnitudeDigits(), "0");
    // The lowest bits decide the rounding of a value of more than 128 bits: 2^200 + 2^147 lies
    // exactly between two doubles and rounds to even, one more makes it round up.
    const Int256 half = two200 + Int256(Wide{1} << 100) * Int256(Wide{1} << 47);
    EXPECT_EQ(half.ToReal(), std::ldexp(1.0, 200));
    EXPECT_EQ((half + Int256(1)).ToReal(), std::nextafter(std::ldexp(1.0, 200), INFINITY));
}

// Whole pfennigs as FormatReal shows them with two decimals, from the exact value.
TEST(FormatCentsTest, ShowsThePfennigsAsFormatRealDoes) {
    const struct {
        Wide pfennigs;
        int width;
        const char* text;
    } cases[] = {
        {0, 0, "0.00"},
        {5, 6, "  0.05"},
        {-5, 0, "-0.05"},
        {-123456, 10, "  -1234.56"},
        // Longer than the width: not cut.
        {12345678901, 5, "123456789.01"},
        // Twelve significant digits, the rest as 0.
        {123456789012345, 0, "1234567890120.00"},
        // 1000000000009999.99 DM: the nearest double is 1000000000010000, whose twelfth digit a
        // cut of the exact value does not have.
        {100000000000999999, 0, "1000000000000000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatCents(c.pfennigs, c.width), c.text);
    }
    EXPECT_EQ(FormatReal(Dm(Wide{100000000000999999}), 0, 2), "1000000000010000.00");
    const Int256 large = Int256(Wide{1'000'000'000'000'000'000}) * Int256(Wide{10'000'000'000}) *
                         Int256(126193338688);
    EXPECT_EQ(FormatCents(-large, 0), "-12619333868800000000000000000000000000.00");

    // Up to 2^53 pfennigs a double holds every amount exactly, and both agree.
    std::mt19937_64 random(19940101);
    for (int run = 0; run < 3000; ++run) {
        const auto magnitude = static_cast<Wide>(random() >> (11 + run % 50));
        const Wide pfennigs = run % 3 == 0 ? -magnitude : magnitude;
        SCOPED_TRACE(static_cast<long long>(pfennigs));
        EXPECT_EQ(FormatCents(pfennigs, 13), FormatReal(Dm(pfennigs), 13, 2));
    }
}

} // namespace
} // namespace finvista
