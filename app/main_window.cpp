/*
 * Runs the main window from start to exit: it loads the settings and options, shows text in the
 * editor, carries out commands and saves what changed at the end. Command numbers arrive in
 * OnCommand, which either turns one into a help request or passes it to Dispatch; Dispatch handles
 * the editor, help and options commands itself and looks up the rest in the registered handlers.
 * Changes to the letterhead stay in memory until Close, while changes to the options are applied
 * and written at once. The flag closed makes the shutdown steps run a single time, and their order
 * matters because some of them still need the living window.
 */
#include "app/main_window.h"

#include "app/help_topic.h"
#include "app/options_dialog.h"
#include "app/settings_file.h"
#include "platform/backend.h"
#include "platform/cursor.h"
#include "platform/edit_control.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "resources/help_file.h"
#include "resources/menu_commands.h"
#include "resources/resources.h"

#include <array>
#include <string>
#include <utility>

namespace finvista {

namespace {

// The array size has to match the number of lines. One line too many does not compile, but one too
// few leaves a null pointer at the end, which InsertLine cannot turn into a string.
constexpr std::array<const char*, 6> WelcomeLines = {
    " ** Willkommen beim FINVISTA ** ",         "Dieses Fenster enthält einen kleinen Editor.",
    "Hier sollen Sparpläne und Tilgungspläne ", "ausgegeben werden. ",
    "Zum Menü kommen Sie mit F10 (oder Maus) ", " ",
};

constexpr const char* AboutText = "Finvista Vers. 1.0 \n"
                                  " Februar 1994 \n"
                                  " von Max Mustermann \n"
                                  " (c) Finvista-Projektgruppe \n"
                                  " Musterstadt ";
constexpr const char* AboutCaption = " Programminfo ";

// Shown when a help request ends up with the context number 0.
constexpr const char* NoHelpText = " Keine Hilfe verfügbar ";
constexpr const char* NoHelpCaption = "Menühilfen";

// Shown when the settings cannot be saved at the end, so the user knows the letterhead of this
// run is lost before the program goes.
std::string WriteFailureText() {
    // The chain starts with a std::string so that + joins texts instead of adding pointers.
    return std::string("Die Briefkopf-Einstellungen konnten nicht in der Datei ") +
           SettingsFileName +
           " gespeichert werden.\n"
           "Vermutlich ist das Verzeichnis schreibgeschützt oder der Datenträger voll. ";
}
constexpr const char* WriteFailureCaption = "Schreibfehler";

// An empty path means that no folder for the options was found, so there is no file name to give
// and the text names the two variables instead.
std::string OptionsWriteFailureText(const std::string& path) {
    if (path.empty())
        return "Die Einstellungen konnten nicht gespeichert werden: weder XDG_CONFIG_HOME noch "
               "HOME nennt einen Ordner dafür.\n"
               "Sie gelten bis zum Programmende. ";
    return "Die Einstellungen konnten nicht in der Datei " + path +
           " gespeichert werden.\n"
           "Sie gelten bis zum Programmende. ";
}

constexpr const char* IconName = "ICON_FINVW";

} // namespace

MainWindow::MainWindow(platform::Backend& backend, StartContext startContext)
    : FrameWindow(backend, "Finvista"), context(std::move(startContext)) {
    SetIcon(IconName);
    SetMenu(resources::MainMenu());
    // The paths come from context, which took over startContext, so startContext must not be read
    // here any more.
    settings = ReadSettingsFile(context.settingsPath);
    options = ReadOptionsFile(context.optionsPath);
    // Needs both the options just read and the date in context; before this call presentation
    // holds only its defaults.
    ApplyOptions();
    // A stored geometry stays in the file when the option is switched off, so both conditions are
    // needed.
    if (options.rememberWindow && !options.windowGeometry.empty())
        RestoreGeometry(options.windowGeometry);
}

MainWindow::~MainWindow() = default;

bool MainWindow::ChangeLetterhead(const LetterheadInput& input) {
    settings.input = input;
    // Set before the conversion and regardless of its result, so input with a text that does not
    // convert is saved at the end as well.
    settingsChanged = true;
    return settings.ConvertLetterhead();
}

bool MainWindow::ChangeOptions(const Options& changed) {
    // The options take effect before the write is tried, which is why a failed write still leaves
    // them valid for this run. An empty path makes the write fail too, so the box then appears on
    // every change.
    options = changed;
    ApplyOptions();
    if (WriteOptionsFile(context.optionsPath, options))
        return true;
    MessageBox(OptionsWriteFailureText(context.optionsPath), WriteFailureCaption,
               platform::MbIconExclamation);
    return false;
}

// presentation is derived from options and the start date. Whoever changes options has to call
// this afterwards, or the window and the help viewer go on showing the old units and formats.
void MainWindow::ApplyOptions() {
    presentation = PresentationOf(options, context.today);
    // The help file names amounts in DM; the viewer shows them in the unit the program uses.
    GetBackend().Help().SetUnitName(std::string(UnitName(presentation)));
}

// A second call for the same number replaces the first handler. Numbers that Dispatch treats in
// its switch never reach this map, and an empty function would throw std::bad_function_call when
// its command arrives.
void MainWindow::SetCommandHandler(int command, std::function<void()> handler) {
    commandHandlers[command] = std::move(handler);
}

void MainWindow::WriteWelcome() {
    for (const char* line : WelcomeLines)
        InsertLine(line);
}

void MainWindow::InsertText(const std::string& text) {
    Editor().Insert(text);
}

void MainWindow::InsertLine(const std::string& text) {
    InsertText(text);
    InsertText("\r\n");
}

void MainWindow::OnCommand(int id) {
    // One press of the help key covers one command: the flag is cleared first, so the command
    // after it is carried out normally. With the flag set, command 108 opens help topic 108 and
    // the window stays open.
    if (menuHelpPending) {
        menuHelpPending = false;
        // The command number travels as an unsigned 16-bit word.
        menuHelpContext = static_cast<std::uint16_t>(id);
        ShowMenuHelp();
        menuHelpContext = 0;
        return;
    }
    Dispatch(id);
}

// The peer chooses the highlighted item next; a popup title sends no command, so the flag
// waits for the next command of the window.
void MainWindow::OnMenuHelpKey() {
    menuHelpPending = true;
}

void MainWindow::OnCloseRequest() {
    Close();
}

// The cases of the switch come before the registered handlers. A number found in neither place is
// ignored without a message.
void MainWindow::Dispatch(int id) {
    platform::EditControl& editor = Editor();
    switch (id) {
    case menu::EndProgram:
        Close();
        return;
    case menu::EditorStart:
        editor.SetSelection(0, 0);
        return;
    case menu::EditorEnd:
        // An empty selection at the end of the text, so the caret moves there and nothing is
        // marked.
        editor.SetSelection(platform::EditControl::EndOfText, platform::EditControl::EndOfText);
        return;
    case menu::EditorCutAll:
        // Everything is selected first because Cut takes the selection.
        editor.SetSelection(0, platform::EditControl::EndOfText);
        editor.Cut();
        return;
    case menu::EditorClear:
        editor.Clear();
        return;
    case menu::EditorPaste:
        editor.Paste();
        return;
    case menu::HelpIndex:
        ShowHelpIndex();
        return;
    case menu::About:
        ShowAbout();
        return;
    case menu::Options:
        RunOptionsCommand(*this);
        return;
    default:
        break;
    }
    auto it = commandHandlers.find(id);
    if (it != commandHandlers.end()) {
        // A handler may replace itself while it runs; call a copy.
        auto handler = it->second;
        handler();
    }
}

void MainWindow::ShowMenuHelp() {
    if (menuHelpContext > 0) {
        ShowHelpTopic(*this, static_cast<std::uint32_t>(menuHelpContext));
    } else {
        MessageBox(NoHelpText, NoHelpCaption, platform::MbOk);
    }
}

void MainWindow::ShowAbout() {
    MessageBox(AboutText, AboutCaption, platform::MbIconInformation);
}

void MainWindow::ShowHelpIndex() {
    platform::Backend& backend = GetBackend();
    // The waiting cursor stays up for the duration of the WinHelp call and is then set to the
    // arrow, whatever shape it had before.
    backend.SetCursor(platform::CursorShape::Wait);
    backend.Help().WinHelp(this, resources::HelpFileName, platform::HelpIndex, 0);
    backend.SetCursor(platform::CursorShape::Arrow);
}

void MainWindow::Close() {
    if (closed)
        return;
    // Set before anything else happens, so a further close request that arrives while the message
    // box is open or the window is being destroyed returns at once.
    closed = true;
    // Has to come before Destroy, since the geometry is asked from the window itself.
    KeepWindowGeometry();
    if (settingsChanged) {
        // settingsWritten remains false when nothing had changed, so false alone does not mean
        // that a write failed. After a failure the program still closes once the box is confirmed.
        settingsWritten = WriteSettings();
        if (!settingsWritten)
            MessageBox(WriteFailureText(), WriteFailureCaption, platform::MbIconExclamation);
    }
    // The help viewer is told to quit while this window, passed as its owner, still exists.
    GetBackend().Help().WinHelp(this, resources::HelpFileName, platform::HelpQuit, 0);
    Destroy();
    GetBackend().Quit(0);
}

bool MainWindow::WriteSettings() {
    return WriteSettingsFile(context.settingsPath, settings);
}

// The window's place is a convenience: when it cannot be written, the next run opens at the
// size of a first start, and nothing needs to be said at the end.
void MainWindow::KeepWindowGeometry() {
    if (!options.rememberWindow || context.optionsPath.empty())
        return;
    const std::string geometry = Geometry();
    // An empty geometry is not written, so the entry from an earlier run stays in the file.
    if (!geometry.empty())
        WriteWindowGeometry(context.optionsPath, geometry);
}

} // namespace finvista
