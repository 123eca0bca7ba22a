/*
 * Converts field texts to numbers and numbers to German result texts without using the process
 * locale. Reading checks the form of the text by hand, and for reals rebuilds it in a plain form
 * for from_chars. Writing reals goes through DecimalDigits: the shortest decimal digits of the
 * value are rounded once at the last shown decimal, cut to twelve significant digits and then
 * printed position by position. The remaining functions put together the term line, the period
 * texts and joined lines.
 */
#include "core/texts.h"

#include "core/figures.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace finvista {
namespace {

// A direct comparison does not depend on the locale and is defined for negative char values too,
// which std::isdigit does not accept.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// Returns i unchanged when no digit stands there, also when i is already the end of the text; the
// callers recognise a missing group by that.
std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// Skips the blanks before a number and its sign: i is left at what follows them. False when the
// text holds nothing but blanks.
bool SkipToDigits(std::string_view text, std::size_t& i, bool& negative) {
    i = SkipBlanks(text);
    if (i == text.size()) {
        return false;
    }
    negative = false;
    // One sign at most is taken, so "+-5" fails later at the second sign. After a lone "-" i
    // equals text.size(), and the callers must still check that digits follow.
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    return true;
}

std::string PadLeft(std::string text, int width) {
    // The width is tested for being positive before the cast, because a negative int would become
    // a huge size.
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// The decimal digits of a positive finite value: digit[0] stands at the position 10^exponent,
// digit[k] at 10^(exponent - k). A double's shortest round-trip form has at most 17 digits; one
// more place takes the carry of a rounding.
struct DecimalDigits {
    static constexpr int Capacity = 18;
    std::array<int, Capacity> digit{};
    // A count of 0 stands for the value zero, whatever the exponent holds.
    int count = 0;
    int exponent = 0;

    // Positions outside the kept digits read as 0, so printing needs no bounds of its own. For
    // 12.5 (digits 1, 2, 5, exponent 1) At(1) is 1, At(-1) is 5 and At(-2) is 0.
    int At(int position) const {
        const int index = exponent - position;
        return index >= 0 && index < count ? digit[static_cast<std::size_t>(index)] : 0;
    }

    // Adds one unit at the last kept digit; a carry out of the first digit makes the value
    // a 1 one position higher.
    void RoundUp() {
        for (int k = count - 1; k >= 0; --k) {
            auto& d = digit[static_cast<std::size_t>(k)];
            if (d < 9) {
                ++d;
                return;
            }
            d = 0;
        }
        // Reached only when the kept digits were all 9. 9.995 rounded to two decimals keeps 9, 9,
        // 9 and becomes 1, 0, 0 with the exponent raised from 0 to 1, which is 10.00.
        digit.fill(0);
        digit[0] = 1;
        count = count > 0 ? count : 1;
        ++exponent;
    }

    // Keeps the digits down to the position 10^position and rounds half away from zero on the
    // first digit dropped.
    void RoundAt(int position) {
        // The number of digits from the first one down to `position`. For 2.675 at position -2 it
        // is 0 + 2 + 1 = 3, so digit[3] = 5 decides and the result is 2.68.
        const int kept = exponent - position + 1;
        if (count == 0 || kept >= count) {
            return;
        }
        // The first digit lies at least two positions below the last kept one, so the value is
        // under a tenth of a unit and cannot round up: 0.06 at position 0 becomes zero.
        if (kept < 0) {
            digit.fill(0);
            count = 0;
            return;
        }
        const bool roundsUp = digit[static_cast<std::size_t>(kept)] >= 5;
        for (int k = kept; k < count; ++k) {
            digit[static_cast<std::size_t>(k)] = 0;
        }
        count = kept;
        if (roundsUp) {
            // No digit is kept, but the first dropped one may still round up: 0.6 at position 0
            // has the exponent -1 and becomes a 1 with the exponent 0.
            if (count == 0) {
                // Every kept position is 0: the value becomes one unit at the last kept position.
                digit[0] = 1;
                count = 1;
                exponent = position;
            } else {
                RoundUp();
            }
        }
    }

    // Positions beyond the first `significant` digits print as 0.
    void KeepSignificant(int significant) {
        // Cuts without rounding, so the value is not rounded a second time after RoundAt.
        for (int k = significant; k < count; ++k) {
            digit[static_cast<std::size_t>(k)] = 0;
        }
        if (count > significant) {
            count = significant;
        }
    }

    bool IsZero() const {
        for (int k = 0; k < count; ++k) {
            if (digit[static_cast<std::size_t>(k)] != 0) {
                return false;
            }
        }
        return true;
    }
};

// The digits of the decimal number `magnitude` stands for (ShortestDecimalOf).
DecimalDigits ShortestDigits(Real magnitude) {
    DecimalDigits result;
    // Zero has no leading digit to place. The empty result passes through RoundAt unchanged and
    // prints as 0 at each position.
    if (magnitude == 0) {
        return result;
    }
    const ShortestDecimal shortest = ShortestDecimalOf(magnitude);
    for (int k = 0; k < shortest.count; ++k) {
        result.digit[static_cast<std::size_t>(k)] = shortest.digit[static_cast<std::size_t>(k)];
    }
    result.count = shortest.count;
    result.exponent = shortest.exponent;
    return result;
}

} // namespace

// Splits the text into sign, integer digits, fraction and exponent, then converts the rebuilt
// number. "-.5" gives the flag `negative` and the text "0.5", from which -0.5 results.
bool ParseReal(std::string_view text, Real& value) {
    // Set before the first check, so that the early returns below leave 0 behind.
    value = 0;
    std::size_t i = 0;
    bool negative = false;
    if (!SkipToDigits(text, i, negative)) {
        return false;
    }
    const std::size_t integerStart = i;
    i = SkipDigits(text, i);
    const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
    bool point = false;
    std::string_view fractionDigits;
    if (i < text.size() && text[i] == '.') {
        point = true;
        const std::size_t fractionStart = ++i;
        i = SkipDigits(text, i);
        fractionDigits = text.substr(fractionStart, i - fractionStart);
    }
    // A point alone is enough, but a sign alone or a text starting with a letter is not a number.
    if (integerDigits.empty() && !point) {
        return false;
    }
    std::string_view exponentSign;
    std::string_view exponentDigits;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentSign = text.substr(i, 1);
            ++i;
        }
        const std::size_t exponentStart = i;
        i = SkipDigits(text, i);
        exponentDigits = text.substr(exponentStart, i - exponentStart);
        // Once an "e" is read, digits must follow: "5e" and "5e+" fail instead of being read as 5.
        if (exponentDigits.empty()) {
            return false;
        }
    }
    // Whatever is left over makes the text invalid, including a trailing blank, a decimal comma or
    // a second point.
    if (i != text.size()) {
        return false;
    }

    // from_chars reads the C form only; a lone point or an empty group becomes "0".
    std::string normal;
    normal.reserve(text.size() + 4);
    normal += integerDigits.empty() ? std::string_view("0") : integerDigits;
    normal += '.';
    normal += fractionDigits.empty() ? std::string_view("0") : fractionDigits;
    if (!exponentDigits.empty()) {
        normal += 'e';
        normal += exponentSign;
        normal += exponentDigits;
    }
    Real parsed = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    // A number too large for a double, such as 1e999, fails here.
    if (error != std::errc() || end != normal.data() + normal.size() || !std::isfinite(parsed)) {
        return false;
    }
    // The sign is applied only now because from_chars does not accept a leading "+". "-0" gives a
    // plain 0 without sign.
    value = parsed == 0 ? 0.0 : (negative ? -parsed : parsed);
    return true;
}

bool ParseInteger(std::string_view text, std::int16_t& value) {
    value = 0;
    std::size_t i = 0;
    bool negative = false;
    if (!SkipToDigits(text, i, negative)) {
        return false;
    }
    const std::size_t digitsStart = i;
    i = SkipDigits(text, i);
    if (i == digitsStart || i != text.size()) {
        return false;
    }
    long magnitude = 0;
    for (std::size_t k = digitsStart; k < i; ++k) {
        magnitude = magnitude * 10 + (text[k] - '0');
        // Checked after each digit, so a long run of digits cannot overflow `magnitude`. 32768
        // itself must pass here, since it is valid with a minus sign.
        if (magnitude > 32768) {
            return false;
        }
    }
    const long signedValue = negative ? -magnitude : magnitude;
    // Only +32768 is caught here; -32768 is the smallest 16-bit value and is accepted.
    if (signedValue > std::numeric_limits<std::int16_t>::max()) {
        return false;
    }
    value = static_cast<std::int16_t>(signedValue);
    return true;
}

std::string FormatReal(Real value, int width, int decimals) {
    // Infinity and NaN have no decimal digits, so they leave before ShortestDigits is called.
    if (!std::isfinite(value)) {
        return PadLeft("?", width);
    }
    if (decimals < 0) {
        decimals = 0;
    }
    // One rounding, at the last shown decimal, of the decimal value the double stands for.
    DecimalDigits digits = ShortestDigits(std::fabs(value));
    const int lastShown = -decimals;
    digits.RoundAt(lastShown);
    // Must follow the rounding. 1234567890.129 with three decimals has 13 digits; the last is
    // dropped and the text reads 1234567890.120.
    digits.KeepSignificant(12);

    std::string text;
    // The sign is decided on the rounded digits: -0.004 with two decimals prints as 0.00, not as
    // -0.00.
    if (value < 0 && !digits.IsZero()) {
        text += '-';
    }
    // Starts at the units position at the latest, so that a value below 1 gets its leading 0, as
    // in 0.05.
    const int highest = digits.count > 0 && digits.exponent > 0 ? digits.exponent : 0;
    for (int position = highest; position >= 0; --position) {
        text += static_cast<char>('0' + digits.At(position));
    }
    if (decimals > 0) {
        text += '.';
        for (int position = -1; position >= lastShown; --position) {
            text += static_cast<char>('0' + digits.At(position));
        }
    }
    return PadLeft(std::move(text), width);
}

std::string FormatInteger(int value, int width) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so the buffer suffices and the
    // error code of to_chars need not be checked.
    std::array<char, 16> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return PadLeft(std::string(buffer.data(), written.ptr), width);
}

std::string DurationText(int months) {
    // 27 months give 2 years and 3 months joined by "und", 24 months only the years part and 5
    // months only the months part. With 0 or a negative number the prefix stands alone.
    const int years = months / 12;
    const int rest = months % 12;
    std::string text = "Laufzeit: ";
    if (years > 0) {
        text += FormatInteger(years, 3);
        text += " Jahr(e) ";
    }
    if (rest > 0) {
        if (years > 0) {
            text += "und ";
        }
        text += FormatInteger(rest, 3);
        text += " Monat(e) ";
    }
    return text;
}

namespace {

std::string PeriodText(PeriodMonths period, const char* monthly, const char* quarterly,
                       const char* halfYearly, const char* yearly) {
    switch (period) {
    case PeriodMonths::Monthly:
        return monthly;
    case PeriodMonths::Quarterly:
        return quarterly;
    case PeriodMonths::HalfYearly:
        return halfYearly;
    // Serves Yearly and also values without an enumerator, which the 16-bit enum can hold, so each
    // path returns a text.
    default:
        return yearly;
    }
}

} // namespace

std::string InterestDueShortText(PeriodMonths period) {
    return PeriodText(period, " monatl. fällig ", " viertelj. fällig ", " halbj. fällig ",
                      " jährl. fällig ");
}

std::string InstalmentPayableText(PeriodMonths period) {
    return PeriodText(period, " monatl. zahlbar ", " viertelj. zahlbar ", " halbj. zahlbar ",
                      " jährl. zahlbar ");
}

std::string InterestDueLongText(PeriodMonths period) {
    return PeriodText(period, "monatlich fällig ", "vierteljährl. fällig ", "halbjährlich fällig ",
                      "jährlich fällig ");
}

std::string PlanInstalmentText(PeriodMonths period) {
    return PeriodText(period, " , monatlich ", " , vierteljährlich ", " , halbjährlich ",
                      " jährlich ");
}

std::string PlanInterestText(PeriodMonths period) {
    return PeriodText(period, " monatlich ", " vierteljährlich ", " halbjährlich ", " jährlich ");
}

std::string JoinLines(std::span<const std::string> lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before each line except the first, so the text does not end in an added
        // one; no lines give an empty text.
        if (i > 0)
            text += LineBreak;
        text += lines[i];
    }
    return text;
}

} // namespace finvista
