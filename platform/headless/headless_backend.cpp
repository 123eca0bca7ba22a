/*
 * Replays scripted actions against the program's windows and records what the program shows as
 * events. Run pulls actions through NextAction and hands each to Perform, which handles queued
 * answers, clipboard text and dumps itself and passes the rest to the innermost open dialog or,
 * with none open, to the main window. Boxes and file dialogs never wait for input: they take
 * answers queued beforehand, so a script must queue an answer before the action that needs it.
 * Once inputEnded is set, by exhaustion, a signal or Fail, NextAction yields nothing more, and the
 * program is asked to close.
 */
#include "platform/headless/headless_backend.h"

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/frame_window.h"
#include "platform/headless/headless_peers.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/termination_signal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace finvista::headless {

namespace {

std::string OwnerOf(const platform::Window* owner) {
    if (!owner)
        return OwnerName(std::nullopt);
    return OwnerName(owner->TemplateId());
}

// The low four bits of a style select the buttons, so icon and default-button bits are masked off
// before comparing. With the Win32 value 4 for Yes/No, 0x24 gives 0x24 & 0x0F = 4 and matches.
bool AsksYesOrNo(int style) {
    return (style & 0x0F) == platform::MbYesNo;
}

// A line break typed in the editor is the Enter key, which inserts CR LF.
std::string TypedInEditor(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An existing CR LF stays as it is: "a\nb\r\nc" becomes "a\r\nb\r\nc". The test for i == 0
        // comes first so that a leading line feed does not read before the string.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// The document title inside the printer's report of a failed print, when the text is exactly
// that report.
std::optional<std::string> TitleOfPrintReport(const std::string& text) {
    const std::string opening = "„";
    const std::string marker = "“ wurde nicht gedruckt.\n";
    // Searching from the end keeps a title whole even when it contains the marker text itself.
    auto at = text.rfind(marker);
    if (text.compare(0, opening.size(), opening) != 0 || at == std::string::npos ||
        at < opening.size())
        return std::nullopt;
    std::string title = text.substr(opening.size(), at - opening.size());
    // The report is rebuilt for each reason and compared in full, so a text that merely begins and
    // ends alike gives no title.
    for (auto reason : {platform::PrintError::General, platform::PrintError::OutOfMemory,
                        platform::PrintError::OutOfDisk, platform::PrintError::Cancelled,
                        platform::PrintError::AbortedInManager})
        if (platform::PrintErrorText(title, reason) == text)
            return title;
    return std::nullopt;
}

} // namespace

std::string OwnerName(std::optional<int> templateId) {
    if (!templateId)
        return "none";
    // Zero is the main window's number, so a missing owner has to arrive as nullopt and not as 0.
    // Template 7 gives "dialog 7".
    if (*templateId == 0)
        return "main";
    return "dialog " + std::to_string(*templateId);
}

// The input source is held by reference and must outlive the backend.
Backend::Backend(InputSource& input, BackendOptions options)
    : input(input), options(std::move(options)), clipboard(std::make_unique<HeadlessClipboard>()),
      help(std::make_unique<HeadlessHelp>(*this)) {
}

// Defined here because the header only forward-declares the types its unique_ptr members hold, and
// deleting them needs the full definitions.
Backend::~Backend() = default;

std::unique_ptr<platform::DialogPeer> Backend::CreateDialogPeer(platform::Dialog& dialog) {
    return std::make_unique<HeadlessDialogPeer>(*this, dialog);
}

std::unique_ptr<platform::FramePeer> Backend::CreateFramePeer(platform::FrameWindow& frame) {
    auto peer = std::make_unique<HeadlessFramePeer>(*this, *clipboard);
    mainFrame = &frame;
    // The caller owns the peer; this is a borrowed pointer, which the state queries below test
    // before use.
    framePeer = peer.get();
    mainDestroyed = false;
    return peer;
}

int Backend::ShowMessageBox(platform::Window* owner, const std::string& text,
                            const std::string& caption, int style, bool system) {
    CountShownAfterInputEnd();
    // The box call carries no document name, so the title is recovered from the text. The print
    // device hears of the failure before the box itself is recorded.
    if (printDevice && caption == platform::PrintErrorCaption)
        if (auto title = TitleOfPrintReport(text))
            printDevice->ReportFailureBeforeDocument(*title);
    int answer = platform::IdOk;
    // Only a Yes/No box uses up a queued answer; other styles return IdOk and leave the queue
    // alone. With nothing queued the answer is No.
    if (AsksYesOrNo(style))
        answer = TakeAnswer() ? platform::IdYes : platform::IdNo;
    Record(BoxEvent{OwnerOf(owner), caption, text, style, system, answer});
    return answer;
}

std::unique_ptr<platform::PrintDevice> Backend::CreatePrintDevice(platform::Window*) {
    return std::make_unique<HeadlessPrintDevice>(*this, options.printerAvailable);
}

std::unique_ptr<platform::PrintDevice> Backend::CreatePreviewDevice(platform::Window*) {
    // Passes true where CreatePrintDevice passes the printer option, so a preview can be made even
    // with printerAvailable false.
    return std::make_unique<HeadlessPrintDevice>(*this, true, true);
}

std::optional<std::string> Backend::AskFileName(platform::Window* owner,
                                                const platform::FileDialogRequest& request) {
    CountShownAfterInputEnd();
    std::string answer;
    if (!fileAnswers.empty()) {
        answer = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
    }
    // Recorded before the cancel test, so a cancelled dialog appears in the log too, with an empty
    // answer.
    Record(FileDialogEvent{OwnerOf(owner), request.kind == platform::FileDialogKind::Save,
                           request.caption, request.suggestedName, answer});
    if (answer.empty())
        return std::nullopt;
    return answer;
}

bool Backend::TakeAnswer() {
    if (answers.empty())
        return false;
    // Copied into a plain bool before the erase, because front() of a vector<bool> returns a proxy
    // into the storage that erase shifts.
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
}

platform::HelpService& Backend::Help() {
    return *help;
}

platform::Clipboard& Backend::GetClipboard() {
    return *clipboard;
}

void Backend::SetCursor(platform::CursorShape shape) {
    Record(CursorEvent{shape});
}

void Backend::Beep(int control) {
    Record(BeepEvent{control});
}

int Backend::Run(platform::FrameWindow& mainWindow) {
    // A SIGTERM or SIGHUP ends the input: dialogs are cancelled and the program ends normally.
    const platform::TerminationSignals signals;
    termination = &signals;
    // Clears the pointer on every way out of Run, exceptions included. It is declared after
    // signals and so destroyed first, which means termination never points at a dead object.
    struct Forget {
        const platform::TerminationSignals*& termination;
        ~Forget() { termination = nullptr; }
    } forget{termination};
    if (framePeer)
        startEditor = EditorState{framePeer->editor.Text(), framePeer->editor.Selection()};
    // The result of Perform can be ignored: a failure sets inputEnded, so the next NextAction
    // returns nothing and the loop ends.
    while (!quitRequested) {
        auto action = NextAction();
        if (!action)
            break;
        Perform(*action);
    }
    // The input has ended by now, but answers still queued are used for boxes the closing brings
    // up.
    if (!quitRequested && !mainDestroyed)
        mainWindow.OnCloseRequest();
    if (!quitRequested) {
        closeFailed = true;
        return 1;
    }
    // Passed over when a signal, an error or exhaustion ended the input. Only the first leftover
    // action is reported, and the exit code stays the one given to Quit.
    if (!inputEnded) {
        // Input left after the program ended is a mistake of the script or the test.
        if (auto extra = input.Next())
            Fail(extra->line, "the program has ended");
        inputEnded = true;
    }
    return exitCode;
}

void Backend::Quit(int code) {
    // Only notes the request; Run leaves its loop once the current action has returned.
    quitRequested = true;
    exitCode = code;
}

void Backend::SetEventListener(std::function<void(const Event&)> newListener) {
    listener = std::move(newListener);
}

std::string Backend::EditorText() const {
    return framePeer ? framePeer->editor.Text() : finalEditor.text;
}

std::pair<int, int> Backend::EditorSelection() const {
    return framePeer ? framePeer->editor.Selection() : finalEditor.selection;
}

std::string Backend::ClipboardText() const {
    return clipboard->Text();
}

std::string Backend::StatusText() const {
    return framePeer ? framePeer->statusText : "";
}

const platform::Menu& Backend::CurrentMenu() const {
    // A static empty menu gives the returned reference something lasting to refer to when there is
    // no frame peer.
    static const platform::Menu none;
    return framePeer ? framePeer->menu : none;
}

const platform::AcceleratorTable& Backend::CurrentAccelerators() const {
    static const platform::AcceleratorTable none;
    return framePeer ? framePeer->accelerators : none;
}

platform::Dialog* Backend::ActiveDialog() const {
    return dialogStack.empty() ? nullptr : &dialogStack.back()->Owner();
}

std::optional<DialogState> Backend::ActiveDialogState() const {
    if (dialogStack.empty())
        return std::nullopt;
    return dialogStack.back()->State();
}

std::optional<Action> Backend::NextAction() {
    if (termination && termination->Requested())
        inputEnded = true;
    if (inputEnded)
        return std::nullopt;
    // The signal is checked again after the read, since it may arrive while Next is running; the
    // action just read is then dropped.
    auto action = input.Next();
    if (!action || (termination && termination->Requested())) {
        inputEnded = true;
        return std::nullopt;
    }
    if (action->kind == ActionKind::Invalid) {
        Fail(action->line, action->text);
        return std::nullopt;
    }
    return action;
}

void Backend::CountShownAfterInputEnd() {
    // Counting starts only once the input has ended, as && skips the increment before that. The
    // 1000th dialog or box still passes and the 1001st throws.
    if (inputEnded && ++shownAfterInputEnd > MaxShownAfterInputEnd)
        throw std::runtime_error("the program keeps showing dialogs or boxes after the end of "
                                 "its input");
}

void Backend::Record(Event event) {
    events.push_back(std::move(event));
    // The event was moved into the list, so the listener gets the stored one. The reference is
    // good only until the list grows again.
    if (listener)
        listener(events.back());
}

void Backend::Fail(int line, std::string message) {
    inputEnded = true;
    // The first error is kept; later ones still stop the input but are neither stored nor
    // recorded.
    if (error)
        return;
    error = ErrorEvent{line, std::move(message)};
    Record(*error);
}

bool Backend::Perform(const Action& action) {
    auto fail = [&](std::string message) {
        Fail(action.line, std::move(message));
        return false;
    };
    bool mainWindowOpen = framePeer && !mainDestroyed;
    // Actions handled in this switch work whether or not a dialog is open; the others fall through
    // to the window that has the input.
    switch (action.kind) {
    case ActionKind::Invalid:
        return fail(action.text);
    case ActionKind::Answer:
        answers.push_back(action.yes);
        return true;
    case ActionKind::AnswerFile:
        fileAnswers.push_back(action.text);
        return true;
    case ActionKind::Clipboard:
        clipboard->SetText(action.text);
        return true;
    case ActionKind::Dump:
        switch (action.dump) {
        case DumpTarget::Editor:
            if (!mainWindowOpen)
                return fail("the main window is closed");
            Record(EditorState{framePeer->editor.Text(), framePeer->editor.Selection()});
            return true;
        case DumpTarget::Clipboard:
            Record(ClipboardState{clipboard->Text()});
            return true;
        case DumpTarget::Menu:
            if (!mainWindowOpen)
                return fail("the main window is closed");
            Record(MenuState{framePeer->menu, framePeer->accelerators});
            return true;
        case DumpTarget::Dialog:
            if (dialogStack.empty())
                return fail("no dialog is open");
            Record(dialogStack.back()->State());
            return true;
        }
        return fail("unknown dump");
    default:
        break;
    }
    if (!dialogStack.empty())
        return PerformInDialog(*dialogStack.back(), action);
    return PerformInMainWindow(action);
}

bool Backend::PerformInDialog(HeadlessDialogPeer& dialog, const Action& action) {
    // The dialog's methods return an empty text on success and otherwise the message for the error
    // event.
    std::string problem;
    switch (action.kind) {
    case ActionKind::Type:
        problem = dialog.TypeText(action.id, action.text);
        break;
    case ActionKind::Clear:
        problem = dialog.ClearText(action.id);
        break;
    case ActionKind::Raw:
        problem = dialog.SetRawText(action.id, action.text);
        break;
    case ActionKind::Click:
        problem = dialog.ClickControl(action.id);
        break;
    case ActionKind::Key: {
        auto key = KeyName(action.text);
        if (!key)
            problem = "unknown key";
        else
            dialog.PressKey(*key);
        break;
    }
    default:
        problem = "a dialog is open";
        break;
    }
    if (problem.empty())
        return true;
    Fail(action.line, problem);
    return false;
}

// Separators and items numbered 0 never match, so an action with id 0 fails. Relies on the caller
// having checked framePeer.
bool Backend::CheckMenuItem(const Action& action) {
    for (const auto& popup : framePeer->menu.popups)
        for (const auto& item : popup.items)
            if (!item.separator && item.id != 0 && item.id == action.id)
                return true;
    Fail(action.line, "no menu item " + std::to_string(action.id));
    return false;
}

void Backend::PressKeyInMainWindow(const std::string& key) {
    // Accelerators come first, so one bound to F1, Enter or Tab replaces the handling below. Both
    // sides are compared as KeyName results, so key must already have gone through it.
    for (const auto& entry : framePeer->accelerators.entries) {
        if (KeyName(entry.key) == key) {
            mainFrame->OnCommand(entry.command);
            return;
        }
    }
    // F1 with no menu open asks for the help index, as in the Qt program; other keys without an
    // accelerator reach the editor.
    constexpr int HelpIndexCommand = 401;
    if (key == "F1")
        mainFrame->OnCommand(HelpIndexCommand);
    else if (key == "Enter")
        framePeer->editor.Insert("\r\n");
    else if (key == "Tab")
        framePeer->editor.Insert("\t");
}

bool Backend::PerformInMainWindow(const Action& action) {
    auto fail = [&](std::string message) {
        Fail(action.line, std::move(message));
        return false;
    };
    // Dialog-only actions are sorted out first, so they report the missing dialog even when the
    // main window is closed too.
    switch (action.kind) {
    case ActionKind::Type:
    case ActionKind::Clear:
    case ActionKind::Raw:
    case ActionKind::Click:
        return fail("no dialog is open");
    default:
        break;
    }
    if (!framePeer || mainDestroyed)
        return fail("the main window is closed");
    switch (action.kind) {
    case ActionKind::Menu:
        if (!CheckMenuItem(action))
            return false;
        mainFrame->OnCommand(action.id);
        return true;
    case ActionKind::MenuHelp:
        if (!CheckMenuItem(action))
            return false;
        // The help key has to reach the frame before the command, so that the frame already knows
        // of it when the command arrives.
        mainFrame->OnMenuHelpKey();
        mainFrame->OnCommand(action.id);
        return true;
    case ActionKind::MenuHelpPopup:
        mainFrame->OnMenuHelpKey();
        return true;
    case ActionKind::Key: {
        auto key = KeyName(action.text);
        if (!key)
            return fail("unknown key");
        PressKeyInMainWindow(*key);
        return true;
    }
    case ActionKind::EditorSelect:
        framePeer->editor.SetSelection(action.id, action.end);
        return true;
    case ActionKind::EditorType:
        framePeer->editor.Insert(TypedInEditor(action.text));
        return true;
    case ActionKind::Quit:
        // This only asks the frame to close. If the program does not quit, Run carries on with the
        // next action.
        mainFrame->OnCloseRequest();
        return true;
    default:
        break;
    }
    return fail("unknown command");
}

} // namespace finvista::headless
