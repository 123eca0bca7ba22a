// A finvista-script script as an input source: one command a line, read as the program asks.
#pragma once

#include "platform/headless/actions.h"

#include <optional>
#include <string>
#include <vector>

namespace finvista::headless {

struct ScriptDirectives {
    bool anotherCopyRunning = false;
    bool noPrinter = false;
};

class ScriptInput : public InputSource {
public:
    explicit ScriptInput(const std::string& script);

    // Reads the directives that stand before the first command; call it once, before Next.
    ScriptDirectives ReadDirectives();
    // The next command; an Action of kind Invalid, carrying the line and the reason, for a line
    // that cannot be read.
    std::optional<Action> Next() override;

private:
    std::vector<std::string> lines;
    std::size_t position = 0;
};

// One line of a script as an action (line is the line's number); nullopt for a blank line or a
// comment. A directive is Invalid here: directives stand only before the first command.
std::optional<Action> ParseScriptLine(const std::string& text, int line);

// The escapes of a TEXT argument: "\n" a line break, "\\" one backslash; nothing else.
std::string UnescapeText(const std::string& text);

} // namespace finvista::headless
