// Small files read without blocking and replaced atomically: the settings file and the options
// file both go through here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace finvista::platform {

// The bytes of the regular file at path, at most maxBytes of them; nothing when the file is
// missing, unreadable, not a regular file (a FIFO or a device does not block the read) or larger.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes);

// The most bytes ReplaceFile writes; a temporary that is larger is none of ours.
inline constexpr std::size_t MaxReplacementBytes = 64 * 1024;

// Replaces the file at path with bytes: a hidden temporary beside it is written, synced and
// renamed onto it, so a reader sees the old or the new file, never a part. false when it cannot
// be written (or bytes is larger than MaxReplacementBytes), in which case an existing file keeps
// its old contents. An existing file keeps its mode, its owner and its group, a link to it stays
// a link, and a read-only file is not replaced. Temporaries that a killed save left beside the
// file are removed; no other file is touched.
bool ReplaceFile(const std::string& path, std::string_view bytes);

} // namespace finvista::platform
