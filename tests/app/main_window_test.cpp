// The main window as a person sees it: the welcome text, the editor commands, menu help, the
// about box, the start of a second copy and the settings file at the end of a run.
#include "app/main_window.h"

#include "app/calc_application.h"
#include "app/settings_file.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_peers.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "resources/resources.h"
#include "tests/support/working_directory.h"
#include "tools/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace finvista {
namespace {

namespace fs = std::filesystem;
using namespace headless;

// A headless backend that keeps its hands on the main window's peer, so a test sees title,
// icon and whether the window is shown at the moment something happens.
class ObservedBackend : public headless::Backend {
public:
    using headless::Backend::Backend;
    // The peer is created by the base class and handed on unchanged, so ownership goes to the
    // caller; this class keeps only a raw pointer. The cast relies on the headless backend making
    // its frame peers as HeadlessFramePeer.
    std::unique_ptr<platform::FramePeer> CreateFramePeer(platform::FrameWindow& frame) override {
        auto peer = headless::Backend::CreateFramePeer(frame);
        framePeer = static_cast<HeadlessFramePeer*>(peer.get());
        return peer;
    }
    // Null until a frame peer has been created, and not owned. It may be read only while the
    // window that holds the peer is alive, for example inside an event listener or while the
    // fixture still holds the application.
    HeadlessFramePeer* framePeer = nullptr;
};

// Editor positions are counted in characters, while the expected texts are UTF-8 bytes.
// Continuation bytes have the form 10xxxxxx and are skipped, so "ä" (0xC3 0xA4) counts once, and
// CR and LF count as one each.
int CharacterCount(const std::string& utf8) {
    int count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The blanks before the line ends and the last line holding a single blank belong to the text,
// since the tests compare it exactly. The umlauts take two bytes each, so size() is larger than
// the caret position at the end.
const std::string WelcomeText = " ** Willkommen beim FINVISTA ** \r\n"
                                "Dieses Fenster enthält einen kleinen Editor.\r\n"
                                "Hier sollen Sparpläne und Tilgungspläne \r\n"
                                "ausgegeben werden. \r\n"
                                "Zum Menü kommen Sie mit F10 (oder Maus) \r\n"
                                " \r\n";

// Unlike the editor text, a box text breaks its lines with a bare "\n". The blank at the end is
// part of the comparison.
const std::string WriteFailureText =
    "Die Briefkopf-Einstellungen konnten nicht in der Datei finvw.000 gespeichert werden.\n"
    "Vermutlich ist das Verzeichnis schreibgeschützt oder der Datenträger voll. ";

// Each test runs in a fresh temporary working directory, where the program keeps finvw.000.
class MainWindowTest : public test::WorkingDirectoryTest {
protected:
    // The whole program with the given user actions.
    ProgramRun RunWith(std::vector<Action> actions, BackendOptions options = {}) {
        // A test may call this several times. An application left over from an earlier run has a
        // window that uses the old backend, so it has to go before that backend is replaced below.
        application.reset();
        input = ActionList(std::move(actions));
        backend = std::make_unique<ObservedBackend>(input, std::move(options));
        // The backend stays in the fixture after the program has ended, so its recorded events can
        // still be read.
        return RunProgram(*backend);
    }

    // The application shell alone, with a stand-in for the letterhead command that changes a
    // sender line through ChangeLetterhead, as confirming its dialog does.
    int RunShellWith(std::vector<Action> actions) {
        // Same order as in RunWith: the old window goes first, then the input and the backend are
        // replaced.
        application.reset();
        input = ActionList(std::move(actions));
        backend = std::make_unique<ObservedBackend>(input);
        application = std::make_unique<CalcApplication>(*backend, "Finvista", [](MainWindow& w) {
            // w is itself a reference, so capturing it by reference refers to the window and not
            // to the parameter. The handler therefore still works when the command arrives after
            // this setup function has returned.
            w.SetCommandHandler(305, [&w] {
                // A copy of the current input with one line changed, so everything else in the
                // settings keeps its value. This local hides nothing the handler needs: the
                // fixture's action list of the same name is not captured.
                LetterheadInput input = w.Settings().input;
                input.senderLine1 = "Anna Beispiel";
                w.ChangeLetterhead(input);
            });
        });
        // The application stays in the member after the run, which lets tests ask its main window
        // for title, settings and write status.
        return application->Run();
    }

    std::vector<BoxEvent> Boxes() const { return backend->Boxes(); }

    // Declared before the backend that is constructed from it. Members are destroyed in reverse
    // order, so the list is still there when the backend goes.
    ActionList input;
    std::unique_ptr<ObservedBackend> backend;
    // Outlives its run so a test can look at its main window; declared after the backend its
    // window uses, so it goes first.
    std::unique_ptr<CalcApplication> application;
};

// Dumping the editor as the only action records its state before anything has changed it.
TEST_F(MainWindowTest, StartsWithTheWelcomeTextAndTheCaretAtItsEnd) {
    const ProgramRun run = RunWith({Dump(DumpTarget::Editor)});
    const auto editor = backend->EventsOf<EditorState>();
    ASSERT_EQ(editor.size(), 1u);
    EXPECT_EQ(editor[0].text, WelcomeText);
    const int end = CharacterCount(WelcomeText);
    // Equal start and end mean a bare caret with nothing selected. The position is in characters,
    // so WelcomeText.size() would be too large here.
    EXPECT_EQ(editor[0].selection, std::make_pair(end, end));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(run.exitCode, 0);
    // Settings are written only after a change, and this run changes none.
    EXPECT_FALSE(run.settingsWritten);
}

// Uses the shell instead of the whole program because the window and its peer are inspected after
// the run, which needs the application to be still alive.
TEST_F(MainWindowTest, WindowHasTitleIconMenuAndAccelerators) {
    RunShellWith({});
    ASSERT_NE(backend->framePeer, nullptr);
    EXPECT_EQ(application->GetMainWindow()->Title(), "Finvista");
    EXPECT_EQ(application->Name(), "Finvista");
    EXPECT_EQ(backend->framePeer->iconName, "ICON_FINVW");
    // The menu bar and the keys are those of the resources, item for item.
    const platform::Menu& menu = backend->framePeer->menu;
    const platform::Menu& wanted = resources::MainMenu();
    EXPECT_EQ(menu.id, 100);
    // The sizes are asserted, not just expected, because the loops index both lists with the same
    // counter and would run past the shorter one.
    ASSERT_EQ(menu.popups.size(), wanted.popups.size());
    for (std::size_t p = 0; p < menu.popups.size(); ++p) {
        EXPECT_EQ(menu.popups[p].text, wanted.popups[p].text);
        EXPECT_EQ(menu.popups[p].rightAligned, wanted.popups[p].rightAligned);
        ASSERT_EQ(menu.popups[p].items.size(), wanted.popups[p].items.size());
        for (std::size_t i = 0; i < menu.popups[p].items.size(); ++i) {
            EXPECT_EQ(menu.popups[p].items[i].id, wanted.popups[p].items[i].id);
            EXPECT_EQ(menu.popups[p].items[i].text, wanted.popups[p].items[i].text);
        }
    }
    const platform::AcceleratorTable& keys = backend->framePeer->accelerators;
    EXPECT_EQ(keys.name, "Tasten");
    // Asserted for the same reason as the menu sizes: the loop below reads both tables at the same
    // index.
    ASSERT_EQ(keys.entries.size(), resources::Accelerators().entries.size());
    for (std::size_t k = 0; k < keys.entries.size(); ++k) {
        EXPECT_EQ(keys.entries[k].key, resources::Accelerators().entries[k].key);
        EXPECT_EQ(keys.entries[k].command, resources::Accelerators().entries[k].command);
    }
    EXPECT_TRUE(application->FirstInstance());
}

// Runs the program afresh for each row of a table, then dumps editor and clipboard and compares
// both. Checking the clipboard every time shows which commands touch it: of those tested here,
// only 303 on a non-empty editor does.
TEST_F(MainWindowTest, EditorCommands) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::string text;
        std::pair<int, int> selection;
        std::string clipboard;
    };
    // 304 removes the welcome text first, so the positions in the table start from an empty
    // editor. The typed "\n" arrives in the text as CR LF, which makes "ab\r\ncd" six characters
    // long.
    const std::vector<Action> twoLines = {Menu(304), EditorType("ab\ncd"), PutOnClipboard("XY")};
    // Copies the common start before appending, so no case sees the actions of another.
    auto with = [&](std::vector<Action> more) {
        std::vector<Action> actions = twoLines;
        actions.insert(actions.end(), more.begin(), more.end());
        return actions;
    };
    // In "ab\r\ncd" the offsets are a 0, b 1, CR 2, LF 3, c 4, d 5 and the end 6. Pasting "XY" at
    // 1 leaves the caret at 3; pasting it over 4 to 6 replaces "cd" and leaves the caret at 6. 303
    // takes the whole text even though only "b" is selected, and on an empty editor it leaves
    // "alt" on the clipboard.
    const std::vector<Case> cases = {
        {"301 puts the caret at the start", with({Menu(301)}), "ab\r\ncd", {0, 0}, "XY"},
        {"302 puts the caret at the end", with({Menu(301), Menu(302)}), "ab\r\ncd", {6, 6}, "XY"},
        {"302 on an empty editor", {Menu(304), Menu(302)}, "", {0, 0}, ""},
        {"303 cuts the whole text", with({EditorSelect(1, 2), Menu(303)}), "", {0, 0}, "ab\r\ncd"},
        {"303 on an empty editor",
         {Menu(304), PutOnClipboard("alt"), Menu(303)},
         "",
         {0, 0},
         "alt"},
        {"304 clears and leaves the clipboard", with({Menu(304)}), "", {0, 0}, "XY"},
        {"306 pastes at the caret",
         with({EditorSelect(1, 1), Menu(306)}),
         "aXYb\r\ncd",
         {3, 3},
         "XY"},
        {"306 replaces the selection",
         with({EditorSelect(4, 6), Menu(306)}),
         "ab\r\nXY",
         {6, 6},
         "XY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = c.actions;
        actions.push_back(Dump(DumpTarget::Editor));
        actions.push_back(Dump(DumpTarget::Clipboard));
        RunWith(actions);
        // The message is evaluated only if the assertion fails, so reading through Error() is fine
        // when there is none. An assertion in this loop ends the whole test, and the remaining
        // cases are then not run.
        ASSERT_FALSE(backend->Error()) << backend->Error()->message;
        const auto editor = backend->EventsOf<EditorState>();
        ASSERT_EQ(editor.size(), 1u);
        EXPECT_EQ(editor[0].text, c.text);
        EXPECT_EQ(editor[0].selection, c.selection);
        // at(0) throws if the dump is missing, which fails the test instead of reading past the
        // end.
        EXPECT_EQ(backend->EventsOf<ClipboardState>().at(0).text, c.clipboard);
        EXPECT_TRUE(Boxes().empty());
    }
}

TEST_F(MainWindowTest, InsertLineEndsEachLineWithCrLfAndReplacesTheSelection) {
    // This test needs no program run: the window is built directly on a local backend with an
    // empty action list, and its methods are called by hand. The editor starts out empty here,
    // without the welcome text.
    ActionList none;
    ObservedBackend backend(none);
    MainWindow window(backend);
    window.InsertLine("Zeile 1");
    // InsertText adds no line end, so this and the following InsertLine together make up the one
    // line "Zeile 2".
    window.InsertText("Zeile ");
    window.InsertLine("2");
    // Selects the first "Zeile", characters 0 to 5. Inserting "Kopf" replaces it, and the caret
    // ends up behind the new word at 4.
    window.EditorControl().SetSelection(0, 5);
    window.InsertText("Kopf");
    EXPECT_EQ(window.EditorControl().Text(), "Kopf 1\r\nZeile 2\r\n");
    EXPECT_EQ(window.EditorControl().Selection(), std::make_pair(4, 4));
}

TEST_F(MainWindowTest, AboutBox) {
    RunWith({Menu(402)});
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, "main");
    EXPECT_EQ(boxes[0].caption, " Programminfo ");
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_FALSE(boxes[0].system);
    // The blanks on both sides of each line break are part of the text and are compared with it.
    EXPECT_EQ(boxes[0].text, "Finvista Vers. 1.0 \n Februar 1994 \n von Max Mustermann \n"
                             " (c) Finvista-Projektgruppe \n Musterstadt ");
}

TEST_F(MainWindowTest, HelpIndexShowsTheWaitCursorAroundTheRequest) {
    // The menu's "Hilfe&index", and F1 in the editor with no menu open, as in the Qt program.
    for (const Action& request : {Menu(401), Key("F1")}) {
        SCOPED_TRACE(request.kind == ActionKind::Key ? "F1" : "menu 401");
        RunWith({request});
        // Cursor and help events are collected into one list so that their order relative to each
        // other can be checked. Separate lists by type would not show that the request lies
        // between the two cursor changes.
        std::vector<Event> shown;
        for (const Event& e : backend->Events())
            if (std::holds_alternative<CursorEvent>(e) || std::holds_alternative<HelpEvent>(e))
                shown.push_back(e);
        ASSERT_EQ(shown.size(), 4u); // wait, index, arrow, and the close of the viewer at the end
        // std::get throws when the event holds another type, so these lines check the sequence as
        // well as the values.
        EXPECT_EQ(std::get<CursorEvent>(shown[0]).shape, platform::CursorShape::Wait);
        const auto& index = std::get<HelpEvent>(shown[1]);
        EXPECT_EQ(index.owner, "main");
        EXPECT_EQ(index.file, "FINVW.HLP");
        EXPECT_EQ(index.command, platform::HelpIndex);
        EXPECT_EQ(index.data, 0u);
        EXPECT_EQ(std::get<CursorEvent>(shown[2]).shape, platform::CursorShape::Arrow);
        EXPECT_EQ(std::get<HelpEvent>(shown[3]).command, platform::HelpQuit);
    }
}

TEST_F(MainWindowTest, MenuHelpShowsTheTopicOfTheItemInsteadOfRunningIt) {
    // 304 would clear the editor and 108 would end the program.
    RunWith({MenuHelp(304), MenuHelp(108), Dump(DumpTarget::Editor)});
    const auto help = backend->HelpRequests();
    // Two topics, and the close of the viewer at the end of the run.
    ASSERT_EQ(help.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(help[i].owner, "main");
        EXPECT_EQ(help[i].file, "FINVW.HLP");
        EXPECT_EQ(help[i].command, platform::HelpContext);
    }
    // The number of the command serves as the number of its help topic.
    EXPECT_EQ(help[0].data, 304u);
    EXPECT_EQ(help[1].data, 108u);
    EXPECT_EQ(help[2].command, platform::HelpQuit);
    // The unchanged text shows that 304 did not run. That there is a dump at all shows that 108
    // did not end the program before it.
    EXPECT_EQ(backend->EventsOf<EditorState>().at(0).text, WelcomeText);
    const auto cursors = backend->CursorChanges();
    // A wait and an arrow for each of the two topics; closing the viewer changes no cursor.
    ASSERT_EQ(cursors.size(), 4u);
    EXPECT_EQ(cursors[0].shape, platform::CursorShape::Wait);
    EXPECT_EQ(cursors[1].shape, platform::CursorShape::Arrow);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, MenuHelpOnAPopupWaitsForTheNextCommand) {
    // F1 on a popup title sends no command; the next command shows help and does not run.
    RunWith({MenuHelpPopup(), Menu(402), Menu(402)});
    const auto help = backend->HelpRequests();
    // One topic for the first 402, then the close of the viewer at the end.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].command, platform::HelpContext);
    EXPECT_EQ(help[0].data, 402u);
    // The pending help is used up: the second 402 shows the about box.
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, " Programminfo ");
}

TEST_F(MainWindowTest, MenuHelpForANumberNotAbove0SaysThereIsNoHelp) {
    ActionList none;
    ObservedBackend backend(none);
    MainWindow window(backend);
    // The key only marks help as pending; the next command uses the mark up. It is therefore
    // pressed again before the second command below.
    window.OnMenuHelpKey();
    window.OnCommand(0);
    // Only the low 16 bits of a command number count.
    window.OnMenuHelpKey();
    // 0x10000 has its low 16 bits all clear, so it counts as 0 and gets the same box as the call
    // above.
    window.OnCommand(0x10000);
    const auto boxes = backend.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const BoxEvent& box : boxes) {
        EXPECT_EQ(box.owner, "main");
        EXPECT_EQ(box.text, " Keine Hilfe verfügbar ");
        EXPECT_EQ(box.caption, "Menühilfen");
        EXPECT_EQ(box.style, 0);
    }
    // The number is turned down before anything else happens: no request is made and the wait
    // cursor does not appear.
    EXPECT_TRUE(backend.HelpRequests().empty());
    EXPECT_TRUE(backend.CursorChanges().empty());
}

TEST_F(MainWindowTest, SecondCopyIsWarnedAfterItsWindowIsShown) {
    input = ActionList({Menu(402)});
    BackendOptions options;
    options.anotherCopyRunning = true;
    backend = std::make_unique<ObservedBackend>(input, options);
    // Both flags start at the opposite of what is expected, so the test also fails if the box
    // never comes and the listener leaves them untouched.
    bool shownAtBox = false;
    bool acceleratorsAtBox = true;
    std::string editorAtBox;
    // The listener looks at the window at the moment the box is reported. After the run it would
    // be too late to tell what was already in place when the warning appeared.
    backend->SetEventListener([&](const Event& e) {
        if (const auto* box = std::get_if<BoxEvent>(&e); box && box->caption == "Mehrfachstart") {
            shownAtBox = backend->framePeer->shown;
            acceleratorsAtBox = !backend->framePeer->accelerators.entries.empty();
            editorAtBox = backend->EditorText();
        }
    });
    const ProgramRun run = RunProgram(*backend);

    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, "none");
    EXPECT_EQ(boxes[0].caption, "Mehrfachstart");
    EXPECT_EQ(boxes[0].text, "Sie starten eine weitere \nKopie des Programms. ");
    EXPECT_EQ(boxes[0].style, 48);
    EXPECT_TRUE(shownAtBox);
    EXPECT_EQ(editorAtBox, WelcomeText);
    // Pins down the order at the start: window shown and welcome text inserted, then the warning,
    // with the accelerators not yet set.
    EXPECT_FALSE(acceleratorsAtBox);
    // The second copy goes on like the first.
    EXPECT_EQ(boxes[1].caption, " Programminfo ");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(MainWindowTest, FirstCopyGetsNoWarning) {
    RunShellWith({});
    EXPECT_TRUE(application->FirstInstance());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainWindowTest, RunWithoutConfirmedLetterheadLeavesTheSettingsFileAlone) {
    // No file at start: none is created.
    ProgramRun run = RunWith({Menu(402), Menu(304), Menu(108)});
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(SettingsFileName));

    // An existing file keeps its bytes, even one the program could not use.
    const std::string bytes(123, '\x5A');
    std::ofstream(SettingsFileName, std::ios::binary) << bytes;
    // The second run starts with the unusable file in place. Neither reading it nor falling back
    // may cause a write at the end.
    run = RunWith({Key("Alt+X")});
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_EQ(test::ReadBytes(SettingsFileName), bytes);
}

TEST_F(MainWindowTest, ChangedSettingsAreWrittenHoweverTheWindowCloses) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        bool secondCopy = false; // a second copy writes at its own end as the first does
    };
    // The cases cover a menu command, a key, closing from outside, and actions that simply run out
    // with no closing action at all. Each begins with 305, so there is always a change to save.
    for (const Case& c :
         {Case{"command 108", {Menu(305), Menu(108)}}, Case{"Alt+X", {Menu(305), Key("Alt+X")}},
          Case{"close box or system menu", {Menu(305), Quit()}}, Case{"end of input", {Menu(305)}},
          Case{"second copy", {Menu(305), Menu(108)}, true}}) {
        SCOPED_TRACE(c.name);
        // All cases share one working directory. Without this, the file of the previous case would
        // satisfy the checks even if nothing were written; removing a file that does not exist is
        // no error.
        fs::remove(SettingsFileName);
        bool fileAtHelpQuit = false;
        application.reset(); // its window belongs to the previous backend
        input = ActionList(c.actions);
        BackendOptions options;
        options.anotherCopyRunning = c.secondCopy;
        backend = std::make_unique<ObservedBackend>(input, options);
        // Records whether the settings file already exists when the help viewer is told to close,
        // which fixes the order: settings first, then help.
        backend->SetEventListener([&](const Event& e) {
            if (const auto* help = std::get_if<HelpEvent>(&e);
                help && help->command == platform::HelpQuit)
                fileAtHelpQuit = fs::exists(SettingsFileName);
        });
        application = std::make_unique<CalcApplication>(*backend, "Finvista", [](MainWindow& w) {
            w.SetCommandHandler(305, [&w] {
                LetterheadInput input = w.Settings().input;
                input.senderLine1 = "Anna Beispiel";
                w.ChangeLetterhead(input);
            });
        });
        EXPECT_EQ(application->Run(), 0);
        EXPECT_TRUE(application->GetMainWindow()->SettingsWritten());
        EXPECT_TRUE(fileAtHelpQuit);
        EXPECT_TRUE(backend->MainWindowDestroyed());
        EXPECT_TRUE(backend->QuitRequested());
        EXPECT_FALSE(backend->CloseFailed());
        std::vector<std::string> captions;
        for (const BoxEvent& box : Boxes())
            captions.push_back(box.caption);
        // The second copy shows its start warning and the others show nothing, so no write failure
        // was reported either.
        EXPECT_EQ(captions, c.secondCopy ? std::vector<std::string>{"Mehrfachstart"}
                                         : std::vector<std::string>{});

        const std::string bytes = test::ReadBytes(SettingsFileName);
        // Size and first bytes are checked separately because reading the file back with the
        // program's own reader would not notice a format change made in both writer and reader.
        EXPECT_EQ(bytes.size(), 405u);
        EXPECT_EQ(bytes.substr(0, 2), "\xE9\x03");
        EXPECT_EQ(ReadSettingsFile(SettingsFileName).letterhead.senderLine1, "Anna Beispiel");
        // The distance between the two iterators is the number of directory entries: the settings
        // file alone, with no temporary file left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
        // Exactly one close of the help viewer, at the end.
        const auto help = backend->HelpRequests();
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].owner, "main");
        EXPECT_EQ(help[0].file, "FINVW.HLP");
        EXPECT_EQ(help[0].data, 0u);
    }
}

TEST_F(MainWindowTest, SettingsReadAtStartReachTheLetterhead) {
    LetterheadSettings stored;
    stored.letterhead.senderLine2 = "Weißdorn-Weg 3";
    stored.letterhead.leftMargin = 123;
    // Has to be written before the run, since the settings are read at its start.
    ASSERT_TRUE(WriteSettingsFile(SettingsFileName, stored));
    RunShellWith({});
    EXPECT_EQ(application->GetMainWindow()->CurrentLetterhead(), stored.letterhead);
    // Loading is not a change. If it were counted as one, each run would rewrite the file.
    EXPECT_FALSE(application->GetMainWindow()->SettingsChanged());
}

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreReportedBeforeTheEnd) {
    // A folder in the file's place: the file cannot be replaced.
    fs::create_directory(SettingsFileName);
    // The exit code stays 0 although the settings were lost; the box is the only sign of the
    // failure.
    EXPECT_EQ(RunShellWith({Menu(305), Menu(108)}), 0);
    EXPECT_FALSE(application->GetMainWindow()->SettingsWritten());
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, "main");
    EXPECT_EQ(boxes[0].caption, "Schreibfehler");
    EXPECT_EQ(boxes[0].text, WriteFailureText);
    EXPECT_EQ(boxes[0].style, 48);
    // The box comes before the help viewer is closed and the window goes.
    const auto& events = backend->Events();
    auto boxAt = std::find_if(events.begin(), events.end(),
                              [](const Event& e) { return std::holds_alternative<BoxEvent>(e); });
    // No action asks for help, so the first help event is the close of the viewer at the end.
    auto quitAt = std::find_if(events.begin(), events.end(),
                               [](const Event& e) { return std::holds_alternative<HelpEvent>(e); });
    EXPECT_LT(boxAt, quitAt);
    // The failed write leaves the folder as it was and no temporary file next to it.
    EXPECT_TRUE(fs::is_directory(SettingsFileName));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(MainWindowTest, CommandsReachTheirRegisteredHandlers) {
    std::vector<int> reached;
    input = ActionList({Menu(101), Menu(205), Menu(106), Menu(307)});
    backend = std::make_unique<ObservedBackend>(input);
    application = std::make_unique<CalcApplication>(*backend, "Finvista", [&](MainWindow& w) {
        // id is captured by value because the loop variable is gone by the time the command
        // arrives, while reached lives in the test and is shared by the handlers.
        for (int id : {101, 106, 205})
            w.SetCommandHandler(id, [&reached, id] { reached.push_back(id); });
    });
    EXPECT_EQ(application->Run(), 0);
    // 307 has no handler here and does nothing.
    EXPECT_EQ(reached, std::vector<int>({101, 205, 106}));
    EXPECT_FALSE(backend->Error());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace finvista
