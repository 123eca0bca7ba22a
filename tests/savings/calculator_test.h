// What the savings calculator tests add to the dialog fixture: action lists joined with +, and the
// box of the calculators that stop at the first problem.
#pragma once

#include "platform/message_box.h"
#include "tests/support/dialog_test.h"

#include <utility>
#include <vector>

namespace finvista::test {

// The actions followed by one more.
inline std::vector<Action> operator+(std::vector<Action> actions, Action action) {
    actions.push_back(std::move(action));
    return actions;
}

// The actions followed by more.
inline std::vector<Action> operator+(std::vector<Action> actions, const std::vector<Action>& more) {
    actions.insert(actions.end(), more.begin(), more.end());
    return actions;
}

// The calculators that stop at the first problem (special saving, bond yield): the box for input
// that cannot be read.
inline const Box UnreadableStops{"SCHWERER FEHLER",
                                 "Eingaben konnten nicht richtig gelesen werden.",
                                 platform::MbIconExclamation};

} // namespace finvista::test
