// The fixture of calculator dialog tests: a dialog opened from its menu command, the actions done
// in it, Escape; then the message boxes it showed and the page it printed, as a person sees them.
//
//     TEST_F(BuildingLoanDialogTest, MissingRate) {
//         EXPECT_EQ(RunDialog(105, Join({Set(103, "0"), {Click(1)}})),
//                   std::vector<Box>{{"Eingabefehler", "Zinssatz fehlt", 32}});
//     }
#pragma once

#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace finvista::test {

// A message box as a person sees it; system marks the system's own box in the place of the
// program's usual one.
struct Box {
    std::string caption;
    std::string text;
    int style = 0;
    bool system = false;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
    *out << "{" << box.caption << " | " << box.text << " | " << box.style
         << (box.system ? " | system}" : "}");
}

// The box of missing input: the computation stops until the field is filled.
inline Box Missing(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconQuestion};
}

// The box of input no figure can be computed from.
inline Box Failure(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconExclamation};
}

// A table case: what is done in the dialog and the boxes it must show, in order.
struct BoxCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<Box> boxes;
};

// A table case of the print button: what is done in the dialog, the boxes it must show and the
// lines of the one page it prints under the default letterhead.
struct PrintCase {
    const char* name;
    std::vector<Action> actions;
    std::vector<Box> boxes;
    std::vector<std::string> lines;
};

class DialogTest : public ProgramTest {
protected:
    // command: the menu command whose dialog RunDialog opens when it is given none.
    explicit DialogTest(int command = 0) : command(command) {}

    // Chooses menu command `command`, does the actions in the dialog it opens (the template of
    // the same number), closes that with Escape and gives every box shown, each checked to
    // belong to the dialog.
    std::vector<Box> RunDialog(int command, std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(command));
        actions.push_back(Key("Escape"));
        Run(std::move(actions));
        return DialogBoxes(command);
    }
    std::vector<Box> RunDialog(std::vector<Action> actions) {
        return RunDialog(command, std::move(actions));
    }

    // The boxes of the last run not taken yet, each checked to belong to the dialog of
    // `command`.
    std::vector<Box> DialogBoxes(int command) {
        std::vector<Box> boxes;
        for (const BoxEvent& box : TakeBoxes()) {
            EXPECT_EQ(box.owner, "dialog " + std::to_string(command));
            boxes.push_back({box.caption, box.text, box.style, box.system});
        }
        return boxes;
    }

    // Runs every case of a table in the dialog of `command`: its boxes, and nothing printed.
    void ExpectBoxes(int command, const std::vector<BoxCase>& cases) {
        for (const BoxCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(RunDialog(command, c.actions), c.boxes);
            EXPECT_TRUE(Prints().empty());
        }
    }
    // The same in the dialog of the fixture's command.
    void ExpectBoxes(const std::vector<BoxCase>& cases) { ExpectBoxes(command, cases); }

    // The dialog's texts and radios after the actions (the fields keep what the user typed). The
    // boxes of the run are left for DialogBoxes.
    DialogState StateAfter(int command, std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(command));
        actions.push_back(Dump(DumpTarget::Dialog));
        Run(std::move(actions));
        const auto dumps = DialogDumps();
        return dumps.empty() ? DialogState{} : dumps.back();
    }

    // Runs every case of a table in the dialog of the fixture's command: its boxes and its page.
    void ExpectPrints(const std::string& title, const std::vector<PrintCase>& cases) {
        for (const PrintCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(RunDialog(c.actions), c.boxes);
            ExpectPage(title, c.lines);
        }
    }

    // The last run printed one page with the title: exactly these texts, each at its place.
    void ExpectPageOps(const std::string& title, const std::vector<PrintOp>& texts) {
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, title);
        EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const auto& ops = jobs[0].pages[0].ops;
        ASSERT_EQ(ops.size(), texts.size());
        for (std::size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ops[i].kind, PrintOp::Kind::Text);
            EXPECT_EQ(ops[i].text, texts[i].text);
            EXPECT_EQ(ops[i].x, texts[i].x);
            EXPECT_EQ(ops[i].y, texts[i].y);
            EXPECT_EQ(ops[i].align, texts[i].align);
        }
    }

    // The same for a page under the default letterhead (no sender lines): these lines at the
    // left margin, one line step apart from the top.
    void ExpectPage(const std::string& title, const std::vector<std::string>& lines) {
        std::vector<PrintOp> texts;
        for (std::size_t i = 0; i < lines.size(); ++i)
            texts.push_back(PageText(static_cast<int>(i), lines[i]));
        ExpectPageOps(title, texts);
    }

    // A text on the line'th line below the top margin of a page under the default letterhead,
    // at the left margin or right-aligned at column x.
    static PrintOp PageText(int line, std::string text, int x = 80,
                            platform::TextAlign align = platform::TextAlign::LeftTop) {
        PrintOp op;
        op.x = x;
        op.y = 120 + 70 * line;
        op.align = align;
        op.text = std::move(text);
        return op;
    }

private:
    int command;
};

} // namespace finvista::test
