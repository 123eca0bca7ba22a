// The one-page printout of every calculator: the letterhead, then the page's lines from the
// calculator's description.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"

#include <string>
#include <vector>

namespace finvista {

class CalculatorPrintout : public ResultPrintout {
public:
    // The column a line's figure stands right-aligned at, in device units from the left margin.
    static constexpr int AmountColumnOffset = 700;

    CalculatorPrintout(std::string title, const Letterhead& letterhead,
                       std::vector<PageLine> lines);
    void PrintPage(int pageNumber) override;

private:
    std::vector<PageLine> lines;
};

} // namespace finvista
