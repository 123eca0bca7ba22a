// The headless backend on its own: dialogs, boxes, keys, the main window's loop and the editor.
#include "platform/headless/headless_backend.h"

#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace finvista::headless {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// Builds one template entry. Labels and group boxes get the number -1, as no test addresses them;
// groupStart marks the first radio button of a group.
ControlTemplate Control(ControlKind kind, int id, std::string text = {}, bool groupStart = false) {
    ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.text = std::move(text);
    control.groupStart = groupStart;
    return control;
}

// Two radio groups framed by group boxes, a check box, an edit field, three buttons.
DialogTemplate SampleTemplate(int id = 500) {
    // The tests lean on these numbers: 101 is the edit field, 105 to 107 and 110 to 111 are the
    // radio groups, 120 is the check box, 1 the default button, 2 and 3 plain buttons. Changing a
    // number or the letter behind an & breaks expectations further down.
    DialogTemplate t;
    t.id = id;
    t.caption = "Probe";
    t.controls = {
        Control(ControlKind::Static, -1, "Betrag"),
        Control(ControlKind::Edit, 101),
        Control(ControlKind::GroupBox, -1, "Zahlungsweise"),
        Control(ControlKind::RadioButton, 105, "&monatlich", true),
        Control(ControlKind::RadioButton, 106, "&vierteljährlich"),
        Control(ControlKind::RadioButton, 107, "&jährlich"),
        Control(ControlKind::GroupBox, -1, "Zinsen"),
        Control(ControlKind::RadioButton, 110, "&Gutschr.", true),
        Control(ControlKind::RadioButton, 111, "&Auszahlg."),
        Control(ControlKind::CheckBox, 120, "&Druck"),
        Control(ControlKind::DefaultButton, 1, "&Ergebnis"),
        Control(ControlKind::PushButton, 2, "Abbruch"),
        Control(ControlKind::PushButton, 3, "&Weiter"),
    };
    return t;
}

// A dialog prepared by a function the test passes in. Button handlers are added from outside
// through SetCommandHandler, so one class serves all the dialog tests.
class TestDialog : public platform::Dialog {
public:
    TestDialog(platform::Backend& backend, platform::Window* parent, const DialogTemplate& t,
               std::function<void(TestDialog&)> setup = {})
        : Dialog(backend, parent, t), setup(std::move(setup)) {}

protected:
    void SetupWindow() override {
        // The setup may be left out, and calling an empty std::function throws
        // std::bad_function_call.
        if (setup)
            setup(*this);
    }

private:
    std::function<void(TestDialog&)> setup;
};

// A main window that records the commands and close requests reaching it. Tests drive it through
// the backend's Run and react to commands through onCommand.
class TestFrame : public platform::FrameWindow {
public:
    explicit TestFrame(platform::Backend& backend) : FrameWindow(backend, "Test") {
        platform::Menu menu;
        menu.id = 100;
        menu.popups.push_back(
            {"&Datei",
             false,
             {{101, "&Rechnen\tF2", false}, {0, "", true}, {108, "&Ende\tAlt-X", false}}});
        SetMenu(menu);
        SetAccelerators({"Tasten", {{"F2", 101}, {"Alt+X", 108}}});
    }

    void OnCommand(int id) override {
        // OnMenuHelpKey sets menuHelp before the command it belongs to arrives, so help on 101 is
        // stored as -101. The flag is cleared before onCommand runs, so a command arriving during
        // or after that call counts as an ordinary one.
        commands.push_back(menuHelp ? -id : id);
        menuHelp = false;
        if (id == 108)
            OnCloseRequest();
        else if (onCommand)
            onCommand(id);
    }
    void OnMenuHelpKey() override { menuHelp = true; }
    void OnCloseRequest() override {
        // The count lets tests tell a single close from repeated ones. Quit then ends the loop,
        // and its 0 is what they expect Run to return.
        ++closeRequests;
        Destroy();
        GetBackend().Quit(0);
    }

    std::vector<int> commands; // negative: a command that arrived as menu help
    bool menuHelp = false;
    int closeRequests = 0;
    std::function<void(int)> onCommand;
};

// Clicking 105 clears 106 but leaves 110 alone, and 111 clears 110 but leaves 105. No action
// closes the dialog; running out of input does, and that is not an error.
TEST(HeadlessDialog, RadioButtonsUncheckTheirGroupOnly) {
    ActionList input(
        {Click(106), Click(110), Click(105), Click(120), Click(111), Click(120), Click(120)});
    Backend backend(input);
    TestDialog dialog(backend, nullptr, SampleTemplate());
    dialog.RunModal();
    EXPECT_TRUE(dialog.IsChecked(105));
    EXPECT_FALSE(dialog.IsChecked(106));
    EXPECT_FALSE(dialog.IsChecked(110));
    EXPECT_TRUE(dialog.IsChecked(111));
    EXPECT_TRUE(dialog.IsChecked(120)); // toggled three times
    EXPECT_FALSE(backend.Error());
}

TEST(HeadlessDialog, SetCheckByTheProgramLeavesTheGroupAlone) {
    ActionList input({Click(107)});
    Backend backend(input);
    TestDialog dialog(backend, nullptr, SampleTemplate(), [](TestDialog& d) {
        // Set by the program, 105 and 106 are checked at the same time. The click on 107 then has
        // to clear the whole rest of the group, not just one button.
        d.SetCheck(105, true);
        d.SetCheck(106, true);
    });
    dialog.RunModal();
    EXPECT_FALSE(dialog.IsChecked(105));
    EXPECT_FALSE(dialog.IsChecked(106));
    EXPECT_TRUE(dialog.IsChecked(107));

    // A radio group also ends at a control of another kind without a group box.
    DialogTemplate bare;
    bare.id = 501;
    // Button 4 has no groupStart, so the edit field 3 is what separates 1 and 2 from 4 and 5.
    // Clicking 5 clears 4 and leaves 2 checked.
    bare.controls = {Control(ControlKind::RadioButton, 1, "", true),
                     Control(ControlKind::RadioButton, 2), Control(ControlKind::Edit, 3),
                     Control(ControlKind::RadioButton, 4), Control(ControlKind::RadioButton, 5)};
    ActionList input2({Click(4), Click(2), Click(5)});
    Backend backend2(input2);
    TestDialog second(backend2, nullptr, bare);
    second.RunModal();
    EXPECT_TRUE(second.IsChecked(2));
    EXPECT_FALSE(second.IsChecked(4));
    EXPECT_TRUE(second.IsChecked(5));
}

TEST(HeadlessDialog, TypingRunsTheInputCheckPerCharacterWithinTheLimit) {
    ActionList input({Type(101, "1,2a345"), Dump(DumpTarget::Dialog)});
    Backend backend(input);
    std::vector<std::string> checked;
    TestDialog dialog(backend, nullptr, SampleTemplate(), [&](TestDialog& d) {
        d.SetTextLimit(101, 5); // four characters
        // The check gets the text by reference and may rewrite it: "1," goes in and "1." stays, so
        // the next call sees "1.2". Returning false drops the new character and beeps, as for the
        // a; the 4 and 5 are stopped by the limit without a beep.
        d.SetInputCheck(101, [&](std::string& text) {
            checked.push_back(text);
            for (char& c : text) {
                if (c == ',')
                    c = '.';
                else if (c != '.' && (c < '0' || c > '9'))
                    return false;
            }
            return true;
        });
    });
    dialog.RunModal();
    EXPECT_EQ(dialog.Text(101), "1.23");
    // The check sees the whole new text; characters beyond the limit never reach it.
    EXPECT_EQ(checked, (std::vector<std::string>{"1", "1,", "1.2", "1.2a", "1.23"}));
    ASSERT_EQ(backend.Beeps().size(), 1u);
    EXPECT_EQ(backend.Beeps()[0].control, 101);
    auto states = backend.EventsOf<DialogState>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].texts[0], (std::pair<int, std::string>{101, "1.23"}));
}

// In UTF-8 each of these four letters takes two bytes, so a limit of three bytes would leave room
// for one letter instead of three.
TEST(HeadlessDialog, LimitCountsCharactersNotBytesAndRawBypassesEverything) {
    ActionList input({Type(101, "äöüß"), Click(3), Raw(101, "zu lang,x"), Click(3), Clear(101),
                      Type(101, "1ü"), Click(3)});
    Backend backend(input);
    TestDialog dialog(backend, nullptr, SampleTemplate(), [&](TestDialog& d) {
        d.SetTextLimit(101, 4); // three characters
    });
    std::vector<std::string> seen;
    dialog.SetCommandHandler(3, [&] {
        seen.push_back(dialog.Text(101));
        // Installed by the first click, once the umlauts are in. The raw text then stays although
        // it breaks both limit and check, and Clear empties the field although the check would
        // refuse an empty text. Of "1ü" the 1 is refused and the ü accepted.
        dialog.SetInputCheck(101, [](std::string& text) { return text.find("ü") == 0; });
    });
    dialog.RunModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"äöü", "zu lang,x", "ü"}));
    ASSERT_EQ(backend.Beeps().size(), 1u); // the "1"; a refused character leaves the text
    EXPECT_EQ(backend.Beeps()[0].control, 101);
}

TEST(HeadlessDialog, EnterRunsTheDefaultButtonAndEscapeCancels) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        int result;
        std::vector<int> commands;
    };
    // Mnemonics match the letter behind the & in either case: Alt+w clicks &Weiter. F5 and Tab are
    // known keys without effect here, so that case ends by running out of input.
    const Case cases[] = {
        {"EnterWithHandler", {Key("Enter"), Key("Escape")}, platform::IdCancel, {1}},
        {"EscapeIgnoresButtonTwo", {Key("Escape")}, platform::IdCancel, {}},
        {"ClickButtonThree", {Click(3), Click(2)}, platform::IdCancel, {3}},
        {"MnemonicClicks", {Key("Alt+w"), Key("Alt+D"), Key("Alt+E")}, platform::IdOk, {3, 1}},
        {"InputEndsCancels", {Key("F5"), Key("Tab")}, platform::IdCancel, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionList input(c.actions);
        Backend backend(input);
        TestDialog dialog(backend, nullptr, SampleTemplate());
        std::vector<int> commands;
        // Closes the dialog just when check box 120 is set. Enter alone therefore leaves it open
        // for Escape, while Alt+D sets the box and Alt+E then ends the dialog with OK.
        dialog.SetCommandHandler(1, [&] {
            commands.push_back(1);
            if (dialog.IsChecked(120))
                dialog.EndDialog(platform::IdOk);
        });
        dialog.SetCommandHandler(3, [&] { commands.push_back(3); });
        EXPECT_EQ(dialog.RunModal(), c.result);
        EXPECT_EQ(commands, c.commands);
        EXPECT_FALSE(backend.Error());
    }

    // Without a default button Enter sends command 1, which ends the dialog with OK.
    DialogTemplate plain;
    plain.id = 502;
    plain.controls = {Control(ControlKind::PushButton, 1, "OK"), Control(ControlKind::Edit, 4)};
    ActionList input({Key("Enter")});
    Backend backend(input);
    TestDialog dialog(backend, nullptr, plain);
    EXPECT_EQ(dialog.RunModal(), platform::IdOk);
}

TEST(HeadlessDialog, NestedDialogsAllCancelWhenInputRunsOut) {
    ActionList input({Click(3), Type(101, "7"), Click(3)});
    Backend backend(input);
    TestDialog outer(backend, nullptr, SampleTemplate(500));
    std::vector<int> innerResults;
    // Held outside the handlers so that inner still exists, and its text can be read, after its
    // run is over.
    std::unique_ptr<TestDialog> inner;
    std::unique_ptr<TestDialog> innermost;
    outer.SetCommandHandler(3, [&] {
        inner = std::make_unique<TestDialog>(backend, &outer, SampleTemplate(600));
        inner->SetCommandHandler(3, [&] {
            innermost = std::make_unique<TestDialog>(backend, inner.get(), SampleTemplate(700));
            // The input runs out inside the third dialog. RunModal returns there first, then in
            // the second and last in the outer one, so when the count is checked below, two
            // dialogs are still open.
            innerResults.push_back(innermost->RunModal());
            EXPECT_EQ(backend.OpenDialogCount(), 2);
        });
        innerResults.push_back(inner->RunModal());
    });
    EXPECT_EQ(outer.RunModal(), platform::IdCancel);
    EXPECT_EQ(innerResults, (std::vector<int>{platform::IdCancel, platform::IdCancel}));
    EXPECT_EQ(inner->Text(101), "7"); // typed into the dialog open at that moment
    EXPECT_EQ(outer.Text(101), "");
    std::vector<std::pair<bool, int>> order;
    for (const auto& e : backend.DialogEvents())
        order.emplace_back(e.open, e.templateId);
    EXPECT_EQ(
        order,
        (std::vector<std::pair<bool, int>>{
            {true, 500}, {true, 600}, {true, 700}, {false, 700}, {false, 600}, {false, 500}}));
    EXPECT_EQ(backend.OpenDialogCount(), 0);
}

// Both runs draw on the same input: Escape ends the first, and Click(107) is left for the second.
// Text and checks are reset when a run begins, so a caller has to read them before the next one.
TEST(HeadlessDialog, EveryRunStartsFromTheTemplateAndKeepsItsStateAfterwards) {
    ActionList input({Type(101, "12"), Click(106), Key("Escape"), Click(107)});
    Backend backend(input);
    TestDialog dialog(backend, nullptr, SampleTemplate());
    dialog.RunModal();
    EXPECT_EQ(dialog.Text(101), "12");
    EXPECT_TRUE(dialog.IsChecked(106));
    dialog.RunModal();
    EXPECT_EQ(dialog.Text(101), "");
    EXPECT_FALSE(dialog.IsChecked(106));
    EXPECT_TRUE(dialog.IsChecked(107));
}

// The first error stops the input for good: the dialog is cancelled and the Type that follows is
// not carried out. The event repeats the line number stored in the failing action, here 7.
TEST(HeadlessDialog, MisuseStopsTheInputWithAnError) {
    struct Case {
        const char* name;
        Action action;
        std::string message;
    };
    const Case cases[] = {
        {"NoSuchControl", Type(999, "1"), "no control 999"},
        {"TypeIntoButton", Type(3, "1"), "control 3 is not an edit field"},
        {"ClickStatic", Click(101), "control 101 cannot be clicked"},
        {"MenuWhileDialog", Menu(101), "a dialog is open"},
        {"UnknownKey", Key("Ctrl+C"), "unknown key"},
        {"LineBreakInField", Type(101, "1\n2"), "a line break cannot be typed into an edit field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Action failing = c.action;
        failing.line = 7;
        ActionList input({failing, Type(101, "5")});
        Backend backend(input);
        TestDialog dialog(backend, nullptr, SampleTemplate());
        EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
        ASSERT_TRUE(backend.Error());
        EXPECT_EQ(*backend.Error(), (ErrorEvent{7, c.message}));
        EXPECT_EQ(dialog.Text(101), ""); // nothing after the error is carried out
    }
}

// A wrong number in the program is noted in a list of its own, with the dialog's template number
// and in the order of the calls.
TEST(HeadlessDialog, UnknownControlNumbersOfTheProgramAreNoted) {
    ActionList input;
    Backend backend(input);
    TestDialog dialog(backend, nullptr, SampleTemplate(), [](TestDialog& d) {
        d.SetText(404, "x");
        (void)d.IsChecked(405);
    });
    dialog.RunModal();
    EXPECT_EQ(backend.UnknownControls(),
              (std::vector<std::string>{"dialog 500: control 404", "dialog 500: control 405"}));
}

TEST(HeadlessBoxes, YesNoBoxesTakeQueuedAnswersOthersAnswerOk) {
    // One answer is queued for two questions. The information box answers OK without using it up,
    // the first question takes Yes, and the second finds the queue empty and gets No.
    ActionList input({AnswerYes(), Click(3)});
    Backend backend(input);
    TestFrame frame(backend);
    TestDialog dialog(backend, &frame, SampleTemplate(101));
    std::vector<int> answers;
    dialog.SetCommandHandler(3, [&] {
        answers.push_back(dialog.MessageBox("Hinweis", "Info", platform::MbIconInformation));
        answers.push_back(dialog.MessageBox("Frage 1", "Abfrage", platform::MbYesNoQuestion));
        answers.push_back(frame.MessageBox("Frage 2", "Abfrage", platform::MbYesNoQuestion));
        answers.push_back(backend.ShowMessageBox(nullptr, "Zeile 1\nZeile 2", "Ohne",
                                                 platform::MbIconExclamation, false));
        answers.push_back(dialog.SystemMessageBox("System", "Sys", platform::MbOk));
    });
    dialog.RunModal();
    EXPECT_EQ(answers, (std::vector<int>{platform::IdOk, platform::IdYes, platform::IdNo,
                                         platform::IdOk, platform::IdOk}));
    auto boxes = backend.Boxes();
    ASSERT_EQ(boxes.size(), 5u);
    // The event holds the caption before the text, while MessageBox takes the text first. 64 and
    // 36 are the numeric values of MbIconInformation and MbYesNoQuestion.
    EXPECT_EQ(boxes[0], (BoxEvent{"dialog 101", "Info", "Hinweis", 64, false, platform::IdOk}));
    EXPECT_EQ(boxes[1].answer, platform::IdYes);
    EXPECT_EQ(boxes[2], (BoxEvent{"main", "Abfrage", "Frage 2", 36, false, platform::IdNo}));
    EXPECT_EQ(boxes[3].owner, "none");
    EXPECT_EQ(boxes[3].text, "Zeile 1\nZeile 2");
    EXPECT_TRUE(boxes[4].system);
    EXPECT_EQ(backend.PendingAnswers(), 0);
}

TEST(HeadlessMainWindow, CommandsKeysAndMenuHelpReachTheWindow) {
    // F3 has no accelerator and passes without error. MenuHelpPopup sends the help key with no
    // command after it, so menuHelp is still set when Alt+x arrives and 108 is stored as -108; it
    // closes the window all the same.
    ActionList input(
        {Menu(101), Key("F2"), Key("F3"), MenuHelp(101), MenuHelpPopup(), Key("Alt+x")});
    Backend backend(input);
    TestFrame frame(backend);
    EXPECT_EQ(backend.Run(frame), 0);
    // Menu help arrives as the help key, then the highlighted item's command.
    EXPECT_EQ(frame.commands, (std::vector<int>{101, 101, -101, -108}));
    EXPECT_EQ(frame.closeRequests, 1);
    EXPECT_FALSE(backend.Error());
}

TEST(HeadlessMainWindow, EndOfInputClosesTheWindowAndLeftoverInputIsAnError) {
    {
        // Input that ends without Quit still causes one close request. The line feed typed is
        // stored as CR LF.
        ActionList input({EditorType("ab\ncd")});
        Backend backend(input);
        TestFrame frame(backend);
        EXPECT_EQ(backend.Run(frame), 0);
        EXPECT_EQ(frame.closeRequests, 1);
        EXPECT_TRUE(backend.MainWindowDestroyed());
        EXPECT_EQ(backend.EditorText(), "ab\r\ncd");
    }
    {
        // Quit has ended the program by then, so this action cannot be carried out and is reported
        // with its own line number.
        Action late = Menu(101);
        late.line = 4;
        ActionList input({Quit(), late});
        Backend backend(input);
        TestFrame frame(backend);
        backend.Run(frame);
        EXPECT_EQ(frame.closeRequests, 1);
        EXPECT_EQ(frame.commands, std::vector<int>{});
        ASSERT_TRUE(backend.Error());
        EXPECT_EQ(*backend.Error(), (ErrorEvent{4, "the program has ended"}));
    }
    {
        ActionList input({Menu(999)});
        Backend backend(input);
        TestFrame frame(backend);
        backend.Run(frame);
        ASSERT_TRUE(backend.Error());
        EXPECT_EQ(backend.Error()->message, "no menu item 999");
        EXPECT_EQ(frame.closeRequests, 1); // the run still ends cleanly
    }
}

TEST(HeadlessMainWindow, DialogOpenedByACommandIsCancelledAtTheEnd) {
    // The first Menu opens the dialog, which takes the next two actions. The error on 999 cancels
    // it and stops the input, so the second Menu is not run and runs stays at 1.
    ActionList input({Menu(101), Type(101, "3"), Type(999, "1"), Menu(101)});
    Backend backend(input);
    TestFrame frame(backend);
    int runs = 0;
    frame.onCommand = [&](int) {
        ++runs;
        TestDialog dialog(backend, &frame, SampleTemplate(101));
        EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
    };
    backend.Run(frame);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(backend.Error());
    EXPECT_EQ(backend.Error()->message, "no control 999");
    auto dialogs = backend.DialogEvents();
    ASSERT_EQ(dialogs.size(), 2u);
    // The closing event carries the dialog's state, so the 3 typed before the error can be read
    // although the dialog itself is gone.
    EXPECT_EQ(dialogs[1].state.texts[0].second, "3");
    EXPECT_EQ(frame.closeRequests, 1);
}

TEST(HeadlessMainWindow, AProgramThatReopensItsDialogForEverIsStopped) {
    ActionList input({Menu(101)});
    Backend backend(input);
    TestFrame frame(backend);
    frame.onCommand = [&](int) {
        TestDialog dialog(backend, &frame, SampleTemplate(101));
        // With the input used up, RunModal keeps returning IdCancel, which is the very condition
        // of this loop, so cancelling cannot end it. The exception has to leave through the
        // handler and Run.
        while (dialog.RunModal() == platform::IdCancel) {
        }
    };
    EXPECT_THROW(backend.Run(frame), std::runtime_error);
}

TEST(HeadlessEditor, PositionsCountCrLfAsTwoCharacters) {
    ActionList input;
    Backend backend(input);
    TestFrame frame(backend);
    platform::EditControl& editor = frame.Editor();
    editor.Insert("Zeile eins\r\nzwei ü\r\n");
    // 10 characters, 2 for CR LF, 6 with the ü counted as one, and 2 more make 20. An empty third
    // line follows the final break, and asking for a line past the end gives an empty text.
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{20, 20}));
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.Line(1), "zwei ü");
    EXPECT_EQ(editor.Line(2), "");
    EXPECT_EQ(editor.Line(3), "");

    editor.SetSelection(12, 16); // "zwei"
    editor.Insert("drei");
    EXPECT_EQ(editor.Text(), "Zeile eins\r\ndrei ü\r\n");
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{16, 16}));

    editor.SetSelection(99999, -4); // clamped, ordered
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{0, 20}));
    editor.SetSelection(platform::EditControl::EndOfText, platform::EditControl::EndOfText);
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{20, 20}));

    editor.SetSelection(0, 12);
    editor.Cut();
    EXPECT_EQ(backend.ClipboardText(), "Zeile eins\r\n");
    EXPECT_EQ(editor.Text(), "drei ü\r\n");
    // Clamped to the end of the remaining 8 characters; the 12 pasted ones then leave the caret at
    // 20.
    editor.SetSelection(32767, 32767);
    editor.Paste();
    EXPECT_EQ(editor.Text(), "drei ü\r\nZeile eins\r\n");
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{20, 20}));
}

TEST(HeadlessEditor, CutOfAnEmptySelectionAndClearLeaveTheClipboard) {
    ActionList input;
    Backend backend(input);
    TestFrame frame(backend);
    platform::EditControl& editor = frame.Editor();
    backend.GetClipboard().SetText("alt");
    // In an empty editor this selection shrinks to nothing, and cutting nothing must not overwrite
    // the clipboard.
    editor.SetSelection(0, 32767);
    editor.Cut(); // empty editor
    EXPECT_EQ(backend.ClipboardText(), "alt");
    editor.Insert("abc");
    editor.SetSelection(1, 1);
    editor.Cut();
    EXPECT_EQ(editor.Text(), "abc");
    EXPECT_EQ(backend.ClipboardText(), "alt");
    // Clear removes the text without copying it, unlike Cut. An empty text still counts as one
    // line.
    editor.Clear();
    EXPECT_EQ(editor.Text(), "");
    EXPECT_EQ(editor.LineCount(), 1);
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(backend.ClipboardText(), "alt");
}

TEST(HeadlessEditor, PastedLineEndsOfAnyKindBecomeCrLfLines) {
    ActionList input;
    Backend backend(input);
    TestFrame frame(backend);
    platform::EditControl& editor = frame.Editor();
    // CR LF counts as one break, so no empty line appears between C and D. Four letters with their
    // breaks make 12 characters and the last break 2 more, hence 14; the two breaks at the end
    // leave two empty lines, hence 6.
    backend.GetClipboard().SetText("A\nB\rC\r\nD\n\n");
    editor.Paste();
    EXPECT_EQ(editor.Text(), "A\r\nB\r\nC\r\nD\r\n\r\n");
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{14, 14}));
    EXPECT_EQ(editor.LineCount(), 6);
    EXPECT_EQ(editor.Line(0), "A");
    EXPECT_EQ(editor.Line(1), "B");
    EXPECT_EQ(editor.Line(3), "D");
    EXPECT_EQ(backend.ClipboardText(), "A\nB\rC\r\nD\n\n"); // the clipboard is left as it was

    // Copied out, the lines keep this platform's CR LF.
    editor.SetSelection(0, 6);
    editor.Cut();
    EXPECT_EQ(backend.ClipboardText(), "A\r\nB\r\n");
}

TEST(HeadlessEditor, InsertsInTheMiddleAndLinesStayInStepWithTheText) {
    ActionList input;
    Backend backend(input);
    TestFrame frame(backend);
    platform::EditControl& editor = frame.Editor();
    editor.Insert("oben\r\nunten");
    editor.SetSelection(6, 6); // behind "oben\r\n"
    // Each Insert leaves the caret behind its text, so the rows follow one another without a new
    // selection: 6 + 3 × 6 is 24.
    for (const char* row : {"eins\r\n", "zwei\r\n", "drei\r\n"})
        editor.Insert(row);
    EXPECT_EQ(editor.Selection(), (std::pair<int, int>{24, 24}));
    EXPECT_EQ(editor.LineCount(), 5);
    EXPECT_EQ(editor.Line(2), "zwei");
    EXPECT_EQ(editor.Line(4), "unten");

    // Typing over a selection after the lines were read replaces just the selection.
    editor.SetSelection(12, 16);
    editor.Insert("2");
    // The 2 replaced the selection and left nothing selected, so this goes in behind it.
    editor.Insert("!");
    EXPECT_EQ(editor.Line(2), "2!");
    EXPECT_EQ(editor.Text(), "oben\r\neins\r\n2!\r\ndrei\r\nunten");
    editor.SetSelection(0, 0);
    // Inserting at the front moves the later lines along, so line positions worked out earlier no
    // longer hold.
    editor.Insert("<");
    EXPECT_EQ(editor.Line(0), "<oben");
    EXPECT_EQ(editor.LineCount(), 5);
}

} // namespace
} // namespace finvista::headless
