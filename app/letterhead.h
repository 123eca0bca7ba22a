// The letterhead record: sender lines, rule switch and the five layout values of every printout.
#pragma once

#include <cstdint>
#include <string>

namespace finvista {

// Texts are UTF-8 inside the program; in the settings file each sender line is a zero-terminated
// Windows-1252 text in a 50-byte field, so it holds at most 49 characters.
// Layout values are printer device units.
struct Letterhead {
    std::string senderLine1;
    std::string senderLine2;
    std::string senderLine3;
    std::uint8_t closingLine = 0; // 1: a rule under the sender lines
    std::int16_t topMargin = 50;
    std::int16_t gapAfterLetterhead = 20;
    std::int16_t leftMargin = 80;
    std::int16_t lineGap = 20;
    std::int16_t bottomMargin = 150;

    bool operator==(const Letterhead&) const = default;
};

} // namespace finvista
