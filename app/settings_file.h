// The settings file finvw.000: one LetterheadSettings object behind its type identifier 1001.
#pragma once

#include "app/letterhead_settings.h"
#include "platform/object_stream.h"

#include <cstddef>
#include <string>

namespace finvista {

inline constexpr const char* SettingsFileName = "finvw.000";
inline constexpr std::size_t SettingsFileBytes =
    2 + LetterheadSettings::InputBytes + LetterheadSettings::LetterheadBytes; // 405

// Makes LetterheadSettings known to the stream under its identifier.
void RegisterSettingsType(platform::ObjectStream& stream);

// The settings stored at path; the defaults when the file is missing or unreadable, or is not
// exactly one settings object of 405 bytes.
LetterheadSettings ReadSettingsFile(const std::string& path);

// Replaces the file at path with the settings; false when it cannot be written, in which case
// an existing file keeps its old contents.
bool WriteSettingsFile(const std::string& path, const LetterheadSettings& settings);

} // namespace finvista
