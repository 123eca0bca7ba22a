// Command 307 as a person uses it: the editor's text on the printer, or the printer's report.
#include "print/editor_print_command.h"

#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(boxes[0].caption, "Print Error");
    EXPECT_EQ(boxes[0].text, "'Editor ausdrucken' not printed. Error encountered during print..");
    EXPECT_EQ(boxes[0].style, platform::MbOk | platform::MbIconStop);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Failed);
    EXPECT_TRUE(jobs[0].pages.empty());
}

TEST_F(EditorPrintCommandTest, ALayoutWithoutRoomEndsAfterAFewPages) {
    Run({Menu(305), Clear(209), Type(209, "3200"), Click(1), Menu(304),
         EditorType("eins\nzwei\ndrei"), Menu(307)});
    ExpectBox("Druckertest", "Probedruck?", platform::MbYesNoQuestion);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
    // Page 1 takes one line; page 2's number leaves no room, so the printout ends there.
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    ASSERT_EQ(jobs[0].pages[0].ops.size(), 1u);
    EXPECT_EQ(jobs[0].pages[0].ops[0].text, "eins");
    ASSERT_EQ(jobs[0].pages[1].ops.size(), 1u);
    EXPECT_EQ(jobs[0].pages[1].ops[0].text, "Seite:  2");
}

} // namespace
} // namespace finvista
