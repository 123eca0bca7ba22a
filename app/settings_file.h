// The settings file finvw.000: one LetterheadSettings object behind its type identifier 1001.
#pragma once

#include "app/letterhead_settings.h"
#include "platform/object_stream.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace finvista {

inline constexpr const char* SettingsFileName = "finvw.000";
inline constexpr std::size_t SettingsFileBytes =
    2 + LetterheadSettings::InputBytes + LetterheadSettings::LetterheadBytes; // 405

// Makes LetterheadSettings known to the stream under its identifier.
void RegisterSettingsType(platform::ObjectStream& stream);

// The settings in the bytes of a settings file; the defaults when they are not exactly one
// settings object of 405 bytes.
LetterheadSettings ReadSettingsBytes(std::string_view bytes);
// The bytes of the settings file that holds settings.
std::string SettingsBytes(const LetterheadSettings& settings);

// The settings stored at path; the defaults when the file is missing or unreadable, or is not
// exactly one settings object of 405 bytes.
LetterheadSettings ReadSettingsFile(const std::string& path);

// Replaces the file at path with the settings; false when it cannot be written, in which case
// an existing file keeps its old contents. An existing file keeps its mode, a link to it stays a
// link, and a read-only file is not replaced.
bool WriteSettingsFile(const std::string& path, const LetterheadSettings& settings);

} // namespace finvista
