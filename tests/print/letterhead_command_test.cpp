// The letterhead command as a person uses it: dialog 305, the test page and the settings file
// written at the end of the run.
#include "print/letterhead_command.h"

#include "app/settings_file.h"
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace finvista {
namespace {

namespace fs = std::filesystem;
using namespace headless;

// Each test runs in a fresh temporary working directory, where the program keeps finvw.000.
using LetterheadCommandTest = test::ProgramTest;

// Scripts menu command 305 with its dialog and checks the boxes, the printed test page and the
// settings file that the program writes when it ends. Clicking 1 confirms the dialog and leads to
// the question whether to print a test page; after a yes, a second question asks whether the print
// was good, and a no there opens the dialog again. Answers are queued before the click, since the
// boxes follow from it, and are used up in order. Box builds the expected entry for a box owned by
// the main window, which the tests compare with TakeBoxes.
BoxEvent Box(std::string caption, std::string text, int style, int answer) {
    return BoxEvent{"main", std::move(caption), std::move(text), style, false, answer};
}

// What a confirmed dialog leaves behind when no answer is queued: the question counts as declined
// and nothing is printed.
const BoxEvent TestPrintQuestionNo = Box("Druckertest", "Probedruck?", 36, platform::IdNo);

TEST_F(LetterheadCommandTest, OkConvertsAndSavesTheSettingsAtExit) {
    // Fields 207 and 208 already hold a value, so they are cleared before typing.
    const ProgramRun run =
        Run({Menu(305), Type(201, "Bank AG"), Type(202, "X"), Click(204), Clear(207),
             Type(207, "99999"), Clear(208), Type(208, "0"), Click(1)});
    EXPECT_EQ(TakeBoxes(), std::vector<BoxEvent>{TestPrintQuestionNo});
    EXPECT_TRUE(run.settingsWritten);
    ASSERT_TRUE(fs::exists(SettingsFileName));
    // The size does not depend on the texts: the other file checked below, with different
    // contents, has 405 bytes too.
    EXPECT_EQ(fs::file_size(SettingsFileName), 405u);
    // The file holds both forms of the settings, the texts as typed in input and the converted
    // numbers in letterhead.
    const LetterheadSettings saved = ReadSettingsFile(SettingsFileName);
    EXPECT_EQ(saved.input.senderLine1, "Bank AG");
    EXPECT_EQ(saved.input.senderLine2, "X");
    EXPECT_EQ(saved.input.closingLine, 1);
    EXPECT_EQ(saved.input.leftMargin, "9999"); // the field takes four digits
    // Starts from the defaults, so the comparison also proves that fields the script did not touch
    // kept theirs. A typed gap of 0 must be stored as 0 and not replaced by the default.
    Letterhead want;
    want.senderLine1 = "Bank AG";
    want.senderLine2 = "X";
    want.closingLine = 1;
    want.leftMargin = 9999;
    want.lineGap = 0;
    EXPECT_EQ(saved.letterhead, want);
}

TEST_F(LetterheadCommandTest, OkWithoutChangesStillRewritesTheFileAtExit) {
    // A stored file with a byte after a terminator, which is not significant: the rewrite
    // replaces it with the program's own zero.
    LetterheadSettings stored;
    // Each value is set in both forms and they must agree. OK converts the input again, so a
    // mismatch would make the rewritten file differ from the clean copy.
    stored.input.senderLine1 = "Bank AG";
    stored.letterhead.senderLine1 = "Bank AG";
    stored.input.leftMargin = "120";
    stored.letterhead.leftMargin = 120;
    struct Case {
        const char* name;
        std::vector<Action> actions;
    };
    const Case cases[] = {
        {"OkOnce", {Menu(305), Click(1)}},
        // A later cancel leaves the earlier confirmation standing.
        {"OkThenCancelInALaterRun", {Menu(305), Click(1), Menu(305), Click(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteSettingsFile(SettingsFileName, stored));
        std::string bytes = test::ReadBytes(SettingsFileName);
        ASSERT_EQ(bytes.size(), 405u);
        const std::string clean = bytes;
        // "Bank AG" takes seven bytes, so its terminator is at index 7 of the field and index 40
        // lies well behind it.
        bytes[2 + 40] = 'Z'; // inside the first sender field, behind its terminator
        std::ofstream(SettingsFileName, std::ios::binary | std::ios::trunc) << bytes;

        const ProgramRun run = Run(c.actions);
        EXPECT_EQ(TakeBoxes(), std::vector<BoxEvent>{TestPrintQuestionNo});
        EXPECT_TRUE(run.settingsWritten);
        // Equality with the copy taken before the change shows that the stray byte is gone and
        // that nothing else moved.
        EXPECT_EQ(test::ReadBytes(SettingsFileName), clean);
    }
}

TEST_F(LetterheadCommandTest, CancelLeavesEverythingUntouched) {
    // Changes two fields before cancelling, so that there is something to discard. No question,
    // file or print may follow.
    const ProgramRun run = Run({Menu(305), Type(201, "Bank AG"), Clear(205), Click(2)});
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_FALSE(fs::exists(SettingsFileName));
    EXPECT_TRUE(Prints().empty());
}

TEST_F(LetterheadCommandTest, TestPageIsPrintedWhenAsked) {
    // The first yes asks for the test page, the second confirms that it came out well.
    Run({Menu(305), Type(201, "Bank AG"), AnswerYes(), AnswerYes(), Click(1)});
    const std::vector<BoxEvent> wantBoxes = {
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(TakeBoxes(), wantBoxes);
    EXPECT_EQ(DialogsOpened(305), 1);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Probedruck");
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // The two zeros stand where a line would have its end point. 80 is the left margin that the
    // page itself reports.
    const auto left = [](int y, std::string text) {
        return PrintOp{PrintOp::Kind::Text, 80, y, 0, 0, platform::TextAlign::LeftTop, text};
    };
    // Text lines are 70 apart, the font height of 50 plus the gap of 20. The first line after the
    // letterhead adds the free space of 20: 120 + 70 + 20 = 210. The last line starts at the
    // bottom limit, 3300 - 150 = 3150.
    const std::vector<PrintOp> want = {
        left(120, "Bank AG"),          left(210, "Das ist ein Probedruck. "),
        left(280, "Rand oben:   50"),  left(350, "Freiraum NACH Briefkopf:   20"),
        left(420, "Rand links:   80"), left(490, "Freiraum ZWISCHEN zwei Zeilen:   20"),
        left(560, "Rand unten:  150"), left(3150, "Das ist die letzte Zeile. "),
    };
    EXPECT_EQ(jobs[0].pages[0].ops, want);
}

TEST_F(LetterheadCommandTest, AFaultyPrintReopensTheDialogWithTheConfirmedValues) {
    // The no to the second question reopens the dialog, so the dump, the typing and the click on 2
    // act on the second one. "Zweite" is typed there and must not be saved.
    const ProgramRun run = Run({Menu(305), Type(201, "Bank AG"), AnswerYes(), AnswerNo(), Click(1),
                                Dump(DumpTarget::Dialog), Type(202, "Zweite"), Click(2)});
    const std::vector<BoxEvent> wantBoxes = {
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdNo)};
    EXPECT_EQ(TakeBoxes(), wantBoxes);
    EXPECT_EQ(DialogsOpened(305), 2);
    const auto states = DialogDumps();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].templateId, 305);
    ASSERT_FALSE(states[0].texts.empty());
    // The reopened dialog starts with the values just confirmed, not with empty fields.
    EXPECT_EQ(states[0].texts[0], std::make_pair(201, std::string("Bank AG")));
    // Cancel in the reopened dialog ends the command; the first OK still counts.
    EXPECT_EQ(Prints().size(), 1u);
    EXPECT_TRUE(run.settingsWritten);
    const LetterheadSettings saved = ReadSettingsFile(SettingsFileName);
    EXPECT_EQ(saved.input.senderLine1, "Bank AG");
    EXPECT_EQ(saved.input.senderLine2, "");
}

TEST_F(LetterheadCommandTest, AnEmptyLayoutFieldIsReportedAndPrintedAsZero) {
    Run({Menu(305), Clear(209), AnswerYes(), AnswerYes(), Click(1)});
    // The error box comes before the first question and takes no queued answer, so both yeses
    // still reach their questions.
    const std::vector<BoxEvent> wantBoxes = {
        Box("Lesefehler", "Fehler bei Datenübernahme", 0, platform::IdOk),
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(TakeBoxes(), wantBoxes);
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto& ops = jobs[0].pages[0].ops;
    // One operation fewer than on the page with a sender line, as none is set here. Numbers are
    // padded to five characters, which puts four blanks before the 0.
    ASSERT_EQ(ops.size(), 7u);
    EXPECT_EQ(ops[5].text, "Rand unten:    0");
    EXPECT_EQ(ops[6].y, 3300); // the bottom limit is the page height
}

TEST_F(LetterheadCommandTest, NoPrinterIsReportedAndTheCommandStillAsks) {
    options.printerAvailable = false;
    // The failed print does not skip the second question, so two answers are needed here as well.
    Run({Menu(305), AnswerYes(), AnswerYes(), Click(1)});
    const std::vector<BoxEvent> wantBoxes = {
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Druckfehler",
            "„Probedruck“ wurde nicht gedruckt.\nBeim Drucken ist ein Fehler aufgetreten.", 16,
            platform::IdOk),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(TakeBoxes(), wantBoxes);
}

} // namespace
} // namespace finvista
