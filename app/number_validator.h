// The input filter of every numeric edit field: digits, one point, a leading minus where allowed.
#pragma once

#include "core/presentation.h"

#include <cstdint>
#include <string>

namespace finvista {

// The six kinds of numeric field the dialogs use.
enum class FieldKind {
    Amount,       // amounts: 11 characters, 2 decimals
    SignedAmount, // the savings plan's instalment, negative for a withdrawal
    Rate,         // interest rates and other percentages: 7 characters, 3 decimals
    Price,        // bond prices and the nominal rate of a bond: 8 characters, 3 decimals
    Count,        // months, counts, month dates MMJJ, layout values: 4 digits
    ShortCount,   // the two three-digit counts of the instalment credit
};

// Checks the whole text of a field after every typed character. The check does not look at
// the value: a lone point or minus passes while typing, and the dialog converts and range-checks
// when it reads its fields.
//
// In the German number format the comma is the decimal separator and points group the whole
// digits of a figure in threes: "25.000,00". The width counts digits, sign and comma, not the
// thousands points; a point that cannot group in threes is refused with its reason. Fields of
// whole numbers take neither.
class NumberValidator {
public:
    // width: most characters, sign and point included; decimals: most digits after the point,
    // 0 forbids the point; allowMinus: a minus sign is accepted as the first character.
    NumberValidator(std::int16_t width, std::int16_t decimals, bool allowMinus,
                    NumberFormat format = NumberFormat::Point)
        : width(width), decimals(decimals), allowMinus(allowMinus), format(format) {}

    static NumberValidator Amount() { return {11, 2, false}; }
    static NumberValidator SignedAmount() { return {11, 2, true}; }
    static NumberValidator Rate() { return {7, 3, false}; }
    static NumberValidator Price() { return {8, 3, false}; }
    static NumberValidator Count() { return {4, 0, false}; }
    static NumberValidator ShortCount() { return {3, 0, false}; }
    static NumberValidator ForKind(FieldKind kind, NumberFormat format = NumberFormat::Point);

    // True when the text is acceptable. In the point format a comma is rewritten as a point in the
    // text itself, so "5,5" typed by the user stands as "5.5" in the field.
    bool Check(std::string& text) const;
    // Why Check refuses the text, in a line for the user; empty when it accepts it.
    std::string RefusalReason(std::string text) const;

    std::int16_t Width() const { return width; }
    std::int16_t Decimals() const { return decimals; }
    bool AllowMinus() const { return allowMinus; }

private:
    enum class Verdict {
        Accepted,
        TooLong,
        Minus,
        SecondPoint,
        Point,
        TooManyDecimals,
        NotADigit,
        Grouping
    };
    Verdict Judge(std::string& text) const;
    Verdict JudgeGerman(const std::string& text) const;

    std::int16_t width;
    std::int16_t decimals;
    bool allowMinus;
    NumberFormat format;
};

} // namespace finvista
