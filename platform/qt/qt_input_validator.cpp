/*
 * Runs each edit through the dialog's check, then either takes over the checked text or reports
 * the refusal.
 */
#include "platform/qt/qt_input_validator.h"

#include "platform/dialog.h"

#include <algorithm>
#include <string>

namespace finvista::qt {

QValidator::State InputValidator::validate(QString& text, int& pos) const {
    if (bypass)
        return Acceptable;
    std::string checked = text.toStdString();
    if (!dialog.CheckInput(id, checked)) { // beeps when it refuses
        if (refused)
            refused(dialog.RefusalReasonOf(id, text.toStdString()));
        return Invalid;
    }
    text = QString::fromStdString(checked);
    // Checked text may be shorter: position 5 in a text of 3 becomes 3.
    pos = std::min(pos, static_cast<int>(text.size()));
    return Acceptable;
}

} // namespace finvista::qt
