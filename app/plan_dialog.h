// A modal dialog on a record: the record's texts and check states fill the controls at set-up
// and are copied back when the dialog ends with OK; its help button shows a fixed topic.
#pragma once

#include "app/field_table.h"
#include "app/plan_inputs.h"
#include "core/presentation.h"
#include "platform/dialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

class PlanDialog : public platform::Dialog {
public:
    // The help button shows helpContext and leaves the dialog open. The labels name the
    // presentation's unit and the number fields take its number format.
    PlanDialog(platform::Window& parent, int templateId, int helpButton, std::uint32_t helpContext,
               const Presentation& presentation = Presentation{});

    // Text of control id <-> *text. The record must outlive the dialog's runs.
    void BindText(int id, std::string* text);
    // Check state of check box or radio button id <-> *state (1 = checked, 0 = not).
    void BindCheck(int id, std::int16_t* state);
    // Four period radio buttons firstId .. firstId + 3 <-> the four states of *states.
    void BindRadios(int firstId, RadioStates* states);
    // A numeric edit field of kind with the text limit in bytes (terminator included).
    void AddNumberField(int id, FieldKind kind, int textLimit);

protected:
    void SetupWindow() override;

private:
    void TransferIn();
    void TransferOut();

    struct TextBinding {
        int id;
        std::string* text;
    };
    struct CheckBinding {
        int id;
        std::int16_t* state;
    };
    std::vector<TextBinding> textBindings;
    std::vector<CheckBinding> checkBindings;
    std::uint32_t helpContext;
    NumberFormat numberFormat;
};

} // namespace finvista
