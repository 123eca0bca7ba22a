/*
 * Builds the actions that stand for user input, hands them out one at a time from a list, and
 * checks key names. The builders go through Make and then set the fields it does not take.
 */
#include "platform/headless/actions.h"

#include <utility>

namespace finvista::headless {

namespace {

Action Make(ActionKind kind, int id = 0, std::string text = {}) {
    Action action;
    action.kind = kind;
    action.id = id;
    action.text = std::move(text);
    return action;
}

} // namespace

Action Menu(int command) {
    return Make(ActionKind::Menu, command);
}
Action Key(std::string key) {
    return Make(ActionKind::Key, 0, std::move(key));
}
Action MenuHelp(int command) {
    return Make(ActionKind::MenuHelp, command);
}
Action MenuHelpPopup() {
    return Make(ActionKind::MenuHelpPopup);
}
Action Type(int control, std::string text) {
    return Make(ActionKind::Type, control, std::move(text));
}
Action Clear(int control) {
    return Make(ActionKind::Clear, control);
}
Action Raw(int control, std::string text) {
    return Make(ActionKind::Raw, control, std::move(text));
}
Action Click(int control) {
    return Make(ActionKind::Click, control);
}

Action AnswerYes() {
    Action action = Make(ActionKind::Answer);
    action.yes = true;
    return action;
}

Action AnswerNo() {
    return Make(ActionKind::Answer);
}

Action AnswerFile(std::string name) {
    Action action = Make(ActionKind::AnswerFile);
    action.text = std::move(name);
    return action;
}

// The start of the selection travels in id, so only the end needs setting afterwards.
Action EditorSelect(int start, int end) {
    Action action = Make(ActionKind::EditorSelect, start);
    action.end = end;
    return action;
}

Action EditorType(std::string text) {
    return Make(ActionKind::EditorType, 0, std::move(text));
}
Action PutOnClipboard(std::string text) {
    return Make(ActionKind::Clipboard, 0, std::move(text));
}

Action Dump(DumpTarget target) {
    Action action = Make(ActionKind::Dump);
    action.dump = target;
    return action;
}

Action Quit() {
    return Make(ActionKind::Quit);
}

// Hands out a copy and advances. At the end position stays put, so further calls keep returning
// nullopt until Append adds an action, which the next call then returns.
std::optional<Action> ActionList::Next() {
    if (position >= actions.size())
        return std::nullopt;
    return actions[position++];
}

} // namespace finvista::headless

namespace finvista::headless {

std::optional<std::string> KeyName(const std::string& key) {
    if (key == "Enter" || key == "Escape" || key == "Tab")
        return key;
    // Two or three characters leave one or two digits, so number cannot exceed 99: "F12" gives 1,
    // then 1 * 10 + 2 = 12. A lone "F" falls through to the final nullopt.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        for (std::size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9')
                return std::nullopt;
            number = number * 10 + (key[i] - '0');
        }
        // Refuses a leading zero, since "F05" would otherwise pass as 5; "F13" fails the range.
        if (key[1] != '0' && number >= 1 && number <= 12)
            return key;
        return std::nullopt;
    }
    // The length counts bytes, so a letter that takes two bytes in UTF-8 makes six and is refused.
    if (key.size() == 5 && key.compare(0, 4, "Alt+") == 0) {
        char c = key[4];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return std::string("Alt+") + c;
    }
    // The one Ctrl key the program has: printing the editor.
    if (key == "Ctrl+P" || key == "Ctrl+p")
        return std::string("Ctrl+P");
    return std::nullopt;
}

} // namespace finvista::headless
