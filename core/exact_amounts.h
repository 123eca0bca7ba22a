// Amounts and rates as exact decimal numbers: scaled integers with 128-bit intermediates.
//
// A figure that is made only of sums, products and quotients of the decimal inputs is computed
// here without binary rounding, so that cutting it to whole pfennigs is the exact cut at every
// amount the fields allow.
#pragma once

#include "core/numbers.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace finvista {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UnsignedWide;

// Amounts count in pfennigs; rates in units of 10^-RateScale percent.
constexpr int RateScale = 9;
constexpr Wide RateUnit = 1'000'000'000;

// The decimal value `x` stands for (its shortest round-trip form, so 8.5 is 8.5 and 0.1 is 0.1)
// in units of 10^-scale, rounded half away from zero beyond them. False, with `units` 0, for a
// value that is not finite or whose units would not fit far below the range of Wide.
bool DecimalUnits(Real x, int scale, Wide& units);

// An amount field's value in whole pfennigs; the rate of a percent field in units of RateUnit.
inline bool Pfennigs(Real amount, Wide& pfennigs) {
    return DecimalUnits(amount, 2, pfennigs);
}
inline bool RateUnits(Real rate, Wide& units) {
    return DecimalUnits(rate, RateScale, units);
}

// A sum of pfennigs as DM: the double nearest the exact decimal amount.
inline Real Dm(Wide pfennigs) {
    return static_cast<Real>(pfennigs) / 100;
}

// Products and sums that report an overflow of Wide instead of wrapping. False, with `result`
// left unchanged, on overflow.
inline bool Multiply(Wide a, Wide b, Wide& result) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return false;
    }
    result = product;
    return true;
}
inline bool Add(Wide a, Wide b, Wide& result) {
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return false;
    }
    result = sum;
    return true;
}

// A signed integer of 256 bits in two's complement, for the sums of plans whose products pass
// the range of Wide. Sums, differences and products wrap as unsigned arithmetic modulo 2^256
// does; callers keep their figures far inside that range.
class Int256 {
public:
    constexpr Int256() = default;
    // Every Wide is an Int256.
    constexpr Int256(Wide value) // NOLINT(google-explicit-constructor)
        : limb{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64),
               value < 0 ? ~std::uint64_t{0} : 0, value < 0 ? ~std::uint64_t{0} : 0} {}

    constexpr bool Negative() const { return (limb[3] >> 63) != 0; }

    friend constexpr Int256 operator+(const Int256& a, const Int256& b) {
        Int256 sum;
        UnsignedWide carry = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            carry += static_cast<UnsignedWide>(a.limb[k]) + b.limb[k];
            sum.limb[k] = static_cast<std::uint64_t>(carry);
            carry >>= 64;
        }
        return sum;
    }
    constexpr Int256 operator-() const {
        Int256 inverted;
        for (std::size_t k = 0; k < 4; ++k) {
            inverted.limb[k] = ~limb[k];
        }
        return inverted + Int256(1);
    }
    friend constexpr Int256 operator-(const Int256& a, const Int256& b) { return a + -b; }
    friend constexpr Int256 operator*(const Int256& a, const Int256& b) {
        Int256 product;
        for (std::size_t i = 0; i < 4; ++i) {
            UnsignedWide carry = 0;
            for (std::size_t j = 0; i + j < 4; ++j) {
                carry += static_cast<UnsignedWide>(a.limb[i]) * b.limb[j] + product.limb[i + j];
                product.limb[i + j] = static_cast<std::uint64_t>(carry);
                carry >>= 64;
            }
        }
        return product;
    }
    // The quotient truncated towards zero, as for Wide, by a divisor from 1 to 2^64 - 1.
    friend constexpr Int256 operator/(const Int256& a, std::uint64_t divisor) {
        std::uint64_t rest = 0;
        Int256 quotient = a.Magnitude().DividedBy(divisor, rest);
        return a.Negative() ? -quotient : quotient;
    }
    Int256& operator+=(const Int256& b) { return *this = *this + b; }
    Int256& operator-=(const Int256& b) { return *this = *this - b; }

    friend constexpr bool operator==(const Int256&, const Int256&) = default;
    friend constexpr std::strong_ordering operator<=>(const Int256& a, const Int256& b) {
        if (a.Negative() != b.Negative()) {
            return a.Negative() ? std::strong_ordering::less : std::strong_ordering::greater;
        }
        for (std::size_t k = 4; k-- > 0;) {
            if (a.limb[k] != b.limb[k]) {
                return a.limb[k] < b.limb[k] ? std::strong_ordering::less
                                             : std::strong_ordering::greater;
            }
        }
        return std::strong_ordering::equal;
    }

    constexpr Int256 Magnitude() const { return Negative() ? -*this : *this; }

    // The value as a Wide; false, with `value` left unchanged, when it does not fit.
    constexpr bool ToWide(Wide& value) const {
        const std::uint64_t extension = (limb[1] >> 63) != 0 ? ~std::uint64_t{0} : 0;
        if (limb[2] != extension || limb[3] != extension) {
            return false;
        }
        value = static_cast<Wide>((static_cast<UnsignedWide>(limb[1]) << 64) | limb[0]);
        return true;
    }

    // The double nearest the value.
    Real ToReal() const;

    // The decimal digits of the magnitude, without sign or leading zeros ("0" for 0).
    std::string MagnitudeDigits() const;

private:
    // The magnitude of a non-negative value divided by `divisor`, the remainder in `rest`.
    constexpr Int256 DividedBy(std::uint64_t divisor, std::uint64_t& rest) const {
        Int256 quotient;
        UnsignedWide remainder = 0;
        for (std::size_t k = 4; k-- > 0;) {
            remainder = (remainder << 64) | limb[k];
            quotient.limb[k] = static_cast<std::uint64_t>(remainder / divisor);
            remainder %= divisor;
        }
        rest = static_cast<std::uint64_t>(remainder);
        return quotient;
    }

    // Least significant first.
    std::array<std::uint64_t, 4> limb{};
};

// A sum of pfennigs as DM: the double nearest the exact decimal amount (for amounts of up to
// 2^53 pfennigs; beyond, within a unit in the last place).
inline Real Dm(const Int256& pfennigs) {
    return pfennigs.ToReal() / 100;
}

// An amount of whole pfennigs as FormatReal shows it with two decimals, from the exact value:
// fixed point with a "." before the pfennigs, right-aligned in `width` characters and not cut
// when longer; positions beyond the twelfth significant digit print as 0.
std::string FormatCents(const Int256& pfennigs, int width);

} // namespace finvista
