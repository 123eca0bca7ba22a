// An INI file as lines: groups ("[Anzeige]"), entries ("Waehrung=EUR"), comments and whatever
// else the file holds. Values are read and set by group and key; every other line, and the order
// of all lines, stays as it was, so a file rewritten after a change keeps what it does not know.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace finvista {

class IniFile {
public:
    // Any text parses. A line "[name]" starts a group, a line "key=value" inside a group is an
    // entry (blanks around key and value do not count); lines starting with ";" or "#", blank
    // lines, entries before the first group and lines of any other form are kept as they are.
    // A UTF-8 byte order mark at the start is skipped; CR LF and LF line ends both read.
    static IniFile Parse(std::string_view text);

    // The value of the first entry of key in group; nothing when there is none.
    std::optional<std::string> Value(std::string_view group, std::string_view key) const;

    // Sets the first entry of key in group to value, or adds one at the end of the group's first
    // block, or the group at the end of the file. A line break in value would end the entry, so
    // it is written as a blank.
    void Set(std::string_view group, std::string_view key, std::string_view value);

    // The file's text: its lines, each ended with LF.
    std::string Text() const;

private:
    struct Line {
        std::string text;  // as it stands in the file
        std::string group; // the group the line belongs to ("" before the first group)
        std::string key;   // the entry's key; empty for every other line
        bool header;       // the line "[group]" that starts a block of the group
    };

    // The index of the first entry of key in group, or lines.size().
    std::size_t Find(std::string_view group, std::string_view key) const;

    std::vector<Line> lines;
};

} // namespace finvista
