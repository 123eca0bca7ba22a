/*
 * Turns help text into topics made of blocks and renders them as HTML pages. Load reads the bytes
 * and hands them to Parse, which takes one line at a time: "@" lines go through StartTopic, the
 * others through AddTopicLine into a TopicBuilder that fills the topic in hand. Link marks stay in
 * the stored block text; SplitLinks checks them during parsing and splits them again for rendering
 * and for LinkTargets. A text that breaks the format gives a HelpFile without topics, holding a
 * German message that TopicHtml shows as a page. TopicUrl and ContextFromUrl carry context numbers
 * through the links between pages.
 */
#include "resources/help_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace finvista::resources {

namespace {

constexpr std::string_view TopicScheme = "topic:";

// substr clamps the length, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Returns a view into the same characters, so the result lives only as long as the text passed in.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// A context number: decimal digits only, 1 or more, within int.
std::optional<int> ParseContext(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    int value = 0;
    // from_chars stops at the first character that is no digit and reports overflow as an error:
    // "12x" leaves end before the last character, and 99999999999 sets error. It also reads a
    // leading minus, hence the test for negative values.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || text[0] == '+')
        return std::nullopt;
    return value;
}

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        // The smallest code point that needs this sequence length; a smaller decoded value is an
        // overlong form.
        unsigned min = 0;
        unsigned code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        }
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
            code = byte & 0x07;
        } else {
            // A continuation byte in leading position, or a byte from 0xF8 up, cannot start a
            // sequence.
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. E2 82 AC starts with 0x02, becomes 0x82 and
            // ends as 0x20AC, which is above the minimum of 0x800 for three bytes.
            code = (code << 6) | (next & 0x3F);
        }
        // For example, C0 80 decodes to 0, below 0x80, and ED A0 80 decodes to the surrogate
        // 0xD800; both are refused.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// One piece of a text: plain text, or a link with its target and its own text (empty: the
// target's title).
struct Span {
    bool link = false;
    int target = 0;
    std::string text;
};

// Splits a text at its link marks. Fails on an unclosed mark or a mark without a valid number.
std::optional<std::vector<Span>> SplitLinks(std::string_view text) {
    // An empty text gives an empty list, which is a success and differs from the nullopt of a
    // faulty mark.
    std::vector<Span> spans;
    while (!text.empty()) {
        const auto open = text.find("[[");
        if (open == std::string_view::npos) {
            spans.push_back({false, 0, std::string(text)});
            break;
        }
        if (open > 0)
            spans.push_back({false, 0, std::string(text.substr(0, open))});
        const auto close = text.find("]]", open + 2);
        if (close == std::string_view::npos)
            return std::nullopt;
        // In "a [[203|x]] b" open is 2 and close is 9, so inner takes 5 characters from position
        // 4: "203|x". The bar at 3 splits it into target 203 and text "x", and the loop goes on
        // with " b".
        const std::string_view inner = text.substr(open + 2, close - open - 2);
        const auto bar = inner.find('|');
        // Without a bar, bar is npos and the whole inner text must be the number. Blanks around
        // the number make the mark invalid.
        const auto target = ParseContext(inner.substr(0, bar));
        if (!target)
            return std::nullopt;
        std::string shown = bar == std::string_view::npos ? "" : std::string(inner.substr(bar + 1));
        spans.push_back({true, *target, std::move(shown)});
        text.remove_prefix(close + 2);
    }
    return spans;
}

// Works byte by byte, which keeps UTF-8 intact because the replaced characters are ASCII and never
// occur inside a multi-byte sequence.
std::string EscapeHtml(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

// The title is escaped here, but body goes in as it is: callers must pass finished HTML with its
// texts already escaped.
std::string Page(std::string_view title, std::string_view body) {
    std::string page = "<html><head><meta charset=\"utf-8\"><title>";
    page += EscapeHtml(title);
    page += "</title></head><body>\n<h2>";
    page += EscapeHtml(title);
    page += "</h2>\n";
    page += body;
    page += "</body></html>\n";
    return page;
}

std::string IndexLink() {
    return "<p><a href=\"" + TopicUrl(0) + "\">Zum Hilfeindex</a></p>\n";
}

// Collects the blocks of one topic while its lines are read.
class TopicBuilder {
public:
    explicit TopicBuilder(HelpTopic& topic) : topic(topic) {}

    void Text(std::string_view line) {
        // A change from preformatted to paragraph text ends the open block first, so each block
        // holds lines of one kind.
        if (current != HelpBlock::Kind::Paragraph) {
            Close();
            current = HelpBlock::Kind::Paragraph;
        }
        // Lines of a paragraph are joined by one blank. It also keeps a "[" at the end of one line
        // and a "[" at the start of the next from forming a link mark that was never checked.
        if (!pending.empty())
            pending += ' ';
        pending += line;
    }
    void Preformatted(std::string_view line) {
        if (current != HelpBlock::Kind::Preformatted) {
            Close();
            current = HelpBlock::Kind::Preformatted;
        } else {
            pending += '\n';
        }
        pending += line;
        open = true;
    }
    void Single(HelpBlock::Kind kind, std::string_view text) {
        // Headings and list items are complete after one line; closing first keeps the blocks in
        // the order of the file.
        Close();
        topic.blocks.push_back({kind, std::string(text)});
    }
    void Close() {
        // With nothing collected no block is added, so repeated blank lines and repeated calls
        // have no effect.
        if (!pending.empty() || open)
            topic.blocks.push_back({current, std::move(pending)});
        // A moved-from string has an unspecified value, so it is cleared before the next block
        // starts collecting.
        pending.clear();
        open = false;
        current = HelpBlock::Kind::Paragraph;
    }

private:
    HelpTopic& topic;
    HelpBlock::Kind current = HelpBlock::Kind::Paragraph;
    std::string pending;
    bool open = false; // a preformatted block has started, even with an empty first line
};

// What is wrong with a line that breaks the format, in German; nothing for a good line.
using LineError = std::optional<std::string>;

// The first line of text, without its line end (LF or CR LF), which is taken off text.
std::string_view NextLine(std::string_view& text) {
    // Without a line feed end is npos and the rest of the text is the last line. A line feed at
    // the very end leaves text empty, so the caller's loop sees no extra blank line.
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// One line that is neither a comment nor an "@" line, into the topic it belongs to; builder is
// null before the first topic, where only blank lines may stand.
LineError AddTopicLine(TopicBuilder* builder, std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (!builder) {
        if (trimmed.empty())
            return std::nullopt;
        return "Text vor dem ersten Thema";
    }
    // Tested on the untrimmed line, before the other forms, so "  - x" is shown literally while "
    // - x" with one blank is a list item. Link marks in such a line are neither checked nor turned
    // into links.
    if (StartsWith(line, "  ") && !trimmed.empty()) {
        builder->Preformatted(line.substr(2));
        return std::nullopt;
    }
    if (trimmed.empty()) {
        builder->Close();
        return std::nullopt;
    }
    HelpBlock::Kind kind = HelpBlock::Kind::Paragraph;
    std::string_view content = trimmed;
    if (StartsWith(trimmed, "== ")) {
        kind = HelpBlock::Kind::Heading;
        content = TrimBlanks(trimmed.substr(3));
    } else if (StartsWith(trimmed, "- ")) {
        kind = HelpBlock::Kind::ListItem;
        content = TrimBlanks(trimmed.substr(2));
    }
    // Each line is checked alone, so a link cannot run over a line end, and the error names the
    // line that holds the mark.
    if (!SplitLinks(content))
        return "fehlerhafter Verweis";
    if (kind == HelpBlock::Kind::Paragraph)
        builder->Text(content);
    else
        builder->Single(kind, content);
    return std::nullopt;
}

} // namespace

HelpFile HelpFile::Parse(std::string_view text, std::string fileName) {
    HelpFile file;
    file.fileName = std::move(fileName);
    if (!IsUtf8(text))
        return Invalid(file.fileName, 1, "kein UTF-8-Text");
    // A leading UTF-8 byte order mark would otherwise hide the "@" or "#" of the first line, which
    // would then count as text before the first topic.
    if (StartsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);

    bool haveIndex = false;
    std::optional<TopicBuilder> builder;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::string_view line = NextLine(text);
        ++lineNumber;
        // A comment line is skipped without closing the block, so it can stand in the middle of a
        // paragraph without splitting it.
        if (StartsWith(line, "#"))
            continue;
        LineError error;
        if (StartsWith(line, "@")) {
            // The builder refers to an element of topics, and StartTopic may reallocate that
            // vector. The old topic must therefore be finished before the call, and the builder is
            // bound anew after it.
            if (builder)
                builder->Close();
            HelpTopic* topic = nullptr;
            error = file.StartTopic(line.substr(1), haveIndex, topic);
            if (!error)
                builder.emplace(*topic);
        } else {
            error = AddTopicLine(builder ? &*builder : nullptr, line);
        }
        if (error)
            return Invalid(file.fileName, lineNumber, *error);
    }
    if (builder)
        builder->Close();
    // The index may stand anywhere in the file, so its absence shows only at the end; the message
    // then names the last line, or 0 for an empty text.
    if (!haveIndex)
        return Invalid(file.fileName, lineNumber, "kein Index");
    // Set last, because Available() and the lookup of topic 0 depend on it.
    file.status = HelpFileStatus::Loaded;
    return file;
}

// Builds a fresh object, so topics read before the faulty line are dropped.
HelpFile HelpFile::Invalid(const std::string& fileName, int lineNumber, std::string_view what) {
    HelpFile broken;
    broken.fileName = fileName;
    broken.status = HelpFileStatus::Invalid;
    broken.problem = "Die Hilfedatei " + broken.fileName + " ist fehlerhaft (Zeile " +
                     std::to_string(lineNumber) + ": " + std::string(what) + ").";
    return broken;
}

// For "topic 203 Konten" word is "topic" and rest is "203 Konten"; the blank at 3 then separates
// the number 203 from the title. After an error the topic may already have been added, so the
// caller has to discard the file.
std::optional<std::string> HelpFile::StartTopic(std::string_view directive, bool& haveIndex,
                                                HelpTopic*& topic) {
    const auto blank = directive.find(' ');
    const std::string_view word = directive.substr(0, blank);
    std::string_view rest =
        blank == std::string_view::npos ? std::string_view() : directive.substr(blank + 1);
    if (word == "index") {
        if (haveIndex)
            return "zweiter Index";
        haveIndex = true;
        topic = &index;
    } else if (word == "topic") {
        rest = TrimBlanks(rest);
        const auto numberEnd = rest.find(' ');
        const auto context = ParseContext(rest.substr(0, numberEnd));
        // 0 is reserved for the index, which has its own directive.
        if (!context || *context == 0)
            return "ungültige Themennummer";
        if (FindTopic(*context) != nullptr)
            return "Thema " + std::to_string(*context) + " doppelt";
        rest =
            numberEnd == std::string_view::npos ? std::string_view() : rest.substr(numberEnd + 1);
        topics.push_back({*context, "", {}});
        // This pointer holds only until the next topic is added to the vector.
        topic = &topics.back();
    } else {
        return "unbekannte Anweisung @" + std::string(word);
    }
    topic->title = std::string(TrimBlanks(rest));
    if (topic->title.empty())
        return "Thema ohne Titel";
    return std::nullopt;
}

HelpFile HelpFile::Load(const std::filesystem::path& path) {
    HelpFile file;
    if (!path.empty())
        file.fileName = path.filename().string();
    std::error_code error;
    // The error_code overload does not throw; a path whose existence cannot be determined counts
    // as missing.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        file.status = HelpFileStatus::Missing;
        file.problem = "Die Hilfedatei " + file.fileName + " wurde nicht gefunden.";
        return file;
    }
    std::ifstream stream;
    // A directory or other special file is never opened, and so ends up as unreadable below.
    if (std::filesystem::is_regular_file(path, error))
        stream.open(path, std::ios::binary);
    std::string text;
    if (stream)
        text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    // Checked before parsing, so that a file that could not be opened is not reported as one
    // without an index.
    if (!stream.is_open() || stream.bad()) {
        file.status = HelpFileStatus::Unreadable;
        file.problem = "Die Hilfedatei " + file.fileName + " konnte nicht gelesen werden.";
        return file;
    }
    return Parse(text, file.fileName);
}

// The pointer refers into this object and is valid only while the object and its topics stay
// unchanged.
const HelpTopic* HelpFile::FindTopic(int context) const {
    if (context == 0)
        return Available() ? &index : nullptr;
    for (const HelpTopic& topic : topics)
        if (topic.context == context)
            return &topic;
    return nullptr;
}

// Always gives a complete page: the problem text when the file is not available, a notice with a
// link to the index for an unknown number, else the topic.
std::string HelpFile::TopicHtml(int context) const {
    if (!Available())
        return Page("Hilfe", "<p>" + EscapeHtml(problem) + "</p>\n");
    const HelpTopic* topic = FindTopic(context);
    if (topic == nullptr)
        return Page("Hilfe", "<p>Zu der Nummer " + std::to_string(context) +
                                 " gibt es in der Hilfedatei " + EscapeHtml(fileName) +
                                 " keinen Hilfetext.</p>\n" + IndexLink());

    auto inline_ = [this](std::string_view text) {
        std::string html;
        const auto spans = SplitLinks(text); // checked when the file was parsed
        for (const Span& span : spans.value_or(std::vector<Span>{})) {
            if (!span.link) {
                html += EscapeHtml(span.text);
                continue;
            }
            std::string shown = span.text;
            if (shown.empty()) {
                // Parsing does not check that a target exists. "[[203]]" shows the title of topic
                // 203, or the bare number when there is no such topic.
                const HelpTopic* target = FindTopic(span.target);
                shown = target != nullptr ? target->title : std::to_string(span.target);
            }
            html += "<a href=\"" + TopicUrl(span.target) + "\">" + EscapeHtml(shown) + "</a>";
        }
        return html;
    };
    std::string body;
    bool inList = false;
    for (const HelpBlock& block : topic->blocks) {
        const bool item = block.kind == HelpBlock::Kind::ListItem;
        // The list is opened and closed where the kind of block changes. Items separated only by
        // blank lines still share one list, as blank lines leave no block.
        if (item && !inList)
            body += "<ul>\n";
        if (!item && inList)
            body += "</ul>\n";
        inList = item;
        switch (block.kind) {
        case HelpBlock::Kind::Paragraph:
            body += "<p>" + inline_(block.text) + "</p>\n";
            break;
        case HelpBlock::Kind::Heading:
            body += "<h3>" + inline_(block.text) + "</h3>\n";
            break;
        case HelpBlock::Kind::ListItem:
            body += "<li>" + inline_(block.text) + "</li>\n";
            break;
        case HelpBlock::Kind::Preformatted:
            body += "<pre>" + EscapeHtml(block.text) + "</pre>\n";
            break;
        }
    }
    // A topic that ends with a list item has no following block to close the list.
    if (inList)
        body += "</ul>\n";
    if (context != 0)
        body += IndexLink();
    return Page(topic->title, body);
}

// A target linked twice appears twice, and targets without a topic are included.
std::vector<int> LinkTargets(const HelpTopic& topic) {
    std::vector<int> targets;
    for (const HelpBlock& block : topic.blocks) {
        if (block.kind == HelpBlock::Kind::Preformatted)
            continue;
        if (const auto spans = SplitLinks(block.text))
            for (const Span& span : *spans)
                if (span.link)
                    targets.push_back(span.target);
    }
    return targets;
}

std::string TopicUrl(int context) {
    return std::string(TopicScheme) + std::to_string(context);
}

std::optional<int> ContextFromUrl(std::string_view url) {
    if (!StartsWith(url, TopicScheme))
        return std::nullopt;
    return ParseContext(url.substr(TopicScheme.size()));
}

std::filesystem::path FindHelpFile(const std::string& name,
                                   const std::filesystem::path& programFolder) {
    // An empty folder would turn the candidates into paths relative to the working directory.
    if (programFolder.empty())
        return {};
    // The order decides: a file beside the program wins. Normalizing works on the text alone, so
    // /opt/bin/../share becomes /opt/share without following symbolic links.
    const std::filesystem::path candidates[] = {
        programFolder / name,
        (programFolder / ".." / "share" / "finvista" / name).lexically_normal(),
    };
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::filesystem::path FindHelpFile(const std::string& name) {
    std::error_code error;
    // On Linux this link names the running executable, so the search does not depend on the
    // working directory. Where it cannot be read, the result is an empty path.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return FindHelpFile(name, program.parent_path());
}

std::string WithUnit(std::string_view text, std::string_view unit) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        // Neighbours are looked up in the source text, not in the result, so an inserted unit
        // cannot affect the next match. Digits are no letters: "5DM" is replaced, "DMark" stays.
        if (text.compare(i, 2, "DM") == 0 && (i == 0 || !isLetter(text[i - 1])) &&
            (i + 2 == text.size() || !isLetter(text[i + 2]))) {
            result += unit;
            i += 2;
            continue;
        }
        result += text[i++];
    }
    return result;
}

} // namespace finvista::resources
