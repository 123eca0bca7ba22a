// What the savings calculators share beyond the dialog pattern: the test that a figure found by a
// search really solves its equation, and the message that tells the user no figure was found.
#pragma once

#include "app/calc_dialog.h"
#include "core/interest_engine.h"
#include "core/numbers.h"
#include "platform/message_box.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace finvista {

// A searched rate is accepted when its equation changes sign within one unit of the last
// decimal shown (rates and yields are shown with three decimals).
constexpr Real RatePrecision = 0.001;

// True when f(x - within) and f(x + within) are figures of opposite sign (or one is 0), so a
// root of f lies within `within` of x. The searches stop after a fixed number of passes whether
// or not they reached the root; a figure that fails this test would be a wrong answer.
template <typename Function> bool RootLiesNear(Function&& f, Real x, Real within) {
    const Real below = f(x - within);
    const Real above = f(x + within);
    if (!IsFigure(below) || !IsFigure(above))
        return false;
    return (below <= 0 && above >= 0) || (below >= 0 && above <= 0);
}

// The same for a whole number of months or instalments: the root lies within one of n.
template <typename Function> bool WholeRootLiesNear(Function&& f, std::int16_t n) {
    const auto atWhole = [&f](Real x) {
        if (x < std::numeric_limits<std::int16_t>::min() ||
            x > std::numeric_limits<std::int16_t>::max())
            return NoFigure;
        return f(static_cast<std::int16_t>(x));
    };
    return RootLiesNear(atWhole, Real(n), 1);
}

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
