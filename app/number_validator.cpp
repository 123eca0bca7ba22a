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
    if (text.size() > static_cast<std::size_t>(width))
        return false;
    bool pointSeen = false;
    int fractionDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char& c = text[i];
        if (c == ',')
            c = '.';
        if (c == '-') {
            if (i != 0 || !allowMinus)
                return false;
        } else if (c == '.') {
            if (pointSeen || decimals <= 0)
                return false;
            pointSeen = true;
        } else if (c >= '0' && c <= '9') {
            if (pointSeen)
                ++fractionDigits;
        } else {
            return false;
        }
        if (fractionDigits > decimals)
            return false;
    }
    return true;
}

} // namespace finvista
