// What the savings calculators share beyond the dialog pattern: the checks that several of them
// make alike, the test that computed figures can be shown, and the message that tells the user no
// figure was found.
#pragma once

#include "app/calc_dialog.h"
#include "core/interest_engine.h"
#include "core/numbers.h"
#include "platform/printout.h"
#include "print/letterhead.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace finvista {

// The figures of a computation can all be shown.
inline bool AreFigures(std::initializer_list<Real> values) {
    for (Real value : values)
        if (!IsFigure(value))
            return false;
    return true;
}

// In a calculator that computes whichever of its figures is left at 0: the index in `missing`
// of the one figure at 0. With none or more than one at 0 it shows noneText or severalText
// (caption "Eingabefehler", exclamation icon) and gives -1.
int OneMissingFigure(platform::Window& dialog, std::initializer_list<bool> missing,
                     const char* noneText, const char* severalText);

// In a calculator that stops at the first problem: false, after its message, when an input
// could not be read.
bool CheckReadable(platform::Window& dialog, bool readable);

} // namespace finvista
