// The program's main window: the editor under menu 100, the settings, and the dispatch of every
// command.
#pragma once

#include "app/letterhead_settings.h"
#include "app/options.h"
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

// Where the main window keeps its files and which day it is, as the program's environment gives
// them.
struct StartContext {
    std::string settingsPath = SettingsFileName; // finvw.000 in the current directory
    std::string optionsPath; // the options file; empty: the defaults, and nothing is written
    CalendarDate today;      // the date the printouts show
};

class MainWindow : public platform::FrameWindow {
public:
    // Reads the settings and the options (defaults for what is missing or unusable), sets title,
    // icon and menu, and gives the window its remembered size and place.
    explicit MainWindow(platform::Backend& backend, StartContext context = {});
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

    const LetterheadSettings& Settings() const { return settings; }
    const Letterhead& CurrentLetterhead() const { return settings.letterhead; }
    // Takes the letterhead dialog's texts as confirmed with OK, converts them into the letterhead
    // record and marks the settings for saving at the end of the run, whether or not a value
    // changed. false when a layout text did not convert (that value becomes 0).
    bool ChangeLetterhead(const LetterheadInput& input);
    bool SettingsChanged() const { return settingsChanged; }

    const Options& CurrentOptions() const { return options; }
    // Takes options as confirmed in the "Einstellungen" dialog: they apply at once and are
    // written to the options file; when that fails a box says so, and they apply until the end.
    // false when the file was not written.
    bool ChangeOptions(const Options& changed);
    const std::string& OptionsPath() const { return context.optionsPath; }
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
    void KeepWindowGeometry();
    // The presentation of the options, for this window and its help viewer.
    void ApplyOptions();

    std::int32_t menuHelpContext = 0;
    bool menuHelpPending = false;
    bool settingsChanged = false;
    bool settingsWritten = false;
    bool closed = false;
    LetterheadSettings settings;
    StartContext context;
    Options options;
    Presentation presentation;
    std::map<int, std::function<void()>> commandHandlers;
};

} // namespace finvista
