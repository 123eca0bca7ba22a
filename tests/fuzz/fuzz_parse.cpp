// Feeds arbitrary texts to the field conversions: they must never crash, and a text they accept
// must give a finite value (an integer within 16 bits by its type).
#include "core/texts.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    finvista::Real value = 1;
    if (finvista::ParseReal(text, value)) {
        if (!std::isfinite(value))
            std::abort();
    } else if (value != 0) {
        std::abort();
    }
    std::int16_t count = 1;
    if (!finvista::ParseInteger(text, count) && count != 0)
        std::abort();
    return 0;
}
