/*
 * Gives printouts their page frame, cursor and page count. SetPrintParams must come first, since
 * it supplies the line step and limit that the cursor helpers use; PrintLetterhead then sets the
 * cursor for each page.
 */
#include "print/result_printout.h"

#include <utility>

namespace finvista {

namespace {

constexpr int LastPage = 32767;

} // namespace

// The parameter has been moved from by the time frame is built, so the member is read through
// this->; it must therefore be declared before frame.
ResultPrintout::ResultPrintout(std::string title, Letterhead letterhead, Presentation presentation)
    : platform::Printout(std::move(title)), presentation(std::move(presentation)),
      frame(std::move(letterhead), this->presentation.print, this->presentation.today) {
}

void ResultPrintout::SetPrintParams(platform::DeviceContext& context, int width, int height) {
    platform::Printout::SetPrintParams(context, width, height);
    frame.Layout(context.GetTextMetrics(), width, height);
    lineStep = frame.LineStep();
    bottomLimit = frame.BottomLimit();
}

bool ResultPrintout::GetDialogInfo(int& count) {
    const PrintOptions& options = presentation.print;
    pageCount = options.footer || options.preview || options.choosePrinter ? CountPages() : 0;
    count = pageCount;
    return options.choosePrinter;
}

// Prints every page into a context that discards the output but has the device's metrics, so
// breaks fall as on paper. HasPage is asked after PrintPage, and Rewind runs again so that real
// printing starts at the first page.
int ResultPrintout::CountPages() {
    if (!dc)
        return 0;
    platform::DeviceContext* device = dc;
    platform::DiscardingDeviceContext discard(device->GetTextMetrics());
    UseContext(discard);
    Rewind();
    int pages = 1;
    for (; pages < LastPage; ++pages) {
        PrintPage(pages);
        if (!HasPage(pages + 1))
            break;
    }
    Rewind();
    UseContext(*device);
    return pages;
}

void ResultPrintout::PrintLetterhead(int pageNumber) {
    cursorY = frame.DrawHead(*dc, letterheadPrinted);
    frame.DrawFoot(*dc, pageNumber, pageCount);
}

bool ResultPrintout::Fits(int n) const {
    // With the cursor at 2820, step 60 and limit 2880, one more line does not fit: 2880 is not
    // below 2880.
    return long{cursorY} + long{n} * lineStep < bottomLimit;
}

void ResultPrintout::Advance(int n) {
    cursorY = ClampPosition(long{cursorY} + long{n} * lineStep);
}

void ResultPrintout::DrawAtLeft(const std::string& text) {
    dc->SetTextAlign(platform::TextAlign::LeftTop);
    dc->TextOut(Layout().leftMargin, cursorY, text);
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
