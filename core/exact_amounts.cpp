#include "core/exact_amounts.h"

#include <array>
#include <charconv>
#include <cmath>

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
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                       std::chars_format::scientific);
    // d[.ddd…]e±xx: at most 17 digits, the first standing at 10^exponent.
    Wide digits = 0;
    int count = 0;
    const char* p = buffer.data();
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            digits = digits * 10 + (*p - '0');
            ++count;
        }
    }
    ++p;
    if (p < written.ptr && *p == '+') {
        ++p;
    }
    int exponent = 0;
    std::from_chars(p, written.ptr, exponent);
    // digits stands at 10^(exponent - count + 1); shift it to 10^-scale.
    int shift = exponent - count + 1 + scale;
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

} // namespace finvista
