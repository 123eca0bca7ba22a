/*
 * Checks how the editor's lines are laid out on pages: where each text stands, when a new page
 * starts, how long lines are split and when the printout gives up. Each test fills a LinesEditor,
 * hands it with a letterhead to an EditorPrintout and lets PrintAll return the texts page by page
 * with their positions. The expected positions follow from the page height, the margins and the
 * line step, so a change to one of these moves many numbers here.
 */
#include "print/editor_printout.h"

#include "platform/edit_control.h"
#include "tests/print/recording_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace finvista {
namespace {

using testing_print::Page;
using testing_print::PrintAll;
using testing_print::Text;

// An editor that holds its lines; only the reading side is used by the
// printout.
class LinesEditor : public platform::EditControl {
public:
    // The parameter hides the member and has been moved from by the time the body runs, so this->
    // is needed to reach the member. An editor without text still has one empty line, and
    // LineCount is therefore at least 1.
    explicit LinesEditor(std::vector<std::string> lines) : lines(std::move(lines)) {
        if (this->lines.empty())
            this->lines.emplace_back();
    }
    void Insert(const std::string&) override {}
    std::pair<int, int> Selection() const override { return {0, 0}; }
    void SetSelection(int, int) override {}
    void Cut() override {}
    void Paste() override {}
    void Clear() override {}
    int LineCount() const override { return static_cast<int>(lines.size()); }
    // n counts from 0 and must not be negative. A line past the end reads as empty.
    std::string Line(int n) const override {
        return n < LineCount() ? lines[static_cast<std::size_t>(n)] : std::string();
    }
    std::string Text() const override { return {}; }

private:
    std::vector<std::string> lines;
};

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("Zeile " + std::to_string(i));
    return lines;
}

Letterhead OneSenderLine() {
    Letterhead letterhead;
    letterhead.senderLine1 = "Bank AG";
    return letterhead;
}

// One sender line: the block ends at 140, lines follow from 210 in steps of 70,
// and a line fits while the position before it plus 70 stays below 3150, so a
// page takes 42 lines (the last at 3080).
constexpr int LinesOnPageOne = 42;

TEST(EditorPrintoutTest, ExactlyOnePageOfLinesPrintsOnePage) {
    LinesEditor editor(Numbered(LinesOnPageOne));
    EditorPrintout printout(editor, OneSenderLine());
    EXPECT_EQ(printout.Title(), "Editor ausdrucken");
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 1u + LinesOnPageOne);
    EXPECT_EQ(pages[0][1], Text(80, 210, "Zeile 1"));
    EXPECT_EQ(pages[0].back(), Text(80, 3080, "Zeile 42"));
}

TEST(EditorPrintoutTest, OneLineMoreGoesToPageTwoUnderLetterheadAndPageNumber) {
    LinesEditor editor(Numbered(LinesOnPageOne + 1));
    EditorPrintout printout(editor, OneSenderLine());
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 1u + LinesOnPageOne);
    // Page 2 has its number at 210, where page 1 has its first line. The text then starts two
    // steps lower, at 350.
    const Page want = {Text(80, 120, "Bank AG"), Text(80, 210, "Seite:  2"),
                       Text(80, 350, "Zeile 43")};
    EXPECT_EQ(pages[1], want);
}

TEST(EditorPrintoutTest, EmptyLinesAdvanceAndAnEmptyEditorPrintsOnePage) {
    LinesEditor editor({"a", "", "b"});
    // Without a sender line the text itself starts at 120. The empty line is still put out as a
    // text and takes its step of 70.
    EditorPrintout printout(editor, Letterhead{});
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    const Page want = {Text(80, 120, "a"), Text(80, 190, ""), Text(80, 260, "b")};
    EXPECT_EQ(pages[0], want);

    LinesEditor empty({});
    EditorPrintout emptyPrintout(empty, OneSenderLine());
    const auto emptyPages = PrintAll(emptyPrintout);
    ASSERT_EQ(emptyPages.size(), 1u);
    EXPECT_EQ(emptyPages[0].front(), Text(80, 120, "Bank AG"));
    // How many empty texts follow the letterhead is left open; none of them may have content.
    for (std::size_t i = 1; i < emptyPages[0].size(); ++i)
        EXPECT_EQ(emptyPages[0][i].text, "");
}

TEST(EditorPrintoutTest, LongLinesArePrintedInPiecesOfEightyNineCharacters) {
    const std::string exact(89, 'x');
    // 100 characters, 150 bytes: the cut falls between characters, not inside
    // one.
    std::string umlauts;
    // Each round adds two characters in three bytes. The letter after the escape must not be a hex
    // digit, or it would be read as part of the escape.
    for (int i = 0; i < 50; ++i)
        umlauts += "\xc3\xa4o";
    LinesEditor editor({exact, exact + "y", umlauts, "Ende"});
    EditorPrintout printout(editor, Letterhead{});
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    std::string firstUmlautPiece;
    for (int i = 0; i < 88; ++i)
        firstUmlautPiece += i % 2 == 0 ? "\xc3\xa4" : "o";
    firstUmlautPiece += "\xc3\xa4"; // the 89th character
    // A line of exactly 89 characters leaves no empty piece behind, and one of 90 leaves a single
    // "y". The first umlaut piece has 89 characters in 44 * 3 + 2 = 134 bytes, which leaves 11
    // characters in 16 bytes for the second.
    const Page want = {Text(80, 120, exact),
                       Text(80, 190, exact),
                       Text(80, 260, "y"),
                       Text(80, 330, firstUmlautPiece),
                       Text(80, 400, umlauts.substr(firstUmlautPiece.size())),
                       Text(80, 470, "Ende")};
    EXPECT_EQ(pages[0], want);
}

TEST(EditorPrintoutTest, PiecesOfALongLineContinueOnTheNextPage) {
    std::vector<std::string> lines = Numbered(LinesOnPageOne - 1);
    // After 41 short lines page 1 has room for one more piece. This line has 89 + 89 + 1
    // characters, so its first piece goes there and the other two go to page 2.
    lines.push_back(std::string(89, 'a') + std::string(89, 'b') + "c");
    LinesEditor editor(lines);
    EditorPrintout printout(editor, OneSenderLine());
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), Text(80, 3080, std::string(89, 'a')));
    const Page want = {Text(80, 120, "Bank AG"), Text(80, 210, "Seite:  2"),
                       Text(80, 350, std::string(89, 'b')), Text(80, 420, "c")};
    EXPECT_EQ(pages[1], want);
}

TEST(EditorPrintoutTest, ALayoutWithoutRoomForTheBodyEndsThePrintout) {
    struct StallCase {
        const char* name;
        int bottomMargin;
        std::size_t pages; // then no room is left
    };
    // Page height 3300, line step 70; the top margin falls back to 0.
    const StallCase cases[] = {
        {"NoLineOnPageOne", 3250, 1},           // bottom limit 50
        {"OneLineOnPageOneNoneLater", 3200, 2}, // bottom limit 100: page 2's header fills it
    };
    // The first line needs 0 + 70 to be below the bottom limit: 70 is not below 50 but is below
    // 100. A second line would need 140, so with limit 100 the page number on page 2 uses up the
    // only place.
    for (const StallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Letterhead letterhead;
        letterhead.bottomMargin = static_cast<std::int16_t>(c.bottomMargin);
        // Ten lines, so that text is still left over when the room runs out.
        LinesEditor editor(Numbered(10));
        EditorPrintout printout(editor, letterhead);
        const auto pages = PrintAll(printout);
        EXPECT_EQ(pages.size(), c.pages);
        // Tells an end for lack of room from the normal end of the text; the page count alone
        // could not.
        EXPECT_TRUE(printout.Stalled());
    }
}

} // namespace
} // namespace finvista
