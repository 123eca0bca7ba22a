// The settings file's bytes, its defaults, unusable files and the safe replacement on write.
#include "app/settings_file.h"

#include "app/code_page.h"
#include "platform/atomic_file.h"
#include "tests/support/working_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace finvista {
namespace {

namespace fs = std::filesystem;

using platform::MaxReplacementBytes;
using test::ReadBytes;

// Creates the file or empties an existing one first, so the bytes given are its whole content. The
// stream closes on return, which puts them in the file before the caller reads it or changes its
// mode or time.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Gives bare names, hidden ones included, so a leftover temporary file shows up. The order of a
// directory listing is unspecified: sort the result before comparing it with more than one name.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The zero-terminated text of a field at offset, as the file holds it.
std::string FieldAt(const std::string& bytes, std::size_t offset, std::size_t size) {
    std::string field = bytes.substr(offset, size);
    // Without a zero byte, find gives npos and the whole field comes back, so a missing terminator
    // shows up as a text that is too long.
    return field.substr(0, field.find('\0'));
}

// Reads two bytes, low byte first. Each goes through uint8_t because a plain char may be signed
// and would spread its sign over the high byte. The bytes 22 FF (hex) give 0xFF22, which as a
// 16-bit signed number is -222.
int Int16At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                     (static_cast<std::uint8_t>(bytes[offset + 1]) << 8));
}

class SettingsFileTest : public test::WorkingDirectoryTest {
protected:
    void SetUp() override {
        WorkingDirectoryTest::SetUp();
        // Only the path is set. No file exists until a test makes one, which the test of the
        // missing file relies on.
        file = WorkingDirectory() / SettingsFileName;
    }

    // Every field holds a different value, so a swapped or shifted field shows.
    static LetterheadSettings DistinctSettings() {
        LetterheadSettings settings;
        // The margins are texts here and numbers in the letterhead, so the two halves have
        // different layouts in the file. The one negative number, -222, shows whether the sign
        // survives.
        settings.input = {"Input eins", "Input zwei", "Input drei", 1,   "11",
                          "22",         "33",         "44",         "55"};
        settings.letterhead = {"Kopf eins", "Kopf zwei", "Kopf drei", 1, 111, -222, 333, 444, 555};
        return settings;
    }

    fs::path file;
};

TEST_F(SettingsFileTest, MissingFileGivesTheDefaults) {
    const LetterheadSettings settings = ReadSettingsFile(file.string());
    const LetterheadInput input = settings.input;
    // The joined text is empty only if all three lines are, so one comparison covers them.
    EXPECT_EQ(input.senderLine1 + input.senderLine2 + input.senderLine3, "");
    EXPECT_EQ(input.closingLine, 0);
    EXPECT_EQ(std::vector<std::string>({input.topMargin, input.gapAfterLetterhead, input.leftMargin,
                                        input.lineGap, input.bottomMargin}),
              std::vector<std::string>({"50", "20", "80", "20", "150"}));
    const Letterhead& letterhead = settings.letterhead;
    EXPECT_EQ(letterhead.senderLine1 + letterhead.senderLine2 + letterhead.senderLine3, "");
    EXPECT_EQ(letterhead.closingLine, 0);
    EXPECT_EQ(
        std::vector<int>({letterhead.topMargin, letterhead.gapAfterLetterhead,
                          letterhead.leftMargin, letterhead.lineGap, letterhead.bottomMargin}),
        std::vector<int>({50, 20, 80, 20, 150}));
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsFileTest, EveryFieldStandsAtItsOffset) {
    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    const std::string bytes = ReadBytes(file);
    // The fields follow each other without padding: 2 for the identifier, 3 × 50 sender lines, 2
    // closing line, 5 × 18 margin texts, 3 × 50 sender lines, 1 closing line and 5 × 2 margins
    // make 405.
    ASSERT_EQ(bytes.size(), 405u);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 0xE9);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[1]), 0x03);

    struct TextField {
        std::size_t offset, size;
        const char* text;
    };
    // Each offset is the previous one plus that field's size, except for the step from 102 to 154,
    // where the two-byte closing line at 152 lies between.
    for (const TextField& f :
         {TextField{2, 50, "Input eins"}, TextField{52, 50, "Input zwei"},
          TextField{102, 50, "Input drei"}, TextField{154, 18, "11"}, TextField{172, 18, "22"},
          TextField{190, 18, "33"}, TextField{208, 18, "44"}, TextField{226, 18, "55"},
          TextField{244, 50, "Kopf eins"}, TextField{294, 50, "Kopf zwei"},
          TextField{344, 50, "Kopf drei"}}) {
        SCOPED_TRACE(f.offset);
        EXPECT_EQ(FieldAt(bytes, f.offset, f.size), f.text);
    }
    EXPECT_EQ(Int16At(bytes, 152), 1);
    // The closing line takes one byte here but two at 152. The margins after it therefore start at
    // the odd offset 395, which a struct with the usual alignment would not give.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[394]), 1);
    EXPECT_EQ(Int16At(bytes, 395), 111);
    EXPECT_EQ(Int16At(bytes, 397), -222);
    EXPECT_EQ(Int16At(bytes, 399), 333);
    EXPECT_EQ(Int16At(bytes, 401), 444);
    EXPECT_EQ(Int16At(bytes, 403), 555);

    EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
}

TEST_F(SettingsFileTest, TextsAreWindows1252InTheFile) {
    LetterheadSettings settings;
    settings.letterhead.senderLine1 = "Müller & Söhne, Weißdornstraße 4";
    settings.letterhead.senderLine2 = "Preis 5 € – „gut“";
    settings.letterhead.senderLine3 = "Łódź 日本";
    settings.input.senderLine1 = "Ä";
    ASSERT_TRUE(WriteSettingsFile(file.string(), settings));
    const std::string bytes = ReadBytes(file);

    // The literal is split because a hex escape swallows every hex digit after it: the "d" of
    // "dorn" and the "e" after the last \xDF would become part of the number.
    EXPECT_EQ(FieldAt(bytes, 244, 50), "M\xFCller & S\xF6hne, Wei\xDF"
                                       "dornstra\xDF"
                                       "e 4");
    EXPECT_EQ(FieldAt(bytes, 294, 50), "Preis 5 \x80 \x96 \x84gut\x93");
    // Characters the code page lacks become "?", one for each character.
    EXPECT_EQ(FieldAt(bytes, 344, 50), "?\xF3"
                                       "d? ??");
    EXPECT_EQ(FieldAt(bytes, 2, 50), "\xC4");

    const LetterheadSettings read = ReadSettingsFile(file.string());
    EXPECT_EQ(read.letterhead.senderLine1, "Müller & Söhne, Weißdornstraße 4");
    EXPECT_EQ(read.letterhead.senderLine2, "Preis 5 € – „gut“");
    // The replacement is lossy: the file holds real question marks, so reading cannot bring the
    // lost letters back. The "ó" survives because the code page has it.
    EXPECT_EQ(read.letterhead.senderLine3, "?ód? ??");
    EXPECT_EQ(read.input.senderLine1, "Ä");
}

TEST_F(SettingsFileTest, LongTextsAreCutByCharactersToTheirFields) {
    // 60 characters, 30 of them two bytes long in UTF-8.
    std::string sixty;
    // The limit must be applied after conversion to the one-byte code page. A cut at 49 bytes of
    // UTF-8 would end after 16 pairs of three bytes and one byte more, in the middle of an "ä".
    for (int i = 0; i < 30; ++i)
        sixty += "äb";
    std::string first49;
    for (int i = 0; i < 24; ++i)
        first49 += "äb";
    first49 += "ä";

    LetterheadSettings settings;
    settings.letterhead.senderLine1 = sixty;
    settings.input.senderLine3 = sixty;
    settings.input.topMargin = "123456789012345678901234"; // 24 characters in an 18-byte field
    settings.input.gapAfterLetterhead = "ÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖ";
    ASSERT_TRUE(WriteSettingsFile(file.string(), settings));
    const std::string bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 405u);
    // The last byte of a full field stays reserved for the terminator, leaving 49 characters of 50
    // and 17 of 18.
    EXPECT_EQ(bytes[244 + 49], '\0');
    EXPECT_EQ(bytes[154 + 17], '\0');

    const LetterheadSettings read = ReadSettingsFile(file.string());
    EXPECT_EQ(read.letterhead.senderLine1, first49);
    EXPECT_EQ(read.input.senderLine3, first49);
    EXPECT_EQ(read.input.topMargin, "12345678901234567");
    EXPECT_EQ(read.input.gapAfterLetterhead, "ÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖÖ");
    EXPECT_EQ(read.input.leftMargin, "80"); // the neighbour field is untouched
}

TEST_F(SettingsFileTest, UnusableFilesGiveTheDefaults) {
    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    const std::string good = ReadBytes(file);
    std::string otherId = good;
    // The length stays right, so only the comparison of the identifier can reject this one.
    otherId[0] = static_cast<char>(0xEA);

    struct Case {
        const char* name;
        std::string bytes;
    };
    // The size must match exactly. Even a single zero byte added at the end makes the file
    // unusable, and no field is taken from a file that is too short.
    for (const Case& c :
         {Case{"empty", ""}, Case{"identifier only", good.substr(0, 2)},
          Case{"one byte short", good.substr(0, 404)}, Case{"one byte long", good + '\0'},
          Case{"much longer", good + std::string(5000, 'x')}, Case{"other identifier", otherId}}) {
        SCOPED_TRACE(c.name);
        WriteBytes(file, c.bytes);
        EXPECT_EQ(ReadSettingsFile(file.string()), LetterheadSettings());
    }
}

TEST_F(SettingsFileTest, FieldWithoutTerminatorIsCutAtItsFieldsEnd) {
    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    std::string bytes = ReadBytes(file);
    // Both the size and the identifier stay valid, so the file is accepted and only the bounds of
    // each field limit the text. Of the 50 letters 49 are read, as if the last byte were the
    // terminator.
    bytes.replace(244, 50, std::string(50, 'A')); // senderLine1, no terminator
    bytes.replace(154, 18, std::string(18, '7')); // topMargin text, no terminator
    bytes.replace(344, 50, std::string(50, 'C')); // senderLine3, followed by binary data
    WriteBytes(file, bytes);

    const LetterheadSettings read = ReadSettingsFile(file.string());
    EXPECT_EQ(read.letterhead.senderLine1, std::string(49, 'A'));
    EXPECT_EQ(read.letterhead.senderLine2, "Kopf zwei");
    EXPECT_EQ(read.letterhead.senderLine3, std::string(49, 'C'));
    // The closing line's byte directly follows the unterminated senderLine3. It must be neither
    // drawn into that text nor changed by it.
    EXPECT_EQ(read.letterhead.closingLine, 1);
    EXPECT_EQ(read.letterhead.topMargin, 111);
    EXPECT_EQ(read.input.topMargin, std::string(17, '7'));
    EXPECT_EQ(read.input.gapAfterLetterhead, "22");

    // What was read survives being saved again.
    ASSERT_TRUE(WriteSettingsFile(file.string(), read));
    // The cut texts leave room for a terminator, so a second round through the file loses nothing
    // more.
    EXPECT_EQ(ReadSettingsFile(file.string()), read);
}

TEST_F(SettingsFileTest, WritingReplacesTheFileAndLeavesNoTemporaryFile) {
    // The old file is longer than 405 bytes, so writing over its start without cutting the rest
    // would leave 1000.
    WriteBytes(file, std::string(1000, 'z'));
    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    EXPECT_EQ(ReadBytes(file).size(), 405u);
    EXPECT_EQ(FilesIn(WorkingDirectory()), std::vector<std::string>({SettingsFileName}));
    EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
}

TEST_F(SettingsFileTest, FailedWriteLeavesNothingBehind) {
    // A folder in the file's place cannot be replaced by a file.
    fs::create_directory(file);
    EXPECT_FALSE(WriteSettingsFile(file.string(), DistinctSettings()));
    EXPECT_TRUE(fs::is_directory(file));
    // The folder's own name is the only entry allowed: a temporary file made before the failure
    // must be gone again.
    EXPECT_EQ(FilesIn(WorkingDirectory()), std::vector<std::string>({SettingsFileName}));

    // Here the parent folder is missing, which must be reported as a failure as well.
    EXPECT_FALSE(WriteSettingsFile((WorkingDirectory() / "missing" / SettingsFileName).string(),
                                   DistinctSettings()));
}

TEST_F(SettingsFileTest, FifoOrFolderInTheFilesPlaceGivesTheDefaultsAtOnce) {
    // Opening a FIFO for reading would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadSettingsFile(file.string()), LetterheadSettings());
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(ReadSettingsFile(file.string()), LetterheadSettings());
}

TEST_F(SettingsFileTest, ReplacementKeepsTheOldFilesMode) {
    // A new file's mode normally depends on the umask. With the common 022, 0664 would lose the
    // group's write bit, while 0600 shows that a private file is not opened to others.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The old content need not be a valid settings file; only its mode matters to the save.
        WriteBytes(file, "old");
        fs::permissions(file, mode);
        ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
        EXPECT_EQ(fs::status(file).permissions(), mode);
        EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
    }
}

// Renaming over a file needs write permission for the folder, not for the file, so the file's own
// mode has to be respected on purpose.
TEST_F(SettingsFileTest, ReadOnlyFileIsNotReplaced) {
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms(0444));
    EXPECT_FALSE(WriteSettingsFile(file.string(), DistinctSettings()));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
    EXPECT_EQ(FilesIn(WorkingDirectory()), std::vector<std::string>({SettingsFileName}));
}

TEST_F(SettingsFileTest, LinkedFileIsReplacedInItsOwnFolderAndTheLinkStays) {
    const fs::path elsewhere = WorkingDirectory() / "elsewhere";
    fs::create_directory(elsewhere);
    WriteBytes(elsewhere / "real.000", "old");
    fs::permissions(elsewhere / "real.000", fs::perms(0600));
    // A relative link is resolved from the folder that holds it: the first leads to
    // elsewhere/middle, and the second from there to elsewhere/real.000, not to a real.000 beside
    // the first link.
    fs::create_symlink(fs::path("elsewhere") / "middle", file); // relative, through two links
    fs::create_symlink("real.000", elsewhere / "middle");

    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    // A rename onto the link's own path would put a plain file in its place and leave the real
    // file old.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(fs::is_symlink(elsewhere / "middle"));
    EXPECT_EQ(ReadBytes(elsewhere / "real.000").size(), 405u);
    // The mode comes from the file at the end of the chain.
    EXPECT_EQ(fs::status(elsewhere / "real.000").permissions(), fs::perms(0600));
    EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
    std::vector<std::string> names = FilesIn(elsewhere);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"middle", "real.000"}));

    // A loop of links is no file to replace.
    fs::remove(file);
    // The link names itself, so following it never reaches a file.
    fs::create_symlink(SettingsFileName, file);
    EXPECT_FALSE(WriteSettingsFile(file.string(), DistinctSettings()));
}

TEST_F(SettingsFileTest, OnlyTemporariesOfAKilledSaveAreRemovedAtTheNextSave) {
    const std::string base = SettingsFileName;
    const fs::path elsewhere = WorkingDirectory() / "elsewhere";
    fs::create_directory(elsewhere);
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The time is set after writing, since writing would renew it. The path is returned so that a
    // file can be made and listed in one expression.
    auto old = [&](const fs::path& path, const std::string& bytes) {
        WriteBytes(path, bytes);
        fs::last_write_time(path, hourAgo);
        return path;
    };
    // Through a link the save happens beside the file it leads to: the user's files there are
    // as safe as those beside the link.
    old(elsewhere / "notes", "real");
    fs::create_symlink(fs::path("elsewhere") / "notes", file);
    // This one meets every condition for removal: it lies beside the real file, has the leading
    // dot, the target's name, the marker and six characters after it, and is old.
    const fs::path stale = old(elsewhere / ".notes.finvista-save-aB3xYz", "partial");
    // Named by the same pattern as the stale one; only its fresh time protects it.
    const fs::path young = elsewhere / ".notes.finvista-save-Qw12er";
    WriteBytes(young, "partial");
    // All of these are an hour old, so age is not what keeps them. The first four lack the leading
    // dot and the marker, "toolong" has seven characters instead of six, and the last fits by name
    // but is one byte larger than MaxReplacementBytes.
    const std::vector<fs::path> kept = {
        old(WorkingDirectory() / (base + ".backup"), "the user's"),
        old(WorkingDirectory() / (base + ".201501"), "the user's"),
        old(elsewhere / "notes.backup", "the user's"),
        old(elsewhere / "notes.aB3xYz", "the user's"),
        old(elsewhere / ".notes.finvista-save-toolong", "the user's"),
        old(elsewhere / ".notes.finvista-save-Big123", std::string(MaxReplacementBytes + 1, 'x')),
    };

    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(young)); // another copy may be saving right now
    for (const fs::path& path : kept) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(SettingsFileTest, SavingAnotherUsersFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file that belongs to another user";
    // chown takes bare numbers, so no such accounts need to exist. Both differ from root's 0, so a
    // replacement left with root's ownership is noticed.
    constexpr uid_t Owner = 4321;
    constexpr gid_t Group = 8765;
    WriteBytes(file, "old");
    fs::permissions(file, fs::perms(0640));
    ASSERT_EQ(::chown(file.c_str(), Owner, Group), 0);

    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    // The word struct is needed because stat is also the name of a function.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, Owner);
    EXPECT_EQ(info.st_gid, Group);
    // The mask drops the file type but keeps the set-id and sticky bits, so an added one would
    // fail the comparison.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadSettingsFile(file.string()), DistinctSettings());
}

// The functions working in memory share the file's format and its rules, including the exact size:
// one byte more gives the defaults.
TEST_F(SettingsFileTest, BytesInMemoryMatchTheFile) {
    ASSERT_TRUE(WriteSettingsFile(file.string(), DistinctSettings()));
    EXPECT_EQ(SettingsBytes(DistinctSettings()), ReadBytes(file));
    EXPECT_EQ(ReadSettingsBytes(ReadBytes(file)), DistinctSettings());
    EXPECT_EQ(ReadSettingsBytes(ReadBytes(file) + '\0'), LetterheadSettings());
}

TEST(CodePageTest, MalformedUtf8BecomesQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?"); // sequence cut short
    // 0xC0 can never begin a valid sequence and 0xAF cannot stand alone, so each byte gets its own
    // mark. The split keeps "b" out of the hex escape.
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"
                           "b"),
              "??b");                                 // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");   // surrogate
    // A well-formed sequence of four bytes is one character and gives one mark, unlike the
    // malformed three bytes above, which give three.
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?"); // outside the code page
    // Windows-1252 assigns no character to these five bytes.
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "?????");
    // From 0xA0 up the code page equals the Unicode code points, while 0x9F needs a table entry.
    // The no-break space is written as an escape because it would look like a plain space.
    EXPECT_EQ(Cp1252ToUtf8("\x9F\xFF\xA0"), "Ÿÿ\u00A0");
}

} // namespace
} // namespace finvista
