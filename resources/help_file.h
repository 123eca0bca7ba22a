// The help file FINVW.HLP: loading, looking up topics by context number, rendering them as HTML.
//
// The file is UTF-8 text. A line that starts with "#" is a comment. "@index <title>" starts the
// index topic and "@topic <number> <title>" starts the topic of a context number; every line up
// to the next "@" line belongs to that topic:
//
//   text lines          form paragraphs; a blank line ends a paragraph
//   "== <text>"         a heading inside the topic
//   "- <text>"          an item of a list (consecutive items form one list)
//   "  <text>"          (two leading blanks) a line shown exactly as written, in a fixed font,
//                       for figures and message texts; consecutive lines form one block
//
// Inside paragraphs, headings and list items "[[203]]" links to topic 203 and shows its title,
// "[[203|text]]" shows the text instead. The number 0 stands for the index.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace finvista::resources {

inline constexpr const char* HelpFileName = "FINVW.HLP";

struct HelpBlock {
    enum class Kind { Paragraph, Heading, ListItem, Preformatted };
    Kind kind = Kind::Paragraph;
    std::string text; // with the link marks; a preformatted block's lines joined by "\n"

    bool operator==(const HelpBlock&) const = default;
};

struct HelpTopic {
    int context = 0; // 0 for the index
    std::string title;
    std::vector<HelpBlock> blocks;
};

enum class HelpFileStatus {
    Loaded,
    Missing,    // no file at the given place
    Unreadable, // the file exists but cannot be read
    Invalid,    // the file breaks the format; Problem() names the line
};

class HelpFile {
public:
    // Never fails: a file that cannot be used gives a HelpFile whose status says why and whose
    // pages show that in German. An empty path counts as a missing file.
    static HelpFile Load(const std::filesystem::path& path);
    // Parses the text of a help file; fileName is the name the messages use.
    static HelpFile Parse(std::string_view text, std::string fileName = HelpFileName);

    HelpFileStatus Status() const { return status; }
    bool Available() const { return status == HelpFileStatus::Loaded; }
    // What is wrong with the file, as a German sentence; empty when it is available.
    const std::string& Problem() const { return problem; }

    // The topic of a context number (0: the index), or nullptr.
    const HelpTopic* FindTopic(int context) const;
    // The topics of the context numbers in the order of the file, without the index.
    const std::vector<HelpTopic>& Topics() const { return topics; }

    // Whole HTML pages for a text browser; links are "topic:<number>" URLs.
    std::string IndexHtml() const { return TopicHtml(0); }
    // The topic's page; for a number without topic, or when the file is not available, a page
    // that says so.
    std::string TopicHtml(int context) const;

private:
    // The file that breaks the format at that line, with the message that says how.
    static HelpFile Invalid(const std::string& fileName, int lineNumber, std::string_view what);
    // An "@" line without its "@": starts the index or the topic of a context number, which
    // becomes topic. What is wrong with the line, when it breaks the format.
    std::optional<std::string> StartTopic(std::string_view directive, bool& haveIndex,
                                          HelpTopic*& topic);

    HelpFileStatus status = HelpFileStatus::Missing;
    std::string fileName = HelpFileName;
    std::string problem;
    HelpTopic index;
    std::vector<HelpTopic> topics;
};

// The context numbers a topic links to, in the order of the text.
std::vector<int> LinkTargets(const HelpTopic& topic);

// "topic:203" for 203; ContextFromUrl is its inverse and gives nothing for any other text.
std::string TopicUrl(int context);

// The help text with every word "DM" as the unit's name: the file names amounts in DM.
std::string WithUnit(std::string_view text, std::string_view unit);
std::optional<int> ContextFromUrl(std::string_view url);

// The help file of that name beside the running program, else in ../share/finvista/ relative to
// the program's folder; an empty path when neither exists.
std::filesystem::path FindHelpFile(const std::string& name = HelpFileName);
// The same search starting from a given program folder.
std::filesystem::path FindHelpFile(const std::string& name,
                                   const std::filesystem::path& programFolder);

} // namespace finvista::resources
