// The program's main window: the editor under menu 100, the settings and the remembered plan
// inputs, and the dispatch of every command.
#pragma once

#include "app/letterhead_settings.h"
#include "app/plan_inputs.h"
#include "platform/frame_window.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace finvista {

namespace platform {
class Backend;
class EditControl;
} // namespace platform

class MainWindow : public platform::FrameWindow {
public:
    // settingsPath: the settings file, "finvw.000" in the current directory.
    explicit MainWindow(platform::Backend& backend, std::string settingsPath = "finvw.000");
    ~MainWindow() override;

    // The handler of a command number (calculators, plans, letterhead, editor printing).
    void SetCommandHandler(int command, std::function<void()> handler);

    // Writes the welcome text; called once after the window is shown.
    void WriteWelcome();

    void InsertText(const std::string& text);
    void InsertLine(const std::string& text); // the text, then CR LF

    platform::EditControl& EditorControl() { return Editor(); }

    LetterheadSettings& Settings() { return settings; }
    const Letterhead& CurrentLetterhead() const { return settings.letterhead; }
    bool SettingsChanged() const { return settingsChanged; }
    void MarkSettingsChanged() { settingsChanged = true; }

    SavingsPlanInput savingsPlanInput;
    RepaymentPlanInput repaymentPlanInput;
    SpecialRepaymentInput specialRepaymentInput;

    // FrameWindow
    void OnCommand(int id) override;
    void OnMenuHelpKey() override;
    void OnCloseRequest() override;

private:
    void Dispatch(int id);
    void ShowMenuHelp();
    void ShowAbout();
    void ShowHelpIndex();
    void Close(); // writes the settings when they changed, closes the help viewer, quits
    void ReadSettings();
    bool WriteSettings();

    std::int32_t menuHelpContext = 0;
    bool menuHelpPending = false;
    bool settingsChanged = false;
    bool closed = false;
    LetterheadSettings settings;
    std::string settingsPath;
    std::map<int, std::function<void()>> commandHandlers;
};

} // namespace finvista
