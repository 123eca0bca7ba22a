/*
 * Equips an edit field with a text limit and a validator; each callback holds its own copy of the
 * validator, which therefore outlives this call.
 */
#include "app/field_table.h"

#include "platform/dialog.h"

namespace finvista {

void AttachNumberField(platform::Dialog& dialog, int id, FieldKind kind, int textLimit,
                       NumberFormat format) {
    dialog.SetTextLimit(id, textLimit);
    const NumberValidator validator = NumberValidator::ForKind(kind, format);
    dialog.SetInputCheck(
        id, [validator](std::string& text) { return validator.Check(text); },
        [validator](const std::string& text) { return validator.RefusalReason(text); });
}

} // namespace finvista
