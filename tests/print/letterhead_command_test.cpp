// The letterhead command as a person uses it: dialog 305, the test page and the settings file
// written at the end of the run.
#include "print/letterhead_command.h"

#include "app/settings_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/message_box.h"
#include "tools/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace finvista {
namespace {

namespace fs = std::filesystem;
using namespace headless;

// Each test runs in a fresh temporary working directory, where the program keeps finvw.000.
class LetterheadCommandTest : public testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "finvista-letterhead-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    ProgramRun RunWith(std::vector<Action> actions) {
        input = ActionList(std::move(actions));
        backend = std::make_unique<Backend>(input);
        ProgramRun run = RunProgram(*backend);
        EXPECT_FALSE(backend->Error()) << backend->Error()->message;
        EXPECT_TRUE(backend->UnknownControls().empty());
        return run;
    }

    std::vector<BoxEvent> Boxes() const { return backend->Boxes(); }
    int DialogsOpened(int templateId) const {
        int count = 0;
        for (const DialogEvent& event : backend->DialogEvents())
            count += event.open && event.templateId == templateId;
        return count;
    }

    fs::path previous;
    fs::path folder;
    ActionList input;
    std::unique_ptr<Backend> backend;
};

BoxEvent Box(std::string caption, std::string text, int style, int answer) {
    return BoxEvent{"main", std::move(caption), std::move(text), style, false, answer};
}

const BoxEvent TestPrintQuestionNo = Box("Druckertest", "Probedruck?", 36, platform::IdNo);

TEST_F(LetterheadCommandTest, OkConvertsAndSavesTheSettingsAtExit) {
    const ProgramRun run =
        RunWith({Menu(305), Type(201, "Bank AG"), Type(202, "X"), Click(204), Clear(207),
                 Type(207, "99999"), Clear(208), Type(208, "0"), Click(1)});
    EXPECT_EQ(Boxes(), std::vector<BoxEvent>{TestPrintQuestionNo});
    EXPECT_TRUE(run.settingsWritten);
    ASSERT_TRUE(fs::exists(SettingsFileName));
    EXPECT_EQ(fs::file_size(SettingsFileName), 405u);
    const LetterheadSettings saved = ReadSettingsFile(SettingsFileName);
    EXPECT_EQ(saved.input.senderLine1, "Bank AG");
    EXPECT_EQ(saved.input.senderLine2, "X");
    EXPECT_EQ(saved.input.closingLine, 1);
    EXPECT_EQ(saved.input.leftMargin, "9999"); // the field takes four digits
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
        std::string bytes;
        {
            std::ifstream in(SettingsFileName, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_EQ(bytes.size(), 405u);
        const std::string clean = bytes;
        bytes[2 + 40] = 'Z'; // inside the first sender field, behind its terminator
        std::ofstream(SettingsFileName, std::ios::binary | std::ios::trunc) << bytes;

        const ProgramRun run = RunWith(c.actions);
        EXPECT_EQ(Boxes(), std::vector<BoxEvent>{TestPrintQuestionNo});
        EXPECT_TRUE(run.settingsWritten);
        std::ifstream in(SettingsFileName, std::ios::binary);
        const std::string written{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        EXPECT_EQ(written, clean);
    }
}

TEST_F(LetterheadCommandTest, CancelLeavesEverythingUntouched) {
    const ProgramRun run = RunWith({Menu(305), Type(201, "Bank AG"), Clear(205), Click(2)});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_FALSE(fs::exists(SettingsFileName));
    EXPECT_TRUE(backend->PrintJobs().empty());
}

TEST_F(LetterheadCommandTest, TestPageIsPrintedWhenAsked) {
    RunWith({Menu(305), Type(201, "Bank AG"), AnswerYes(), AnswerYes(), Click(1)});
    const std::vector<BoxEvent> wantBoxes = {
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(Boxes(), wantBoxes);
    EXPECT_EQ(DialogsOpened(305), 1);
    const auto jobs = backend->PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Probedruck");
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto left = [](int y, std::string text) {
        return PrintOp{PrintOp::Kind::Text, 80, y, 0, 0, platform::TextAlign::LeftTop, text};
    };
    const std::vector<PrintOp> want = {
        left(120, "Bank AG"),          left(210, "Das ist ein Probedruck. "),
        left(280, "Rand oben:   50"),  left(350, "Freiraum NACH Briefkopf:   20"),
        left(420, "Rand links:   80"), left(490, "Freiraum ZWISCHEN zwei Zeilen:   20"),
        left(560, "Rand unten:  150"), left(3150, "Das ist die letzte Zeile. "),
    };
    EXPECT_EQ(jobs[0].pages[0].ops, want);
}

TEST_F(LetterheadCommandTest, AFaultyPrintReopensTheDialogWithTheConfirmedValues) {
    const ProgramRun run =
        RunWith({Menu(305), Type(201, "Bank AG"), AnswerYes(), AnswerNo(), Click(1),
                 Dump(DumpTarget::Dialog), Type(202, "Zweite"), Click(2)});
    EXPECT_EQ(DialogsOpened(305), 2);
    const auto states = backend->EventsOf<DialogState>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].templateId, 305);
    ASSERT_FALSE(states[0].texts.empty());
    EXPECT_EQ(states[0].texts[0], std::make_pair(201, std::string("Bank AG")));
    // Cancel in the reopened dialog ends the command; the first OK still counts.
    EXPECT_EQ(backend->PrintJobs().size(), 1u);
    EXPECT_TRUE(run.settingsWritten);
    const LetterheadSettings saved = ReadSettingsFile(SettingsFileName);
    EXPECT_EQ(saved.input.senderLine1, "Bank AG");
    EXPECT_EQ(saved.input.senderLine2, "");
}

TEST_F(LetterheadCommandTest, AnEmptyLayoutFieldIsReportedAndPrintedAsZero) {
    RunWith({Menu(305), Clear(209), AnswerYes(), AnswerYes(), Click(1)});
    const std::vector<BoxEvent> wantBoxes = {
        Box("Lesefehler", "Fehler bei Datenübernahme", 0, platform::IdOk),
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(Boxes(), wantBoxes);
    const auto jobs = backend->PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto& ops = jobs[0].pages[0].ops;
    ASSERT_EQ(ops.size(), 7u);
    EXPECT_EQ(ops[5].text, "Rand unten:    0");
    EXPECT_EQ(ops[6].y, 3300); // the bottom limit is the page height
}

TEST_F(LetterheadCommandTest, NoPrinterIsReportedAndTheCommandStillAsks) {
    input = ActionList({Menu(305), AnswerYes(), AnswerYes(), Click(1)});
    BackendOptions options;
    options.printerAvailable = false;
    backend = std::make_unique<Backend>(input, options);
    RunProgram(*backend);
    const std::vector<BoxEvent> wantBoxes = {
        Box("Druckertest", "Probedruck?", 36, platform::IdYes),
        Box("Print Error", "'Probedruck' not printed. Error encountered during print..", 16,
            platform::IdOk),
        Box("Probedruck", "Druck in Ordnung?", 36, platform::IdYes)};
    EXPECT_EQ(Boxes(), wantBoxes);
}

} // namespace
} // namespace finvista
