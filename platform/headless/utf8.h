// Conversion between UTF-8 texts and code points, for counting characters as a person sees them.
#pragma once

#include <string>

namespace finvista::headless {

// A byte that does not start a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);

} // namespace finvista::headless
