/*
 * Checks the help file at three levels: the shipped FINVW.HLP with its real topics, the text
 * format through Parse on strings in memory, and finding and loading files in temporary folders.
 * The path runs from FindHelpFile through Load to a HelpFile, whose status and problem text tell
 * how it went. Topics are then looked up by context number, where 0 is the index, or rendered as
 * HTML. Failures are expected as a status and a German message that the rendered pages carry too,
 * so a caller has a page to show in either case.
 */
#include "resources/help_file.h"

#include "calculators/calculator_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace finvista::resources {
namespace {

namespace fs = std::filesystem;

// Compares bytes, so umlauts and typographic quotes match only as the same UTF-8 sequence, and
// blanks count. An empty part is found in any text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in place with a unique ending and creates the folder, so it
        // needs a writable buffer and not a string literal.
        std::string pattern = (fs::temp_directory_path() / "finvista-help-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload with an error code does not throw. A folder that cannot be removed is
        // ignored, whereas an exception leaving a destructor would end the test program.
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

// Creates missing parent folders first, which an output stream does not do. The stream is a
// temporary that closes at the end of its statement, so the file is complete when the function
// returns.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Context numbers that menu 100 and the dialogs' help buttons ask for: every calculator's topic,
// and those of the plans, the program's end, the editor, the letterhead, the options, the index
// and the info.
std::vector<int> RequiredContexts() {
    // The numbers that do not come from the list of calculators are kept by hand; a new help
    // button outside that list needs its number added here. A number that occurs twice is merely
    // checked twice.
    std::vector<int> contexts = {102, 108, 205, 301, 302, 303, 304, 305, 306, 307, 310, 401, 402};
    for (const CalculatorEntry& calculator : Calculators())
        contexts.push_back(static_cast<int>(calculator.helpTopic));
    return contexts;
}

// Loads the real file anew for each test. A failed ASSERT in SetUp keeps the test body from
// running, so the tests can rely on a loaded file.
class ShippedHelpFile : public testing::Test {
protected:
    void SetUp() override {
        path = FindHelpFile(HelpFileName);
        // FindHelpFile reports a file it did not find by an empty path, not by an exception.
        ASSERT_FALSE(path.empty()) << "FINVW.HLP is not beside the test program";
        file = HelpFile::Load(path);
        ASSERT_EQ(file.Status(), HelpFileStatus::Loaded) << file.Problem();
    }
    fs::path path;
    HelpFile file;
};

TEST_F(ShippedHelpFile, IsFoundBesideTheRunningProgram) {
    // On Linux this link leads to the running executable, so the expected folder does not depend
    // on the working folder or on how the program was started.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(path, program.parent_path() / "FINVW.HLP");
    EXPECT_TRUE(file.Problem().empty());
}

TEST_F(ShippedHelpFile, EveryRequiredContextHasATopicWithText) {
    for (int context : RequiredContexts()) {
        SCOPED_TRACE(context);
        const HelpTopic* topic = file.FindTopic(context);
        // Ends the test at the first number without a topic, because the lines below use the
        // pointer.
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->context, context);
        EXPECT_FALSE(topic->title.empty());
        ASSERT_FALSE(topic->blocks.empty());
        // The title is looked for as it stands, while the renderer escapes characters such as <
        // and &. The check therefore holds only as long as the shipped titles contain none of
        // them.
        EXPECT_TRUE(Contains(file.TopicHtml(context), "<h2>" + topic->title + "</h2>"));
    }
}

TEST_F(ShippedHelpFile, IndexLinksEveryTopicAndEveryLinkLeadsToATopic) {
    const HelpTopic* index = file.FindTopic(0);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->title, "Hilfeindex");
    const std::vector<int> fromIndex = LinkTargets(*index);
    // The set drops repeated links, so a count of 1 below means that the index links the topic at
    // all, not that it does so exactly once.
    const std::set<int> linked(fromIndex.begin(), fromIndex.end());
    const std::string indexHtml = file.IndexHtml();
    for (const HelpTopic& topic : file.Topics()) {
        SCOPED_TRACE(topic.context);
        EXPECT_EQ(linked.count(topic.context), 1u);
        // Also requires the link's text to be the topic's title, so an index entry in the shipped
        // file with a different label would fail.
        EXPECT_TRUE(Contains(indexHtml, "<a href=\"topic:" + std::to_string(topic.context) + "\">" +
                                            topic.title + "</a>"));
        for (int target : LinkTargets(topic))
            EXPECT_NE(file.FindTopic(target), nullptr) << "link to " << target;
    }
    // The loop above covers the links inside the topics; this one covers those of the index, so a
    // target without a topic is caught in both places.
    for (int target : fromIndex)
        EXPECT_NE(file.FindTopic(target), nullptr) << "link to " << target;
}

// Each calculator's topic carries a worked example whose figures a person can check.
TEST_F(ShippedHelpFile, CalculatorTopicsShowAWorkedExample) {
    // A list of pairs and not a map, because 101 occurs twice. Each line is matched with its exact
    // inner and trailing blanks, so a change to the column layout of the output has to be made in
    // the help text too.
    const std::vector<std::pair<int, std::string>> examples = {
        {101, "effektiver Jahreszins:   10.977 % "},
        {101, "Laufzeit:  19 Jahr(e) und   4 Monat(e) "},
        {102, "  94     6        3509.65    4375.00     99134.65"},
        {105, "Restschuld in DM:      369.56"},
        {106, "effektiver Jahreszins:   10.973 % "},
        {107, "Rückvergütung in DM:    73.88"},
        {201, "Endkapital:             117.42"},
        {202, "Rendite:      5.500 % "},
        {203, " 32 mal   100.00 =     3200.00"},
        {204, "Gesamtbetrag:      9115.31"},
        {205, "  96    11         148.37     500.00      3885.69"},
        {206, "Rendite:    6.915 % "},
    };
    for (const auto& [context, line] : examples) {
        SCOPED_TRACE(context);
        const HelpTopic* topic = file.FindTopic(context);
        ASSERT_NE(topic, nullptr);
        // The line has to stand within a single preformatted block, where the blanks survive in
        // the HTML; the same figures in running text do not count.
        const bool shown = std::any_of(topic->blocks.begin(), topic->blocks.end(), [&](auto& b) {
            return b.kind == HelpBlock::Kind::Preformatted && Contains(b.text, line);
        });
        EXPECT_TRUE(shown) << line;
    }
    // The two calculators that solve for the figure entered as 0 say so.
    for (int context : {201, 203})
        EXPECT_TRUE(Contains(file.TopicHtml(context), "für die vierte eine 0")) << context;
    EXPECT_TRUE(
        Contains(file.TopicHtml(101), "Geben Sie 0 ein, berechnet das Programm die Laufzeit"));
}

// The loan calculators' topics tell the two rates apart, with the EU rate of their example.
TEST_F(ShippedHelpFile, LoanTopicsExplainTheEffectiveRateAndTheEuRate) {
    // Each phrase holds both rates of the topic's example, the EU rate first: for 101 that is
    // 10.97 % against 10.977 %.
    const std::vector<std::pair<int, std::string>> examples = {
        {101, "10.97 % statt 10.977 %"},
        {105, "6.93 % statt 6.938 %"},
        {106, "10.92 % statt 10.973 %"},
    };
    for (const auto& [context, figures] : examples) {
        SCOPED_TRACE(context);
        const std::string html = file.TopicHtml(context);
        // The sentences checked from here on are expected word for word in all three topics, so a
        // change of wording in one has to be made in the others as well.
        EXPECT_TRUE(Contains(html, "Effektiver Jahreszins und EU-Effektivzins"));
        EXPECT_TRUE(Contains(html, "mit einfachen Zinsen"));
        EXPECT_TRUE(Contains(html, "Verbraucherkreditrichtlinie"));
        EXPECT_TRUE(Contains(html, "„EU-Effektivzins zeigen“"));
        EXPECT_TRUE(Contains(html, "„nicht berechenbar“"));
        EXPECT_TRUE(Contains(html, figures));
    }
}

// Small enough to follow by hand, yet it covers a comment, links with and without a label, a
// paragraph over two lines, markup characters in a title, a heading and an indented block. Topic 8
// links to 99, which does not exist.
const char* const Sample = "# comment\n"
                           "@index Inhalt\n"
                           "- [[7]]\n"
                           "- [[8|Zweites & Letztes]]\n"
                           "\n"
                           "@topic 7 Erstes <Thema>\n"
                           "Ein Absatz\n"
                           "über zwei Zeilen mit [[8]].\n"
                           "\n"
                           "== Beispiel\n"
                           "  Rendite:    6.915 % \n"
                           "    eingerückt\n"
                           "Nach dem Block.\n"
                           "@topic 8 Zweites\n"
                           "Verweis auf [[99]].\n";

TEST(HelpFileFormat, ParsesBlocksAndRendersThemAsHtml) {
    const HelpFile file = HelpFile::Parse(Sample);
    // The link to the missing topic 99 does not make the file invalid; only a malformed link does.
    ASSERT_EQ(file.Status(), HelpFileStatus::Loaded) << file.Problem();
    const HelpTopic* first = file.FindTopic(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "Erstes <Thema>");
    using K = HelpBlock::Kind;
    // The two source lines of the paragraph are joined by one blank. The indented lines lose two
    // blanks each, so the four before the second leave two, while the blank at the end of the
    // first is kept. The block ends at the first line without indentation, even without an empty
    // line between.
    const std::vector<HelpBlock> blocks = {
        {K::Paragraph, "Ein Absatz über zwei Zeilen mit [[8]]."},
        {K::Heading, "Beispiel"},
        {K::Preformatted, "Rendite:    6.915 % \n  eingerückt"},
        {K::Paragraph, "Nach dem Block."},
    };
    EXPECT_EQ(first->blocks, blocks);
    // Gives the numbers the topic links to, here the 8 from the paragraph.
    EXPECT_EQ(LinkTargets(*first), std::vector<int>{8});

    // A link without a label takes the title of its target, so [[8]] reads Zweites here. The
    // markup characters of the title are escaped in both places, and a topic page ends with a link
    // back to the index.
    EXPECT_EQ(file.TopicHtml(7),
              "<html><head><meta charset=\"utf-8\"><title>Erstes &lt;Thema&gt;</title></head>"
              "<body>\n<h2>Erstes &lt;Thema&gt;</h2>\n"
              "<p>Ein Absatz über zwei Zeilen mit <a href=\"topic:8\">Zweites</a>.</p>\n"
              "<h3>Beispiel</h3>\n"
              "<pre>Rendite:    6.915 % \n  eingerückt</pre>\n"
              "<p>Nach dem Block.</p>\n"
              "<p><a href=\"topic:0\">Zum Hilfeindex</a></p>\n"
              "</body></html>\n");
    // Here the label of the link wins over the title: topic 8 appears as Zweites & Letztes, with
    // the & escaped. The index page has no link back to itself.
    EXPECT_EQ(file.IndexHtml(),
              "<html><head><meta charset=\"utf-8\"><title>Inhalt</title></head><body>\n"
              "<h2>Inhalt</h2>\n<ul>\n"
              "<li><a href=\"topic:7\">Erstes &lt;Thema&gt;</a></li>\n"
              "<li><a href=\"topic:8\">Zweites &amp; Letztes</a></li>\n"
              "</ul>\n</body></html>\n");
    // A link to a number without topic shows the number; following it shows the notice.
    EXPECT_TRUE(Contains(file.TopicHtml(8), "<a href=\"topic:99\">99</a>"));
}

TEST(HelpFileFormat, WindowsLineEndsAndAByteOrderMarkReadAlike) {
    std::string text = Sample;
    // Starts with the three bytes of the UTF-8 byte order mark; the loop then appends the sample
    // with each \n turned into \r\n.
    std::string crlf = "\xEF\xBB\xBF";
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const HelpFile unix = HelpFile::Parse(text);
    const HelpFile windows = HelpFile::Parse(crlf);
    ASSERT_EQ(windows.Status(), HelpFileStatus::Loaded) << windows.Problem();
    // Comparing the pages finds a \r left in any paragraph, title or preformatted line, as it
    // would show up in the HTML.
    EXPECT_EQ(windows.TopicHtml(7), unix.TopicHtml(7));
    EXPECT_EQ(windows.IndexHtml(), unix.IndexHtml());
}

TEST(HelpFileFormat, ANumberWithoutTopicGetsAGermanNotice) {
    const HelpFile file = HelpFile::Parse(Sample);
    EXPECT_EQ(file.FindTopic(999), nullptr);
    // The lookup gives null, but the page is still a usable one: it names the number asked for and
    // leads back to the index.
    const std::string html = file.TopicHtml(999);
    EXPECT_TRUE(
        Contains(html, "Zu der Nummer 999 gibt es in der Hilfedatei FINVW.HLP keinen Hilfetext."));
    EXPECT_TRUE(Contains(html, "<a href=\"topic:0\">Zum Hilfeindex</a>"));
}

TEST(HelpFileFormat, ABrokenFileIsRefusedWithTheLineNumber) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"TextBeforeFirstTopic", "Hallo\n@index I\n", "Zeile 1: Text vor dem ersten Thema"},
        {"DuplicateTopic", "@index I\n@topic 5 A\n@topic 5 B\n", "Zeile 3: Thema 5 doppelt"},
        {"NumberNotDigits", "@index I\n@topic 5a A\n", "Zeile 2: ungültige Themennummer"},
        {"NumberZero", "@index I\n@topic 0 A\n", "Zeile 2: ungültige Themennummer"},
        {"NegativeNumber", "@index I\n@topic -5 A\n", "Zeile 2: ungültige Themennummer"},
        {"NoTitle", "@index I\n@topic 5\n", "Zeile 2: Thema ohne Titel"},
        {"UnknownDirective", "@index I\n@thema 5 A\n", "Zeile 2: unbekannte Anweisung @thema"},
        {"UnclosedLink", "@index I\nSiehe [[5\n", "Zeile 2: fehlerhafter Verweis"},
        {"LinkWithoutNumber", "@index I\nSiehe [[Thema]]\n", "Zeile 2: fehlerhafter Verweis"},
        {"SecondIndex", "@index I\n@index J\n", "Zeile 2: zweiter Index"},
        {"NoIndex", "@topic 5 A\nText\n", "Zeile 2: kein Index"},
        {"NotUtf8", "@index I\nGeb\xFChr\n", "Zeile 1: kein UTF-8-Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HelpFile file = HelpFile::Parse(c.text);
        EXPECT_EQ(file.Status(), HelpFileStatus::Invalid);
        EXPECT_FALSE(file.Available());
        // The reason goes in brackets into a fixed sentence, for example (Zeile 3: Thema 5
        // doppelt), and the full stop follows the bracket.
        EXPECT_EQ(file.Problem(),
                  std::string("Die Hilfedatei FINVW.HLP ist fehlerhaft (") + c.problem + ").");
        // Nothing read before the error stays available. In DuplicateTopic the first topic 5 is
        // well formed, yet it is not found afterwards.
        EXPECT_EQ(file.FindTopic(0), nullptr);
        EXPECT_EQ(file.FindTopic(5), nullptr);
        EXPECT_TRUE(Contains(file.TopicHtml(5), file.Problem()));
    }
}

TEST(HelpFileLoading, AMissingFileIsReportedNotFatal) {
    TempFolder folder;
    // The empty path is what FindHelpFile returns when it finds nothing, so its result can go
    // straight to Load and gives the same message as a path without a file.
    for (const fs::path& path : {folder.path / "FINVW.HLP", fs::path()}) {
        SCOPED_TRACE(path.string());
        const HelpFile file = HelpFile::Load(path);
        EXPECT_EQ(file.Status(), HelpFileStatus::Missing);
        EXPECT_FALSE(file.Available());
        EXPECT_EQ(file.Problem(), "Die Hilfedatei FINVW.HLP wurde nicht gefunden.");
        EXPECT_EQ(file.FindTopic(0), nullptr);
        EXPECT_EQ(file.FindTopic(101), nullptr);
        EXPECT_TRUE(file.Topics().empty());
        // The index and an ordinary topic show the same message, so it does not matter which page
        // is opened first.
        for (int context : {0, 101})
            EXPECT_TRUE(Contains(file.TopicHtml(context),
                                 "<p>Die Hilfedatei FINVW.HLP wurde nicht gefunden.</p>"));
    }
}

TEST(HelpFileLoading, AnUnreadableFileIsReportedNotFatal) {
    TempFolder folder;
    fs::create_directory(folder.path / "FINVW.HLP"); // exists, but is no file to read
    const HelpFile file = HelpFile::Load(folder.path / "FINVW.HLP");
    // Something that exists but cannot be read has a status and a message different from those of
    // a missing file, so the user is not sent looking for a file that is there.
    EXPECT_EQ(file.Status(), HelpFileStatus::Unreadable);
    EXPECT_EQ(file.Problem(), "Die Hilfedatei FINVW.HLP konnte nicht gelesen werden.");
    EXPECT_TRUE(Contains(file.IndexHtml(), file.Problem()));
}

TEST(HelpFileLoading, LoadsAFileFromDisk) {
    TempFolder folder;
    WriteFile(folder.path / "FINVW.HLP", Sample);
    const HelpFile file = HelpFile::Load(folder.path / "FINVW.HLP");
    ASSERT_EQ(file.Status(), HelpFileStatus::Loaded) << file.Problem();
    // Reading from disk must add nothing of its own: the page equals the one parsed from the same
    // text in memory.
    EXPECT_EQ(file.TopicHtml(7), HelpFile::Parse(Sample).TopicHtml(7));
}

TEST(HelpFileLocation, BesideTheProgramFirstThenTheSharedDataFolder) {
    TempFolder root;
    const fs::path bin = root.path / "bin";
    // The shared folder lies beside the program's folder, not in it: for root/bin the file is
    // root/share/finvista/FINVW.HLP.
    const fs::path shared = root.path / "share" / "finvista" / "FINVW.HLP";
    fs::create_directories(bin);
    // The order of the steps matters: first no file at all, then only the shared one, then both,
    // so that the last result shows the program's own folder winning over the shared one.
    EXPECT_TRUE(FindHelpFile("FINVW.HLP", bin).empty());
    WriteFile(shared, Sample);
    // Paths compare by their text, so the result must come without a detour such as bin/.. in it.
    EXPECT_EQ(FindHelpFile("FINVW.HLP", bin), shared);
    WriteFile(bin / "FINVW.HLP", Sample);
    EXPECT_EQ(FindHelpFile("FINVW.HLP", bin), bin / "FINVW.HLP");
    EXPECT_TRUE(FindHelpFile("ANDERE.HLP", bin).empty());
    // Without a program folder there is nowhere to start from, and the answer is an empty path, as
    // for a file that is not there.
    EXPECT_TRUE(FindHelpFile("FINVW.HLP", fs::path()).empty());
}

TEST(HelpFileLocation, TopicUrlsRoundTripAndOthersAreRefused) {
    EXPECT_EQ(TopicUrl(203), "topic:203");
    EXPECT_EQ(TopicUrl(0), "topic:0");
    EXPECT_EQ(ContextFromUrl("topic:203"), 203);
    // 0 is a valid number, the index, so a refused address cannot be signalled by 0; the result is
    // an optional without a value instead.
    EXPECT_EQ(ContextFromUrl("topic:0"), 0);
    // Only the lower-case prefix followed by plain digits is accepted. A sign, a blank, a trailing
    // letter, no digits, a different prefix or an empty text is refused as a whole, so 12a does
    // not pass as 12.
    for (const char* url : {"topic:", "topic:-1", "topic:+5", "topic:12a", "topic: 5",
                            "http://example.org/", "Topic:5", ""})
        EXPECT_FALSE(ContextFromUrl(url).has_value()) << url;
}

// In EUR the help names amounts as the dialogs do, and no other word changes.
TEST_F(ShippedHelpFile, NamesAmountsInTheShownUnit) {
    // Only the whole word is replaced: 95 DM becomes 95 EUR, while DMark and ADM keep their
    // letters. Neighbours such as a quotation mark, a comma or a blank still count as the edge of
    // a word.
    EXPECT_EQ(WithUnit("„Auszahlung in DM“: 95 DM, DMark, ADM, Zins DM ", "EUR"),
              "„Auszahlung in EUR“: 95 EUR, DMark, ADM, Zins EUR ");
    const std::string topic = WithUnit(file.TopicHtml(101), "EUR");
    // Shows that the real page does name an amount; without this the next check would also pass on
    // a page that never mentions one.
    EXPECT_NE(topic.find("Auszahlung in EUR"), std::string::npos);
    EXPECT_EQ(topic.find("in DM"), std::string::npos);
}

} // namespace
} // namespace finvista::resources
