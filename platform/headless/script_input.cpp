/*
 * Turns a script into actions, one for each line that is neither blank nor a comment. The
 * constructor cuts the script into lines; ReadDirectives and then Next move through them with a
 * shared position, so the directives have to be read first. Each command line is split into its
 * word and the rest, and Parse checks the arguments and builds the action. A mistake does not stop
 * the reading: it becomes an Invalid action that carries a message and the line number.
 */
#include "platform/headless/script_input.h"

#include <charconv>

namespace finvista::headless {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDirective(const std::string& word) {
    return word == "another-copy-running" || word == "no-printer";
}

// The line without its leading blanks, split into the command word and the rest after the one
// blank that follows it.
struct Split {
    std::string word;
    std::string rest;
    bool hasRest = false;
};

// Only one space is taken off after the word, so further ones belong to the rest. "type 12  abc"
// gives the rest "12  abc", and splitting that again gives "12" and " abc" with its leading space
// kept.
Split SplitWord(const std::string& text) {
    Split split;
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) {
        split.word = text.substr(start);
    } else {
        split.word = text.substr(start, end - start);
        split.rest = text.substr(end + 1);
        split.hasRest = true;
    }
    return split;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// The whole word must be a number in the range of int: "-1" is accepted, while "12a", "+5", an
// empty word and an overflowing value give nullopt.
std::optional<int> Number(const std::string& word) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

Action Invalid(int line, std::string message) {
    Action action;
    action.kind = ActionKind::Invalid;
    action.text = std::move(message);
    action.line = line;
    return action;
}

// Arguments of a command without TEXT: exactly `count` words.
std::optional<std::string> CheckCount(const std::vector<std::string>& words, std::size_t count) {
    // The returned text names the problem; nullopt means the count is right.
    if (words.size() < count)
        return "missing argument";
    if (words.size() > count)
        return "too many arguments";
    return std::nullopt;
}

// Each path returns an action, and ParseScriptLine relies on that when it dereferences the result.
std::optional<Action> Parse(const Split& split, int line) {
    const std::string& word = split.word;
    std::vector<std::string> words = Words(split.rest);
    // Shared by the commands that take exactly one number; make is called only once the argument
    // has passed both checks.
    auto numbered = [&](Action (*make)(int)) -> Action {
        if (auto problem = CheckCount(words, 1))
            return Invalid(line, *problem);
        auto number = Number(words[0]);
        if (!number)
            return Invalid(line, "not a number: " + words[0]);
        return make(*number);
    };

    if (word == "menu")
        return numbered(&Menu);
    if (word == "menu-help")
        return numbered(&MenuHelp);
    if (word == "clear")
        return numbered(&Clear);
    if (word == "click")
        return numbered(&Click);
    if (word == "menu-help-popup" || word == "quit") {
        if (!words.empty())
            return Invalid(line, "too many arguments");
        return word == "quit" ? Quit() : MenuHelpPopup();
    }
    if (word == "key") {
        if (auto problem = CheckCount(words, 1))
            return Invalid(line, *problem);
        auto key = KeyName(words[0]);
        if (!key)
            return Invalid(line, "unknown key: " + words[0]);
        // The action carries the name that KeyName returned, not the word as written.
        return Key(*key);
    }
    if (word == "type" || word == "raw") {
        // The text may contain blanks that matter, so it is split off after the number instead of
        // being put together from words. "type 5" without a text is accepted and gives an empty
        // one.
        Split id = SplitWord(split.rest);
        if (!split.hasRest || id.word.empty())
            return Invalid(line, "missing argument");
        auto number = Number(id.word);
        if (!number)
            return Invalid(line, "not a number: " + id.word);
        std::string text = UnescapeText(id.rest);
        return word == "type" ? Type(*number, text) : Raw(*number, text);
    }
    if (word == "answer") {
        if (auto problem = CheckCount(words, 1))
            return Invalid(line, *problem);
        if (words[0] == "yes")
            return AnswerYes();
        if (words[0] == "no")
            return AnswerNo();
        return Invalid(line, "answer yes or no");
    }
    if (word == "answer-file") {
        // The name is the rest of the line, blanks included; none cancels the dialog.
        return AnswerFile(split.hasRest ? split.rest : std::string());
    }
    if (word == "editor-select") {
        if (auto problem = CheckCount(words, 2))
            return Invalid(line, *problem);
        // Order and range of the two positions are not checked here; they are passed on as
        // written.
        auto start = Number(words[0]);
        auto end = Number(words[1]);
        if (!start)
            return Invalid(line, "not a number: " + words[0]);
        if (!end)
            return Invalid(line, "not a number: " + words[1]);
        return EditorSelect(*start, *end);
    }
    // This command and the next take the rest as it is, so a missing text counts as an empty one
    // and is no error.
    if (word == "editor-type")
        return EditorType(UnescapeText(split.rest));
    if (word == "clipboard")
        return PutOnClipboard(UnescapeText(split.rest));
    if (word == "dump") {
        if (auto problem = CheckCount(words, 1))
            return Invalid(line, *problem);
        if (words[0] == "editor")
            return Dump(DumpTarget::Editor);
        if (words[0] == "dialog")
            return Dump(DumpTarget::Dialog);
        if (words[0] == "clipboard")
            return Dump(DumpTarget::Clipboard);
        if (words[0] == "menu")
            return Dump(DumpTarget::Menu);
        return Invalid(line, "unknown dump: " + words[0]);
    }
    // ReadDirectives consumes the valid directives at the top, so one that arrives here comes too
    // late or has arguments. It gets a more exact message than an unknown command.
    if (IsDirective(word)) {
        if (!words.empty())
            return Invalid(line, "too many arguments");
        return Invalid(line, word + " stands only before the first command");
    }
    return Invalid(line, "unknown command");
}

// A "#" counts only as the first character after blanks. In "menu 5 # note" it is an argument, and
// the line is refused for having too many.
bool Skipped(const std::string& text) {
    for (char c : text) {
        if (IsBlank(c))
            continue;
        return c == '#';
    }
    return true;
}

} // namespace

// Knows just two escapes, for a line feed and for a backslash; a backslash before another
// character, or at the very end, stays as it is. Pairs are consumed from the left, so two
// backslashes followed by n give one backslash and the letter n, not a line feed.
std::string UnescapeText(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            if (text[i + 1] == 'n') {
                result += '\n';
                ++i;
                continue;
            }
            if (text[i + 1] == '\\') {
                result += '\\';
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::optional<Action> ParseScriptLine(const std::string& text, int line) {
    if (Skipped(text))
        return std::nullopt;
    std::optional<Action> action = Parse(SplitWord(text), line);
    // Parse puts the number only into Invalid actions, so it is set here for all of them.
    action->line = line;
    return action;
}

ScriptInput::ScriptInput(const std::string& script) {
    std::size_t start = 0;
    // A line feed at the end of the script adds no empty line: "a\nb\n" gives two lines, as start
    // then equals the size. An empty script gives none.
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos)
            end = script.size();
        std::string line = script.substr(start, end - start);
        // A script written on Windows keeps its CR before the line feed.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
}

// Skips blank lines and comments between directives and stops at the first other line without
// consuming it, so that Next returns it. Repeating a directive changes nothing.
ScriptDirectives ScriptInput::ReadDirectives() {
    ScriptDirectives directives;
    while (position < lines.size()) {
        const std::string& text = lines[position];
        if (Skipped(text)) {
            ++position;
            continue;
        }
        Split split = SplitWord(text);
        // A directive with arguments also ends the block; Next then reports it as an Invalid
        // action.
        if (!IsDirective(split.word) || !Words(split.rest).empty())
            break;
        if (split.word == "another-copy-running")
            directives.anotherCopyRunning = true;
        else
            directives.noPrinter = true;
        ++position;
    }
    return directives;
}

std::optional<Action> ScriptInput::Next() {
    while (position < lines.size()) {
        // Taken before position moves on. Skipped lines and directives count too, so the number
        // matches the line in the script, starting at 1.
        int line = static_cast<int>(position) + 1;
        auto action = ParseScriptLine(lines[position++], line);
        if (action)
            return action;
    }
    return std::nullopt;
}

} // namespace finvista::headless
