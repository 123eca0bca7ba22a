/*
 * Splits INI text into lines that keep their raw text beside the group and key parsed from it.
 * Find compares the parsed parts exactly, upper and lower case included, while Text writes the raw
 * text back, so lines that Set does not touch keep their wording. Text, group and key have to stay
 * in step, because Value cuts its result out of the raw text behind the first equals sign.
 */
#include "app/ini_file.h"

namespace finvista {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(Blanks);
    return text.substr(first, last - first + 1);
}

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#');
}

} // namespace

IniFile IniFile::Parse(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    IniFile file;
    std::string group;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Without a final line feed, end is npos: the line is the rest of the text, and removing
        // all of it ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        Line line{std::string(raw), group, {}, false};
        const std::string_view trimmed = Trimmed(raw);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            // An empty name, as in "[]", puts the following lines outside any group, so they get
            // no key.
            group = std::string(Trimmed(trimmed.substr(1, trimmed.size() - 2)));
            line.group = group;
            line.header = true;
        } else if (!group.empty() && !IsComment(trimmed)) {
            // The first equals sign divides: "a = b=c" has the key "a" and the value "b=c". A line
            // that begins with the sign gets no key.
            const std::size_t equals = trimmed.find('=');
            if (equals != std::string_view::npos && equals > 0)
                line.key = std::string(Trimmed(trimmed.substr(0, equals)));
        }
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::size_t IniFile::Find(std::string_view group, std::string_view key) const {
    // An empty key marks a line that is no entry, so a search for an empty key finds nothing
    // rather than a comment or header.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].key.empty() && lines[i].group == group && lines[i].key == key)
            return i;
    return lines.size();
}

std::optional<std::string> IniFile::Value(std::string_view group, std::string_view key) const {
    const std::size_t i = Find(group, key);
    if (i == lines.size())
        return std::nullopt;
    const std::string_view text = lines[i].text;
    return std::string(Trimmed(text.substr(text.find('=') + 1)));
}

void IniFile::Set(std::string_view group, std::string_view key, std::string_view value) {
    std::string entry = std::string(key) + "=" + std::string(Trimmed(value));
    for (char& c : entry)
        if (c == '\n' || c == '\r')
            c = ' ';
    Line line{entry, std::string(group), std::string(key), false};

    if (const std::size_t i = Find(group, key); i < lines.size()) {
        // Group and key already match, so only the text changes; "a = 1" set to 2 becomes "a=2".
        lines[i].text = std::move(line.text);
        return;
    }
    std::size_t header = 0;
    while (header < lines.size() && !(lines[header].header && lines[header].group == group))
        ++header;
    if (header == lines.size()) {
        // A blank line sets the new group apart, unless the file is empty or already ends in one.
        if (!lines.empty() && !Trimmed(lines.back().text).empty())
            lines.push_back({"", lines.back().group, {}, false});
        lines.push_back({"[" + std::string(group) + "]", std::string(group), {}, true});
        lines.push_back(std::move(line));
        return;
    }
    // Behind the group's last line that is not blank, so the blank line before the next group
    // stays where it is.
    std::size_t at = header + 1;
    // With the header at 4, entries at 5 and 6 and a blank line at 7, at ends as 7; a block
    // without entries takes the new line directly under its header.
    for (std::size_t i = header + 1; i < lines.size() && !lines[i].header; ++i)
        if (!Trimmed(lines[i].text).empty())
            at = i + 1;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines) {
        text += line.text;
        text += '\n';
    }
    return text;
}

} // namespace finvista
