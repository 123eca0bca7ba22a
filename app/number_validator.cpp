/*
 * Judges the text of a numeric field character by character and explains a refusal to the user.
 * Check and RefusalReason both rest on Judge, so the message matches the rule that refused the
 * text. Judge stops at the first broken rule and rewrites commas in the string it is given.
 */
#include "app/number_validator.h"

namespace finvista {

NumberValidator NumberValidator::ForKind(FieldKind kind) {
    switch (kind) {
    case FieldKind::Amount:
        return Amount();
    case FieldKind::SignedAmount:
        return SignedAmount();
    case FieldKind::Rate:
        return Rate();
    case FieldKind::Price:
        return Price();
    case FieldKind::Count:
        return Count();
    case FieldKind::ShortCount:
        return ShortCount();
    }
    return Count();
}

bool NumberValidator::Check(std::string& text) const {
    return Judge(text) == Verdict::Accepted;
}

// Takes the text by value, so the comma rewriting in Judge does not reach the caller's string.
std::string NumberValidator::RefusalReason(std::string text) const {
    // A German user writes thousands with points; the point then reads as a decimal point, and
    // the field refuses the digits after it or a second point.
    static constexpr char NoThousands[] = " – Tausenderpunkte bitte weglassen";
    switch (Judge(text)) {
    case Verdict::Accepted:
        return {};
    case Verdict::TooLong:
        return "Höchstens " + std::to_string(width) + " Zeichen";
    case Verdict::Minus:
        // The same verdict covers a misplaced minus and a field that allows none; allowMinus tells
        // them apart.
        return allowMinus ? "Das Minuszeichen nur am Anfang" : "Kein Minuszeichen";
    case Verdict::SecondPoint:
        return std::string("Nur ein Dezimalpunkt") + NoThousands;
    case Verdict::Point:
        return "Nur ganze Zahlen, ohne Punkt und Komma";
    case Verdict::TooManyDecimals:
        return "Höchstens " + std::to_string(decimals) + " Nachkommastellen" + NoThousands;
    case Verdict::NotADigit:
        return decimals > 0 ? "Nur Ziffern und ein Dezimalpunkt" : "Nur Ziffern";
    }
    return {};
}

// An empty text is accepted. Commas passed before a refusal stay rewritten: with two decimals,
// "1,2,3" is refused at its second comma but is left as "1.2.3".
NumberValidator::Verdict NumberValidator::Judge(std::string& text) const {
    if (text.size() > static_cast<std::size_t>(width))
        return Verdict::TooLong;
    bool pointSeen = false;
    int fractionDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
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
        // Checked after each character: with two decimals, "1.234" is refused at the 4, the third
        // digit behind the point.
        if (fractionDigits > decimals)
            return Verdict::TooManyDecimals;
    }
    return Verdict::Accepted;
}

} // namespace finvista
