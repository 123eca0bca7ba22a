/*
 * Stands in for the screen, the help viewer and the printer, and reports what the program does
 * with them to the Backend as recorded events. A dialog runs as a loop that takes actions from the
 * backend and has it perform them until End has been called; the input methods change the peer's
 * own list of controls or call into the Dialog. A print device gathers its pages in one job and
 * records that job once, whether it was printed, cancelled or failed. The Backend is the shared
 * state: it holds the stack of open dialogs, the current print device, the frame peer and the
 * simulated failures.
 */
#include "platform/headless/headless_peers.h"

#include "platform/headless/headless_backend.h"
#include "platform/headless/utf8.h"
#include "platform/message_box.h"

#include <cctype>

namespace finvista::headless {

using platform::ControlKind;

namespace {

bool IsButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultButton;
}

// The letter after the "&" of a control text, upper case; 0 when there is none.
char MnemonicOf(const std::string& text) {
    // Stopping one short of the end covers an empty text and a lone "&" at its end, which marks no
    // letter.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        // A doubled "&" is a literal one, and both are passed over: "A && &B" skips the pair and
        // gives 'B'.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // toupper is undefined for negative values, which a byte of a UTF-8 text can be where char
        // is signed; hence the cast.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

} // namespace

// --- help

void HeadlessHelp::WinHelp(platform::Window* owner, const std::string& file, int command,
                           std::uint32_t data) {
    HelpEvent event;
    event.owner = owner ? OwnerName(owner->TemplateId()) : OwnerName(std::nullopt);
    event.file = file;
    event.command = command;
    event.data = data;
    // When the program quits help or no lookup is set, found keeps its initial value.
    if (command != platform::HelpQuit && backend.options.helpTopics)
        event.found = backend.options.helpTopics(file, command, data);
    backend.Record(std::move(event));
}

// --- dialogs

HeadlessDialogPeer::HeadlessDialogPeer(Backend& backend, platform::Dialog& dialog)
    : backend(backend), dialog(dialog) {
    Build();
}

// source points into the dialog's template, so that list of controls must stay in place as long as
// this one is used. Rebuilding also invalidates pointers that Find returned earlier.
void HeadlessDialogPeer::Build() {
    controls.clear();
    for (const auto& source : dialog.Template().controls) {
        Control control;
        control.source = &source;
        control.text = source.text;
        controls.push_back(control);
    }
}

// -1 never matches, so controls with that number cannot be reached by number. The input methods
// pass note as false because they return their own message; a miss is noted only when the program
// itself asks.
HeadlessDialogPeer::Control* HeadlessDialogPeer::Find(int id, bool note) {
    for (auto& control : controls)
        if (control.source->id == id && id != -1)
            return &control;
    if (note)
        backend.unknownControls.push_back("dialog " + std::to_string(dialog.TemplateId()) +
                                          ": control " + std::to_string(id));
    return nullptr;
}

const HeadlessDialogPeer::Control* HeadlessDialogPeer::Find(int id) const {
    for (const auto& control : controls)
        if (control.source->id == id && id != -1)
            return &control;
    return nullptr;
}

// Each run starts again from the template: texts and checks set before this call are dropped. The
// result stays IdCancel unless End replaces it.
int HeadlessDialogPeer::RunModal() {
    backend.CountShownAfterInputEnd();
    Build();
    running = true;
    ended = false;
    result = platform::IdCancel;
    // The dialog leaves the stack of open dialogs however its run ends.
    struct Open {
        Backend& backend;
        HeadlessDialogPeer* peer;
        Open(Backend& backend, HeadlessDialogPeer* peer) : backend(backend), peer(peer) {
            backend.dialogStack.push_back(peer);
        }
        ~Open() {
            std::erase(backend.dialogStack, peer);
            peer->running = false;
        }
    };
    {
        // The peer is on the stack and marked as running before Setup, so Setup can already set
        // controls or end the dialog. In that case the loop below takes no action, but the opening
        // is still recorded.
        Open open(backend, this);
        Setup(dialog);
        backend.Record(DialogEvent{true, dialog.TemplateId(), dialog.Template().caption, 0, {}});
        while (!ended) {
            auto action = backend.NextAction();
            // With the input used up nobody could close the dialog, so it is cancelled rather than
            // waiting forever.
            if (!action) {
                End(platform::IdCancel);
                break;
            }
            backend.Perform(*action);
        }
    }
    // The inner block has closed by now, so the dialog is off the stack when its end is recorded.
    // The controls still hold their last values for State.
    backend.Record(
        DialogEvent{false, dialog.TemplateId(), dialog.Template().caption, result, State()});
    return result;
}

// The first call decides the result; later ones, and calls while the dialog is not running, do
// nothing. RunModal notices the end only once the current action has returned.
void HeadlessDialogPeer::End(int endResult) {
    if (!running || ended)
        return;
    ended = true;
    result = endResult;
}

// Being const, this picks the Find that notes nothing, so the miss is noted here. The caller then
// gets an empty text.
std::string HeadlessDialogPeer::Text(int id) const {
    if (const Control* control = Find(id))
        return control->text;
    backend.unknownControls.push_back("dialog " + std::to_string(dialog.TemplateId()) +
                                      ": control " + std::to_string(id));
    return {};
}

void HeadlessDialogPeer::SetText(int id, const std::string& text) {
    if (Control* control = Find(id))
        control->text = text;
}

bool HeadlessDialogPeer::IsChecked(int id) const {
    if (const Control* control = Find(id))
        return control->checked;
    backend.unknownControls.push_back("dialog " + std::to_string(dialog.TemplateId()) +
                                      ": control " + std::to_string(id));
    return false;
}

void HeadlessDialogPeer::SetCheck(int id, bool on) {
    if (Control* control = Find(id))
        control->checked = on;
}

// Find is called only for its side effect, the note of an unknown number.
void HeadlessDialogPeer::ApplyTextLimit(int id, int) {
    // The limit is read from the dialog at every keystroke; an existing text is not cut.
    Find(id);
}

DialogState HeadlessDialogPeer::State() const {
    DialogState state;
    state.templateId = dialog.TemplateId();
    for (const auto& control : controls) {
        int id = control.source->id;
        // When several controls share a number only the first is reported, the same one that Text
        // and IsChecked read.
        if (id == -1 || Find(id) != &control)
            continue;
        ControlKind kind = control.source->kind;
        if (kind == ControlKind::Edit)
            state.texts.emplace_back(id, control.text);
        else if ((kind == ControlKind::RadioButton || kind == ControlKind::CheckBox) &&
                 control.checked)
            state.checked.push_back(id);
    }
    return state;
}

// Works like single keystrokes: each character is checked against the limit and by the dialog, and
// a refused one is dropped while the rest are still tried. A text with a line feed is refused
// before anything is typed.
std::string HeadlessDialogPeer::TypeText(int id, const std::string& text) {
    Control* control = Find(id, false);
    if (!control)
        return "no control " + std::to_string(id);
    if (control->source->kind != ControlKind::Edit)
        return "control " + std::to_string(id) + " is not an edit field";
    std::u32string typed = DecodeUtf8(text);
    if (typed.find(U'\n') != std::u32string::npos)
        return "a line break cannot be typed into an edit field";
    for (char32_t c : typed) {
        // A limit of n bytes, terminator included, leaves room for n - 1 characters.
        int limit = dialog.TextLimit(id);
        // Lengths count code points, not UTF-8 bytes. With a limit of 5, a text of 3 takes one
        // more (4 > 4 is false) and a text of 4 takes none (5 > 4). A limit of 0 or less does not
        // restrict.
        int length = static_cast<int>(DecodeUtf8(control->text).size());
        if (limit > 0 && length + 1 > limit - 1)
            continue;
        // The dialog judges the whole text as it would become, not the single character, and the
        // control changes only if it agrees.
        std::string changed = control->text + EncodeUtf8(std::u32string(1, c));
        if (dialog.CheckInput(id, changed))
            control->text = changed;
        // CheckInput can lead to the end of the dialog; the remaining characters then have no
        // field to go to.
        if (ended)
            break;
    }
    return {};
}

std::string HeadlessDialogPeer::ClearText(int id) {
    Control* control = Find(id, false);
    if (!control)
        return "no control " + std::to_string(id);
    if (control->source->kind != ControlKind::Edit)
        return "control " + std::to_string(id) + " is not an edit field";
    control->text.clear();
    return {};
}

// Bypasses the limit and CheckInput and works on a control of any kind, so it can produce texts
// that typing could not.
std::string HeadlessDialogPeer::SetRawText(int id, const std::string& text) {
    Control* control = Find(id, false);
    if (!control)
        return "no control " + std::to_string(id);
    control->text = text;
    return {};
}

void HeadlessDialogPeer::CheckRadio(std::size_t index) {
    // The group: the run of radio buttons around index, bounded by a group start or by a
    // control of another kind.
    auto isRadio = [&](std::size_t i) {
        return controls[i].source->kind == ControlKind::RadioButton;
    };
    // Going back, the start flag is tested on the current button, since a group start belongs to
    // its own group; going forward, it is tested on the next one. With radio buttons at 2 to 5 and
    // group starts at 2 and 4, a click on 5 gives first = 4 and last = 5, so 2 and 3 keep their
    // state.
    std::size_t first = index;
    while (first > 0 && !controls[first].source->groupStart && isRadio(first - 1))
        --first;
    std::size_t last = index;
    while (last + 1 < controls.size() && isRadio(last + 1) &&
           !controls[last + 1].source->groupStart)
        ++last;
    for (std::size_t i = first; i <= last; ++i)
        controls[i].checked = i == index;
}

std::string HeadlessDialogPeer::ClickControl(int id) {
    Control* control = Find(id, false);
    if (!control)
        return "no control " + std::to_string(id);
    switch (control->source->kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton:
        dialog.DispatchCommand(id);
        return {};
    case ControlKind::RadioButton:
        // Find returns a pointer into the vector, so the distance from its first element is the
        // index.
        CheckRadio(static_cast<std::size_t>(control - controls.data()));
        return {};
    case ControlKind::CheckBox:
        control->checked = !control->checked;
        return {};
    default:
        break;
    }
    return "control " + std::to_string(id) + " cannot be clicked";
}

// A key that matches none of the cases does nothing.
void HeadlessDialogPeer::PressKey(const std::string& key) {
    if (key == "Enter") {
        // Enter works the first default button in template order, and sends IdOk if the template
        // has none.
        int id = platform::IdOk;
        for (const auto& control : controls)
            if (control.source->kind == ControlKind::DefaultButton) {
                id = control.source->id;
                break;
            }
        dialog.DispatchCommand(id);
    } else if (key == "Escape") {
        // Escape ends the dialog directly, without a command being dispatched.
        dialog.EndDialog(platform::IdCancel);
    } else if (key == "F1") {
        // F1 asks for the dialog's help as its help button does.
        if (const int help = platform::HelpButton(dialog.Template()); help >= 0)
            dialog.DispatchCommand(help);
    } else if (key.size() == 5 && key.compare(0, 4, "Alt+") == 0) {
        // The mnemonic of a button, radio button or check box works it as a click.
        for (const auto& control : controls) {
            ControlKind kind = control.source->kind;
            bool clickable =
                IsButton(kind) || kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
            // The first control with the letter takes the key, even if it is a label; then nothing
            // is clicked and later controls with the same letter are not tried. key[4] is compared
            // as it stands, so it must be upper case.
            if (MnemonicOf(control.source->text) == key[4]) {
                if (clickable && control.source->id != -1)
                    ClickControl(control.source->id);
                return;
            }
        }
    }
}

// --- main window

HeadlessFramePeer::~HeadlessFramePeer() {
    // The editor goes away with this peer, so its text and selection are saved first. A peer that
    // is no longer the registered one must not overwrite the state or clear the pointer.
    if (backend.framePeer == this) {
        backend.finalEditor = EditorState{editor.Text(), editor.Selection()};
        backend.framePeer = nullptr;
    }
}

// Only marks the main window as destroyed; the peer and its editor live on until the destructor
// runs.
void HeadlessFramePeer::Destroy() {
    backend.mainDestroyed = true;
}

// --- printer

HeadlessPrintDevice::HeadlessPrintDevice(Backend& backend, bool available, bool preview)
    : backend(backend), available(available), preview(preview) {
    job.preview = preview;
    // A preview does not register, so it never takes the place of a real print device in the
    // backend.
    if (!preview)
        backend.printDevice = this;
}

HeadlessPrintDevice::~HeadlessPrintDevice() {
    // A job that was neither ended nor aborted is still recorded, as failed.
    if (!finished)
        Finish(PrintStatus::Failed);
    if (backend.printDevice == this)
        backend.printDevice = nullptr;
}

platform::DeviceContext* HeadlessPrintDevice::Context() {
    return available ? this : nullptr;
}

int HeadlessPrintDevice::PageWidth() const {
    return Backend::PrintableWidth;
}

int HeadlessPrintDevice::PageHeight() const {
    return Backend::PrintableHeight;
}

platform::PrintError HeadlessPrintDevice::StartDocument(const std::string& title) {
    job.title = title;
    return platform::PrintError::None;
}

platform::PrintError HeadlessPrintDevice::StartPage() {
    // The page number is one more than the pages begun. With failPage 3, two pages start normally
    // and the third call returns failError without adding a page, so the job keeps two.
    int number = static_cast<int>(job.pages.size()) + 1;
    if (!preview && backend.failPage == number)
        return backend.failError;
    job.pages.push_back(PrintedPage{number, {}});
    inPage = true;
    return platform::PrintError::None;
}

platform::PrintError HeadlessPrintDevice::EndPage() {
    inPage = false;
    return platform::PrintError::None;
}

// Pages count from their start, not their end: with cancelAfterPage 2 this turns true as soon as
// page 2 has begun. Zero means no cancel.
bool HeadlessPrintDevice::CancelRequested() {
    return !preview && backend.cancelAfterPage > 0 &&
           static_cast<int>(job.pages.size()) >= backend.cancelAfterPage;
}

platform::PrintError HeadlessPrintDevice::EndDocument() {
    // The preview is recorded before its answer is taken, so its event comes ahead of whatever the
    // answer leads to.
    Finish(PrintStatus::Printed);
    if (preview)
        printRequested = backend.TakeAnswer();
    return platform::PrintError::None;
}

void HeadlessPrintDevice::AbortDocument(platform::PrintError reason) {
    Finish(reason == platform::PrintError::Cancelled ? PrintStatus::Cancelled
                                                     : PrintStatus::Failed);
}

void HeadlessPrintDevice::ReportFailureBeforeDocument(const std::string& title) {
    if (finished)
        return;
    job.title = title;
    Finish(PrintStatus::Failed);
}

// The first status stands. This lets the destructor, AbortDocument and EndDocument all call it
// without recording the job twice.
void HeadlessPrintDevice::Finish(PrintStatus status) {
    if (finished)
        return;
    finished = true;
    job.status = status;
    backend.Record(job);
}

platform::TextMetrics HeadlessPrintDevice::GetTextMetrics() const {
    return {Backend::CharacterHeight, Backend::ExternalLeading};
}

void HeadlessPrintDevice::TextOut(int x, int y, const std::string& text) {
    // inPage becomes true only after a page was added, so pages.back() below always has a page to
    // refer to.
    if (!inPage)
        return; // nothing reaches paper outside a page
    PrintOp op;
    op.kind = PrintOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.align = align;
    op.text = text;
    job.pages.back().ops.push_back(std::move(op));
}

void HeadlessPrintDevice::DrawLine(int x1, int y1, int x2, int y2) {
    if (!inPage)
        return;
    PrintOp op;
    op.kind = PrintOp::Kind::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    job.pages.back().ops.push_back(std::move(op));
}

void HeadlessPrintDevice::DrawChart(int x, int y, int width, int height,
                                    const platform::Chart& chart) {
    if (!inPage)
        return;
    PrintOp op;
    op.kind = PrintOp::Kind::Chart;
    op.x = x;
    op.y = y;
    // Width and height become the opposite corner, as x2 and y2 also hold the end of a line: x =
    // 100 with width 400 gives x2 = 500. Of the chart's content only the title is kept.
    op.x2 = x + width;
    op.y2 = y + height;
    op.text = chart.title;
    job.pages.back().ops.push_back(std::move(op));
}

} // namespace finvista::headless
