// The scripted backend: every platform interface as plain data, driven by an input source.
//
// Dialogs hold their control texts and check states, message boxes are recorded and answered,
// the editor is a string, the printer records every page as drawing operations. Modal loops pull
// the next action from the input source until their dialog ends; when the input runs out every
// open dialog is cancelled and the main window is closed as by its close command. Everything the
// program shows is recorded as an Event (events.h), in order, and can also be passed on as it
// happens.
//
// A test drives it like this:
//
//     ActionList input({Menu(101), Type(101, "95"), Click(1), Key("Escape")});
//     headless::Backend backend(input);
//     RunProgram(backend);
//     auto boxes = backend.Boxes();
#pragma once

#include "platform/backend.h"
#include "platform/headless/actions.h"
#include "platform/headless/events.h"
#include "platform/menu.h"
#include "platform/print_device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace finvista::platform {
class Dialog;
class EditControl;
class FrameWindow;
class TerminationSignals;
} // namespace finvista::platform

namespace finvista::headless {

class HeadlessClipboard;
class HeadlessDialogPeer;
class HeadlessFramePeer;
class HeadlessHelp;
class HeadlessPrintDevice;

// Answers whether a help file has the topic of a request (file, command, data); nullopt when
// that cannot be told (no help file at hand).
using HelpTopicLookup =
    std::function<std::optional<bool>(const std::string& file, int command, std::uint32_t data)>;

struct BackendOptions {
    bool anotherCopyRunning = false;
    bool printerAvailable = true; // false: no device context for the default printer
    HelpTopicLookup helpTopics;
};

class Backend : public platform::Backend {
public:
    // The simulated printer's page and font, in device units.
    static constexpr int PrintableWidth = 2400;
    static constexpr int PrintableHeight = 3300;
    static constexpr int CharacterHeight = 50;
    static constexpr int ExternalLeading = 0;

    explicit Backend(InputSource& input, BackendOptions options = {});
    ~Backend() override;

    // platform::Backend
    std::unique_ptr<platform::DialogPeer> CreateDialogPeer(platform::Dialog& dialog) override;
    std::unique_ptr<platform::FramePeer> CreateFramePeer(platform::FrameWindow& frame) override;
    int ShowMessageBox(platform::Window* owner, const std::string& text, const std::string& caption,
                       int style, bool system) override;
    std::unique_ptr<platform::PrintDevice> CreatePrintDevice(platform::Window* parent) override;
    bool ShowChart(platform::Window* owner, const platform::Chart& chart,
                   std::function<void()> print) override;
    // The preview records the pages as a print event marked as a preview; whether they are then
    // printed is the next answer of the Yes/No queue (none: closed without printing).
    std::unique_ptr<platform::PrintDevice> CreatePreviewDevice(platform::Window* parent) override;
    // The next name queued with answer-file, as given (a relative name lies in the working
    // folder); none queued, or an empty one, cancels the dialog.
    std::optional<std::string> AskFileName(platform::Window* owner,
                                           const platform::FileDialogRequest& request) override;
    platform::HelpService& Help() override;
    platform::Clipboard& GetClipboard() override;
    void SetCursor(platform::CursorShape shape) override;
    void Beep(int control) override;
    bool AnotherCopyRunning() override { return options.anotherCopyRunning; }
    int Run(platform::FrameWindow& mainWindow) override;
    void Quit(int exitCode) override;

    // Called with every event as it is recorded (the script driver writes it out at once).
    void SetEventListener(std::function<void(const Event&)> listener);

    // Everything recorded so far, in order.
    const std::vector<Event>& Events() const { return events; }
    template <class T> std::vector<T> EventsOf() const {
        std::vector<T> result;
        for (const auto& event : events)
            if (const T* e = std::get_if<T>(&event))
                result.push_back(*e);
        return result;
    }
    std::vector<BoxEvent> Boxes() const { return EventsOf<BoxEvent>(); }
    std::vector<BeepEvent> Beeps() const { return EventsOf<BeepEvent>(); }
    std::vector<HelpEvent> HelpRequests() const { return EventsOf<HelpEvent>(); }
    std::vector<CursorEvent> CursorChanges() const { return EventsOf<CursorEvent>(); }
    std::vector<PrintEvent> PrintJobs() const { return EventsOf<PrintEvent>(); }
    std::vector<DialogEvent> DialogEvents() const { return EventsOf<DialogEvent>(); }
    std::vector<ChartEvent> Charts() const { return EventsOf<ChartEvent>(); }
    std::vector<FileDialogEvent> FileDialogs() const { return EventsOf<FileDialogEvent>(); }
    // The first action that could not be carried out; the input stopped there.
    const std::optional<ErrorEvent>& Error() const { return error; }
    // Accesses of the program to control numbers its dialog's template does not have, as
    // "dialog N: control M"; a correct program makes none.
    const std::vector<std::string>& UnknownControls() const { return unknownControls; }

    // The state a person would see now.
    platform::FrameWindow* MainWindow() const { return mainFrame; }
    bool MainWindowDestroyed() const { return mainDestroyed; }
    std::string EditorText() const;
    // The editor as it was when Run began (after the program's start-up).
    const EditorState& EditorAtStart() const { return startEditor; }
    std::pair<int, int> EditorSelection() const;
    std::string ClipboardText() const;
    std::string StatusText() const;
    const platform::Menu& CurrentMenu() const;
    const platform::AcceleratorTable& CurrentAccelerators() const;
    platform::Dialog* ActiveDialog() const; // the innermost open dialog, or nullptr
    std::optional<DialogState> ActiveDialogState() const;
    int OpenDialogCount() const { return static_cast<int>(dialogStack.size()); }
    int PendingAnswers() const { return static_cast<int>(answers.size()); }
    int PendingFileAnswers() const { return static_cast<int>(fileAnswers.size()); }
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }
    // Run ended without the main window asking to quit although it was closed.
    bool CloseFailed() const { return closeFailed; }
    // Dialogs and boxes a program may show after the input ended (cancelling, closing) before
    // the backend takes it for a runaway loop and throws std::runtime_error.
    static constexpr int MaxShownAfterInputEnd = 1000;

    // Carries out one action now, as the modal loops do with the actions they pull. When it
    // cannot be done an ErrorEvent is recorded, the input stops and false is returned.
    bool Perform(const Action& action);

    // The simulated printer: the abort dialog's "Cancel" is pressed once page `page` is done;
    // the start of page `page` fails with `error`. 0 switches either off.
    void CancelPrintAfterPage(int page) { cancelAfterPage = page; }
    void FailPrintOnPage(int page, platform::PrintError failure) {
        failPage = page;
        failError = failure;
    }

private:
    friend class HeadlessDialogPeer;
    friend class HeadlessFramePeer;
    friend class HeadlessHelp;
    friend class HeadlessPrintDevice;

    std::optional<Action> NextAction();
    // The next answer of the Yes/No queue; false when none is queued.
    bool TakeAnswer();
    // A dialog or box shown after the input ended; a program that goes on showing them is
    // stopped with an exception rather than left to run for ever.
    void CountShownAfterInputEnd();
    void Record(Event event);
    void Fail(int line, std::string message);
    bool PerformInDialog(HeadlessDialogPeer& dialog, const Action& action);
    bool PerformInMainWindow(const Action& action);
    bool CheckMenuItem(const Action& action);
    void PressKeyInMainWindow(const std::string& key);

    InputSource& input;
    BackendOptions options;
    std::function<void(const Event&)> listener;
    std::vector<Event> events;
    std::optional<ErrorEvent> error;
    std::vector<std::string> unknownControls;
    bool inputEnded = false;
    // The signals watched while Run runs; nullptr outside it.
    const platform::TerminationSignals* termination = nullptr;
    int shownAfterInputEnd = 0;

    std::unique_ptr<HeadlessClipboard> clipboard;
    std::unique_ptr<HeadlessHelp> help;
    platform::FrameWindow* mainFrame = nullptr;
    HeadlessFramePeer* framePeer = nullptr;
    EditorState startEditor;
    EditorState finalEditor; // the editor as the main window left it
    bool mainDestroyed = false;
    std::vector<HeadlessDialogPeer*> dialogStack;
    std::vector<bool> answers;
    std::vector<std::string> fileAnswers;

    HeadlessPrintDevice* printDevice = nullptr;
    int cancelAfterPage = 0;
    int failPage = 0;
    platform::PrintError failError = platform::PrintError::General;

    bool quitRequested = false;
    bool closeFailed = false;
    int exitCode = 0;
};

} // namespace finvista::headless
