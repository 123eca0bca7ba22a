// The fixture of the savings calculator tests: one calculator opened from its menu command, the
// actions done in it, Escape; then the boxes it showed and the page it printed, as a person sees
// them.
#pragma once

#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace finvista::test {

struct Box {
    std::string caption;
    std::string text;
    int style = 0;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << "{\"" << box.caption << "\" | \"" << box.text << "\" | " << box.style << "}";
}

// A table case: what is done in the dialog and the boxes it must show, in order.
struct BoxCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<Box> boxes;
};

// Replaces the text of field id as a person would: emptied, then typed.
inline std::vector<Action> Set(int id, const std::string& text) {
    return {Clear(id), Type(id, text)};
}

inline std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts) {
    std::vector<Action> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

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

class CalculatorTest : public ProgramTest {
protected:
    // Opens the calculator of `command`, does the actions, closes it with Escape and gives the
    // boxes it showed, each owned by the dialog.
    std::vector<Box> Boxes(int command, std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(command));
        actions.push_back(Key("Escape"));
        Run(std::move(actions));
        return DialogBoxes(command);
    }

    // The boxes of the last run not taken yet, each owned by the dialog of `command`.
    std::vector<Box> DialogBoxes(int command) {
        std::vector<Box> boxes;
        for (const BoxEvent& box : TakeBoxes()) {
            EXPECT_EQ(box.owner, "dialog " + std::to_string(command));
            EXPECT_FALSE(box.system);
            boxes.push_back({box.caption, box.text, box.style});
        }
        return boxes;
    }

    // Runs every case of a table: its boxes, and nothing printed by "Ergebnis".
    void ExpectBoxes(int command, const std::vector<BoxCase>& cases) {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Boxes(command, c.actions), c.boxes);
            EXPECT_TRUE(Prints().empty());
        }
    }

    // The last run printed one page under the default letterhead (no sender lines): these lines
    // at the left margin, one line step apart from the top.
    void ExpectPage(const std::string& title, const std::vector<std::string>& lines) {
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, title);
        EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const auto& ops = jobs[0].pages[0].ops;
        ASSERT_EQ(ops.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ops[i].kind, PrintOp::Kind::Text);
            EXPECT_EQ(ops[i].text, lines[i]);
            EXPECT_EQ(ops[i].x, 80);
            EXPECT_EQ(ops[i].y, 120 + 70 * static_cast<int>(i));
            EXPECT_EQ(ops[i].align, platform::TextAlign::LeftTop);
        }
    }

    // The dialog's texts and radios after the actions (the fields keep what the user typed). The
    // boxes of the run are left for DialogBoxes.
    DialogState StateAfter(int command, std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(command));
        actions.push_back(Dump(DumpTarget::Dialog));
        Run(std::move(actions));
        const auto dumps = DialogDumps();
        return dumps.empty() ? DialogState{} : dumps.back();
    }
};

// The calculators that stop at the first problem (special saving, bond yield): the box for input
// that cannot be read, and the box for a missing input.
inline const Box UnreadableStops{"SCHWERER FEHLER",
                                 "Eingaben konnten nicht richtig gelesen werden.",
                                 platform::MbIconExclamation};
inline Box Missing(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconQuestion};
}

// No figure can be given: the message every calculator shows then.
inline Box NoFigure(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconExclamation};
}

} // namespace finvista::test
