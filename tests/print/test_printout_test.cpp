/*
 * Checks the test page, which prints the layout settings as text and marks the bottom limit with
 * its last line. Both tests record the page through PrintAll and compare positions as well as the
 * printed values.
 */
#include "print/test_printout.h"

#include "tests/print/recording_device.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

using testing_print::Page;
using testing_print::PrintAll;
using testing_print::Rule;
using testing_print::Text;

TEST(TestPrintoutTest, SevenLinesUnderTheLetterheadAndTheLastAtTheBottomLimit) {
    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.closingLine = 1;
    TestPrintout printout(letterhead);
    EXPECT_EQ(printout.Title(), "Probedruck");
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    // After the rule at 190 comes the gap, so the text starts at 190 + 20 + 70 = 280. The last
    // line does not follow the running position but stands at 3300 - 150 = 3150.
    const Page want = {
        Text(80, 120, "Sparkasse Musterstadt"),
        Rule(80, 190, 32767),
        Text(80, 280, "Das ist ein Probedruck. "),
        Text(80, 350, "Rand oben:   50"),
        Text(80, 420, "Freiraum NACH Briefkopf:   20"),
        Text(80, 490, "Rand links:   80"),
        Text(80, 560, "Freiraum ZWISCHEN zwei Zeilen:   20"),
        Text(80, 630, "Rand unten:  150"),
        Text(80, 3150, "Das ist die letzte Zeile. "),
    };
    EXPECT_EQ(pages[0], want);
}

TEST(TestPrintoutTest, ReportsTheTopMarginInEffect) {
    Letterhead letterhead;
    letterhead.topMargin = 3100; // 3100 + 70 leaves no line above 3150
    letterhead.leftMargin = 9999;
    letterhead.bottomMargin = 150;
    TestPrintout printout(letterhead);
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 7u);
    // The top margin of 3100 gives way to 0, which shows in the position and in the printed value;
    // the left margin of 9999 is used as given.
    EXPECT_EQ(pages[0][0], Text(9999, 70, "Das ist ein Probedruck. "));
    EXPECT_EQ(pages[0][1], Text(9999, 140, "Rand oben:    0"));
    EXPECT_EQ(pages[0][3], Text(9999, 280, "Rand links: 9999"));
    EXPECT_EQ(printout.CursorY(), 0); // the next-page query restarts the position
}

} // namespace
} // namespace finvista
