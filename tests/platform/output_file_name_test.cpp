/*
 * Checks how a document title becomes the name of an output file that does not exist yet. The
 * function under test asks a callback whether a name is taken, and here a set of names or a fixed
 * answer stands behind it, so no test touches the disk.
 */
#include "platform/output_file_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace finvista::platform {
namespace {

std::string FreeName(const std::string& title, const std::set<std::string>& existing) {
    return FreeOutputFileName(title, ".pdf",
                              [&](const std::string& name) { return existing.count(name) != 0; });
}

TEST(OutputFileNameTest, NumbersFromTwoUntilANameIsFree) {
    EXPECT_EQ(FreeName("Darlehen", {}), "Darlehen.pdf");
    EXPECT_EQ(FreeName("Darlehen", {"Darlehen.pdf"}), "Darlehen (2).pdf");
    EXPECT_EQ(FreeName("Darlehen", {"Darlehen.pdf", "Darlehen (2).pdf", "Darlehen (3).pdf"}),
              "Darlehen (4).pdf");
    // A gap in the numbers is filled; other titles' files do not count.
    EXPECT_EQ(FreeName("Darlehen", {"Darlehen.pdf", "Darlehen (3).pdf", "Probedruck.pdf"}),
              "Darlehen (2).pdf");
}

TEST(OutputFileNameTest, KeepsBlanksAndUmlautsOfTheTitle) {
    EXPECT_EQ(FreeName("Editor ausdrucken", {"Editor ausdrucken.pdf"}),
              "Editor ausdrucken (2).pdf");
    EXPECT_EQ(FreeName("Zinsrückvergütung", {}), "Zinsrückvergütung.pdf");
}

TEST(OutputFileNameTest, TitleCannotLeaveTheFolder) {
    EXPECT_EQ(FreeName("a/b", {}), "a_b.pdf");
    // Only the slash is replaced; the dots may stay because text follows them. A title of nothing
    // but ".." gets the fallback name instead.
    EXPECT_EQ(FreeName("../x", {}), ".._x.pdf");
    EXPECT_EQ(FreeName("Zeile\neins", {}), "Zeile_eins.pdf");
    EXPECT_EQ(FreeName("", {}), "Ausdruck.pdf");
    EXPECT_EQ(FreeName("..", {}), "Ausdruck.pdf");
}

TEST(OutputFileNameTest, EmptyWhenEveryNameIsTaken) {
    // Called directly, since no finite set could make every name taken. The search must still end.
    EXPECT_EQ(FreeOutputFileName("Darlehen", ".pdf", [](const std::string&) { return true; }), "");
}

} // namespace
} // namespace finvista::platform
