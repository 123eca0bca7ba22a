#include "app/field_table.h"

#include "platform/dialog.h"

namespace finvista {

void AttachNumberField(platform::Dialog& dialog, int id, FieldKind kind, int textLimit) {
    dialog.SetTextLimit(id, textLimit);
    dialog.SetInputCheck(id, [validator = NumberValidator::ForKind(kind)](std::string& text) {
        return validator.Check(text);
    });
}

} // namespace finvista
