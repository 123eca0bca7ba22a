/*
 * Prints a calculator's page by walking the stored lines below the letterhead, with each line's
 * text first and then, where there is one, its figure in the amount column.
 */
#include "print/calculator_printout.h"

#include <utility>

namespace finvista {

CalculatorPrintout::CalculatorPrintout(std::string title, const Letterhead& letterhead,
                                       std::vector<PageLine> lines)
    : ResultPrintout(std::move(title), letterhead), lines(std::move(lines)) {
}

void CalculatorPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    for (const PageLine& line : lines) {
        PrintLine(line.text);
        if (!line.columnText.empty())
            DrawInColumn(Layout().leftMargin + AmountColumnOffset, line.columnText);
    }
}

} // namespace finvista
