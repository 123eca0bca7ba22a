// Converting the letterhead dialog's texts into the letterhead record.
#include "app/letterhead_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace finvista {
namespace {

// Puts the five numbers in the order in which the dialog's input lists them, so one comparison
// covers them all and shows a swapped pair.
std::vector<int> Layout(const Letterhead& l) {
    return {l.topMargin, l.gapAfterLetterhead, l.leftMargin, l.lineGap, l.bottomMargin};
}

TEST(ConvertLetterheadTest, CopiesTextsAndConvertsTheFiveValues) {
    LetterheadSettings settings;
    // The order is three sender lines, the state of the closing-line box and the five number
    // texts. Leading blanks and a plus sign are accepted: "  9999" gives 9999 and "+5" gives 5.
    settings.input = {"Anna Beispiel",
                      "Hauptstraße 1",
                      "12345 Musterstadt",
                      1,
                      "  9999",
                      "0",
                      "120",
                      "+5",
                      "300"};
    EXPECT_TRUE(settings.ConvertLetterhead());
    EXPECT_EQ(settings.letterhead.senderLine1, "Anna Beispiel");
    EXPECT_EQ(settings.letterhead.senderLine2, "Hauptstraße 1");
    EXPECT_EQ(settings.letterhead.senderLine3, "12345 Musterstadt");
    EXPECT_EQ(settings.letterhead.closingLine, 1);
    EXPECT_EQ(Layout(settings.letterhead), std::vector<int>({9999, 0, 120, 5, 300}));
}

TEST(ConvertLetterheadTest, AValueThatDoesNotConvertBecomesZeroAndTheRestStillConvert) {
    LetterheadSettings settings;
    // An old text that must disappear although the conversion reports failure: the sender lines
    // are copied whether or not the numbers convert.
    settings.letterhead.senderLine1 = "alt";
    // The empty text, "7x" and the single blank each give 0, with nothing kept of the 7, while 40
    // and 15 after and between them still arrive.
    settings.input = {"", "", "", 0, "40", "", "7x", "15", " "};
    EXPECT_FALSE(settings.ConvertLetterhead());
    EXPECT_EQ(settings.letterhead.senderLine1, "");
    EXPECT_EQ(Layout(settings.letterhead), std::vector<int>({40, 0, 0, 15, 0}));
}

TEST(ConvertLetterheadTest, OnlyCheckState1DrawsTheClosingLine) {
    for (std::int16_t state : {0, 1, 2, -1}) {
        SCOPED_TRACE(state);
        LetterheadSettings settings;
        // Starts at 1 so that a 0 afterwards can only come from the conversion.
        settings.letterhead.closingLine = 1;
        settings.input.closingLine = state;
        settings.ConvertLetterhead();
        EXPECT_EQ(settings.letterhead.closingLine, state == 1 ? 1 : 0);
    }
}

} // namespace
} // namespace finvista
