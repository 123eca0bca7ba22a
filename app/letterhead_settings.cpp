/*
 * Reads and writes the letterhead settings as two consecutive blocks, first the dialog's texts,
 * then the record with numeric layout values. The fields carry no tags, so the reading constructor
 * and Store must keep the same order and widths. ConvertLetterhead is the step from the first
 * block to the second; neither reading nor storing calls it.
 */
#include "app/letterhead_settings.h"

#include "app/code_page.h"
#include "core/texts.h"

namespace finvista {

namespace {

// These widths fix the block sizes: 3 * 50 + 2 + 5 * 18 = 242 bytes for the input, and 3 * 50 + 1
// + 5 * 2 = 161 for the record. Changing one shifts every field after it.
constexpr std::size_t SenderBytes = 50;
constexpr std::size_t LayoutTextBytes = 18;

std::string ReadText(platform::StreamReader& in, std::size_t size) {
    return Cp1252ToUtf8(in.ReadField(size));
}

// The code page holds one byte per character, so cutting the converted text cuts whole
// characters.
void WriteText(platform::StreamWriter& out, const std::string& text, std::size_t size) {
    out.WriteField(Utf8ToCp1252(text), size);
}

} // namespace

LetterheadSettings::LetterheadSettings(platform::StreamReader& in) {
    input.senderLine1 = ReadText(in, SenderBytes);
    input.senderLine2 = ReadText(in, SenderBytes);
    input.senderLine3 = ReadText(in, SenderBytes);
    // The check box state takes two bytes here, while the record's closingLine below takes one.
    input.closingLine = in.ReadI16();
    input.topMargin = ReadText(in, LayoutTextBytes);
    input.gapAfterLetterhead = ReadText(in, LayoutTextBytes);
    input.leftMargin = ReadText(in, LayoutTextBytes);
    input.lineGap = ReadText(in, LayoutTextBytes);
    input.bottomMargin = ReadText(in, LayoutTextBytes);

    // The record is read from its own block and not derived from the texts above, so the two can
    // differ if the file holds them so.
    letterhead.senderLine1 = ReadText(in, SenderBytes);
    letterhead.senderLine2 = ReadText(in, SenderBytes);
    letterhead.senderLine3 = ReadText(in, SenderBytes);
    letterhead.closingLine = in.ReadU8();
    letterhead.topMargin = in.ReadI16();
    letterhead.gapAfterLetterhead = in.ReadI16();
    letterhead.leftMargin = in.ReadI16();
    letterhead.lineGap = in.ReadI16();
    letterhead.bottomMargin = in.ReadI16();
}

// Writes both blocks as they stand. After a change to input, ConvertLetterhead must run first if
// the record is to follow.
void LetterheadSettings::Store(platform::StreamWriter& out) const {
    WriteText(out, input.senderLine1, SenderBytes);
    WriteText(out, input.senderLine2, SenderBytes);
    WriteText(out, input.senderLine3, SenderBytes);
    out.WriteI16(input.closingLine);
    WriteText(out, input.topMargin, LayoutTextBytes);
    WriteText(out, input.gapAfterLetterhead, LayoutTextBytes);
    WriteText(out, input.leftMargin, LayoutTextBytes);
    WriteText(out, input.lineGap, LayoutTextBytes);
    WriteText(out, input.bottomMargin, LayoutTextBytes);

    WriteText(out, letterhead.senderLine1, SenderBytes);
    WriteText(out, letterhead.senderLine2, SenderBytes);
    WriteText(out, letterhead.senderLine3, SenderBytes);
    out.WriteU8(letterhead.closingLine);
    out.WriteI16(letterhead.topMargin);
    out.WriteI16(letterhead.gapAfterLetterhead);
    out.WriteI16(letterhead.leftMargin);
    out.WriteI16(letterhead.lineGap);
    out.WriteI16(letterhead.bottomMargin);
}

bool LetterheadSettings::ConvertLetterhead() {
    letterhead.senderLine1 = input.senderLine1;
    letterhead.senderLine2 = input.senderLine2;
    letterhead.senderLine3 = input.senderLine3;
    // Only 1 counts as checked; a value such as 2 or -1 gives 0.
    letterhead.closingLine = input.closingLine == 1 ? 1 : 0;

    bool ok = true;
    // Clears ok on a failure and never sets it again, so one bad text makes the whole result false
    // even when later ones convert.
    const auto convert = [&ok](const std::string& text, std::int16_t& value) {
        if (!ParseInteger(text, value)) {
            // The earlier value is not kept: a top margin of 50 becomes 0 when its text does not
            // parse.
            value = 0;
            ok = false;
        }
    };
    convert(input.topMargin, letterhead.topMargin);
    convert(input.gapAfterLetterhead, letterhead.gapAfterLetterhead);
    convert(input.leftMargin, letterhead.leftMargin);
    convert(input.lineGap, letterhead.lineGap);
    convert(input.bottomMargin, letterhead.bottomMargin);
    return ok;
}

} // namespace finvista
