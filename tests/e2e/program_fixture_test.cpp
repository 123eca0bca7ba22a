// The whole-program fixture: fresh working directory, boxes that must be taken, misuse that
// fails the test instead of hanging it.
#include "tests/support/program_test.h"

#include "platform/message_box.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace finvista::test {
namespace {

TEST_F(ProgramTest, StartsInAnEmptyWorkingDirectoryAndEndsWithoutWriting) {
    EXPECT_TRUE(std::filesystem::is_empty(WorkingDirectory()));
    EXPECT_EQ(std::filesystem::current_path(), WorkingDirectory());
    ProgramRun run = Run({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_FALSE(SettingsFileBytes());
    EXPECT_EQ(EditorTextAfterStart(), "");
}

TEST_F(ProgramTest, TakenBoxesPassAndUntakenOnesFail) {
    Run({Menu(402), Menu(402)});
    auto about = NextBox();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->owner, "main");
    EXPECT_EQ(about->caption, " Programminfo ");
    EXPECT_EQ(about->text.rfind("Finvista Vers. 1.0 \n Februar 1994 \n", 0), 0u);
    // The second box is not taken: the next run (as the end of the test would) reports it.
    EXPECT_NONFATAL_FAILURE(Run({}), "unexpected box (main) \" Programminfo \"");
}

TEST_F(ProgramTest, MisuseAndLeftoverAnswersFail) {
    EXPECT_NONFATAL_FAILURE(Run({Type(101, "95")}), "could not be carried out: no dialog is open");
    Run({AnswerYes()});
    EXPECT_NONFATAL_FAILURE(Run({}), "1 answer(s) left");
}

TEST_F(ProgramTest, ARestartReadsTheSettingsTheFirstRunWrote) {
    // The letterhead confirmed with OK, the test page declined.
    ProgramRun first = Run({Menu(305), Clear(205), Type(205, "60"), Click(1)});
    ExpectBox("Druckertest", "Probedruck?", platform::MbYesNoQuestion);
    EXPECT_TRUE(first.settingsWritten);
    auto bytes = SettingsFileBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 405u);

    Run({Menu(305), Dump(DumpTarget::Dialog)});
    auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    bool found = false;
    for (const auto& [id, text] : dumps[0].texts)
        if (id == 205) {
            found = true;
            EXPECT_EQ(text, "60");
        }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace finvista::test
