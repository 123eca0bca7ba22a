// Conversion between the program's UTF-8 texts and the Windows-1252 bytes of the settings file.
#pragma once

#include <string>
#include <string_view>

namespace finvista {

// One byte per character. A character the code page cannot hold, and every byte of a malformed
// UTF-8 sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

// The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become "?".
std::string Cp1252ToUtf8(std::string_view bytes);

} // namespace finvista
