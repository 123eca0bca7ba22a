// The persisted settings: the letterhead dialog's texts and the converted letterhead record.
#pragma once

#include "app/letterhead.h"
#include "platform/object_stream.h"

#include <cstdint>
#include <string>
#include <utility>

namespace finvista {

// The letterhead dialog's fields as the dialog shows them (the transfer buffer of template 305).
// Texts are UTF-8 inside the program.
struct LetterheadInput {
    std::string senderLine1;               // field 201
    std::string senderLine2;               // field 202
    std::string senderLine3;               // field 203
    std::int16_t closingLine = 0;          // check box 204: 1 checked
    std::string topMargin = "50";          // field 205
    std::string gapAfterLetterhead = "20"; // field 206
    std::string leftMargin = "80";         // field 207
    std::string lineGap = "20";            // field 208
    std::string bottomMargin = "150";      // field 209

    bool operator==(const LetterheadInput&) const = default;
};

// In the settings file the object is its identifier and two blocks: LetterheadInput in
// 242 bytes, then Letterhead in 161 bytes, texts in Windows-1252 (settings_file.h).
class LetterheadSettings : public platform::Streamable {
public:
    static constexpr std::uint16_t StreamId = 1001;
    static constexpr std::size_t InputBytes = 242;
    static constexpr std::size_t LetterheadBytes = 161;

    // The defaults: no sender lines, no closing line, margins 50/20/80/20/150.
    LetterheadSettings() = default;
    LetterheadSettings(LetterheadInput input, Letterhead letterhead)
        : input(std::move(input)), letterhead(std::move(letterhead)) {}
    // Reads both blocks; a short input leaves the reader failed.
    explicit LetterheadSettings(platform::StreamReader& in);

    LetterheadInput input;
    Letterhead letterhead;

    // Fills letterhead from input; false when one of the five layout texts did not convert
    // (that value becomes 0, the others are still converted).
    bool ConvertLetterhead();

    std::uint16_t TypeId() const override { return StreamId; }
    void Store(platform::StreamWriter& out) const override;

    bool operator==(const LetterheadSettings& other) const {
        return input == other.input && letterhead == other.letterhead;
    }
};

} // namespace finvista
