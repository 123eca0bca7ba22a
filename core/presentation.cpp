/*
 * Turns figures, amounts, units and years into the text a Presentation asks for, and reads typed
 * figures back. Text with a decimal point is the common form: output is formatted that way first
 * and then rewritten for German numbers, while German input is checked, rewritten with a point and
 * handed to ParseReal. With any other number format the text passes through without rewriting.
 */
#include "core/presentation.h"

#include "core/texts.h"

#include <cstddef>

namespace finvista {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text already as wide as the field or wider is returned whole, never cut.
std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// The figure of a formatted text with its whole digits grouped by points and its decimal point as
// a comma.
std::string GermanText(std::string_view formatted, bool grouped) {
    // Leading blanks and a sign are copied unchanged, so grouping starts at the first digit; a
    // text without digits ends up entirely in this prefix.
    std::size_t digitsBegin = 0;
    while (digitsBegin < formatted.size() && !IsDigit(formatted[digitsBegin]))
        ++digitsBegin;
    std::size_t digitsEnd = digitsBegin;
    while (digitsEnd < formatted.size() && IsDigit(formatted[digitsEnd]))
        ++digitsEnd;
    std::string text(formatted.substr(0, digitsBegin));
    for (std::size_t i = digitsBegin; i < digitsEnd; ++i) {
        const std::size_t left = digitsEnd - i;
        // The count includes the current digit, so a point goes in wherever a multiple of three
        // digits remains: 1234567.50 becomes 1.234.567,50. The test against the first digit keeps
        // 123 from becoming .123.
        if (grouped && i > digitsBegin && left % 3 == 0)
            text += '.';
        text += formatted[i];
    }
    for (std::size_t i = digitsEnd; i < formatted.size(); ++i)
        text += formatted[i] == '.' ? ',' : formatted[i];
    return text;
}

} // namespace

std::string_view UnitName(const Presentation& presentation) {
    return presentation.currency == Currency::Eur ? "EUR" : "DM";
}

// Nothing is put between text and unit, so the text must end with its own blank if one is wanted.
std::string InUnit(const Presentation& presentation, std::string_view text) {
    std::string result(text);
    result += UnitName(presentation);
    return result;
}

// The width holds in German too, because the comma replaces the point one for one and no grouping
// points are added.
std::string FormatNumber(const Presentation& presentation, Real value, int width, int decimals) {
    return PresentNumberText(presentation, FormatReal(value, width, decimals));
}

int AmountWidth(const Presentation& presentation, int width, int decimals) {
    if (presentation.numbers != NumberFormat::German)
        return width;
    // The sign and the decimal point take their places; the rest are whole digits.
    const int wholeDigits = width - 1 - (decimals > 0 ? decimals + 1 : 0);
    // Width 12 with 2 decimals leaves 8 whole digits, which need 2 grouping points, so the width
    // becomes 14, enough for -12.345.678,90.
    return wholeDigits > 3 ? width + (wholeDigits - 1) / 3 : width;
}

std::string FormatAmount(const Presentation& presentation, Real value, int width, int decimals) {
    if (presentation.numbers != NumberFormat::German)
        return FormatReal(value, width, decimals);
    // Padding follows grouping, because the points lengthen the text by an amount that depends on
    // its digits.
    return PadLeft(PresentAmountText(presentation, FormatReal(value, 0, decimals)),
                   AmountWidth(presentation, width, decimals));
}

std::string PresentAmountText(const Presentation& presentation, std::string_view formatted) {
    if (presentation.numbers != NumberFormat::German)
        return std::string(formatted);
    return GermanText(formatted, true);
}

std::string PresentNumberText(const Presentation& presentation, std::string_view formatted) {
    if (presentation.numbers != NumberFormat::German)
        return std::string(formatted);
    return GermanText(formatted, false);
}

std::string FormatYear(const Presentation& presentation, int fullYear, int width) {
    // Four digits take two more places than the two-digit form, so a column's width changes with
    // this setting.
    if (presentation.years == YearDigits::Four)
        return FormatInteger(fullYear, width + 2);
    // The second remainder brings negative years into 0 to 99 as well: -1 gives 99.
    return FormatInteger(((fullYear % 100) + 100) % 100, width);
}

int CenturyYear(int twoDigitYear) {
    // 49 becomes 2049 and 50 becomes 1950.
    return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

// Judges a text that may still be incomplete and returns the first objection, or an empty string.
// A short last group such as 1.5 passes here, and ParseFigure refuses it later; other characters,
// such as letters, are left to ParseReal.
std::string GermanInputProblem(std::string_view text) {
    bool commaSeen = false;
    bool pointSeen = false;
    int groupDigits = 0; // digits since the last point, or of the first group
    bool exponent = false;
    for (const char c : text) {
        if (exponent)
            continue;
        if (c == ',') {
            if (commaSeen)
                return "Nur ein Dezimalkomma";
            // The comma closes the last group, so 1.23,5 is refused while 1.234,5 passes.
            if (pointSeen && groupDigits != 3)
                return "Nach einem Tausenderpunkt stehen genau drei Ziffern";
            commaSeen = true;
        } else if (c == '.') {
            if (commaSeen)
                return "Kein Tausenderpunkt nach dem Komma";
            // One to three digits must stand before the first point and exactly three between
            // points: 1234.5 is refused at its point.
            if (groupDigits == 0 || (pointSeen && groupDigits != 3) ||
                (!pointSeen && groupDigits > 3))
                return "Tausenderpunkte trennen Gruppen von drei Ziffern";
            pointSeen = true;
            groupDigits = 0;
        } else if (IsDigit(c)) {
            if (!commaSeen) {
                ++groupDigits;
                // A fourth digit can never become right by further typing, so it is reported at
                // once, unlike a group that is still too short.
                if (pointSeen && groupDigits > 3)
                    return "Nach einem Tausenderpunkt stehen genau drei Ziffern";
            }
        } else if (c == 'e' || c == 'E') {
            exponent = true;
        }
    }
    return {};
}

bool ParseFigure(const Presentation& presentation, std::string_view text, Real& value) {
    if (presentation.numbers != NumberFormat::German)
        return ParseReal(text, value);
    // A German text refused in this function leaves 0 in value, not the caller's earlier figure.
    value = 0;
    if (!GermanInputProblem(text).empty())
        return false;
    // A group still being typed ("1.5") is no figure once the text is read.
    std::string pointText;
    int groupDigits = 0;
    bool pointSeen = false;
    bool commaSeen = false;
    for (const char c : text) {
        if (c == '.') {
            // Grouping points are dropped and the comma becomes the point, so 1.234,56 reaches
            // ParseReal as 1234.56.
            pointSeen = true;
            groupDigits = 0;
            continue;
        }
        if (c == ',') {
            commaSeen = true;
            pointText += '.';
            continue;
        }
        if (IsDigit(c) && !commaSeen)
            ++groupDigits;
        else if (!IsDigit(c) && pointSeen && !commaSeen && groupDigits != 3)
            return false;
        pointText += c;
    }
    // With a comma present, GermanInputProblem has already checked the group before it; only a
    // text ending in its whole digits needs this test.
    if (pointSeen && !commaSeen && groupDigits != 3)
        return false;
    return ParseReal(pointText, value);
}

std::string ConvertFigureText(std::string_view text, NumberFormat from, NumberFormat to) {
    if (from == to)
        return std::string(text);
    if (from == NumberFormat::Point)
        return GermanText(text, false);
    Presentation german;
    german.numbers = NumberFormat::German;
    Real value = 0;
    // The parse serves only as a check. The result is built from the typed characters, so 1.234,50
    // becomes 1234.50 with its last zero kept, and a text that is no figure comes back unchanged.
    if (!ParseFigure(german, text, value))
        return std::string(text);
    std::string point;
    for (const char c : text)
        if (c != '.')
            point += c == ',' ? '.' : c;
    return point;
}

// Whole digits stay ungrouped: 1234.5 becomes 1234,5 in German.
std::string PresentFieldText(const Presentation& presentation, std::string_view pointText) {
    return PresentNumberText(presentation, pointText);
}

} // namespace finvista
