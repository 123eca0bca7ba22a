/*
 * Rounds and cuts binary doubles so that results match the decimal values they stand for.
 * Whole-number rounding feeds the 16-bit version, and the cut to hundredths goes through the
 * tolerant integer part. The digit extraction stands apart and works on text. All functions are
 * stateless.
 */
#include "core/figures.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace finvista {

Real RoundToWhole(Real x) {
    if (!std::isfinite(x)) {
        return x;
    }
    Real t = std::trunc(x);
    const Real d = x - t;
    if (d < -0.495) {
        t -= 1;
    } else if (d > 0.495) {
        t += 1;
    }
    return t;
}

std::int16_t RoundToInteger(Real x) {
    if (std::isnan(x)) {
        return 0;
    }
    const Real t = RoundToWhole(x);
    constexpr Real lowest = std::numeric_limits<std::int16_t>::min();
    constexpr Real highest = std::numeric_limits<std::int16_t>::max();
    // Clamping must precede the cast, because converting an out-of-range real to an integer is
    // undefined. Infinities come through RoundToWhole unchanged and are clamped here too.
    return static_cast<std::int16_t>(t < lowest ? lowest : (t > highest ? highest : t));
}

Real WholePart(Real x) {
    const Real whole = std::trunc(x);
    if (whole == x || !std::isfinite(x)) {
        return whole;
    }
    const Real beyond = x < 0 ? whole - 1 : whole + 1;
    Real near = x;
    for (int step = 0; step < WholePartUlps; ++step) {
        // Steps one representable value at a time away from zero; 114.99999999999999 reaches 115
        // within the limit.
        near = std::nextafter(near, beyond);
        if (near == beyond) {
            return beyond;
        }
    }
    return whole;
}

Real TruncateToCents(Real x) {
    return WholePart(x * 100) / 100;
}

ShortestDecimal ShortestDecimalOf(Real magnitude) {
    ShortestDecimal result;
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific);
    // The text is d[.ddd…]e±xx.
    const char* p = buffer.data();
    for (; p < written.ptr && *p != 'e'; ++p) {
        if (*p != '.' && result.count < static_cast<int>(result.digit.size())) {
            result.digit[static_cast<std::size_t>(result.count)] = *p - '0';
            ++result.count;
        }
    }
    ++p;
    // from_chars rejects a leading plus sign, so it is skipped; a minus is left for it to read.
    if (p < written.ptr && *p == '+') {
        ++p;
    }
    std::from_chars(p, written.ptr, result.exponent);
    return result;
}

} // namespace finvista
