// The editor's text saved into a file (308) and a text file opened into the editor (311), as a
// person uses them through the file dialogs.
#include "app/file_saving.h"
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace finvista {
namespace {

using namespace headless;
using namespace test;

// Drives the program through scripted menu commands and file dialog answers, then checks the
// editor's text, the files in the working directory and the boxes shown. An answer is queued with
// AnswerFile ahead of the menu command that opens the dialog. Within a test, files and their
// contents carry over from one Run to the next, which is how a saved text can be opened again. The
// cases cover the round trip, line ends, refused files, failed writes and cancelled dialogs.
constexpr int SaveAs = 308;
constexpr int Open = 311;
constexpr int ClearAll = 304;

void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR and LF as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a Run reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

using EditorFileTest = ProgramTest;

TEST_F(EditorFileTest, SavedTextOpensAgainAsItWas) {
    // Holds what a careless round trip would lose: umlauts, the euro sign, an empty line and
    // blanks at both ends of a line.
    const std::string typed = "Zinsen für Müller: 5 €\n\n  Ende mit Leerzeichen  \n";
    Run({Menu(ClearAll), EditorType(typed), AnswerFile("brief.txt"), Menu(SaveAs)});
    const auto dialogs = LastRun().FileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].caption, "Speichern unter");
    EXPECT_EQ(dialogs[0].suggestedName, "Editor.txt");
    // UTF-8 with the platform's line ends.
    EXPECT_EQ(ReadBytes("brief.txt"), typed);
    // Taken now, because the next Run replaces the state that EditorText reads.
    const std::string editor = EditorText();

    Run({AnswerFile("brief.txt"), Menu(Open)});
    EXPECT_EQ(EditorText(), editor);
    EXPECT_EQ(LastRun().EditorSelection(), (std::pair<int, int>{0, 0}));
    EXPECT_FALSE(LastRun().FileDialogs().at(0).save);
}

TEST_F(EditorFileTest, EveryLineEndOfAFileBecomesTheEditorsLineBreak) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // CR LF counts as one break, but two CRs in a row as two. The literal with the byte order mark
    // is split because the "e" of "eins" would otherwise be read as a further hex digit of \xBF.
    for (const Case& c :
         {Case{"LF", "eins\nzwei\n\ndrei"}, Case{"CR LF", "eins\r\nzwei\r\n\r\ndrei"},
          Case{"CR", "eins\rzwei\r\rdrei"},
          Case{"byte order mark", "\xEF\xBB\xBF"
                                  "eins\nzwei\n\ndrei"}}) {
        SCOPED_TRACE(c.name);
        WriteFile("text.txt", c.bytes);
        Run({AnswerFile("text.txt"), Menu(Open)});
        EXPECT_EQ(EditorText(), "eins\r\nzwei\r\n\r\ndrei");
    }
}

TEST_F(EditorFileTest, AFileThatIsNoTextOrTooLargeChangesNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    // The length 11 (5 + 1 + 5) is needed because the constructor would otherwise stop at the NUL.
    // 32768 characters are one more than the longest text accepted below.
    const Case cases[] = {
        {"NUL byte", std::string("Zeile\0Zeile", 11), "ist keine Textdatei"},
        {"Latin-1", "M\xFCller", "ist keine Textdatei"},
        {"too large", std::string(32768, 'x'), "ist zu groß für den Editor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("datei.txt", c.bytes);
        Run({AnswerFile("datei.txt"), Menu(Open)});
        const auto box = NextBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption, "Datei öffnen");
        EXPECT_NE(box->text.find("datei.txt"), std::string::npos) << box->text;
        EXPECT_NE(box->text.find(c.says), std::string::npos) << box->text;
        EXPECT_EQ(box->style, platform::MbIconExclamation);
        // Compares with the text at the start of the same run, so a refused file must leave it as
        // it was.
        EXPECT_EQ(EditorText(), LastRun().EditorAtStart().text);
    }
    // As many characters as the editor holds are still text.
    WriteFile("datei.txt", std::string(32767, 'x'));
    Run({AnswerFile("datei.txt"), Menu(Open)});
    EXPECT_EQ(EditorText(), std::string(32767, 'x'));
}

TEST_F(EditorFileTest, AFailedWriteSaysSoAndLeavesTheOldFile) {
    WriteFile("alt.txt", "alter Text");
    // With only the owner's read bit left, an ordinary user cannot open the file for writing.
    std::filesystem::permissions("alt.txt", std::filesystem::perms::owner_read);
    for (const std::string name : {"fehlt/brief.txt", "alt.txt"}) {
        SCOPED_TRACE(name);
        Run({AnswerFile(name), Menu(SaveAs)});
        ExpectBox(WriteErrorCaption, WriteErrorText(name), platform::MbIconStop);
    }
    // Saving must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists("fehlt"));
    EXPECT_EQ(ReadBytes("alt.txt"), "alter Text");
}

TEST_F(EditorFileTest, ACancelledDialogWritesAndOpensNothing) {
    // The save dialog gets no answer and the open dialog an empty one; both count as cancelled.
    Run({Menu(SaveAs), AnswerFile(""), Menu(Open)});
    const auto dialogs = LastRun().FileDialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(dialogs[0].answer.empty());
    EXPECT_TRUE(dialogs[1].answer.empty());
    EXPECT_EQ(EditorText(), LastRun().EditorAtStart().text);
    // The suggested name must not be used when the dialog was cancelled.
    EXPECT_FALSE(std::filesystem::exists("Editor.txt"));
}

} // namespace
} // namespace finvista
