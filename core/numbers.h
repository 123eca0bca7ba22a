// The numeric conventions of every calculator: reals, period codes, month dates, missing input.
#pragma once

#include <cstdint>

namespace finvista {

// Amounts (DM), rates (percent per year), prices, factors and yields.
using Real = double;

// Months per payment, interest or plan period; every formula uses the number of months directly.
enum class PeriodMonths : std::int16_t { Monthly = 1, Quarterly = 3, HalfYearly = 6, Yearly = 12 };

// The number of months of a period code.
constexpr std::int16_t Months(PeriodMonths period) {
    return static_cast<std::int16_t>(period);
}

// True for the four period codes 1, 3, 6 and 12.
constexpr bool IsPeriodCode(int months) {
    return months == 1 || months == 3 || months == 6 || months == 12;
}

// A real input below this value counts as missing: the user leaves a figure out by typing 0.
constexpr Real MissingThreshold = 0.009;

constexpr bool IsMissing(Real value) {
    return value < MissingThreshold;
}

// A month and a two-digit year, typed as the four digits MMJJ. There is no century: the
// calendar of the plans runs from year 99 into year 0.
struct MonthDate {
    std::int16_t month = 1;
    std::int16_t year = 0;

    // month = value div 100, year = value mod 100; "194" is January of year 94.
    static constexpr MonthDate FromMmjj(std::int16_t value) {
        return MonthDate{static_cast<std::int16_t>(value / 100),
                         static_cast<std::int16_t>(value % 100)};
    }

    constexpr std::int16_t Mmjj() const { return static_cast<std::int16_t>(month * 100 + year); }

    // Only the month is checked; any year is accepted.
    constexpr bool IsValid() const { return month >= 1 && month <= 12; }

    // One month later: December is followed by January of the next year, year 99 by year 0.
    constexpr void Advance() {
        ++month;
        if (month > 12) {
            month = 1;
            ++year;
        }
        if (year >= 100) {
            year = static_cast<std::int16_t>(year - 100);
        }
    }

    constexpr MonthDate Advanced() const {
        MonthDate next = *this;
        next.Advance();
        return next;
    }

    friend constexpr bool operator==(const MonthDate&, const MonthDate&) = default;
};

} // namespace finvista
