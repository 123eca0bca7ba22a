// Dialogs from data: the numeric fields and radio buttons a dialog sets up, as tables.
#pragma once

#include "app/number_validator.h"

namespace finvista {

namespace platform {
class Dialog;
}

// One numeric edit field: its control number, its kind and the text written at set-up (which
// replaces the template's text).
struct FieldEntry {
    int id = 0;
    FieldKind kind = FieldKind::Amount;
    const char* setupText = "";
};

// One radio button and whether it is checked at set-up.
struct RadioEntry {
    int id = 0;
    bool checked = false;
};

// Gives edit field id its text limit (bytes, terminator included) and an input check of kind in
// the number format.
void AttachNumberField(platform::Dialog& dialog, int id, FieldKind kind, int textLimit,
                       NumberFormat format = NumberFormat::Point);

} // namespace finvista
