#include "core/figures.h"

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

} // namespace finvista
