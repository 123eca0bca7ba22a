// A modal dialog built from a dialog template; controls are addressed by their numbers.
#pragma once

#include "platform/dialog_template.h"
#include "platform/window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace finvista::platform {

class DialogPeer;

// The application derives its dialogs from this class, overrides SetupWindow and registers
// command handlers; the backend's peer shows the controls and feeds the user's actions back
// through DispatchCommand and CheckInput.
//
// RunModal may be called again on the same object: every run builds the controls anew from the
// template (texts and check states as the template gives them), calls SetupWindow, and runs
// until EndDialog. After RunModal returns, the controls keep the state of that run, so a
// transfer buffer can be read from them.
class Dialog : public Window {
public:
    Dialog(Backend& backend, Window* parent, const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    int RunModal(); // IdOk or IdCancel
    void EndDialog(int result);

    std::string Text(int id) const;
    void SetText(int id, const std::string& text);
    bool IsChecked(int id) const;
    void SetCheck(int id, bool on);
    // Most bytes the edit field holds, terminator included (a limit of 20 allows 19 characters).
    void SetTextLimit(int id, int bytes);
    int TextLimit(int id) const;

    // The input check of an edit field: called with the field's whole new text after every typed
    // character; it may rewrite the text. When it returns false the field keeps its previous
    // text and the system beep sounds.
    using InputCheck = std::function<bool(std::string& text)>;
    // reason says in a line for the user why the check refuses a text.
    using RefusalText = std::function<std::string(const std::string& text)>;
    void SetInputCheck(int id, InputCheck check, RefusalText reason = {});
    // Why the field's check refuses the text; empty when it gives no reason.
    std::string RefusalReasonOf(int id, const std::string& text) const;

    // Handler of a push button. Without a handler, button 1 ends the dialog with IdOk and
    // button 2 with IdCancel; other buttons do nothing.
    void SetCommandHandler(int id, std::function<void()> handler);

    // Called by the backend's peer.
    void DispatchCommand(int id);
    bool CheckInput(int id, std::string& text); // runs the check, beeps on refusal
    bool HasInputCheck(int id) const;

    int TemplateId() const override { return dialogTemplate.id; }
    const DialogTemplate& Template() const { return dialogTemplate; }
    Window* Parent() const { return parent; }

protected:
    // Runs once per RunModal when the controls exist, before the dialog is shown.
    virtual void SetupWindow() {}

private:
    friend class DialogPeer;
    void RunSetup() { SetupWindow(); }

    Window* parent;
    DialogTemplate dialogTemplate;
    std::unique_ptr<DialogPeer> peer;
    std::map<int, InputCheck> inputChecks;
    std::map<int, RefusalText> refusalReasons;
    std::map<int, std::function<void()>> commandHandlers;
    std::map<int, int> textLimits;
};

// The backend's side of a dialog. Created by Backend::CreateDialogPeer for every Dialog.
class DialogPeer {
public:
    virtual ~DialogPeer() = default;
    // Builds the controls from the template, calls Setup(dialog), shows the dialog modally and
    // returns the value passed to End.
    virtual int RunModal() = 0;
    virtual void End(int result) = 0;
    virtual std::string Text(int id) const = 0;
    virtual void SetText(int id, const std::string& text) = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetCheck(int id, bool on) = 0;
    // Applies a changed text limit to a control that exists now.
    virtual void ApplyTextLimit(int id, int bytes) = 0;

protected:
    static void Setup(Dialog& dialog) { dialog.RunSetup(); }
};

} // namespace finvista::platform
