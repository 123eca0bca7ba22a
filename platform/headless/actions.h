// What the person at the keyboard does, as data: the actions a script or a test feeds to the
// headless backend, and the input source it pulls them from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace finvista::headless {

enum class ActionKind {
    Menu,          // id: command chosen from the main window's menu
    Key,           // text: "F1" … "F12", "Enter", "Escape", "Tab", "Alt+X", "Ctrl+P"
    MenuHelp,      // id: F1 on a highlighted menu item
    MenuHelpPopup, // F1 on a highlighted popup title
    Type,          // id, text: characters typed into an edit field, one by one
    Clear,         // id: edit field emptied
    Raw,           // id, text: control text set directly, bypassing the input check
    Click,         // id: control clicked
    Answer,        // yes: the answer to the next Yes/No box (and to the next preview)
    AnswerFile,    // text: the name the next file dialog answers; empty: it is cancelled
    EditorSelect,  // id = start, end: the editor's selection
    EditorType,    // text: typed at the editor's caret ("\n" is the Enter key)
    Clipboard,     // text: put on the clipboard
    Dump,          // dump: the state written as an event
    Quit,          // the main window's close command
    Invalid,       // text: why the input could not be read (a script error at line)
};

enum class DumpTarget { Editor, Dialog, Clipboard, Menu };

struct Action {
    ActionKind kind = ActionKind::Invalid;
    int id = 0;
    int end = 0;
    std::string text;
    bool yes = false;
    DumpTarget dump = DumpTarget::Editor;
    int line = 0; // the script line the action comes from; 0 when a test made it
};

// Builders for tests: Run({Menu(101), Type(101, "95"), Click(1), Key("Escape")}).
Action Menu(int command);
Action Key(std::string key);
Action MenuHelp(int command);
Action MenuHelpPopup();
Action Type(int control, std::string text);
Action Clear(int control);
Action Raw(int control, std::string text);
Action Click(int control);
Action AnswerYes();
Action AnswerNo();
Action AnswerFile(std::string name);
Action EditorSelect(int start, int end);
Action EditorType(std::string text);
Action PutOnClipboard(std::string text);
Action Dump(DumpTarget target);
Action Quit();

// Where the backend's loops get the next action. nullopt: the input has ended, so every open
// dialog is cancelled and the main window closes.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual std::optional<Action> Next() = 0;
};

// A fixed list of actions, as a test gives them.
class ActionList : public InputSource {
public:
    ActionList() = default;
    explicit ActionList(std::vector<Action> actions) : actions(std::move(actions)) {}
    std::optional<Action> Next() override;
    void Append(Action action) { actions.push_back(std::move(action)); }
    std::size_t Remaining() const { return actions.size() - position; }

private:
    std::vector<Action> actions;
    std::size_t position = 0;
};

} // namespace finvista::headless

namespace finvista::headless {

// "F1" … "F12", "Enter", "Escape", "Tab", "Alt+" and a letter or digit, or "Ctrl+P"; nullopt for
// any other name. The letter is given in upper case ("Alt+x" is "Alt+X").
std::optional<std::string> KeyName(const std::string& key);

} // namespace finvista::headless
