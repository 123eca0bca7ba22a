// Shows a topic of the help file on behalf of a window, with the hourglass while help starts.
#pragma once

#include <cstdint>

namespace finvista {

namespace platform {
class Window;
}

// Hourglass, the help viewer's topic request for context in the program's help file, arrow
// again.
void ShowHelpTopic(platform::Window& owner, std::uint32_t context);

} // namespace finvista
