/*
 * Checks the page frame that printouts build on: the letterhead block, the line step, the margins
 * and the test for remaining room. SamplePrintout draws a letterhead and three fixed lines, so the
 * recorded coordinates show where the letterhead left the position. A line moves the position down
 * one step before it is drawn, which is why a top margin of 50 puts the first text at 120. Most
 * checks go through PrintAll, while the one for Fits sets the print parameters and moves the
 * position by hand.
 */
#include "print/result_printout.h"

#include "print/test_printout.h"
#include "tests/print/recording_device.h"

#include <gtest/gtest.h>

#include <vector>

namespace finvista {
namespace {

using testing_print::Page;
using testing_print::PrintAll;
using testing_print::RecordingDevice;
using testing_print::Rule;
using testing_print::Text;

// A one-page printout with a heading and two lines, drawn without Fits as the
// calculators do.
class SamplePrintout : public ResultPrintout {
public:
    using ResultPrintout::ResultPrintout;
    void PrintPage(int pageNumber) override {
        // Comes first because the lines below continue from the position it leaves.
        PrintLetterhead(pageNumber);
        PrintLine("** Probe ** ");
        PrintLine("erste Zeile");
        PrintLine("zweite Zeile");
    }
};

Letterhead Sender(std::string line1, std::string line2, std::string line3, int rule) {
    Letterhead letterhead;
    letterhead.senderLine1 = std::move(line1);
    letterhead.senderLine2 = std::move(line2);
    letterhead.senderLine3 = std::move(line3);
    letterhead.closingLine = static_cast<std::uint8_t>(rule);
    return letterhead;
}

struct BlockCase {
    const char* name;
    Letterhead letterhead;
    Page want; // the whole page with the defaults 50, 20, 80, 20, 150 and line
               // step 70
};

TEST(ResultPrintoutTest, LetterheadBlockVariants) {
    // A printed sender line or rule takes one step of 70, and the gap of 20 follows the block if
    // it printed anything. With three lines and a rule, the rule is at 330 and the text at 330 +
    // 20 + 70 = 420. A sender line of a single character takes no space; \xc3\xa4 is one character
    // in two bytes, so it is left out as well.
    const std::vector<BlockCase> cases = {
        {"NoSenderNoRuleStartsAtTopMargin",
         Sender("", "", "", 0),
         {Text(80, 120, "** Probe ** "), Text(80, 190, "erste Zeile"),
          Text(80, 260, "zweite Zeile")}},
        {"ThreeLinesRuleAndGap",
         Sender("Bank AG", "Hauptstr. 1", "12345 Ort", 1),
         {Text(80, 120, "Bank AG"), Text(80, 190, "Hauptstr. 1"), Text(80, 260, "12345 Ort"),
          Rule(80, 330, 32767), Text(80, 420, "** Probe ** "), Text(80, 490, "erste Zeile"),
          Text(80, 560, "zweite Zeile")}},
        {"OneCharacterLineIsLeftOutTwoArePrinted",
         Sender("X", "AB", "", 0),
         {Text(80, 120, "AB"), Text(80, 210, "** Probe ** "), Text(80, 280, "erste Zeile"),
          Text(80, 350, "zweite Zeile")}},
        {"CharactersNotBytesAreCounted",
         Sender("\xc3\xa4", "\xc3\xa4\xc3\xb6", "", 0),
         {Text(80, 120, "\xc3\xa4\xc3\xb6"), Text(80, 210, "** Probe ** "),
          Text(80, 280, "erste Zeile"), Text(80, 350, "zweite Zeile")}},
        {"RuleAloneGetsTheGap",
         Sender("", "", "", 1),
         {Rule(80, 120, 32767), Text(80, 210, "** Probe ** "), Text(80, 280, "erste Zeile"),
          Text(80, 350, "zweite Zeile")}},
        {"ClosingLineOtherThanOneDrawsNoRule",
         Sender("", "", "", 2),
         {Text(80, 120, "** Probe ** "), Text(80, 190, "erste Zeile"),
          Text(80, 260, "zweite Zeile")}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SamplePrintout printout("Probe", c.letterhead);
        const auto pages = PrintAll(printout);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0], c.want);
    }
}

TEST(ResultPrintoutTest, LineStepAndBottomLimitComeFromFontAndLayout) {
    // Character height 42 and external leading 7 with a line gap of 0 give a line step of 49;
    // the test page's last line marks the bottom limit, 3000 - 300.
    Letterhead letterhead;
    letterhead.lineGap = 0;
    letterhead.bottomMargin = 300;
    TestPrintout printout(letterhead);
    RecordingDevice device(42, 7);
    // The first line stands at 50 + 49 = 99: the empty letterhead adds no gap, though the page
    // still reports the setting of 20.
    const auto pages = PrintAll(printout, device, 2400, 3000);
    ASSERT_EQ(pages.size(), 1u);
    const Page want = {
        Text(80, 99, "Das ist ein Probedruck. "),
        Text(80, 148, "Rand oben:   50"),
        Text(80, 197, "Freiraum NACH Briefkopf:   20"),
        Text(80, 246, "Rand links:   80"),
        Text(80, 295, "Freiraum ZWISCHEN zwei Zeilen:    0"),
        Text(80, 344, "Rand unten:  300"),
        Text(80, 2700, "Das ist die letzte Zeile. "),
    };
    EXPECT_EQ(pages[0], want);
}

TEST(ResultPrintoutTest, ShowsNoPrintDialog) {
    SamplePrintout printout("Probe", Letterhead{});
    // Starts from 7 so that the check proves the call writes the 0. PrintAll returns no pages for
    // any other answer.
    int pageCount = 7;
    EXPECT_FALSE(printout.GetDialogInfo(pageCount));
    EXPECT_EQ(pageCount, 0);
}

TEST(ResultPrintoutTest, TopMarginWithoutRoomForOneLineIsPrintedAsZero) {
    struct MarginCase {
        const char* name;
        int topMargin;
        int bottomMargin;
        int effectiveTop;
    };
    // Page height 3300, line step 70.
    const MarginCase cases[] = {
        {"JustFits", 3080, 150, 3080},         // 3080 + 70 = 3150 = bottom limit
        {"OneUnitTooLarge", 3081, 150, 0},     // 3151 > 3150
        {"BottomMarginAbovePage", 50, 4000, 0} // bottom limit -700
    };
    for (const MarginCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sender line makes four texts, the last of them four steps and the gap of 20 below
        // the top margin. For 3080 that is 3380, beyond the page height itself.
        Letterhead letterhead = Sender("Bank AG", "", "", 0);
        letterhead.topMargin = static_cast<std::int16_t>(c.topMargin);
        letterhead.bottomMargin = static_cast<std::int16_t>(c.bottomMargin);
        SamplePrintout printout("Probe", letterhead);
        const auto pages = PrintAll(printout);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(printout.Layout().topMargin, c.effectiveTop);
        // The single page is printed completely, below the bottom limit if need be.
        ASSERT_EQ(pages[0].size(), 4u);
        EXPECT_EQ(pages[0][0], Text(80, c.effectiveTop + 70, "Bank AG"));
        EXPECT_EQ(pages[0][3], Text(80, c.effectiveTop + 20 + 4 * 70, "zweite Zeile"));
    }
}

TEST(ResultPrintoutTest, FitsIsStrictAndCountsWholeLines) {
    Letterhead letterhead = Sender("", "", "", 0);
    letterhead.topMargin = 0;
    SamplePrintout printout("Probe", letterhead);
    RecordingDevice device;
    // The device appends to its last page, so one must exist before anything is drawn outside
    // PrintAll.
    device.pages.emplace_back();
    printout.SetPrintParams(device, 2400,
                            3300); // bottom limit 3150, line step 70
    printout.PrintLetterhead(1);
    // An empty letterhead neither moves the position nor adds the gap, so it stays at the top
    // margin of 0.
    EXPECT_EQ(printout.CursorY(), 0);
    EXPECT_FALSE(printout.LetterheadPrinted());
    // 44 steps of 70. Fits(n) holds when the position plus n steps is below 3150; a negative
    // Advance goes back up.
    printout.Advance(44); // 3080
    EXPECT_TRUE(printout.Fits(0));
    EXPECT_FALSE(printout.Fits(1)); // 3150 is not below 3150
    printout.Advance(-1);           // 3010
    EXPECT_TRUE(printout.Fits(1));
    EXPECT_FALSE(printout.Fits(2));
}

TEST(ResultPrintoutTest, HugeLayoutValuesNeverWrapThePositionToThePageTop) {
    Letterhead letterhead = Sender("Bank AG", "Hauptstr. 1", "12345 Ort", 1);
    letterhead.topMargin = 9999;
    letterhead.gapAfterLetterhead = 9999;
    letterhead.lineGap = 9999;
    SamplePrintout printout("Probe", letterhead);
    // The top margin leaves no room for a line and becomes 0, but the line step is 50 + 9999 =
    // 10049, so seven steps and the gap add up to 80342. That is more than 16 bits hold, and a
    // wrapped position would show as a smaller y.
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    int previous = -1;
    for (const auto& op : pages[0]) {
        // Equal positions pass, so holding the position at an upper bound would be acceptable;
        // going back up is not.
        EXPECT_GE(op.y, previous) << op;
        previous = op.y;
    }
    // Even from the top of the page a step of 10049 ends past 3150.
    EXPECT_FALSE(printout.Fits(1));
}

} // namespace
} // namespace finvista
