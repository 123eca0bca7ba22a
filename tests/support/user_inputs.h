// Seeded inputs as a user types them into the calculators' fields, for the property tests.
#pragma once

#include "core/numbers.h"

#include <cmath>
#include <random>

namespace finvista::test {

class UserInputs {
public:
    explicit UserInputs(unsigned seed) : random(seed) {}

    // A figure from low to high as a field holds it, with `decimals` decimals.
    Real Figure(Real low, Real high, int decimals) {
        const Real scale = std::pow(10.0, decimals);
        return std::round(std::uniform_real_distribution<Real>(low, high)(random) * scale) / scale;
    }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool OneIn(int n) { return Whole(1, n) == 1; }
    PeriodMonths Period() {
        constexpr PeriodMonths periods[] = {PeriodMonths::Monthly, PeriodMonths::Quarterly,
                                            PeriodMonths::HalfYearly, PeriodMonths::Yearly};
        return periods[Whole(0, 3)];
    }

private:
    std::mt19937 random;
};

} // namespace finvista::test
