// --version and --help of both programs; every other argument leaves the program to run.
#include "tools/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace finvista {
namespace {

// An empty exitCode means that the command line asked for nothing and the caller should go on to
// run the program. A value is the status to end with at once.
struct Outcome {
    std::optional<int> exitCode;
    std::string output;
};

// Builds an argument array in the shape main() receives, passes it to HandleCommandLine with a
// string stream as output, and returns status and text together. The defaults stand for the main
// program; the script driver's test passes its own name and help.
Outcome Handle(std::vector<const char*> arguments, std::string_view program = "Finvista",
               std::string_view help = FinvistaHelp) {
    arguments.insert(arguments.begin(), "finvista");
    // Counted after the program name is put in front but before the closing null is added, since
    // argc covers the first and not the second: {"--version"} gives argc 2 and an array of three
    // pointers.
    const int argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    std::ostringstream out;
    Outcome outcome;
    outcome.exitCode = HandleCommandLine(argc, arguments.data(), out, program, help);
    outcome.output = out.str();
    return outcome;
}

struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments;
    std::optional<int> exitCode;
    std::string output;
};

// The case's name, so that the test's name and its failures show it rather than its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, PrintsOneLineOrLetsTheProgramRun) {
    const CommandLineCase& c = GetParam();
    const Outcome outcome = Handle(c.arguments);
    EXPECT_EQ(outcome.exitCode, c.exitCode);
    EXPECT_EQ(outcome.output, c.output);
}

// The help constant holds no line break of its own, so the one the handler prints after it is
// added here.
const std::string HelpLine = std::string(FinvistaHelp) + "\n";

// The lambda at the end turns each case's name into the test name. GoogleTest accepts only unique
// names of letters, digits and underscores there, so a new case needs a name without blanks.
INSTANTIATE_TEST_SUITE_P(
    Finvista, CommandLineTest,
    testing::Values(
        CommandLineCase{"NoArguments", {}, std::nullopt, ""},
        CommandLineCase{"Version", {"--version"}, 0, "Finvista 1.0\n"},
        CommandLineCase{"Help", {"--help"}, 0, HelpLine},
        // Qt's own options, file names and look-alikes are left alone.
        CommandLineCase{"OtherArgumentsIgnored",
                        {"-platform", "xcb", "Darlehen.txt", "", "-v", "-h", "--Version",
                         "--help=1", "--versions"},
                        std::nullopt,
                        ""},
        CommandLineCase{"FoundAfterOtherArguments", {"-style", "fusion", "--help"}, 0, HelpLine},
        CommandLineCase{"FirstOneCounts", {"--version", "--help"}, 0, "Finvista 1.0\n"},
        CommandLineCase{"EndOfOptionsStopsTheSearch", {"--", "--version"}, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, ScriptDriverNamesItselfAndItsOwnHelp) {
    EXPECT_EQ(Handle({"--version"}, "finvista-script", ScriptHelp).output, "finvista-script 1.0\n");
    EXPECT_EQ(Handle({"--help"}, "finvista-script", ScriptHelp).output,
              std::string(ScriptHelp) + "\n");
}

TEST(CommandLine, HelpTextsAreOneLineEach) {
    for (std::string_view help : {FinvistaHelp, ScriptHelp}) {
        SCOPED_TRACE(help);
        EXPECT_FALSE(help.empty());
        EXPECT_EQ(help.find('\n'), std::string_view::npos);
        EXPECT_EQ(help.substr(0, 8), "Aufruf: ");
    }
}

// A stream that refuses every character, as standard output does on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // The buffer never sets up a put area, so the first character written already lands here.
    // Returning eof makes the stream set its bad state, which is how the handler can notice the
    // failure.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CommandLine, OutputThatCannotBeWrittenEndsWithStatus1) {
    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        FullBuffer buffer;
        std::ostream out(&buffer);
        const char* argv[] = {"finvista", option, nullptr};
        EXPECT_EQ(HandleCommandLine(2, argv, out), 1);
    }
}

// The id names the desktop entry and serves as a D-Bus name: two or more dot-separated elements
// of letters, digits and "_", none starting with a digit.
TEST(CommandLine, ApplicationIdIsAReverseDomainName) {
    const std::string_view id = ApplicationId;
    int elements = 0;
    std::size_t start = 0;
    // With "<=" a trailing dot gives one more, empty element, which the assertion below refuses.
    // For "ab.c" the first round takes 0 to 2 and the second 3 to 4; start then becomes 5, beyond
    // the size of 4, and the loop ends.
    while (start <= id.size()) {
        // For the last element find() returns npos, which min() cuts down to the end of the id.
        const std::size_t end = std::min(id.find('.', start), id.size());
        const std::string_view element = id.substr(start, end - start);
        SCOPED_TRACE(std::string(element));
        ASSERT_FALSE(element.empty());
        EXPECT_FALSE(element[0] >= '0' && element[0] <= '9');
        for (char c : element)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_');
        ++elements;
        start = end + 1;
    }
    EXPECT_GE(elements, 2);
    EXPECT_EQ(id.substr(id.rfind('.') + 1), "Finvista");
}

} // namespace
} // namespace finvista
