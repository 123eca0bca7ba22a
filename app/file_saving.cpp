/*
 * Asks for a file name, replaces that file and reports a failed write, so the optional path is the
 * whole outcome for the caller.
 */
#include "app/file_saving.h"

#include "platform/atomic_file.h"
#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace finvista {

std::string WriteErrorText(const std::string& path) {
    return "Schreibfehler: Die Datei \n" + path + "\nkonnte nicht geschrieben werden. ";
}

std::optional<std::string> SaveThroughDialog(platform::Window& owner,
                                             const platform::FileDialogRequest& request,
                                             std::string_view bytes) {
    std::optional<std::string> path = owner.GetBackend().AskFileName(&owner, request);
    // Cancelling shows no box; the caller gets the same empty result as after a failed write.
    if (!path)
        return std::nullopt;
    if (!platform::ReplaceFile(*path, bytes)) {
        owner.MessageBox(WriteErrorText(*path), WriteErrorCaption, platform::MbIconStop);
        return std::nullopt;
    }
    return path;
}

} // namespace finvista
