// The frame of every printed page: the letterhead block at the top, the note line under it, and
// the footer with the date and "Seite x von y" one line below the body's bottom limit.
#pragma once

#include "app/letterhead.h"
#include "core/presentation.h"
#include "platform/device_context.h"

#include <cstdint>
#include <string>

namespace finvista {

// Layout values are in device units. Layout must run before the first page: it derives the line
// step from the device's font and lineGap, the bottom limit from the page height and the bottom
// margin (raised, when the footer is on, so that the footer has a line of its own above the
// page's end), and replaces a top margin that leaves no room for one line by 0.
class PageFrame {
public:
    PageFrame(Letterhead letterhead, PrintOptions options, CalendarDate today);

    void Layout(const platform::TextMetrics& metrics, int pageWidth, int pageHeight);

    // Draws the letterhead block (each sender line of at least two characters one line step
    // further down, then the rule when closingLine is 1, then the gap after the letterhead when
    // anything was drawn) and, when a note is set, the note one line further down and an empty
    // line under it. Returns the y where the body starts; letterheadDrawn tells whether anything
    // of the letterhead block was drawn.
    std::int16_t DrawHead(platform::DeviceContext& dc, bool& letterheadDrawn) const;

    // With the footer on: the date at the left margin and "Seite page von pageCount"
    // right-aligned as far from the right edge as the left margin is from the left, both one
    // line step below the bottom limit.
    void DrawFoot(platform::DeviceContext& dc, int page, int pageCount) const;

    // "30.12.2026".
    static std::string DateText(const CalendarDate& date);

    // Whether the pages must be counted before the first is drawn (the footer names the count).
    bool NeedsPageCount() const { return options.footer; }

    const finvista::Letterhead& LetterheadInEffect() const { return letterhead; }
    std::int16_t LineStep() const { return lineStep; }
    std::int16_t BottomLimit() const { return bottomLimit; }

private:
    finvista::Letterhead letterhead;
    PrintOptions options;
    CalendarDate today;
    int pageWidth = 0;
    std::int16_t lineStep = 0;
    std::int16_t bottomLimit = 0;
};

// Positions beyond the 16-bit range stop at its end, so a huge layout value pushes the position
// below the page instead of wrapping round to its top.
std::int16_t ClampPosition(long value);

} // namespace finvista
