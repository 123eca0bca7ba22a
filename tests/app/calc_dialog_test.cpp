// The calculator dialogs as a person meets them: each opens on its template with its set-up
// texts and radio states, its fields filter keystrokes by their kind, "&Hilfe" opens its topic
// and Escape or "Abbruch" closes it without a computation.
#include "calculators/calculator_list.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace finvista {
namespace {

using headless::Action;
using headless::DumpTarget;
using Texts = std::vector<std::pair<int, std::string>>;

class CalcDialogTest : public test::ProgramTest {};

// What a person sees of a calculator on opening its dialog.
struct Opened {
    const char* name; // as the list of calculators calls it
    const char* caption;
    Texts texts;              // every edit field, in template order, as set up
    std::vector<int> checked; // the checked radio buttons
    int helpButton;
    std::uint32_t helpContext; // the topic the help button shows before the first read
};

// A calculator of the list with what a person sees of it.
struct Calculator : Opened {
    // The numbers come from the program's own list and not from the table below, so the tests
    // follow the list when a command changes.
    int command = 0;
    int templateId = 0;
};

// Set-up texts are compared as whole vectors, so the order of the pairs counts as well as their
// content; in BuildingLoan field 109 stands before 108 for that reason. The help topic is kept
// apart from the template because they can differ: InterestRebate has template 107 but opens topic
// 106.
const std::vector<Opened>& OpenedDialogs() {
    static const std::vector<Opened> opened = {
        {"LoanEffectiveRate",
         "Effektivzins Darlehen",
         {{101, "95"}, {102, "100"}, {103, "8.5"}, {108, "2"}, {109, "0"}, {114, "36"}},
         {105, 110},
         121,
         101},
        {"BuildingLoan",
         "Bauspardarlehen",
         {{101, "50000"}, {102, "51500"}, {103, "6"}, {109, "500"}, {108, "500"}},
         {105},
         121,
         105},
        {"InstalmentCredit",
         "Ratenkredit",
         {{101, "2000"}, {102, "2"}, {103, "0.4"}, {104, "30"}, {105, "0"}},
         {},
         121,
         106},
        {"InterestRebate",
         "Zinsrückvergütung Ratenkredit",
         {{101, "2000"}, {102, "2"}, {103, "0.4"}, {104, "30"}, {105, "0"}, {106, "15"}},
         {},
         121,
         106},
        {"SinglePayment",
         "Einmalzahlung",
         {{101, "100.00"}, {102, "5.500"}, {107, "36"}, {108, "0.00"}},
         {106},
         111,
         201},
        {"RateChange",
         "Zinswechsel",
         {{101, "1000.00"},
          {111, "5.500"},
          {112, "0.000"},
          {113, "0.000"},
          {114, "0.000"},
          {115, "0.000"},
          {116, "0.000"},
          {117, "0.000"}},
         {102},
         123,
         202},
        {"InstalmentSaving",
         "Ratensparen",
         {{101, "100.00"}, {106, "0"}, {107, "5.5"}, {112, "3500.00"}},
         {102, 111},
         121,
         203},
        {"BonusSaving",
         "Sondersparen",
         {{101, "100"}, {102, "72"}, {103, "2.5"}, {104, "84"}, {105, "0"}, {106, "16"}},
         {},
         111,
         204},
        {"BondYield",
         "Wertpapierrendite",
         {{101, "95"}, {102, "5.5"}, {105, "100"}, {106, "50"}},
         {104},
         111,
         206},
    };
    return opened;
}

// Every calculator of the list, each with what the table above says of it; a calculator the
// table lacks fails the test.
std::vector<Calculator> Calculators() {
    std::vector<Calculator> calculators;
    // The qualified name is needed: a plain Calculators() here would find this function itself and
    // recurse without end.
    for (const CalculatorEntry& entry : finvista::Calculators()) {
        const auto& opened = OpenedDialogs();
        const auto found = std::find_if(opened.begin(), opened.end(), [&](const Opened& o) {
            return std::string(o.name) == entry.name;
        });
        // The failure is recorded and the loop goes on, so the known calculators are still tested.
        // As each test that loops over the list calls this function, a missing table entry fails
        // all of them.
        if (found == opened.end()) {
            ADD_FAILURE() << "nothing known of calculator " << entry.name;
            continue;
        }
        calculators.push_back({*found, entry.command, entry.templateId});
    }
    return calculators;
}

// Opening a calculator and pressing Escape must leave two dialog events, one for the opening and
// one for the closing with the cancel result. The dump is taken between the two, while the dialog
// still shows its set-up state.
TEST_F(CalcDialogTest, OpensWithSetupTextsAndRadiosAndEscapeClosesIt) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.name);
        Run({headless::Menu(c.command), headless::Dump(DumpTarget::Dialog),
             headless::Key("Escape")});
        const auto dialogs = Dialogs();
        // An assertion rather than an expectation, because the lines below index both events. When
        // it fails the test ends, and the calculators after this one are not tried.
        ASSERT_EQ(dialogs.size(), 2u);
        EXPECT_TRUE(dialogs[0].open);
        EXPECT_EQ(dialogs[0].templateId, c.templateId);
        EXPECT_EQ(dialogs[0].caption, c.caption);
        EXPECT_FALSE(dialogs[1].open);
        EXPECT_EQ(dialogs[1].result, platform::IdCancel);
        const auto states = DialogDumps();
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].templateId, c.templateId);
        EXPECT_EQ(states[0].texts, c.texts);
        EXPECT_EQ(states[0].checked, c.checked);
        // Escape must not start the checks or the computation, either of which could show a box.
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

TEST_F(CalcDialogTest, ReopenedDialogShowsTheSetupTextsAgain) {
    // Nothing typed in one opening survives into the next.
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.name);
        // The first field in template order stands for the others; 7 is a text that no calculator
        // sets up there.
        const int field = c.texts.front().first;
        // The only dump comes after the second opening, so the state examined below is that of the
        // reopened dialog.
        Run({headless::Menu(c.command), headless::Clear(field), headless::Type(field, "7"),
             headless::Key("Escape"), headless::Menu(c.command),
             headless::Dump(DumpTarget::Dialog)});
        const auto states = DialogDumps();
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].texts, c.texts);
        EXPECT_EQ(states[0].checked, c.checked);
    }
}

// One calculator stands for all here, as Escape is tried on each of them above. Besides the cancel
// result, the test wants neither a message box nor a printout.
TEST_F(CalcDialogTest, AbbruchClosesWithoutComputing) {
    Run({headless::Menu(101), headless::Click(platform::IdCancel)});
    const auto dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].result, platform::IdCancel);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(Prints().empty());
}

// One probe typed into every field shows its kind by what is left standing: the minus, the
// eighth character, the comma turned point and the third decimal each stop some kinds.
const char Probe[] = "-1234567,1234";

// Gives the text that should be left of the probe in one field. An amount drops the minus, turns
// the comma into a point and stops after two decimals, leaving 1234567.12. A rate is full after
// seven characters and a price after eight, so the price still takes the point. Counts end after
// four digits, short counts after three.
std::string ProbeResult(int templateId, int field) {
    const char* const amounts = "1234567.12";
    const char* const rates = "1234567";
    const char* const prices = "1234567.";
    const char* const counts = "1234";
    const char* const shortCounts = "123";
    struct Field {
        int templateId;
        int id;
        const char* standing;
    };
    // Looked up by template and field together, since the same field id has different kinds in
    // different dialogs: 102 is an amount in dialog 101, a rate in 201 and a count in 204.
    const Field fields[] = {
        {101, 101, amounts},     {101, 102, amounts},     {101, 103, rates},
        {101, 108, rates},       {101, 109, amounts},     {101, 114, counts},
        {105, 101, amounts},     {105, 102, amounts},     {105, 103, rates},
        {105, 109, amounts},     {105, 108, amounts},     {106, 101, amounts},
        {106, 102, rates},       {106, 103, rates},       {106, 104, shortCounts},
        {106, 105, amounts},     {107, 101, amounts},     {107, 102, rates},
        {107, 103, rates},       {107, 104, shortCounts}, {107, 105, amounts},
        {107, 106, shortCounts}, {201, 101, amounts},     {201, 102, rates},
        {201, 107, counts},      {201, 108, amounts},     {202, 101, amounts},
        {202, 111, rates},       {202, 112, rates},       {202, 113, rates},
        {202, 114, rates},       {202, 115, rates},       {202, 116, rates},
        {202, 117, rates},       {203, 101, amounts},     {203, 106, counts},
        {203, 107, rates},       {203, 112, amounts},     {204, 101, amounts},
        {204, 102, counts},      {204, 103, rates},       {204, 104, counts},
        {204, 105, rates},       {204, 106, rates},       {206, 101, prices},
        {206, 102, prices},      {206, 105, prices},      {206, 106, counts},
    };
    for (const Field& f : fields)
        if (f.templateId == templateId && f.id == field)
            return f.standing;
    // A field that is new to a template fails here until its kind is entered above.
    ADD_FAILURE() << "no kind for field " << field << " of dialog " << templateId;
    return {};
}

// All fields of a calculator are probed in one run and read from a single dump, so the test also
// shows that typing in one field leaves the others as they were.
TEST_F(CalcDialogTest, EveryFieldFiltersKeystrokesByItsKind) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions{headless::Menu(c.command)};
        for (const auto& [id, text] : c.texts) {
            // The set-up text has to go first, or its characters would use up part of the field's
            // length and change what is left of the probe.
            actions.push_back(headless::Clear(id));
            actions.push_back(headless::Type(id, Probe));
        }
        actions.push_back(headless::Dump(DumpTarget::Dialog));
        Run(std::move(actions));
        const auto states = DialogDumps();
        ASSERT_EQ(states.size(), 1u);
        for (const auto& [id, text] : states[0].texts) {
            SCOPED_TRACE(id);
            EXPECT_EQ(text, ProbeResult(c.templateId, id));
        }
        // Each field refused at least the leading minus.
        std::vector<int> beeped;
        // Several refusals in a row from one field are folded into one entry. An amount refuses
        // the minus and later the third and fourth decimals, yet appears once. The list equals the
        // fields in typing order only if each of them beeped and no other control did.
        for (const auto& beep : Beeps())
            if (beeped.empty() || beeped.back() != beep.control)
                beeped.push_back(beep.control);
        std::vector<int> fields;
        for (const auto& [id, text] : c.texts)
            fields.push_back(id);
        EXPECT_EQ(beeped, fields);
    }
}

TEST_F(CalcDialogTest, HilfeShowsTheDialogsTopicWithTheHourglassAndStaysOpen) {
    for (const Calculator& c : Calculators()) {
        SCOPED_TRACE(c.name);
        Run({headless::Menu(c.command), headless::Click(c.helpButton),
             headless::Dump(DumpTarget::Dialog)});
        // Only requests for a topic are kept, so other help commands sent along the way do not
        // upset the count.
        std::vector<headless::HelpEvent> topics;
        for (const auto& help : HelpRequests())
            if (help.command == platform::HelpContext)
                topics.push_back(help);
        ASSERT_EQ(topics.size(), 1u);
        // The request has to come from the calculator's own dialog and not from the main window.
        EXPECT_EQ(topics[0].owner, "dialog " + std::to_string(c.templateId));
        EXPECT_EQ(topics[0].file, "FINVW.HLP");
        EXPECT_EQ(topics[0].data, c.helpContext);
        EXPECT_EQ(topics[0].found, true); // the help file has the topic
        // Exactly two changes are allowed: the hourglass, then the arrow again. A pointer left as
        // hourglass would fail here.
        EXPECT_EQ(LastRun().CursorChanges(),
                  (std::vector<headless::CursorEvent>{{platform::CursorShape::Wait},
                                                      {platform::CursorShape::Arrow}}));
        EXPECT_EQ(DialogDumps().size(), 1u); // still open after the help request
    }
}

TEST_F(CalcDialogTest, F1AsksForTheSameHelpAsTheHilfeButton) {
    struct Command {
        int command;
        int helpButton;
    };
    // These three commands are not taken from the list of calculators, so their help buttons are
    // given by hand. The list's own entries are added behind them.
    std::vector<Command> commands = {{102, 121}, {205, 121}, {305, 998}};
    for (const Calculator& c : Calculators())
        commands.push_back({c.command, c.helpButton});
    for (const Command& c : commands) {
        SCOPED_TRACE(c.command);
        Run({headless::Menu(c.command), headless::Click(c.helpButton),
             headless::Dump(DumpTarget::Dialog)});
        // Kept as a copy of its own before the second run, which produces a fresh set of requests
        // to compare with.
        const std::vector<headless::HelpEvent> byButton = HelpRequests();
        Run({headless::Menu(c.command), headless::Key("F1"), headless::Dump(DumpTarget::Dialog)});
        EXPECT_EQ(DialogDumps().size(), 1u); // still open after the help request
        const std::vector<headless::HelpEvent> byKey = HelpRequests();
        // Guards the call of front() below. It also keeps two empty lists from passing as the same
        // help.
        ASSERT_FALSE(byKey.empty());
        EXPECT_EQ(byKey.front().command, platform::HelpContext);
        // Compares the whole sequence of requests, so owner, file and topic must agree and not
        // just the command.
        EXPECT_EQ(byKey, byButton);
    }
}

} // namespace
} // namespace finvista
