/*
 * Requests one topic of the program's help file from the backend's help service, with the wait
 * cursor set around the call.
 */
#include "app/help_topic.h"

#include "platform/backend.h"
#include "platform/help_service.h"
#include "platform/window.h"
#include "resources/help_file.h"

namespace finvista {

void ShowHelpTopic(platform::Window& owner, std::uint32_t context) {
    platform::Backend& backend = owner.GetBackend();
    backend.SetCursor(platform::CursorShape::Wait);
    backend.Help().WinHelp(&owner, resources::HelpFileName, platform::HelpContext, context);
    // Sets the arrow outright; the cursor shown before is not restored.
    backend.SetCursor(platform::CursorShape::Arrow);
}

} // namespace finvista
