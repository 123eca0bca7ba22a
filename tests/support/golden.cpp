/*
 * Compares a text with its golden file byte for byte and, when they differ, walks both line by
 * line to report the first difference. In update mode the text is written to the file and nothing
 * is compared. PrintAsText gives a print job a fixed text form that can be compared this way.
 */
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace finvista::test {

namespace {

bool UpdateWanted() {
    const char* update = std::getenv("FINVISTA_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Gives the line at position without its '\n' and moves position behind it. In "ab\ncd", position
// 0 gives "ab" and becomes 3, then gives "cd" and becomes 5, the size. From there every call gives
// an empty line, so a shorter text can be read on beside a longer one.
std::string LineAt(const std::string& text, std::size_t& position) {
    std::size_t end = text.find('\n', position);
    std::string line = text.substr(position, end == std::string::npos ? end : end - position);
    position = end == std::string::npos ? text.size() : end + 1;
    return line;
}

} // namespace

void ExpectMatchesGolden(const std::string& path, const std::string& actual) {
    std::filesystem::path file = std::filesystem::path(FINVISTA_SOURCE_DIR) / path;
    if (UpdateWanted()) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.good()) << "cannot write " << file;
        return;
    }
    // Binary mode keeps CR LF as it stands, so a change of line ends counts as a difference.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << file << " (FINVISTA_UPDATE_GOLDEN=1 writes it)";
    std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (expected == actual)
        return;
    std::size_t a = 0;
    std::size_t b = 0;
    for (int line = 1; a < expected.size() || b < actual.size(); ++line) {
        std::string want = LineAt(expected, a);
        std::string got = LineAt(actual, b);
        if (want != got) {
            ADD_FAILURE() << path << " differs at line " << line << "\n  golden: " << want
                          << "\n  actual: " << got;
            return;
        }
    }
    // Reached when the bytes differ but no pair of lines does: "a\n" and "a" both give the one
    // line "a".
    ADD_FAILURE() << path << " differs (line ends)";
}

std::string PrintAsText(const headless::PrintEvent& job) {
    std::ostringstream out;
    const char* status = job.status == headless::PrintStatus::Printed     ? "printed"
                         : job.status == headless::PrintStatus::Cancelled ? "cancelled"
                                                                          : "failed";
    out << "print \"" << job.title << "\" " << status << '\n';
    for (const auto& page : job.pages) {
        out << "page " << page.number << '\n';
        for (const auto& op : page.ops) {
            if (op.kind == headless::PrintOp::Kind::Text)
                out << "text " << op.x << ' ' << op.y << ' '
                    << (op.align == platform::TextAlign::RightTop ? "right" : "left") << " \""
                    << op.text << "\"\n";
            else
                out << "line " << op.x << ' ' << op.y << ' ' << op.x2 << ' ' << op.y2 << '\n';
        }
    }
    return out.str();
}

} // namespace finvista::test
