// The letterhead test page: the letterhead block, the layout values in effect
// and a last line at the bottom limit.
#pragma once

#include "print/result_printout.h"

namespace finvista {

class TestPrintout : public ResultPrintout {
public:
    explicit TestPrintout(Letterhead letterhead, Presentation presentation = {});

    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;
    // The user is asked at once whether the page came out right.
    bool ShowWhenPrinted() const override { return true; }
};

} // namespace finvista
