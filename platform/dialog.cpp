/*
 * Keeps what the application registers for a dialog by control number and passes everything that
 * touches real controls to the backend's peer. Calls go both ways: RunModal enters the peer, which
 * reports buttons through DispatchCommand and typed text through CheckInput; a handler, or the
 * default for OK and Cancel, then calls EndDialog. The registrations live in the Dialog, so they
 * outlast the controls, which are rebuilt for each run.
 */
#include "platform/dialog.h"

#include "platform/backend.h"
#include "platform/message_box.h"

namespace finvista::platform {

const ControlTemplate* FindControl(const DialogTemplate& dialogTemplate, int id) {
    for (const auto& control : dialogTemplate.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

int HelpButton(const DialogTemplate& dialogTemplate) {
    for (const auto& control : dialogTemplate.controls)
        if ((control.kind == ControlKind::PushButton ||
             control.kind == ControlKind::DefaultButton) &&
            control.text == "&Hilfe")
            return control.id;
    return -1;
}

// The peer is created before the maps for checks, handlers and limits exist, so its creation must
// not call methods that use them.
Dialog::Dialog(Backend& backend, Window* parent, const DialogTemplate& dialogTemplate)
    : Window(backend), parent(parent), dialogTemplate(dialogTemplate),
      peer(backend.CreateDialogPeer(*this)) {
}

Dialog::~Dialog() = default;

int Dialog::RunModal() {
    return peer->RunModal();
}

void Dialog::EndDialog(int result) {
    peer->End(result);
}

std::string Dialog::Text(int id) const {
    return peer->Text(id);
}

void Dialog::SetText(int id, const std::string& text) {
    peer->SetText(id, text);
}

bool Dialog::IsChecked(int id) const {
    return peer->IsChecked(id);
}

void Dialog::SetCheck(int id, bool on) {
    peer->SetCheck(id, on);
}

void Dialog::SetTextLimit(int id, int bytes) {
    textLimits[id] = bytes;
    peer->ApplyTextLimit(id, bytes);
}

int Dialog::TextLimit(int id) const {
    auto it = textLimits.find(id);
    return it == textLimits.end() ? 0 : it->second;
}

void Dialog::SetInputCheck(int id, InputCheck check, RefusalText reason) {
    inputChecks[id] = std::move(check);
    refusalReasons[id] = std::move(reason);
}

std::string Dialog::RefusalReasonOf(int id, const std::string& text) const {
    auto it = refusalReasons.find(id);
    // The reason is optional, so an entry can hold an empty function, and calling that would
    // throw.
    return it == refusalReasons.end() || !it->second ? std::string() : it->second(text);
}

void Dialog::SetCommandHandler(int id, std::function<void()> handler) {
    commandHandlers[id] = std::move(handler);
}

void Dialog::DispatchCommand(int id) {
    auto it = commandHandlers.find(id);
    // A handler replaces the default even for OK and Cancel, so it must call EndDialog itself if
    // the dialog is to close.
    if (it != commandHandlers.end()) {
        // A handler may replace itself; call a copy.
        auto handler = it->second;
        handler();
        return;
    }
    if (id == IdOk)
        EndDialog(IdOk);
    else if (id == IdCancel)
        EndDialog(IdCancel);
}

bool Dialog::CheckInput(int id, std::string& text) {
    auto it = inputChecks.find(id);
    if (it == inputChecks.end())
        return true;
    if (it->second(text))
        return true;
    GetBackend().Beep(id);
    return false;
}

bool Dialog::HasInputCheck(int id) const {
    return inputChecks.count(id) != 0;
}

} // namespace finvista::platform
