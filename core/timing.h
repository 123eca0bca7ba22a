// When a series of payments falls within its period: at the start or at the end.
#pragma once

#include <cstdint>

namespace finvista {

// InAdvance: each payment at the start of its period (vorschüssig); InArrears: at its end
// (nachschüssig).
enum class Timing : std::uint8_t { InAdvance, InArrears };

} // namespace finvista
