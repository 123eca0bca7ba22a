#include "core/exact_amounts.h"

#include "core/figures.h"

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

} // namespace finvista
