// Files the user names in a save dialog, written in one piece.
#pragma once

#include "platform/file_dialog.h"

#include <optional>
#include <string>
#include <string_view>

namespace finvista {

namespace platform {
class Window;
}

// The caption and text of the box that reports a file that could not be written.
inline constexpr char WriteErrorCaption[] = "Schreibfehler";
std::string WriteErrorText(const std::string& path);

// Asks for the name in a save dialog owned by owner (the platform asks before it names a file
// that exists) and replaces the file with bytes atomically. A failed write is reported in a box
// with the path and leaves a file that existed as it was. The path written, or nothing when the
// dialog was cancelled or the write failed.
std::optional<std::string> SaveThroughDialog(platform::Window& owner,
                                             const platform::FileDialogRequest& request,
                                             std::string_view bytes);

} // namespace finvista
