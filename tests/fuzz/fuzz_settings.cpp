// Reads arbitrary bytes as the settings file: the loader must never crash or overrun, must give
// sender lines of at most 49 characters, and must read a well-formed file back unchanged.
#include "app/settings_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string TempPath() {
    return "/tmp/finvista-fuzz-settings-" + std::to_string(::getpid());
}

std::size_t Characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = TempPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    finvista::LetterheadSettings settings = finvista::ReadSettingsFile(path);
    for (const std::string* line : {&settings.letterhead.senderLine1,
                                    &settings.letterhead.senderLine2,
                                    &settings.letterhead.senderLine3})
        if (Characters(*line) > 49)
            std::abort();
    // What was read is written and read again without change.
    if (!finvista::WriteSettingsFile(path, settings))
        std::abort();
    if (!(finvista::ReadSettingsFile(path) == settings))
        std::abort();
    ::unlink(path.c_str());
    return 0;
}
