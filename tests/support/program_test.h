// The fixture of whole-program tests: the real program on the headless backend, run in a fresh
// working directory with a list of actions in the place of the person at the keyboard.
//
//     TEST_F(ProgramTest, AboutBox) {
//         Run({Menu(402)});
//         ExpectBox(" Programminfo ", "Finvista Vers. 1.0 \n…", 64);
//     }
//
// Every message box the test does not take (ExpectBox, NextBox, TakeBoxes) fails the test, as
// do actions the program could not carry out, answers no Yes/No box asked for and control
// numbers a dialog's template does not have. When the actions run out every open dialog is
// cancelled and the main window is closed, so a test never hangs.
#pragma once

#include "platform/headless/headless_backend.h"
#include "tests/support/working_directory.h"
#include "tools/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace finvista::headless {

inline void PrintTo(const BoxEvent& box, std::ostream* out) {
    *out << "{" << box.owner << " | " << box.caption << " | " << box.text << " | " << box.style
         << " | answer " << box.answer << "}";
}

} // namespace finvista::headless

namespace finvista::test {

using namespace finvista::headless;

// Replaces the text of field id as a person would: emptied, then typed.
inline std::vector<Action> Set(int id, const std::string& text) {
    return {Clear(id), Type(id, text)};
}

// The action lists one after the other.
inline std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts) {
    std::vector<Action> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class ProgramTest : public WorkingDirectoryTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program once, from its start to the end of the actions. May be called again for
    // a restart in the same working directory (the settings file stays); the accessors below
    // then show the latest run.
    ProgramRun Run(std::vector<Action> actions);

    // Set before Run.
    BackendOptions options;
    int cancelPrintAfterPage = 0;
    int failPrintOnPage = 0;
    platform::PrintError failPrintError = platform::PrintError::General;

    // The next box not yet taken must have this caption, text and style.
    void ExpectBox(const std::string& caption, const std::string& text, int style);
    // The next box not yet taken; a failure and nullopt when there is none.
    std::optional<BoxEvent> NextBox();
    // Every box not yet taken.
    std::vector<BoxEvent> TakeBoxes();

    Backend& LastRun();
    const std::vector<Event>& Events() { return LastRun().Events(); }
    std::vector<DialogEvent> Dialogs() { return LastRun().DialogEvents(); }
    // How often the dialog of templateId was opened.
    int DialogsOpened(int templateId);
    std::vector<PrintEvent> Prints() { return LastRun().PrintJobs(); }
    std::vector<HelpEvent> HelpRequests() { return LastRun().HelpRequests(); }
    std::vector<BeepEvent> Beeps() { return LastRun().Beeps(); }
    // The dialog states that Dump(DumpTarget::Dialog) wrote, in order.
    std::vector<DialogState> DialogDumps() { return LastRun().EventsOf<DialogState>(); }
    // The editor's text as the main window left it, CR LF line ends.
    std::string EditorText() { return LastRun().EditorText(); }
    // What the run added to the editor behind the text it had at start (the welcome text).
    std::string EditorTextAfterStart();
    std::string ClipboardText() { return LastRun().ClipboardText(); }

    // The bytes of the settings file finvw.000; nullopt when it does not exist.
    std::optional<std::string> SettingsFileBytes() const;

private:
    void CheckRun();

    std::unique_ptr<ActionList> input;
    std::unique_ptr<Backend> backend;
    std::size_t boxesTaken = 0;
};

} // namespace finvista::test
