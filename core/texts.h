// Locale-free conversion of field texts to numbers and of numbers to the program's texts.
#pragma once

#include "core/numbers.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace finvista {

// Lines of a message-box text are joined by a single line feed, without carriage return.
inline constexpr char LineBreak[] = "\n";

// The lines of a message box text, joined by LineBreak.
std::string JoinLines(std::span<const std::string> lines);

// Reads a field's text: leading blanks, an optional sign, digits with an optional "." and
// fraction (".5", "5." and a lone "." are numbers), an optional exponent, nothing after it.
// The point is the only decimal separator, whatever the process locale says. On failure
// `value` is 0 and the result is false.
bool ParseReal(std::string_view text, Real& value);

// Reads an integer field: leading blanks, an optional sign, decimal digits, nothing after them.
// A value outside the 16-bit range fails. On failure `value` is 0 and the result is false.
bool ParseInteger(std::string_view text, std::int16_t& value);

// Fixed point with `decimals` digits after a ".", right-aligned in `width` characters; a longer
// text is not cut. The decimal value the double stands for (its shortest round-trip form, so
// 2.675 is 2.675 although it is held as 2.67499999…) is rounded once, half away from zero, at the
// last shown decimal; positions beyond the twelfth significant digit then print as 0. A value
// that rounds to zero prints without sign.
std::string FormatReal(Real value, int width, int decimals);

// Decimal digits, "-" when negative, right-aligned in `width` characters (not cut when longer).
std::string FormatInteger(int value, int width);

// The term line of results and printouts: "Laufzeit: " with years and months.
std::string DurationText(int months);

// The period texts of result lines and printouts; a code other than 1, 3 or 6 reads as yearly.
std::string InterestDueShortText(PeriodMonths period);  // " monatl. fällig "
std::string InstalmentPayableText(PeriodMonths period); // " monatl. zahlbar "
std::string InterestDueLongText(PeriodMonths period);   // "monatlich fällig "
std::string PlanInstalmentText(PeriodMonths period);    // " , monatlich "
std::string PlanInterestText(PeriodMonths period);      // " monatlich "

} // namespace finvista
