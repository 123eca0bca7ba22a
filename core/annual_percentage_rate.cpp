#include "core/annual_percentage_rate.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace finvista {
namespace {

// The amounts of one month added up.
struct MonthAmount {
    int month = 0;
    Real amount = 0;
};

// The flows added up by month, in month order, leaving out months whose flows cancel.
std::vector<MonthAmount> ByMonth(const CashFlows& flows) {
    std::vector<MonthAmount> months;
    months.reserve(flows.size());
    for (const CashFlow& flow : flows) {
        months.push_back({flow.month, flow.amount});
    }
    std::stable_sort(months.begin(), months.end(),
                     [](const MonthAmount& a, const MonthAmount& b) { return a.month < b.month; });
    std::vector<MonthAmount> merged;
    for (const MonthAmount& m : months) {
        if (!merged.empty() && merged.back().month == m.month) {
            merged.back().amount += m.amount;
        } else {
            merged.push_back(m);
        }
    }
    std::erase_if(merged, [](const MonthAmount& m) { return m.amount == 0; });
    return merged;
}

// The amounts from `first` to `last`, each multiplied by monthly ^ (its distance in months from
// the first). The factor of a distance is carried from month to month, with one power for each
// change of the distance between neighbours: the flows of a loan are evenly spaced.
template <typename Iterator> Real Accumulate(Iterator first, Iterator last, Real monthly) {
    Real sum = 0;
    Real factor = 1;
    int gap = 0;
    Real gapFactor = 1;
    int previous = first->month;
    for (Iterator m = first; m != last; ++m) {
        const int distance = std::abs(m->month - previous);
        if (distance != gap) {
            gap = distance;
            gapFactor = std::pow(monthly, gap);
        }
        factor *= gapFactor;
        sum += m->amount * factor;
        previous = m->month;
    }
    return sum;
}

// The receipts less the payments at `rate` percent per year, discounted to the first month at
// rates of 0 and above and carried to the last month below 0: so no month's factor exceeds 1 and
// none overflows. Both differ from the present value by a positive factor, so the sign is that
// of the present value.
Real NetValue(const std::vector<MonthAmount>& months, Real rate) {
    const Real base = 1 + rate / 100;
    if (!(base > 0)) {
        return NoFigure;
    }
    if (rate >= 0) {
        return Accumulate(months.begin(), months.end(), std::pow(base, -1.0 / 12));
    }
    return Accumulate(months.rbegin(), months.rend(), std::pow(base, 1.0 / 12));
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

} // namespace

std::optional<Real> AnnualPercentageRate(const CashFlows& flows) {
    for (const CashFlow& flow : flows) {
        if (!IsFigure(flow.amount)) {
            return std::nullopt;
        }
    }
    const std::vector<MonthAmount> months = ByMonth(flows);
    // Without both a receipt and a payment no rate balances them.
    const bool receives = std::any_of(months.begin(), months.end(),
                                      [](const MonthAmount& m) { return m.amount > 0; });
    const bool pays = std::any_of(months.begin(), months.end(),
                                  [](const MonthAmount& m) { return m.amount < 0; });
    if (!receives || !pays) {
        return std::nullopt;
    }
    const auto value = [&months](Real rate) { return NetValue(months, rate); };
    // Of several rises, the one nearest the rates of common credits.
    std::optional<Real> root = BracketedRoot(value, 5.0, 10.0);
    if (!root) {
        root = RootAboveHighestRate(value);
    }
    if (!root || !(*root > LowestRate)) {
        return std::nullopt;
    }
    return OnTheRootsSide(value, *root);
}

Real RoundedAsShown(Real value, int decimals) {
    if (!std::isfinite(value)) {
        return value;
    }
    Real shown = 0;
    return ParseReal(FormatReal(value, 0, decimals), shown) ? shown : value;
}

} // namespace finvista
