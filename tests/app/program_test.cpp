// RunProgram wires every command of menu 100 into the main window.
#include "tools/program.h"

#include "platform/help_service.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

using namespace headless;

class RunProgramTest : public test::ProgramTest {};

TEST_F(RunProgramTest, EveryDialogCommandOpensItsDialog) {
    // The amortisation schedule opens template 102 first, the letterhead command template 305.
    for (int command : {101, 102, 105, 106, 107, 201, 202, 203, 204, 205, 206, 305}) {
        SCOPED_TRACE(command);
        const ProgramRun run = Run({Menu(command)});
        const auto dialogs = Dialogs();
        ASSERT_FALSE(dialogs.empty());
        EXPECT_TRUE(dialogs[0].open);
        EXPECT_EQ(dialogs[0].templateId, command);
        EXPECT_EQ(run.exitCode, 0);
        // Cancelled at the end of the input: nothing was confirmed, nothing is saved.
        EXPECT_FALSE(run.settingsWritten);
        EXPECT_FALSE(SettingsFileBytes());
    }
}

TEST_F(RunProgramTest, EditorPrintCommandPrintsTheEditorText) {
    Run({Menu(307)});
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Editor ausdrucken");
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
}

TEST_F(RunProgramTest, EndsWithExitCode0AndTheHelpViewerClosed) {
    const ProgramRun run = Run({Menu(108)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_TRUE(LastRun().MainWindowDestroyed());
    const auto help = HelpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].command, platform::HelpQuit);
}

} // namespace
} // namespace finvista
