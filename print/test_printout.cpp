/*
 * Prints one page that names the layout values beside their visible effect. The body lines are
 * written without asking Fits, and the closing line is placed directly instead of by Advance.
 */
#include "print/test_printout.h"

#include "core/texts.h"

#include <utility>

namespace finvista {

TestPrintout::TestPrintout(Letterhead letterhead, Presentation presentation)
    : ResultPrintout("Probedruck", std::move(letterhead), std::move(presentation)) {
}

// No page ever follows, so counting pages gives 1.
bool TestPrintout::HasPage(int /*pageNumber*/) {
    cursorY = 0;
    return false;
}

void TestPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    // Read from the layout in effect, so a top margin that was replaced shows as 0.
    const Letterhead& layout = Layout();
    PrintLine("Das ist ein Probedruck. ");
    PrintLine("Rand oben: " + FormatInteger(layout.topMargin, 4));
    PrintLine("Freiraum NACH Briefkopf: " + FormatInteger(layout.gapAfterLetterhead, 4));
    PrintLine("Rand links: " + FormatInteger(layout.leftMargin, 4));
    PrintLine("Freiraum ZWISCHEN zwei Zeilen: " + FormatInteger(layout.lineGap, 4));
    PrintLine("Rand unten: " + FormatInteger(layout.bottomMargin, 4));
    // The last line's top edge marks where the bottom margin begins.
    cursorY = bottomLimit;
    DrawAtLeft("Das ist die letzte Zeile. ");
}

} // namespace finvista
