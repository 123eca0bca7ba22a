#include "print/result_printout.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace finvista {

namespace {

// Positions beyond the 16-bit range stop at its end, so a huge layout value
// pushes the position below the page instead of wrapping round to its top.
std::int16_t Clamp16(long value) {
    return static_cast<std::int16_t>(std::clamp<long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// The right end of a rule: the right edge of the page, whatever its width.
constexpr int PageRightEdge = 32767;

// Characters of a UTF-8 text: a multi-byte sequence counts once.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

ResultPrintout::ResultPrintout(std::string title, Letterhead letterhead)
    : platform::Printout(std::move(title)), letterhead(std::move(letterhead)) {
}

void ResultPrintout::SetPrintParams(platform::DeviceContext& context, int width, int height) {
    platform::Printout::SetPrintParams(context, width, height);
    const platform::TextMetrics metrics = context.GetTextMetrics();
    lineStep = Clamp16(long{metrics.height} + metrics.externalLeading + letterhead.lineGap);
    bottomLimit = Clamp16(long{height} - letterhead.bottomMargin);
    if (long{letterhead.topMargin} + lineStep > bottomLimit)
        letterhead.topMargin = 0;
}

bool ResultPrintout::GetDialogInfo(int& pageCount) {
    pageCount = 0;
    return false;
}

void ResultPrintout::PrintLetterhead(int /*pageNumber*/) {
    cursorY = letterhead.topMargin;
    letterheadPrinted = false;
    dc->SetTextAlign(platform::TextAlign::LeftTop);
    for (const std::string* line :
         {&letterhead.senderLine1, &letterhead.senderLine2, &letterhead.senderLine3}) {
        if (CharacterCount(*line) < 2)
            continue;
        Advance(1);
        DrawAtLeft(*line);
        letterheadPrinted = true;
    }
    if (letterhead.closingLine == 1) {
        Advance(1);
        dc->DrawLine(letterhead.leftMargin, cursorY, PageRightEdge, cursorY);
        letterheadPrinted = true;
    }
    if (letterheadPrinted)
        cursorY = Clamp16(long{cursorY} + letterhead.gapAfterLetterhead);
}

bool ResultPrintout::Fits(int n) const {
    return long{cursorY} + long{n} * lineStep < bottomLimit;
}

void ResultPrintout::Advance(int n) {
    cursorY = Clamp16(long{cursorY} + long{n} * lineStep);
}

void ResultPrintout::DrawAtLeft(const std::string& text) {
    dc->SetTextAlign(platform::TextAlign::LeftTop);
    dc->TextOut(letterhead.leftMargin, cursorY, text);
}

void ResultPrintout::DrawInColumn(int column, const std::string& text) {
    dc->SetTextAlign(platform::TextAlign::RightTop);
    dc->TextOut(column, cursorY, text);
}

void ResultPrintout::PrintLine(const std::string& text) {
    Advance(1);
    DrawAtLeft(text);
}

} // namespace finvista
