/*
 * Prepares a numeric edit field by giving it a text limit and the validator for its kind.
 */
#include "app/field_table.h"

#include "platform/dialog.h"

namespace finvista {

void AttachNumberField(platform::Dialog& dialog, int id, FieldKind kind, int textLimit) {
    dialog.SetTextLimit(id, textLimit);
    const NumberValidator validator = NumberValidator::ForKind(kind);
    // Each lambda holds its own copy of the validator, so neither depends on this function's local
    // variable.
    dialog.SetInputCheck(
        id, [validator](std::string& text) { return validator.Check(text); },
        [validator](const std::string& text) { return validator.RefusalReason(text); });
}

} // namespace finvista
