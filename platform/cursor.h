// The two cursor shapes the program shows.
#pragma once

namespace finvista::platform {

enum class CursorShape { Arrow, Wait };

} // namespace finvista::platform
