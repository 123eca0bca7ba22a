/*
 * Copies values between a record and a dialog's controls. The Bind calls collect pairs of control
 * number and pointer; set-up writes the record into the controls, and OK copies them back before
 * the dialog closes. Bindings must therefore be made before the dialog runs.
 */
#include "app/plan_dialog.h"

#include "app/help_topic.h"
#include "platform/message_box.h"
#include "resources/resources.h"

namespace finvista {

PlanDialog::PlanDialog(platform::Window& parent, int templateId, int helpButton,
                       std::uint32_t helpContext, const Presentation& presentation)
    : platform::Dialog(parent.GetBackend(), &parent,
                       resources::DialogTemplateById(templateId, presentation)),
      helpContext(helpContext), numberFormat(presentation.numbers) {
    // The this-> matters: the bare name would mean the constructor's parameter, which the lambda
    // does not capture.
    SetCommandHandler(helpButton, [this] { ShowHelpTopic(*this, this->helpContext); });
    // The record takes the controls' state only when the dialog is confirmed.
    SetCommandHandler(platform::IdOk, [this] {
        TransferOut();
        EndDialog(platform::IdOk);
    });
}

void PlanDialog::BindText(int id, std::string* text) {
    textBindings.push_back({id, text});
}

void PlanDialog::BindCheck(int id, std::int16_t* state) {
    checkBindings.push_back({id, state});
}

// With firstId 103, states 0 to 3 go to buttons 103 to 106 as ordinary check bindings.
void PlanDialog::BindRadios(int firstId, RadioStates* states) {
    for (std::size_t i = 0; i < states->size(); ++i)
        BindCheck(firstId + static_cast<int>(i), &(*states)[i]);
}

void PlanDialog::AddNumberField(int id, FieldKind kind, int textLimit) {
    AttachNumberField(*this, id, kind, textLimit, numberFormat);
}

void PlanDialog::SetupWindow() {
    TransferIn();
}

void PlanDialog::TransferIn() {
    for (const TextBinding& binding : textBindings)
        SetText(binding.id, *binding.text);
    // A state other than 1, such as 2, shows as unchecked and comes back as 0 on OK.
    for (const CheckBinding& binding : checkBindings)
        SetCheck(binding.id, *binding.state == 1);
}

void PlanDialog::TransferOut() {
    for (const TextBinding& binding : textBindings)
        *binding.text = Text(binding.id);
    for (const CheckBinding& binding : checkBindings)
        *binding.state = IsChecked(binding.id) ? 1 : 0;
}

} // namespace finvista
