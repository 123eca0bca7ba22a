// Reads arbitrary bytes as the settings file: the loader must never crash or overrun, must give
// sender lines of at most 49 characters, and must read a well-formed file back unchanged. The
// bytes stay in memory, so that thousands of inputs a second are tried; the file itself is
// covered by the settings file tests.
#include "app/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::size_t Characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    finvista::LetterheadSettings settings = finvista::ReadSettingsBytes(bytes);
    for (const std::string* line :
         {&settings.letterhead.senderLine1, &settings.letterhead.senderLine2,
          &settings.letterhead.senderLine3})
        if (Characters(*line) > 49)
            std::abort();
    // What was read is written and read again without change.
    const std::string written = finvista::SettingsBytes(settings);
    if (written.size() != finvista::SettingsFileBytes)
        std::abort();
    if (!(finvista::ReadSettingsBytes(written) == settings))
        std::abort();
    return 0;
}
