// Reading finvista-script scripts: commands, TEXT arguments, directives and the errors.
#include "platform/headless/script_input.h"

#include <gtest/gtest.h>

namespace finvista::headless {
namespace {

// What a parsed line should give. Fields that a command does not use are expected as 0 or empty,
// so a value landing in the wrong field is noticed.
struct LineCase {
    const char* line;
    ActionKind kind;
    int id;
    int end;
    std::string text;
};

TEST(ScriptInput, ReadsEveryCommand) {
    // One blank ends the command or the number, and what follows is text with its blanks kept:
    // after "editor-type" two blanks leave one in the text. In that text a backslash with n
    // becomes a line break and a double backslash becomes one, while a backslash with t, or one at
    // the end, stays as it is. A letter in a key name is made upper case.
    const LineCase cases[] = {
        {"menu 101", ActionKind::Menu, 101, 0, ""},
        {"  menu   402 ", ActionKind::Menu, 402, 0, ""},
        {"key F12", ActionKind::Key, 0, 0, "F12"},
        {"key Alt+x", ActionKind::Key, 0, 0, "Alt+X"},
        {"menu-help 201", ActionKind::MenuHelp, 201, 0, ""},
        {"menu-help-popup", ActionKind::MenuHelpPopup, 0, 0, ""},
        {"type 101 95", ActionKind::Type, 101, 0, "95"},
        {"type 201 Max  Muster ", ActionKind::Type, 201, 0, "Max  Muster "},
        {"type 201 ", ActionKind::Type, 201, 0, ""},
        {"type 201", ActionKind::Type, 201, 0, ""},
        {"raw 101 1,5x", ActionKind::Raw, 101, 0, "1,5x"},
        {"clear 103", ActionKind::Clear, 103, 0, ""},
        {"click 1", ActionKind::Click, 1, 0, ""},
        {"editor-select 0 32767", ActionKind::EditorSelect, 0, 32767, ""},
        {"editor-type  zwei\\nZeilen", ActionKind::EditorType, 0, 0, " zwei\nZeilen"},
        {"editor-type", ActionKind::EditorType, 0, 0, ""},
        {"clipboard C:\\\\x \\t\\", ActionKind::Clipboard, 0, 0, "C:\\x \\t\\"},
        {"quit", ActionKind::Quit, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The 3 is arbitrary; it only has to come back in the action's line.
        auto action = ParseScriptLine(c.line, 3);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->kind, c.kind);
        EXPECT_EQ(action->id, c.id);
        EXPECT_EQ(action->end, c.end);
        EXPECT_EQ(action->text, c.text);
        EXPECT_EQ(action->line, 3);
    }
    // The answer and dump commands fill fields of their own that LineCase does not have, so they
    // are checked apart from the table.
    auto yes = ParseScriptLine("answer yes", 1);
    auto no = ParseScriptLine("answer no", 1);
    ASSERT_TRUE(yes && no);
    EXPECT_TRUE(yes->yes);
    EXPECT_FALSE(no->yes);
    auto dump = ParseScriptLine("dump clipboard", 1);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->dump, DumpTarget::Clipboard);
}

TEST(ScriptInput, UnreadableLinesBecomeErrorsWithTheirLine) {
    // Command names are case-sensitive, unlike the letter in "key Alt+x". A directive is known to
    // this parser only so that it can be refused with its own message.
    const std::pair<const char*, const char*> cases[] = {
        {"frobnicate", "unknown command"},
        {"Menu 101", "unknown command"},
        {"menu", "missing argument"},
        {"menu 101 102", "too many arguments"},
        {"menu F2", "not a number: F2"},
        {"type x 1", "not a number: x"},
        {"type", "missing argument"},
        {"key Ctrl+C", "unknown key: Ctrl+C"},
        {"key F13", "unknown key: F13"},
        {"answer maybe", "answer yes or no"},
        {"dump window", "unknown dump: window"},
        {"editor-select 1", "missing argument"},
        {"quit now", "too many arguments"},
        {"no-printer", "no-printer stands only before the first command"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        auto action = ParseScriptLine(line, 9);
        // An error is an action too, of kind Invalid with the message as its text, so it reaches
        // the caller in sequence with the commands around it.
        ASSERT_TRUE(action);
        EXPECT_EQ(action->kind, ActionKind::Invalid);
        EXPECT_EQ(action->text, message);
        EXPECT_EQ(action->line, 9);
    }
}

TEST(ScriptInput, DirectivesStandBeforeTheFirstCommandAndLinesAreCounted) {
    ScriptInput input("# Kopf\r\n"
                      "\n"
                      "no-printer\r\n"
                      "   # eingerückt\n"
                      "another-copy-running\n"
                      "menu 402\r\n"
                      "\t\n"
                      "another-copy-running\n"
                      "type 101 a b \r\n");
    // Has to run before the first Next. It stops in front of the menu command without using it up,
    // so Next still returns that command.
    ScriptDirectives directives = input.ReadDirectives();
    EXPECT_TRUE(directives.noPrinter);
    EXPECT_TRUE(directives.anotherCopyRunning);

    auto menu = input.Next();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->kind, ActionKind::Menu);
    EXPECT_EQ(menu->line, 6);
    auto late = input.Next();
    ASSERT_TRUE(late);
    EXPECT_EQ(late->kind, ActionKind::Invalid);
    EXPECT_EQ(late->line, 8);
    auto type = input.Next();
    ASSERT_TRUE(type);
    EXPECT_EQ(type->text, "a b "); // the CR of a Windows line end is not part of the text
    EXPECT_EQ(type->line, 9);
    EXPECT_FALSE(input.Next());

    ScriptInput empty("");
    EXPECT_FALSE(empty.ReadDirectives().noPrinter);
    EXPECT_FALSE(empty.Next());
}

} // namespace
} // namespace finvista::headless
