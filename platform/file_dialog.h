// The file dialogs: the name of a file to save into or to open, asked of the user.
#pragma once

#include <string>

namespace finvista::platform {

enum class FileDialogKind { Save, Open };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Save;
    std::string caption;       // "Speichern unter"
    std::string suggestedName; // the name a save dialog proposes, in the working folder
    std::string filter;        // "Textdateien (*.txt)"; empty for all files

    bool operator==(const FileDialogRequest&) const = default;
};

} // namespace finvista::platform
