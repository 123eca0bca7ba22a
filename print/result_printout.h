// The base of every printout: the letterhead block at the top of a page and the line layout
// below it, derived from the printer's font and the letterhead's five layout values.
#pragma once

#include "app/letterhead.h"
#include "platform/device_context.h"
#include "platform/printout.h"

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
// Layout values are in device units. lineStep and bottomLimit are valid only after
// SetPrintParams; PrintLetterhead restarts cursorY at the top of every page.
class ResultPrintout : public platform::Printout {
public:
    ResultPrintout(std::string title, Letterhead letterhead);

    // Keeps the device context and page size, then derives lineStep (character height +
    // external leading + lineGap) and bottomLimit (page height - bottomMargin). A top margin
    // that leaves no room for one line above the bottom limit is replaced by 0 in this
    // printout's copy.
    void SetPrintParams(platform::DeviceContext& context, int width, int height) override;

    // Never shows a print dialog: page count 0, pages as long as HasPage agrees.
    bool GetDialogInfo(int& pageCount) override;

    // Draws the letterhead block: from the top margin, each sender line of at least two
    // characters one line step further down, then the rule when closingLine is 1, then the gap
    // after the letterhead when anything was drawn. Leaves cursorY where the body starts.
    virtual void PrintLetterhead(int pageNumber);

    // Sets a multi-page printout back to its first page, so its pages can be laid out once to
    // count them before they are printed.
    virtual void Rewind() {}

    // Whether n more lines fit above the bottom limit (strictly).
    bool Fits(int n) const;
    // Moves cursorY down by n line steps.
    void Advance(int n);

    // The layout in effect for this printout (the top margin may have become 0).
    const Letterhead& Layout() const { return letterhead; }
    std::int16_t CursorY() const { return cursorY; }
    std::int16_t LineStep() const { return lineStep; }
    std::int16_t BottomLimit() const { return bottomLimit; }
    bool LetterheadPrinted() const { return letterheadPrinted; }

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
    Letterhead letterhead;
    bool letterheadPrinted = false;
};

} // namespace finvista
