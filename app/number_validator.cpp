/*
 * Decides whether the whole text of a numeric field may stand, and words the reason in German when
 * it may not. Check and RefusalReason both rely on Judge, so the reason shown fits the rule that
 * refused the text; Judge hands texts in the German format to JudgeGerman. Both scans go from left
 * to right and report the first broken rule they meet. Judge may rewrite commas in the text it is
 * given, whereas JudgeGerman leaves its text alone.
 */
#include "app/number_validator.h"

namespace finvista {

namespace {

NumberValidator KindValidator(FieldKind kind) {
    switch (kind) {
    case FieldKind::Amount:
        return NumberValidator::Amount();
    case FieldKind::SignedAmount:
        return NumberValidator::SignedAmount();
    case FieldKind::Rate:
        return NumberValidator::Rate();
    case FieldKind::Price:
        return NumberValidator::Price();
    case FieldKind::Count:
        return NumberValidator::Count();
    case FieldKind::ShortCount:
        return NumberValidator::ShortCount();
    }
    // Reached only by a value outside the enumeration; it then gets the four-digit whole number
    // rule.
    return NumberValidator::Count();
}

} // namespace

NumberValidator NumberValidator::ForKind(FieldKind kind, NumberFormat format) {
    // The rule for the kind carries the point format by default, so its limits are copied into a
    // new validator with the format asked for.
    const NumberValidator rule = KindValidator(kind);
    return {rule.width, rule.decimals, rule.allowMinus, format};
}

bool NumberValidator::Check(std::string& text) const {
    return Judge(text) == Verdict::Accepted;
}

// The text is taken by value, so the commas Judge rewrites do not reach the caller's string.
std::string NumberValidator::RefusalReason(std::string text) const {
    // A German user writes thousands with points; the point then reads as a decimal point, and
    // the field refuses the digits after it or a second point.
    static constexpr char NoThousands[] = " – Tausenderpunkte bitte weglassen";
    const bool german = format == NumberFormat::German;
    switch (Judge(text)) {
    case Verdict::Accepted:
        return {};
    case Verdict::TooLong:
        return "Höchstens " + std::to_string(width) + " Zeichen";
    case Verdict::Minus:
        // The same verdict has two causes: a minus that is allowed but not in first place, and a
        // field that takes none.
        return allowMinus ? "Das Minuszeichen nur am Anfang" : "Kein Minuszeichen";
    case Verdict::SecondPoint:
        return german ? "Nur ein Dezimalkomma" : std::string("Nur ein Dezimalpunkt") + NoThousands;
    case Verdict::Point:
        return "Nur ganze Zahlen, ohne Punkt und Komma";
    case Verdict::TooManyDecimals:
        return "Höchstens " + std::to_string(decimals) + " Nachkommastellen" +
               (german ? "" : NoThousands);
    case Verdict::NotADigit:
        if (decimals <= 0)
            return "Nur Ziffern";
        return german ? "Nur Ziffern, Tausenderpunkte und ein Dezimalkomma"
                      : "Nur Ziffern und ein Dezimalpunkt";
    case Verdict::Grouping:
        return GermanInputProblem(text);
    }
    return {};
}

NumberValidator::Verdict NumberValidator::Judge(std::string& text) const {
    if (format == NumberFormat::German)
        return JudgeGerman(text);
    // The length is tested before any character, so with width 4 the text "1x234" is too long
    // here, while JudgeGerman stops at the x.
    if (text.size() > static_cast<std::size_t>(width))
        return Verdict::TooLong;
    bool pointSeen = false;
    int fractionDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        // The rewriting happens during the scan and remains even if the text is refused later.
        // With two decimals "12,345" becomes "12.345" and is refused at the 5, the third digit
        // after the point.
        if (c == ',')
            c = '.';
        if (c == '-') {
            if (i != 0 || !allowMinus)
                return Verdict::Minus;
        } else if (c == '.') {
            if (decimals <= 0)
                return Verdict::Point;
            if (pointSeen)
                return Verdict::SecondPoint;
            pointSeen = true;
        } else if (c >= '0' && c <= '9') {
            if (pointSeen)
                ++fractionDigits;
        } else {
            return Verdict::NotADigit;
        }
        // In the point format "1.234,56" with two decimals already fails at the 4, before the
        // comma is reached. That is why this reason also mentions the thousands points.
        if (fractionDigits > decimals)
            return Verdict::TooManyDecimals;
    }
    return Verdict::Accepted;
}

NumberValidator::Verdict NumberValidator::JudgeGerman(const std::string& text) const {
    std::size_t length = 0;
    bool commaSeen = false;
    int fractionDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-') {
            if (i != 0 || !allowMinus)
                return Verdict::Minus;
        } else if (c == ',' || c == '.') {
            // Fields of whole numbers refuse a thousands point just like a comma.
            if (decimals <= 0)
                return Verdict::Point;
            if (c == ',') {
                if (commaSeen)
                    return Verdict::SecondPoint;
                commaSeen = true;
            }
        } else if (c >= '0' && c <= '9') {
            if (commaSeen)
                ++fractionDigits;
        } else {
            return Verdict::NotADigit;
        }
        // Thousands points take no place of the width.
        if (c != '.')
            ++length;
        if (length > static_cast<std::size_t>(width))
            return Verdict::TooLong;
        if (fractionDigits > decimals)
            return Verdict::TooManyDecimals;
    }
    // The loop accepts points at any place; whether they group properly can be judged only on the
    // whole text. An empty answer means no problem, and RefusalReason asks the same function again
    // for its wording.
    if (!GermanInputProblem(text).empty())
        return Verdict::Grouping;
    return Verdict::Accepted;
}

} // namespace finvista
