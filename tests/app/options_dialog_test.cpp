// The "Einstellungen" dialog as a person uses it: what it shows, what OK, Abbruch and the keys do,
// what reaches the options file and the presentation, and what stays untouched.
#include "app/options_dialog.h"

#include "app/calc_application.h"
#include "app/main_window.h"
#include "platform/headless/headless_peers.h"
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace finvista::test {
namespace {

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::ControlTemplate;

// Scripted user actions run the program headlessly, and the tests then compare the bytes on disk,
// the dialog dumps, the message boxes and the help requests with what is expected. Nothing passes
// from one Run to the next but the files, so a test seeds the options file first and starts a
// second run to see what was really saved. One test checks the dialog template alone, without a
// run. The last fixture builds the application itself, because the presentation and the geometry
// given to the window can only be seen on live objects.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class OptionsDialogTest : public ProgramTest {
protected:
    // The options file as the run left it; empty when there is none.
    std::string OptionsBytes() const { return ReadBytes(OptionsFile()); }
};

TEST(OptionsTemplate, IsATidyFormWithOneMnemonicPerLetter) {
    const platform::DialogTemplate t = OptionsTemplate();
    EXPECT_EQ(t.id, 310);
    EXPECT_EQ(t.caption, "Einstellungen");
    std::map<char, std::string> mnemonics;
    std::vector<std::string> labels;
    for (const ControlTemplate& c : t.controls) {
        SCOPED_TRACE(c.text);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        // Right and bottom edges may touch the dialog's border: x 200 with width 100 just fits a
        // width of 300.
        EXPECT_LE(c.x + c.width, t.width);
        EXPECT_LE(c.y + c.height, t.height);
        if (c.kind == ControlKind::Static || c.kind == ControlKind::CheckBox)
            labels.push_back(c.text);
        // Stopping one short of the end leaves a character after each '&' to read; written as i +
        // 1 < size, the test also holds for an empty text, where size - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < c.text.size(); ++i)
            if (c.text[i] == '&') {
                // Folded to upper case so that "&d" and "&D" count as the same key; the unsigned
                // char cast keeps toupper defined for umlauts and other bytes above 127.
                const char letter =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(c.text[i + 1])));
                // emplace refuses a letter that is already in the map, so the second control to
                // claim it fails here and the message names the first.
                EXPECT_TRUE(mnemonics.emplace(letter, c.text).second)
                    << "&" << letter << " also in " << mnemonics[letter];
            }
        for (const ControlTemplate& other : t.controls) {
            // A group box is meant to enclose other controls, so it is left out on either side of
            // the comparison.
            if (&other == &c || c.kind == ControlKind::GroupBox ||
                other.kind == ControlKind::GroupBox)
                continue;
            // Two rectangles are apart when one ends at or before the start of the other in either
            // direction. With x 10 and width 20 the right edge is 30, so a neighbour starting at
            // 30 passes and one at 29 overlaps unless the rows differ.
            const bool apart = c.x + c.width <= other.x || other.x + other.width <= c.x ||
                               c.y + c.height <= other.y || other.y + other.height <= c.y;
            EXPECT_TRUE(apart) << "overlaps " << other.text;
        }
    }
    // Every option of the table has its labelled control; every label and check box of the
    // dialog can be reached from the keyboard.
    for (const OptionEntry& entry : OptionTable()) {
        SCOPED_TRACE(entry.key);
        // Only the texts of statics and check boxes were collected, so a group box caption cannot
        // stand in for an option's label.
        EXPECT_NE(std::find(labels.begin(), labels.end(), entry.label), labels.end());
        const ControlTemplate* first = platform::FindControl(t, entry.control);
        // Fatal, because the pointer is read just below.
        ASSERT_NE(first, nullptr);
        const ControlKind want = entry.kind == OptionKind::Choice ? ControlKind::RadioButton
                                 : entry.kind == OptionKind::Flag ? ControlKind::CheckBox
                                                                  : ControlKind::Edit;
        EXPECT_EQ(first->kind, want);
        // The first radio button of a choice has to open a group, and the control of a flag or
        // text option must not be marked as opening one.
        EXPECT_EQ(first->groupStart, entry.kind == OptionKind::Choice);
    }
    for (const std::string& label : labels)
        EXPECT_NE(label.find('&'), std::string::npos) << label;
    EXPECT_EQ(platform::HelpButton(t), OptionsHelpButton);
}

TEST_F(OptionsDialogTest, ShowsTheDefaultsAndCancelWritesNothing) {
    // The dump is taken before the clicks, so it shows the untouched defaults; the changes after
    // it are there for Escape to throw away.
    Run({Menu(310), Dump(DumpTarget::Dialog), Click(102), Click(107), Type(114, "Beispiel"),
         Key("Escape")});
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].templateId, 310);
    // One radio button of each pair 101/102, 103/104 and 105/106, and then 107, the only check box
    // that starts ticked.
    EXPECT_EQ(dumps[0].checked, (std::vector<int>{101, 103, 105, 107}));
    EXPECT_EQ(dumps[0].texts, (std::vector<std::pair<int, std::string>>{{114, ""}}));
    // Even the folder must be missing: cancelling does not get as far as preparing a write.
    EXPECT_FALSE(fs::exists(ConfigDirectory() / "finvista"));
    EXPECT_FALSE(SettingsFileBytes());
}

TEST_F(OptionsDialogTest, OkWritesTheChoicesWhichTheNextRunShows) {
    // The six Alt keys flip the six flags, so FensterMerken, on by default, ends as false and the
    // other five as true. Enter then confirms straight from the text field.
    Run({Menu(310), Click(102), Click(104), Click(106), Key("Alt+M"), Key("Alt+E"), Key("Alt+V"),
         Key("Alt+D"), Key("Alt+F"), Key("Alt+G"), Type(114, "Unverbindliche Beispielrechnung"),
         Key("Enter")});
    EXPECT_EQ(OptionsBytes(), "[Anzeige]\n"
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
    // finvw.000 is the letterhead's alone.
    EXPECT_FALSE(SettingsFileBytes());

    // A fresh run knows the choices only from the file, so this checks the reading side as well.
    Run({Menu(310), Dump(DumpTarget::Dialog)});
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].checked, (std::vector<int>{102, 104, 106, 108, 111, 112, 113, 115}));
    EXPECT_EQ(dumps[0].texts,
              (std::vector<std::pair<int, std::string>>{{114, "Unverbindliche Beispielrechnung"}}));
}

TEST_F(OptionsDialogTest, OkKeepsWhatTheFileHeldBesideTheOptions) {
    // Farbe and the group Fenster are not options of the dialog, and most option keys are missing,
    // so the rewrite has to replace, add and preserve at once.
    WriteBytes(OptionsFile(), "; von Hand\n[Anzeige]\nWaehrung=EUR\nFarbe=blau\n\n"
                              "[Fenster]\nGeometrie=QUJD\n");
    Run({Menu(310), Click(101), Click(1)});
    // Waehrung changes where it stands, the missing keys join the end of their group ahead of its
    // blank line, and the absent group Druck goes to the end of the file.
    EXPECT_EQ(OptionsBytes(), "; von Hand\n[Anzeige]\nWaehrung=DM\nFarbe=blau\n"
                              "Zahlenformat=Punkt\nJahreszahlen=zweistellig\nFensterMerken=true\n"
                              "EUEffektivzins=false\n\n[Fenster]\nGeometrie=QUJD\n\n"
                              "[Druck]\nVorschau=false\nDruckerWaehlen=false\nFusszeile=false\n"
                              "Hinweis=\nGrafikZumPlan=false\n");
}

TEST_F(OptionsDialogTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    // The file says EUR, so the run starts with button 102 pressed; a 101 seen later can come only
    // from the click.
    const std::string before = "[Anzeige]\nWaehrung=EUR\n";
    WriteBytes(OptionsFile(), before);
    fs::permissions(OptionsFile(), fs::perms(0444));
    // The dialog is opened twice within one run, the second time to show what the program holds in
    // memory after the failed write.
    Run({Menu(310), Click(101), Click(1), Menu(310), Dump(DumpTarget::Dialog)});
    ExpectBox("Schreibfehler",
              "Die Einstellungen konnten nicht in der Datei " + OptionsFile().string() +
                  " gespeichert werden.\nSie gelten bis zum Programmende. ",
              platform::MbIconExclamation);
    EXPECT_EQ(OptionsBytes(), before);
    // The choice holds for the rest of the run.
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].checked.front(), 101);
}

TEST_F(OptionsDialogTest, HelpShowsTopic310AndLeavesTheDialogOpen) {
    Run({Menu(310), Click(OptionsHelpButton), Key("F1"), Dump(DumpTarget::Dialog)});
    const auto help = HelpRequests();
    // At least two, not exactly two: closing the help viewer at the end of the run is recorded as
    // a request too.
    ASSERT_GE(help.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(help[i].owner, "dialog 310");
        EXPECT_EQ(help[i].data, 310u);
        EXPECT_EQ(help[i].found, true);
    }
    // The dump follows both help requests in the script, so it exists only if the dialog was still
    // open.
    EXPECT_EQ(DialogDumps().size(), 1u);
}

TEST_F(OptionsDialogTest, TheLetterheadAndTheOptionsEachKeepToTheirOwnFile) {
    // A letterhead confirmed, the test page declined: finvw.000 at the end, no options file.
    Run({Menu(305), Type(201, "Anna Beispiel"), Click(1)});
    ExpectBox("Druckertest", "Probedruck?", platform::MbYesNoQuestion);
    const auto settings = SettingsFileBytes();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->size(), 405u);
    EXPECT_FALSE(fs::exists(OptionsFile()));
    // Options confirmed in the next run leave finvw.000 byte for byte as it was.
    Run({Menu(310), Click(102), Click(1)});
    // Compares the optionals, so a vanished file would fail as well as a changed one.
    EXPECT_EQ(SettingsFileBytes(), settings);
    EXPECT_FALSE(OptionsBytes().empty());
}

// A headless backend that keeps its hands on the main window's peer.
class ObservedBackend : public headless::Backend {
public:
    using headless::Backend::Backend;
    std::unique_ptr<platform::FramePeer> CreateFramePeer(platform::FrameWindow& frame) override {
        auto peer = headless::Backend::CreateFramePeer(frame);
        // The base class makes the peer, and the cast relies on it being a HeadlessFramePeer; a
        // base that returned another type would need a different way in.
        framePeer = static_cast<headless::HeadlessFramePeer*>(peer.get());
        return peer;
    }
    // Borrowed: the unique_ptr handed to the caller owns the peer, so this must not be used once
    // that owner has let it go. Null until a frame has been created.
    headless::HeadlessFramePeer* framePeer = nullptr;
};

// The main window itself, for what the dialog changes in it.
class OptionsMainWindowTest : public WorkingDirectoryTest {
protected:
    // Runs the program to its end and leaves the application alive for inspection. The returned
    // window belongs to it, so the reference ends with the next Start or with the test.
    MainWindow& Start(std::vector<headless::Action> actions, StartContext context) {
        // The old application has to go before its backend is replaced below, since its window
        // still uses that backend.
        application.reset();
        input = headless::ActionList(std::move(actions));
        backend = std::make_unique<ObservedBackend>(input);
        application = std::make_unique<CalcApplication>(*backend, "Finvista", nullptr, context);
        application->Run();
        return *application->GetMainWindow();
    }
    StartContext Context() const {
        StartContext context;
        context.optionsPath = OptionsFile().string();
        // A fixed date, so that the result does not depend on the day the test runs.
        context.today = {30, 12, 2026};
        return context;
    }
    headless::ActionList input;
    std::unique_ptr<ObservedBackend> backend;
    // Declared after the backend its window uses, so it goes first.
    std::unique_ptr<CalcApplication> application;
};

TEST_F(OptionsMainWindowTest, OptionsReachThePresentationAtStartAndOnConfirm) {
    WriteBytes(OptionsFile(), "[Anzeige]\nZahlenformat=Deutsch\n[Druck]\nHinweis=Muster\n");
    // The script touches only currency and years. German numbers and the note must therefore come
    // from the file and survive the confirmation, while EUR and four digits come from the clicks.
    MainWindow& window = Start({Menu(310), Click(102), Click(106), Click(1)}, Context());
    const Presentation& shown = window.CurrentPresentation();
    EXPECT_EQ(shown.currency, Currency::Eur);
    EXPECT_EQ(shown.numbers, NumberFormat::German);
    EXPECT_EQ(shown.years, YearDigits::Four);
    EXPECT_EQ(shown.print.note, "Muster");
    // The date is no option in the file; it comes from the start context and must not be lost when
    // OK replaces the presentation.
    EXPECT_EQ(shown.today, (CalendarDate{30, 12, 2026}));
    EXPECT_EQ(window.CurrentOptions().presentation.currency, Currency::Eur);
}

TEST_F(OptionsMainWindowTest, TheRememberedGeometryIsHandedToTheWindowWhileFensterMerkenIsOn) {
    struct Case {
        const char* name;
        std::string file;
        std::string restored;
    };
    // The first case leaves FensterMerken out, so it also relies on the default being on.
    for (const Case& c :
         {Case{"on", "[Fenster]\nGeometrie=QUJD\n", "QUJD"},
          Case{"off", "[Anzeige]\nFensterMerken=false\n[Fenster]\nGeometrie=QUJD\n", ""},
          Case{"none kept", "[Anzeige]\nFensterMerken=true\n", ""}}) {
        SCOPED_TRACE(c.name);
        WriteBytes(OptionsFile(), c.file);
        // With no actions the run ends at once, which is enough for the window to be created and
        // given its geometry.
        Start({}, Context());
        ASSERT_NE(backend->framePeer, nullptr);
        EXPECT_EQ(backend->framePeer->restoredGeometry, c.restored);
        // The headless window has no geometry of its own, so the end of the run writes none.
        EXPECT_EQ(ReadBytes(OptionsFile()), c.file);
    }
}

} // namespace
} // namespace finvista::test
