// The base of every printout: the page frame (letterhead block, note line, footer) around the
// body and the line layout of the body, derived from the printer's font and the letterhead's
// five layout values.
#pragma once

#include "app/letterhead.h"
#include "core/presentation.h"
#include "platform/device_context.h"
#include "platform/printout.h"
#include "print/page_frame.h"

#include <cstdint>
#include <string>

namespace finvista {

// A printout draws its page body line by line: Advance moves cursorY down by whole line steps,
// and the Draw helpers put a text at cursorY, either at the left margin or right-aligned at a
// column position. A one-page printout writes its lines without testing Fits; a multi-page
// printout tests Fits before each line and ends the page when it fails. A calculator's page:
//
//     void PrintPage(int pageNumber) override {
//         PrintLetterhead(pageNumber);
//         PrintLine("** Wertpapierrendite ** ");
//         PrintLine("Kurs: " + FormatReal(price, 8, 3));
//     }
//
// PrintLetterhead draws the whole frame of the page (PageFrame): the page gives only its body.
// The presentation's printing options decide about the note line, the footer, the preview and
// the print dialog. A multi-page printout that keeps its position from page to page overrides
// Rewind, so that its pages can be counted before the first is printed.
//
// Layout values are in device units. lineStep and bottomLimit are valid only after
// SetPrintParams; PrintLetterhead restarts cursorY at the top of every page.
class ResultPrintout : public platform::Printout {
public:
    ResultPrintout(std::string title, Letterhead letterhead, Presentation presentation = {});

    // Keeps the device context and page size, then derives lineStep (character height +
    // external leading + lineGap) and bottomLimit (page height - bottomMargin, raised for the
    // footer). A top margin that leaves no room for one line above the bottom limit is replaced
    // by 0 in this printout's copy.
    void SetPrintParams(platform::DeviceContext& context, int width, int height) override;

    // The print dialog only when the options ask for it. pageCount is 0 ("as many as HasPage
    // allows") unless the footer, the preview or the print dialog needs the number of pages;
    // then the pages are laid out once, without drawing, to count them.
    bool GetDialogInfo(int& pageCount) override;
    bool WantsPreview() const override { return presentation.print.preview; }

    // Draws the page's frame and leaves cursorY where the body starts.
    virtual void PrintLetterhead(int pageNumber);

    // Whether n more lines fit above the bottom limit (strictly).
    bool Fits(int n) const;
    // Moves cursorY down by n line steps.
    void Advance(int n);

    // The layout in effect for this printout (the top margin may have become 0).
    const Letterhead& Layout() const { return frame.LetterheadInEffect(); }
    const Presentation& CurrentPresentation() const { return presentation; }
    std::int16_t CursorY() const { return cursorY; }
    std::int16_t LineStep() const { return lineStep; }
    std::int16_t BottomLimit() const { return bottomLimit; }
    bool LetterheadPrinted() const { return letterheadPrinted; }
    // The number of pages the footer names; 0 until GetDialogInfo counted them.
    int PageCount() const { return pageCount; }

protected:
    // Draws text with its top left corner at (leftMargin, cursorY).
    void DrawAtLeft(const std::string& text);
    // Draws text with its top right corner at (column, cursorY).
    void DrawInColumn(int column, const std::string& text);
    // Advance(1), then DrawAtLeft: the usual body line.
    void PrintLine(const std::string& text);

    std::int16_t cursorY = 0;
    std::int16_t lineStep = 0;
    std::int16_t bottomLimit = 0;

private:
    int CountPages();

    Presentation presentation;
    PageFrame frame;
    bool letterheadPrinted = false;
    int pageCount = 0;
};

} // namespace finvista
