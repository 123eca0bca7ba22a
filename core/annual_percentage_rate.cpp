#include "core/annual_percentage_rate.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace finvista {
namespace {

// Equal amounts at evenly spaced months: `amount` at first, first + step, ..., `count` in all.
// The flows of a loan are a few such runs, each valued in one closed formula.
struct Run {
    int first = 0;
    int step = 1;
    int count = 1;
    Real amount = 0;
    int Last() const { return first + (count - 1) * step; }
};

// The flows added up by month, leaving out months whose flows cancel, as runs in month order.
std::vector<Run> Runs(const CashFlows& flows) {
    std::vector<CashFlow> months(flows.begin(), flows.end());
    std::stable_sort(months.begin(), months.end(),
                     [](const CashFlow& a, const CashFlow& b) { return a.month < b.month; });
    std::vector<Run> runs;
    std::vector<Run> merged;
    for (const CashFlow& flow : months) {
        if (!merged.empty() && merged.back().first == flow.month) {
            merged.back().amount += flow.amount;
        } else {
            merged.push_back({flow.month, 1, 1, flow.amount});
        }
    }
    for (const Run& month : merged) {
        if (month.amount == 0) {
            continue;
        }
        if (!runs.empty() && runs.back().amount == month.amount) {
            Run& run = runs.back();
            const int step = month.first - run.Last();
            if (run.count == 1 || step == run.step) {
                run.step = step;
                ++run.count;
                continue;
            }
        }
        runs.push_back(month);
    }
    return runs;
}

// The receipts less the payments at `rate` percent per year, discounted to the first month at
// rates of 0 and above and carried to the last month below 0: so no month's factor exceeds 1 and
// none overflows. Both differ from the present value by a positive factor, so the sign is that
// of the present value. A month's factor is exp(-months * perMonth), perMonth being
// ln(1 + rate / 100) / 12; a run's factors form a geometric series, summed from the end nearest
// the reference month with expm1 so that rates near 0 keep their digits.
Real NetValue(const std::vector<Run>& runs, Real rate) {
    if (!(rate > -100)) {
        return NoFigure;
    }
    const Real perMonth = std::log1p(rate / 100) / 12;
    const bool discounted = perMonth >= 0;
    const int reference = discounted ? runs.front().first : runs.back().Last();
    Real sum = 0;
    for (const Run& run : runs) {
        const int anchor = discounted ? run.first : run.Last();
        const Real ratio = std::fabs(perMonth) * run.step;
        const Real series = run.count == 1 || ratio == 0
                                ? Real(run.count)
                                : std::expm1(-run.count * ratio) / std::expm1(-ratio);
        sum += run.amount * std::exp(-(anchor - reference) * perMonth) * series;
    }
    return sum;
}

// A rise of f through 0 above HighestRate, which a short credit with a high charge reaches: the
// rate is doubled from HighestRate until f is 0 or above, then the last doubling is bisected.
// None when f is not below 0 at HighestRate or does not rise to 0 below LargestFigure.
template <typename Function> std::optional<Real> RootAboveHighestRate(Function&& f) {
    Real low = HighestRate;
    Real fLow = f(low);
    if (!IsFigure(fLow) || fLow >= 0) {
        return std::nullopt;
    }
    for (Real high = 2 * low; IsFigure(high); high *= 2) {
        const Real fHigh = f(high);
        if (!IsFigure(fHigh)) {
            return std::nullopt;
        }
        if (fHigh >= 0) {
            return BisectRoot(f, low, fLow, high, fHigh);
        }
        low = high;
        fLow = fHigh;
    }
    return std::nullopt;
}

// The root, when a rounding boundary of the shown figure lies within RootWidth of it, moved to
// the side of that boundary on which f says the root lies: the boundary itself when f is 0
// there (it rounds away from zero), else the neighbouring double above or below it. The search
// alone leaves the side open within RootWidth.
template <typename Function> Real OnTheRootsSide(Function&& f, Real root) {
    const Real scale = std::pow(10.0, AnnualPercentageRateDecimals);
    const Real boundary = (std::floor(root * scale) + 0.5) / scale;
    if (!(std::fabs(root - boundary) < RootWidth)) {
        return root;
    }
    const Real there = f(boundary);
    if (!IsFigure(there)) {
        return root;
    }
    if (there == 0) {
        return boundary;
    }
    // f rises through the root: below 0 at the boundary, the root lies above it.
    const Real towards =
        there < 0 ? std::numeric_limits<Real>::infinity() : -std::numeric_limits<Real>::infinity();
    return std::nextafter(boundary, towards);
}

// The rates of common credits, which decide between several roots.
constexpr Real CommonRateLow = 5;
constexpr Real CommonRateHigh = 10;

Real DistanceFromCommonRates(Real rate) {
    return rate < CommonRateLow ? CommonRateLow - rate
                                : (rate > CommonRateHigh ? rate - CommonRateHigh : 0);
}

// The rise of f through 0 above LowestRate nearest the common rates: BracketedRoot, and above
// HighestRate when f has none up to there.
template <typename Function> std::optional<Real> RootOfARise(Function&& f) {
    std::optional<Real> root = BracketedRoot(f, CommonRateLow, CommonRateHigh);
    if (!root) {
        root = RootAboveHighestRate(f);
    }
    if (!root || !(*root > LowestRate)) {
        return std::nullopt;
    }
    return root;
}

} // namespace

std::optional<Real> AnnualPercentageRate(const CashFlows& flows) {
    for (const CashFlow& flow : flows) {
        if (!IsFigure(flow.amount)) {
            return std::nullopt;
        }
    }
    const std::vector<Run> runs = Runs(flows);
    // Without both a receipt and a payment no rate balances them.
    const bool receives =
        std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.amount > 0; });
    const bool pays =
        std::any_of(runs.begin(), runs.end(), [](const Run& run) { return run.amount < 0; });
    if (!receives || !pays) {
        return std::nullopt;
    }
    const auto value = [&runs](Real rate) { return NetValue(runs, rate); };
    const auto opposite = [&runs](Real rate) { return -NetValue(runs, rate); };
    const std::optional<Real> rise = RootOfARise(value);
    const std::optional<Real> fall = RootOfARise(opposite);
    if (rise && (!fall || DistanceFromCommonRates(*rise) <= DistanceFromCommonRates(*fall))) {
        return OnTheRootsSide(value, *rise);
    }
    if (fall) {
        return OnTheRootsSide(opposite, *fall);
    }
    return std::nullopt;
}

Real RoundedAsShown(Real value, int decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    Real shown = 0;
    return ParseReal(FormatReal(value, 0, decimals), shown) ? shown : value;
}

} // namespace finvista
