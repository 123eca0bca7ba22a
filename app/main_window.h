// The program's main window: the editor under menu 100, the settings, and the dispatch of every
// command.
#pragma once

#include "app/letterhead_settings.h"
#include "app/settings_file.h"
#include "core/presentation.h"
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
    // settingsPath: the settings file, SettingsFileName in the current directory. Reads the
    // settings (defaults when the file is missing or unusable) and sets title, icon and menu.
    explicit MainWindow(platform::Backend& backend, std::string settingsPath = SettingsFileName);
    ~MainWindow() override;

    // The handler of a command number (calculators, plans, letterhead, editor printing).
    void SetCommandHandler(int command, std::function<void()> handler);

    // Writes the welcome text; called once after the window is shown.
    void WriteWelcome();

    // Inserts at the caret, replacing the selection; the caret ends behind the text.
    void InsertText(const std::string& text);
    void InsertLine(const std::string& text); // the text, then CR LF

    // The editor's own operations (clear, selection) for the plan commands.
    platform::EditControl& EditorControl() { return Editor(); }

    // How every dialog, result, page and plan of this window shows its figures.
    const Presentation& CurrentPresentation() const { return presentation; }

    LetterheadSettings& Settings() { return settings; }
    const Letterhead& CurrentLetterhead() const { return settings.letterhead; }
    bool SettingsChanged() const { return settingsChanged; }
    void MarkSettingsChanged() { settingsChanged = true; }
    // Whether the close of the window wrote the settings file.
    bool SettingsWritten() const { return settingsWritten; }
    // Whether the window has been closed (by 108, Alt+X, the close box or the system menu).
    bool Closed() const { return closed; }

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
    bool WriteSettings();

    std::int32_t menuHelpContext = 0;
    bool menuHelpPending = false;
    bool settingsChanged = false;
    bool settingsWritten = false;
    bool closed = false;
    LetterheadSettings settings;
    Presentation presentation;
    std::string settingsPath;
    std::map<int, std::function<void()>> commandHandlers;
};

} // namespace finvista
