/*
 * Turns a print title into a usable file name and numbers it until the caller's taken callback
 * accepts one. The disk is not touched here, so the name is free only as far as that callback
 * knows.
 */
#include "platform/output_file_name.h"

#include <charconv>

namespace finvista::platform {

namespace {

constexpr int LastCandidate = 9999;

// Works byte by byte; bytes from 0x80 up pass unchanged, which keeps UTF-8 letters whole. "a/b"
// becomes "a_b".
std::string FileNameStem(const std::string& title) {
    std::string stem;
    stem.reserve(title.size());
    for (char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        stem += (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) ? '_' : c;
    }
    // "." and ".." name folders, not files.
    if (stem.find_first_not_of(". ") == std::string::npos)
        return "Ausdruck";
    return stem;
}

} // namespace

std::string FreeOutputFileName(const std::string& title, const std::string& extension,
                               const std::function<bool(const std::string& name)>& taken) {
    const std::string stem = FileNameStem(title);
    std::string name = stem + extension;
    if (!taken(name))
        return name;
    // Counting starts at 2 because the plain name stands for the first.
    for (int number = 2; number <= LastCandidate; ++number) {
        char digits[8];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        name = stem + " (" + std::string(digits, written.ptr) + ")" + extension;
        if (!taken(name))
            return name;
    }
    return {};
}

} // namespace finvista::platform
