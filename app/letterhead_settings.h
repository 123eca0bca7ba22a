// The persisted settings: the letterhead dialog's texts and the converted letterhead record.
#pragma once

#include "print/letterhead.h"

#include <cstdint>
#include <string>

namespace finvista {

// The letterhead dialog's fields as the dialog shows them (the transfer buffer of template 305).
// Texts are UTF-8 inside the program.
struct LetterheadInput {
    std::string senderLine1;    // field 201
    std::string senderLine2;    // field 202
    std::string senderLine3;    // field 203
    std::int16_t closingLine = 0; // check box 204: 1 checked
    std::string topMargin = "50";          // field 205
    std::string gapAfterLetterhead = "20"; // field 206
    std::string leftMargin = "80";         // field 207
    std::string lineGap = "20";            // field 208
    std::string bottomMargin = "150";      // field 209

    bool operator==(const LetterheadInput&) const = default;
};

struct LetterheadSettings {
    static constexpr std::uint16_t StreamId = 1001;

    LetterheadInput input;
    Letterhead letterhead;

    // Fills letterhead from input; false when one of the five layout texts did not convert
    // (that value becomes 0, the others are still converted).
    bool ConvertLetterhead();

    bool operator==(const LetterheadSettings&) const = default;
};

} // namespace finvista
