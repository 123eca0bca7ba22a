// The annual percentage rate of a credit's cash flows: the yearly rate at which what the borrower
// receives is worth what the borrower pays, with time counted in twelve equal months a year.
#pragma once

#include "core/numbers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace finvista {

// An amount that changes hands between lender and borrower at the end of a month.
struct CashFlow {
    std::int16_t month = 0; // months after the payout, which falls in month 0
    Real amount = 0;        // in DM: received by the borrower when above 0, paid when below
    bool operator==(const CashFlow&) const = default;
};

// The flows of one credit in any order; several may fall in one month. The loan calculations
// give them in month order.
using CashFlows = std::vector<CashFlow>;

// The rate X in percent per year at which the receipts and the payments have the same present
// value, each amount discounted by (1 + X / 100) ^ (-month / 12):
//
//     sum of receipts (1 + X / 100) ^ (-t) = sum of payments (1 + X / 100) ^ (-t),  t = month / 12.
//
// The value of the receipts less the payments rises through 0 with the rate where the receipts
// come first, as in every credit. Where money comes back to the borrower at the end (a loan
// repaid before its term), it can also fall through 0, at another rate; of the rises and falls
// the one nearest the rates of common credits, 5 to 10 %, is taken, a rise before a fall as near.
// Each is searched by bisection between the scan points of BracketedRoot and, beyond
// HighestRate, between doubled rates. The figure is the root unrounded, within RootWidth (or the
// twelve significant digits a result shows, for a rate too large to hold two decimals); where a
// rounding boundary of the shown figure lies that close, it is placed on the side of the boundary
// where the root lies. None when no rate above LowestRate (-99 %) and up to LargestFigure solves
// the equation, or when an amount is not a figure.
std::optional<Real> AnnualPercentageRate(const CashFlows& flows);

// The rate is shown with this many decimals.
constexpr int AnnualPercentageRateDecimals = 2;

// `value` rounded to `decimals` decimals as FormatReal shows it: the decimal value the double
// stands for, halves away from zero, so 10.975 gives 10.98 and -10.975 gives -10.98. A value
// that is not finite is returned as it is.
Real RoundedAsShown(Real value, int decimals);

} // namespace finvista
