// RunProgram wires every command of menu 100 into the main window.
#include "tools/program.h"

#include "calculators/calculator_list.h"
#include "platform/help_service.h"
#include "tests/support/program_test.h"

#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <signal.h>

namespace finvista {
namespace {

using namespace headless;

class RunProgramTest : public test::ProgramTest {};

TEST_F(RunProgramTest, EveryDialogCommandOpensItsDialog) {
    // Each calculator opens its template; the plans open the template of their command first, the
    // letterhead command template 305.
    std::vector<std::pair<int, int>> commands = {{102, 102}, {205, 205}, {305, 305}};
    for (const CalculatorEntry& calculator : Calculators())
        commands.emplace_back(calculator.command, calculator.templateId);
    for (const auto& [command, templateId] : commands) {
        SCOPED_TRACE(command);
        const ProgramRun run = Run({Menu(command)});
        const auto dialogs = Dialogs();
        ASSERT_FALSE(dialogs.empty());
        EXPECT_TRUE(dialogs[0].open);
        EXPECT_EQ(dialogs[0].templateId, templateId);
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

// The actions of a session, with a SIGTERM arriving when the program asks for action number
// signalAt (counted from 0), as a logout would send it.
class SignalledInput : public InputSource {
public:
    SignalledInput(std::vector<Action> actions, std::size_t signalAt, int signal)
        : actions(std::move(actions)), signalAt(signalAt), signal(signal) {}
    std::optional<Action> Next() override {
        if (next == signalAt)
            std::raise(signal);
        if (next >= actions.size())
            return std::nullopt;
        return actions[next++];
    }

private:
    std::vector<Action> actions;
    std::size_t next = 0;
    std::size_t signalAt;
    int signal;
};

TEST_F(RunProgramTest, TerminationSignalEndsTheProgramNormallyAndKeepsTheLetterhead) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(SettingsFileName);
        // The letterhead is confirmed; the signal comes while the test-page question waits
        // for its answer, and nothing after it is carried out.
        SignalledInput input({Menu(305), Type(201, "Bank AG"), Click(1), Menu(402), Menu(305)}, 3,
                             signal);
        Backend backend(input);
        const ProgramRun run = RunProgram(backend);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.settingsWritten);
        EXPECT_EQ(ReadSettingsFile(SettingsFileName).letterhead.senderLine1, "Bank AG");
        EXPECT_TRUE(backend.MainWindowDestroyed());
        const auto boxes = backend.Boxes();
        ASSERT_EQ(boxes.size(), 1u); // the question, answered No; no about box
        EXPECT_EQ(boxes[0].caption, "Druckertest");
        const auto help = backend.HelpRequests();
        ASSERT_FALSE(help.empty());
        EXPECT_EQ(help.back().command, platform::HelpQuit);
        EXPECT_FALSE(backend.Error());

        // After the run the signal has its old effect again.
        struct sigaction now {};
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST_F(RunProgramTest, IgnoredHangUpStaysIgnoredAndTheProgramGoesOn) {
    // As nohup starts the program: a closed terminal must not end it.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    SignalledInput input({Menu(305), Type(201, "Bank AG"), Click(1), Menu(402)}, 3, SIGHUP);
    Backend backend(input);
    const ProgramRun run = RunProgram(backend);
    struct sigaction after {};
    ASSERT_EQ(::sigaction(SIGHUP, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    EXPECT_EQ(run.exitCode, 0);
    const auto boxes = backend.Boxes();
    ASSERT_EQ(boxes.size(), 2u); // the test-page question and, after the signal, the about box
    EXPECT_EQ(boxes[1].caption, " Programminfo ");
}

} // namespace
} // namespace finvista
