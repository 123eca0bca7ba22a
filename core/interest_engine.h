// The old entry points of the interest formulas and searches for calculation objects that still
// derive from InterestEngine or InstalmentEngine: each forwards to the free functions of
// core/interest_formulas.h and core/root_search.h, and both classes go once nothing derives
// from them.
#pragma once

#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/numbers.h"
#include "core/root_search.h"

#include <cstdint>

namespace finvista {

class InterestEngine {
public:
    InterestEngine() = default;
    InterestEngine(const InterestEngine&) = default;
    InterestEngine& operator=(const InterestEngine&) = default;
    virtual ~InterestEngine() = default;

    // Back to the default state; a derived engine calls the inherited Reset first.
    virtual void Reset() {
        wholePeriods = 0;
        restMonths = 0;
    }

    // The split of a term by the last Split into the engine's own fields.
    std::int16_t WholePeriods() const { return wholePeriods; }
    std::int16_t RestMonths() const { return restMonths; }

    static Real SimpleFactor(Real rate, Real months) {
        return finvista::SimpleFactor(rate, months);
    }
    static void Split(std::int16_t a, std::int16_t b, std::int16_t& quotient,
                      std::int16_t& remainder) {
        const TermSplit s = SplitTerm(a, b);
        quotient = s.wholePeriods;
        remainder = s.restMonths;
    }
    static Real Power(Real base, Real exponent) { return finvista::Power(base, exponent); }
    static Real GrowthFactor(Real rate, std::int16_t months, PeriodMonths period) {
        return finvista::GrowthFactor(rate, months, period);
    }
    static Real RateFromFactor(Real factor, std::int16_t months) {
        return finvista::RateFromFactor(factor, months);
    }
    static Real SecantStep(Real df, Real dx, Real f) { return finvista::SecantStep(df, dx, f); }

    template <typename Function>
    static bool CheckedSecantSearch(Real a, Real b, Function&& f, Real& result) {
        const std::optional<Real> root = finvista::CheckedSecantSearch(a, b, f);
        result = root.value_or(0);
        return root.has_value();
    }

    template <typename Function>
    static bool CheckedSecantSearchWhole(std::int16_t a, std::int16_t b, Function&& f,
                                         std::int16_t& result) {
        const std::optional<std::int16_t> root = finvista::CheckedSecantSearchWhole(a, b, f);
        result = root.value_or(0);
        return root.has_value();
    }

protected:
    std::int16_t wholePeriods = 0;
    std::int16_t restMonths = 0;
};

} // namespace finvista
