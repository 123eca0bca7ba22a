// The options file: its bytes, the defaults for what is missing or unusable, what a rewrite
// keeps, and the table that names every option once.
#include "app/options.h"

#include "app/ini_file.h"
#include "tests/support/working_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>

#include <sys/stat.h>

namespace finvista {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;

// These tests pin the options file from its text up to the whole file on disk. IniFile keeps lines
// and entries, OptionTable ties each key to a member of Options, a dialog control and its
// permitted spellings, and ParseOptions turns text into Options. ReadOptionsFile and
// WriteOptionsFile add the disk, where a write merges into what is already there and an unusable
// file reads as the defaults. The file path and today's date are tested apart, from values passed
// in.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// What a first write of untouched options produces, byte for byte. It also serves as parser input,
// so a changed default or a new option has to be entered here.
const std::string DefaultFile = "[Anzeige]\n"
                                "Waehrung=DM\n"
                                "Zahlenformat=Punkt\n"
                                "Jahreszahlen=zweistellig\n"
                                "FensterMerken=true\n"
                                "EUEffektivzins=false\n"
                                "\n"
                                "[Druck]\n"
                                "Vorschau=false\n"
                                "DruckerWaehlen=false\n"
                                "Fusszeile=false\n"
                                "Hinweis=\n"
                                "GrafikZumPlan=false\n";

// Every option away from its default.
Options ChangedOptions() {
    // Starts from the defaults, so an option added later and forgotten here keeps its default, and
    // the table test then reports it. The window geometry stays empty because it is no entry of
    // the table.
    Options options;
    options.presentation.currency = Currency::Eur;
    options.presentation.numbers = NumberFormat::German;
    options.presentation.years = YearDigits::Four;
    options.presentation.euRate = true;
    // Filled by position: the fourth member is the note, the others are flags.
    options.presentation.print = {true, true, true, "Unverbindliche Beispielrechnung", true};
    // On by default, unlike the other flags, so its changed value is false.
    options.rememberWindow = false;
    return options;
}

TEST(IniFile, ReadsGroupsAndEntriesAndKeepsEveryOtherLineOnRewrite) {
    // Byte order mark, CRLF line ends, an entry before any group, a line without '=' and a key
    // given twice: what other editors or a hand may leave behind.
    const std::string text = "\xEF\xBB\xBF; Kommentar vorn\r\n"
                             "lose=vor jeder Gruppe\r\n"
                             "[Anzeige]\r\n"
                             "  Waehrung = EUR  \r\n"
                             "# noch ein Kommentar\r\n"
                             "kaputte Zeile ohne Gleichheitszeichen\r\n"
                             "Waehrung=DM\r\n"
                             "\r\n"
                             "[Fremd]\r\n"
                             "Schluessel=Wert=mit=Gleich\r\n";
    IniFile file = IniFile::Parse(text);
    // The blanks around key and value are dropped, so "  Waehrung = EUR  " reads as EUR.
    EXPECT_EQ(file.Value("Anzeige", "Waehrung"), "EUR"); // the first of two entries
    // Only the first '=' separates; later ones belong to the value.
    EXPECT_EQ(file.Value("Fremd", "Schluessel"), "Wert=mit=Gleich");
    // An entry ahead of the first group cannot be reached, not even through an empty group name,
    // yet its line survives the rewrite.
    EXPECT_EQ(file.Value("", "lose"), std::nullopt);
    // Keys are compared with their case.
    EXPECT_EQ(file.Value("Anzeige", "waehrung"), std::nullopt);
    EXPECT_EQ(file.Value("Druck", "Waehrung"), std::nullopt);

    // Rewrites the first entry, the one Value reads; the duplicate further down is left alone.
    file.Set("Anzeige", "Waehrung", "DM");
    // A line break in a value becomes a blank. Kept as it is, it would add a Waehrung entry of its
    // own to the group.
    file.Set("Anzeige", "Zahlenformat", "Deutsch\nWaehrung=EUR"); // no second line sneaks in
    // The group does not exist yet, so it is appended at the end of the text after a blank line,
    // and the value is trimmed.
    file.Set("Druck", "Hinweis", "  Beispiel  ");
    // Text ends lines with a plain newline and drops the byte order mark, whatever the input had.
    EXPECT_EQ(file.Text(), "; Kommentar vorn\n"
                           "lose=vor jeder Gruppe\n"
                           "[Anzeige]\n"
                           "Waehrung=DM\n"
                           "# noch ein Kommentar\n"
                           "kaputte Zeile ohne Gleichheitszeichen\n"
                           "Waehrung=DM\n"
                           "Zahlenformat=Deutsch Waehrung=EUR\n"
                           "\n"
                           "[Fremd]\n"
                           "Schluessel=Wert=mit=Gleich\n"
                           "\n"
                           "[Druck]\n"
                           "Hinweis=Beispiel\n");
    // Parsing the written text again shows that the flattened value is still one entry.
    EXPECT_EQ(IniFile::Parse(file.Text()).Value("Anzeige", "Zahlenformat"), "Deutsch Waehrung=EUR");
}

TEST(OptionTable, NamesEveryOptionOnceWithItsDefaultAndReachesItsMember) {
    std::set<std::string> keys;
    std::set<int> controls;
    for (const OptionEntry& entry : OptionTable()) {
        SCOPED_TRACE(entry.key);
        // Group and key together must be unique; the same key could stand in two groups.
        EXPECT_TRUE(keys.insert(entry.group + "/" + entry.key).second);
        // The struct's own defaults are the table's.
        EXPECT_EQ(entry.get(Options{}), entry.DefaultValue());
        // Catches an entry whose get reads the wrong member or a constant, and an option missing
        // from ChangedOptions.
        EXPECT_NE(entry.get(ChangedOptions()), entry.DefaultValue());
        // A choice takes one radio button per value, a flag or a text one control.
        const std::size_t controlCount = entry.kind == OptionKind::Choice ? entry.values.size() : 1;
        // The buttons of a choice have consecutive ids: an entry at 101 with two values claims 101
        // and 102, and no other entry may use either.
        for (std::size_t i = 0; i < controlCount; ++i)
            EXPECT_TRUE(controls.insert(entry.control + static_cast<int>(i)).second);
        // Every value the table offers is taken and given back as the file spells it.
        for (const OptionValue& value : entry.values) {
            // Fresh options for each value, so nothing set by the previous one can hide a set that
            // does nothing.
            Options options;
            ASSERT_TRUE(entry.set(options, value.value));
            EXPECT_EQ(entry.get(options), value.value);
        }
        // A text option has no list of permitted values, so there is no word for it to refuse.
        if (entry.kind != OptionKind::Text) {
            // Starting away from the defaults shows that a refused value changes nothing; from the
            // defaults, a set that falls back to them would go unnoticed.
            Options options = ChangedOptions();
            EXPECT_FALSE(entry.set(options, "Unsinn"));
            EXPECT_EQ(options, ChangedOptions());
        }
    }
}

TEST(OptionsText, MissingUnknownAndDamagedEntriesGiveTheirDefaults) {
    struct Case {
        const char* name;
        std::string text;
        Options want;
    };
    // Expected where Waehrung is good and Zahlenformat is empty: one bad entry costs only its own
    // option.
    Options euroOnly;
    euroOnly.presentation.currency = Currency::Eur;
    // The array keeps its embedded zero byte. The string below is therefore built with an explicit
    // length, sizeof less the terminator; built from the pointer alone it would stop at once and
    // be empty.
    static constexpr char Garbage[] = "\0\xff\xfe[Anzeige\n=\n\x01Waehrung=EUR";
    Options noteOnly;
    noteOnly.presentation.print.note = "Hinweis mit = und ; darin";
    const Case cases[] = {
        {"empty", "", Options{}},
        {"every default", DefaultFile, Options{}},
        {"unknown values", "[Anzeige]\nWaehrung=Taler\nZahlenformat=punkt\nFensterMerken=1\n",
         Options{}},
        {"keys in the wrong group", "[Druck]\nWaehrung=EUR\n[anzeige]\nWaehrung=EUR\n", Options{}},
        {"one known value among unknown keys",
         "[Anzeige]\nFarbe=blau\nWaehrung=EUR\nZahlenformat=\n", euroOnly},
        {"binary garbage", std::string(Garbage, sizeof Garbage - 1), Options{}},
        {"a text option keeps what follows the first =",
         "[Druck]\nHinweis=Hinweis mit = und ; darin\n", noteOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseOptions(c.text), c.want);
    }
}

class OptionsFileTest : public test::WorkingDirectoryTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and only then is the path asked for, so that it belongs to
        // this test's own directory.
        WorkingDirectoryTest::SetUp();
        path = OptionsFile().string();
    }
    std::string path;
};

TEST_F(OptionsFileTest, WritesEveryOptionInItsGroupAndReadsThemBack) {
    // Makes sure the next write really has to create the folder.
    ASSERT_FALSE(fs::exists(OptionsFile().parent_path()));
    ASSERT_TRUE(WriteOptionsFile(path, Options{})); // the folder is made on the way
    EXPECT_EQ(ReadBytes(path), DefaultFile);
    EXPECT_EQ(ReadOptionsFile(path), Options{});

    ASSERT_TRUE(WriteOptionsFile(path, ChangedOptions()));
    EXPECT_EQ(ReadOptionsFile(path), ChangedOptions());
    // The round trip alone would pass if reader and writer shared a wrong spelling; the bytes
    // settle it.
    EXPECT_EQ(ReadBytes(path), "[Anzeige]\n"
                               "Waehrung=EUR\n"
                               "Zahlenformat=Deutsch\n"
                               "Jahreszahlen=vierstellig\n"
                               "FensterMerken=false\n"
                               "EUEffektivzins=true\n"
                               "\n"
                               "[Druck]\n"
                               "Vorschau=true\n"
                               "DruckerWaehlen=true\n"
                               "Fusszeile=true\n"
                               "Hinweis=Unverbindliche Beispielrechnung\n"
                               "GrafikZumPlan=true\n");
}

TEST_F(OptionsFileTest, ARewriteKeepsUnknownKeysGroupsCommentsTheGeometryAndTheMode) {
    const std::string before = "# von Hand\n"
                               "[Anzeige]\n"
                               "Waehrung=EUR\n"
                               "Farbe=blau\n"
                               "\n"
                               "[Fenster]\n"
                               "Geometrie=AdnQywADAAA=\n"
                               "\n"
                               "[Neu]\n"
                               "Etwas=1\n";
    WriteBytes(path, before);
    // A mode narrower than the usual default, so a rewrite that made a new file without copying
    // the mode would show.
    fs::permissions(path, fs::perms(0600));
    Options options = ReadOptionsFile(path);
    EXPECT_EQ(options.presentation.currency, Currency::Eur);
    // The geometry is read along with the options, although it is in a group of its own and not in
    // the table.
    EXPECT_EQ(options.windowGeometry, "AdnQywADAAA=");
    options.presentation.currency = Currency::Dm;
    ASSERT_TRUE(WriteOptionsFile(path, options));
    // Only the Waehrung line differs from before; the rest is added, at the end of Anzeige and in
    // a new Druck group at the end of the file.
    EXPECT_EQ(ReadBytes(path), "# von Hand\n"
                               "[Anzeige]\n"
                               "Waehrung=DM\n"
                               "Farbe=blau\n"
                               "Zahlenformat=Punkt\n"
                               "Jahreszahlen=zweistellig\n"
                               "FensterMerken=true\n"
                               "EUEffektivzins=false\n"
                               "\n"
                               "[Fenster]\n"
                               "Geometrie=AdnQywADAAA=\n"
                               "\n"
                               "[Neu]\n"
                               "Etwas=1\n"
                               "\n"
                               "[Druck]\n"
                               "Vorschau=false\n"
                               "DruckerWaehlen=false\n"
                               "Fusszeile=false\n"
                               "Hinweis=\n"
                               "GrafikZumPlan=false\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));

    // The geometry alone changes at the end of a run; the options stay as they are.
    const std::string options_written = ReadBytes(path);
    ASSERT_TRUE(WriteWindowGeometry(path, "QUJD"));
    std::string want = options_written;
    // 12 is the length of the old geometry text, so exactly that value is exchanged and the rest
    // must match byte for byte.
    want.replace(want.find("AdnQywADAAA="), 12, "QUJD");
    EXPECT_EQ(ReadBytes(path), want);
}

TEST_F(OptionsFileTest, WhatIsNoUsableFileGivesTheDefaultsAndIsNeverReplaced) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing; the
        // path therefore comes in as a parameter.
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directories(p); }},
        {"a FIFO",
         [](const std::string& p) {
             // mkfifo does not create missing folders.
             fs::create_directories(fs::path(p).parent_path());
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
         }},
        {"an oversized file",
         [](const std::string& p) {
             // The two lines in front take 23 bytes, so the file exceeds the limit by that much.
             // They are valid and say EUR: a reader that merely cut the file off at the limit
             // would not return the defaults.
             WriteBytes(p, "[Anzeige]\nWaehrung=EUR\n" + std::string(OptionsFileMaxBytes, '#'));
         }},
        {"a read-only file",
         [](const std::string& p) {
             WriteBytes(p, "[Anzeige]\nWaehrung=EUR\n");
             fs::permissions(p, fs::perms(0444));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, since a folder, a FIFO and a file all use the same
        // path.
        fs::remove_all(ConfigDirectory() / "finvista");
        c.make(path);
        const auto before = fs::symlink_status(path).type();
        // Bytes are read only from a regular file; opening the FIFO here would block the test
        // itself.
        const std::string bytesBefore = fs::is_regular_file(path) ? ReadBytes(path) : "";
        // A FIFO nobody writes to must not hold up the read.
        auto read = std::async(std::launch::async, [this] { return ReadOptionsFile(path); });
        // The read runs in its own thread, so the wait can time out and report a blocked read
        // instead of waiting along with it.
        ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        const Options options = read.get();
        // A read-only file is read as it stands; it only cannot be replaced.
        if (std::string(c.name) != "a read-only file") {
            EXPECT_EQ(options, Options{});
        }
        EXPECT_FALSE(WriteOptionsFile(path, ChangedOptions()));
        EXPECT_FALSE(WriteWindowGeometry(path, "QUJD"));
        // The type is compared too: replacing the FIFO or the folder by a regular file would be a
        // loss even if the write reported failure.
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        if (fs::is_regular_file(path)) {
            EXPECT_EQ(ReadBytes(path), bytesBefore);
        }
    }
}

TEST_F(OptionsFileTest, AFolderThatCannotBeMadeFailsTheWrite) {
    // XDG_CONFIG_HOME/finvista is a file, so the options file has no folder to go into.
    WriteBytes(ConfigDirectory() / "finvista", "kein Ordner");
    EXPECT_FALSE(WriteOptionsFile(path, Options{}));
    EXPECT_EQ(ReadBytes(ConfigDirectory() / "finvista"), "kein Ordner");
    // Reading through a path whose parent is a file gives the defaults too, without an error to
    // the caller.
    EXPECT_EQ(ReadOptionsFile(path), Options{});
    // The empty path is what OptionsFilePath returns when it knows no home.
    EXPECT_FALSE(WriteOptionsFile("", Options{}));
}

TEST(OptionsFilePath, FollowsXdgConfigHomeElseHome) {
    // XDG_CONFIG_HOME is used as it stands, without the .config that is put below HOME.
    EXPECT_EQ(OptionsFilePath("/x/conf", "/home/anna"), "/x/conf/finvista/finvista.conf");
    // An empty variable counts as unset, here and for HOME below.
    EXPECT_EQ(OptionsFilePath("", "/home/anna"), "/home/anna/.config/finvista/finvista.conf");
    EXPECT_EQ(OptionsFilePath(nullptr, "/home/anna"), "/home/anna/.config/finvista/finvista.conf");
    EXPECT_EQ(OptionsFilePath(nullptr, nullptr), "");
    EXPECT_EQ(OptionsFilePath("", ""), "");
}

TEST(Today, ComesFromSourceDateEpochInLocalTimeElseFromTheClock) {
    const char* zone = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string previousZone = zone ? zone : "";
    // One hour east of Greenwich, no daylight saving: needs no zone database.
    setenv("TZ", "CET-1", 1);
    // In a POSIX zone string the sign counts westward, so "CET-1" is UTC plus one hour. tzset
    // makes the C library take up the new value.
    tzset();
    // 2026-12-30 23:30 UTC is 31 December, 00:30 in that zone.
    const std::time_t lateOn30th = 1798673400;
    // 01:00 on 1 January 2000 in the test zone, far from the other date, so the result tells which
    // source was used.
    const std::time_t clock = 946684800; // 2000-01-01 00:00 UTC
    // The variable wins over the clock, and the local day counts: in UTC it would still be the
    // 30th.
    EXPECT_EQ(TodayFrom("1798673400", clock), (CalendarDate{31, 12, 2026}));
    EXPECT_EQ(TodayFrom(nullptr, lateOn30th), (CalendarDate{31, 12, 2026}));
    // Empty, no number, a number with a tail, and one too large for time_t. "12x" must not be read
    // as 12, which would give a day in 1970.
    for (const char* unusable : {"", "morgen", "12x", "99999999999999999999999"})
        EXPECT_EQ(TodayFrom(unusable, clock), (CalendarDate{1, 1, 2000})) << unusable;
    // The pointer now only tells whether TZ was set at all. Unset and empty are different states,
    // so an unset variable is removed again, not set to "".
    if (zone)
        setenv("TZ", previousZone.c_str(), 1);
    else
        unsetenv("TZ");
    // Brings the C library back to the restored zone for the tests that follow in this process.
    tzset();
}

} // namespace
} // namespace finvista
