// Command 307 as a person uses it: the editor's text on the printer, or the printer's report.
#include "print/editor_print_command.h"

#include "app/settings_file.h"
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {
namespace {

using namespace headless;

using EditorPrintCommandTest = test::ProgramTest;

TEST_F(EditorPrintCommandTest, PrintsTheEditorTextUnderTheLetterhead) {
    // The letterhead of the run: one sender line, set through the letterhead dialog.
    std::string text;
    for (int i = 1; i <= 43; ++i)
        text += "Zeile " + std::to_string(i) + "\n";
    text += std::string(95, '#');
    Run({Menu(305), Type(201, "Bank AG"), Click(1), Menu(304), EditorType(text), Menu(307)});
    // Confirming the letterhead offers a test page; with no answer queued it is declined.
    ExpectBox("Druckertest", "Probedruck?", platform::MbYesNoQuestion);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Editor ausdrucken");
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
    // 42 lines fit on a page with one sender line; page 2 has its number and the rest.
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    const auto& first = jobs[0].pages[0].ops;
    ASSERT_EQ(first.size(), 43u);
    EXPECT_EQ(first[0].text, "Bank AG");
    EXPECT_EQ(first[1].text, "Zeile 1");
    EXPECT_EQ(first[1].y, 210);
    const auto& second = jobs[0].pages[1].ops;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0].text, "Bank AG");
    EXPECT_EQ(second[1].text, "Seite:  2");
    EXPECT_EQ(second[1].y, 210);
    EXPECT_EQ(second[2].text, "Zeile 43");
    EXPECT_EQ(second[2].y, 350);
    EXPECT_EQ(second[3].text, std::string(89, '#'));
    EXPECT_EQ(second[4].text, std::string(6, '#'));
}

TEST_F(EditorPrintCommandTest, NoPrinterIsReportedInThePrintErrorBox) {
    options.printerAvailable = false;
    Run({Menu(307)});
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, "main");
    EXPECT_EQ(boxes[0].caption, "Druckfehler");
    EXPECT_EQ(
        boxes[0].text,
        "„Editor ausdrucken“ wurde nicht gedruckt.\nBeim Drucken ist ein Fehler aufgetreten.");
    EXPECT_EQ(boxes[0].style, platform::MbOk | platform::MbIconStop);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Failed);
    EXPECT_TRUE(jobs[0].pages.empty());
}

// A layout that leaves no room for the text ends the printout; the pages printed are kept, and
// the user is told that the rest is missing rather than seeing it reported as printed.
TEST_F(EditorPrintCommandTest, ALayoutWithoutRoomEndsAfterAFewPagesAndSaysSo) {
    struct Case {
        const char* name;
        std::int16_t Letterhead::*margin;
        std::int16_t value;
        std::vector<std::vector<std::string>> pages; // the texts drawn on each page
    };
    const Case cases[] = {
        // Page 1 takes one line; page 2's number leaves no room, so the printout ends there.
        {"BottomMargin", &Letterhead::bottomMargin, 3200, {{"eins"}, {"Seite:  2"}}},
        // The top margin of a crafted settings file fills the page: page 1 starts at the top,
        // as a result page does, and the next page has no room.
        {"TopMargin", &Letterhead::topMargin, 3000, {{"eins", "zwei"}, {"Seite:  2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetterheadSettings settings;
        settings.letterhead.*c.margin = c.value;
        ASSERT_TRUE(WriteSettingsFile(SettingsFileName, settings));
        Run({Menu(304), EditorType("eins\nzwei\ndrei"), Menu(307)});
        ExpectBox("Druckfehler",
                  "„Editor ausdrucken“ wurde nicht vollständig gedruckt.\nDie Ränder des "
                  "Briefkopfs lassen auf der Seite keinen Platz für eine Zeile.",
                  platform::MbIconExclamation);
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
        std::vector<std::vector<std::string>> pages;
        for (const auto& page : jobs[0].pages) {
            pages.emplace_back();
            for (const auto& op : page.ops)
                pages.back().push_back(op.text);
        }
        EXPECT_EQ(pages, c.pages);
    }
}

} // namespace
} // namespace finvista
