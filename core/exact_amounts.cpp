#include "core/exact_amounts.h"

#include "core/figures.h"

#include <cmath>
#include <string>

namespace finvista {
namespace {

// Values from here on have no place in an exact amount: their units would come within reach of
// the range of Wide after the first product.
constexpr Real LargestDecimal = 1e21;

} // namespace

bool DecimalUnits(Real x, int scale, Wide& units) {
    units = 0;
    if (!std::isfinite(x) || std::fabs(x) >= LargestDecimal || scale < 0 || scale > 12) {
        return false;
    }
    if (x == 0) {
        return true;
    }
    const ShortestDecimal shortest = ShortestDecimalOf(std::fabs(x));
    Wide digits = 0;
    for (int k = 0; k < shortest.count; ++k) {
        digits = digits * 10 + shortest.digit[static_cast<std::size_t>(k)];
    }
    // digits stands at 10^(exponent - count + 1); shift it to 10^-scale.
    int shift = shortest.exponent - shortest.count + 1 + scale;
    if (shift >= 0) {
        while (shift-- > 0) {
            digits *= 10;
        }
    } else if (shift < -18) {
        // Seventeen digits at most: less than half a unit.
        digits = 0;
    } else {
        Wide divisor = 1;
        while (shift++ < 0) {
            divisor *= 10;
        }
        const Wide rest = digits % divisor;
        digits /= divisor;
        if (rest * 2 >= divisor) {
            ++digits;
        }
    }
    units = x < 0 ? -digits : digits;
    return true;
}

Real Int256::ToReal() const {
    const Int256 magnitude = Magnitude();
    std::size_t top = 4;
    while (top > 0 && magnitude.limb[top - 1] == 0) {
        --top;
    }
    Real value = 0;
    if (top <= 2) {
        value = static_cast<Real>((static_cast<UnsignedWide>(magnitude.limb[1]) << 64) |
                                  magnitude.limb[0]);
    } else {
        // The highest 128 bits, the lower ones folded into the last bit so that the one rounding
        // to 53 bits is the rounding of the whole value.
        const std::size_t low = top - 2;
        UnsignedWide high =
            (static_cast<UnsignedWide>(magnitude.limb[low + 1]) << 64) | magnitude.limb[low];
        bool sticky = false;
        for (std::size_t k = 0; k + 1 < low; ++k) {
            sticky = sticky || magnitude.limb[k] != 0;
        }
        const std::uint64_t below = magnitude.limb[low - 1];
        int shift = 0;
        while ((high >> 127) == 0) {
            ++shift;
            high <<= 1;
        }
        if (shift > 0) {
            high |= below >> (64 - shift);
            sticky = sticky || (below << shift) != 0;
        } else {
            sticky = sticky || below != 0;
        }
        value = std::ldexp(static_cast<Real>(high | (sticky ? 1 : 0)),
                           static_cast<int>(64 * low) - shift);
    }
    return Negative() ? -value : value;
}

std::string Int256::MagnitudeDigits() const {
    constexpr std::uint64_t chunk = 10'000'000'000'000'000'000U;
    Int256 rest = Magnitude();
    std::string reversed;
    do {
        std::uint64_t digits = 0;
        rest = rest.DividedBy(chunk, digits);
        const bool more = rest != Int256();
        for (int k = 0; k < 19 && (more || digits != 0 || reversed.empty()); ++k) {
            reversed += static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
    } while (rest != Int256());
    return std::string(reversed.rbegin(), reversed.rend());
}

std::string FormatCents(const Int256& pfennigs, int width) {
    std::string digits = pfennigs.MagnitudeDigits();
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    // Positions beyond the twelfth significant digit print as 0.
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        for (std::size_t k = first + 12; k < digits.size(); ++k) {
            digits[k] = '0';
        }
    }
    std::string text = pfennigs.Negative() ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += '.';
    text += digits.substr(digits.size() - 2);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

} // namespace finvista
