// What the savings calculators share beyond the dialog pattern: the test that computed figures
// can be shown, and the message that tells the user no figure was found.
#pragma once

#include "app/calc_dialog.h"
#include "core/interest_engine.h"
#include "core/numbers.h"
#include "platform/message_box.h"

#include <initializer_list>
#include <string>

namespace finvista {

// The figures of a computation can all be shown.
inline bool AreFigures(std::initializer_list<Real> values) {
    for (Real value : values)
        if (!IsFigure(value))
            return false;
    return true;
}

// No figure can be given for the input: says what is wrong and what to change; nothing is shown
// or printed after it.
inline void ReportNoFigure(platform::Window& dialog, const std::string& text) {
    dialog.MessageBox(text, InputErrorCaption, platform::MbIconExclamation);
}

} // namespace finvista
