/*
 * Places the parts of a page that surround its body. Layout turns font metrics and page size into
 * a line step and a bottom limit; DrawHead and DrawFoot then read these without changing the
 * frame. Positions are computed as long and clamped, so sums cannot wrap in 16 bits.
 */
#include "print/page_frame.h"

#include "core/texts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace finvista {

namespace {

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

// Keeps the last two digits of a non-negative value: 7 gives "07", 123 gives "23".
std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

} // namespace

std::int16_t ClampPosition(long value) {
    return static_cast<std::int16_t>(std::clamp<long>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

PageFrame::PageFrame(finvista::Letterhead letterhead, PrintOptions options, CalendarDate today)
    : letterhead(std::move(letterhead)), options(std::move(options)), today(today) {
}

void PageFrame::Layout(const platform::TextMetrics& metrics, int width, int height) {
    pageWidth = width;
    lineStep = ClampPosition(long{metrics.height} + metrics.externalLeading + letterhead.lineGap);
    // With height 3000, bottom margin 50, line step 60 and a footer, the limit is min(2950, 2880)
    // = 2880. The footer then starts at 2940 and ends with the page.
    long limit = long{height} - letterhead.bottomMargin;
    // The footer stands one line step below the limit and needs a line step of its own.
    if (options.footer)
        limit = std::min(limit, long{height} - 2L * lineStep);
    bottomLimit = ClampPosition(limit);
    // DrawHead puts its first line one step below the top margin, hence the added step. The margin
    // is overwritten in the frame's own copy, so LetterheadInEffect reports 0 afterwards.
    if (long{letterhead.topMargin} + lineStep > bottomLimit)
        letterhead.topMargin = 0;
}

std::int16_t PageFrame::DrawHead(platform::DeviceContext& dc, bool& letterheadDrawn) const {
    long y = letterhead.topMargin;
    letterheadDrawn = false;
    dc.SetTextAlign(platform::TextAlign::LeftTop);
    for (const std::string* line :
         {&letterhead.senderLine1, &letterhead.senderLine2, &letterhead.senderLine3}) {
        // Characters are counted, not bytes: a lone "ä" takes two bytes but is skipped like a lone
        // "a". A skipped line uses up no line step.
        if (CharacterCount(*line) < 2)
            continue;
        y = ClampPosition(y + lineStep);
        dc.TextOut(letterhead.leftMargin, static_cast<int>(y), *line);
        letterheadDrawn = true;
    }
    if (letterhead.closingLine == 1) {
        y = ClampPosition(y + lineStep);
        dc.DrawLine(letterhead.leftMargin, static_cast<int>(y), PageRightEdge, static_cast<int>(y));
        letterheadDrawn = true;
    }
    if (letterheadDrawn)
        y = ClampPosition(y + letterhead.gapAfterLetterhead);
    // The note moves the body down but leaves letterheadDrawn as it is.
    if (!options.note.empty()) {
        y = ClampPosition(y + lineStep);
        dc.SetTextAlign(platform::TextAlign::LeftTop);
        dc.TextOut(letterhead.leftMargin, static_cast<int>(y), options.note);
        y = ClampPosition(y + lineStep);
    }
    return static_cast<std::int16_t>(y);
}

void PageFrame::DrawFoot(platform::DeviceContext& dc, int page, int pageCount) const {
    if (!options.footer)
        return;
    const int y = ClampPosition(long{bottomLimit} + lineStep);
    dc.SetTextAlign(platform::TextAlign::LeftTop);
    dc.TextOut(letterhead.leftMargin, y, DateText(today));
    dc.SetTextAlign(platform::TextAlign::RightTop);
    // The maximum keeps the anchor on the page when the left margin exceeds the width.
    dc.TextOut(std::max(0, pageWidth - letterhead.leftMargin), y,
               "Seite " + std::to_string(page) + " von " + std::to_string(pageCount));
    dc.SetTextAlign(platform::TextAlign::LeftTop);
}

std::string PageFrame::DateText(const CalendarDate& date) {
    return TwoDigits(date.day) + "." + TwoDigits(date.month) + "." + std::to_string(date.year);
}

} // namespace finvista
