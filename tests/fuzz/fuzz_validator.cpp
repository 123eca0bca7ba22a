// Runs the numeric field check of every kind on arbitrary texts: it must never crash, and a text
// it accepts must keep its promises (width, one point, decimals, minus only first and only where
// allowed, no comma left).
#include "app/number_validator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using finvista::FieldKind;
using finvista::NumberValidator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (FieldKind kind : {FieldKind::Amount, FieldKind::SignedAmount, FieldKind::Rate,
                           FieldKind::Price, FieldKind::Count, FieldKind::ShortCount}) {
        NumberValidator validator = NumberValidator::ForKind(kind);
        std::string text(reinterpret_cast<const char*>(data), size);
        if (!validator.Check(text))
            continue;
        if (text.size() > static_cast<std::size_t>(validator.Width()))
            std::abort();
        int points = 0;
        int decimals = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '.') {
                ++points;
            } else if (c == '-') {
                if (i != 0 || !validator.AllowMinus())
                    std::abort();
            } else if (c >= '0' && c <= '9') {
                if (points > 0)
                    ++decimals;
            } else {
                std::abort();
            }
        }
        if (points > 1 || decimals > validator.Decimals() ||
            (points > 0 && validator.Decimals() == 0))
            std::abort();
    }
    return 0;
}
