// The savings plan command as a person uses it: dialog 205, its messages, the table in the editor
// and the printed plan.
#include "plans/savings_plan_command.h"

#include "app/settings_file.h"
#include "plans/savings_plan_printout.h"
#include "platform/help_service.h"
#include "platform/message_box.h"
#include "tests/plans/plan_command_fixture.h"
#include "tests/support/golden.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace finvista {
namespace {

using namespace headless;
using namespace test;

// Menu command, dialog and help topic share the number 205, so a change here also touches the
// literal 205 in the DialogsOpened and help checks.
constexpr int Command = 205;
constexpr int Ok = platform::IdOk;
// The box starts checked: a run that only confirms the dialog prints. Tests that want the table in
// the editor click it once before OK.
constexpr int PrintBox = PlanPrintBox;

const std::string Golden = "tests/plans/golden/savings_plan_defaults.txt";

// Expected record of the question whether to clear the editor, answered No. Runs that script no
// answer expect it too, so an unanswered question counts as No and the table goes in behind the
// welcome text.
const BoxEvent ClearQuestionNo = ClearQuestion(platform::IdNo);

using SavingsPlanCommandTest = PlanCommandTest;

TEST_F(SavingsPlanCommandTest, DefaultsWriteTheWorkedExampleIntoTheClearedEditor) {
    // The answer is scripted before the click on OK because the question appears while that click
    // is being handled.
    Run({Menu(Command), Click(PrintBox), AnswerYes(), Click(Ok)});
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Abfrage");
    EXPECT_EQ(boxes[0].owner, "main");
    EXPECT_EQ(boxes[0].style, 36);
    EXPECT_EQ(boxes[0].answer, platform::IdYes);
    test::ExpectMatchesGolden(Golden, EditorText());
    // The first row as the worked example lays it out, and the totals without "Einmalbetrag:".
    const auto lines = Lines();
    // With the editor cleared, the ten head lines take indexes 0 to 9. The default 36 months in
    // half-yearly rows give seven rows, 10 to 16, and the totals begin at 17.
    EXPECT_EQ(lines.at(10), "  93    12           0.41     100.00       100.41");
    // The term ends in November 96, so the last row covers five months instead of six: 5 × 100.00
    // = 500.00.
    EXPECT_EQ(lines.at(16), "  96    11         148.37     500.00      3885.69");
    // Comparing up to the end also rules out an extra totals line. The last empty string is what
    // follows the final line break. The figures add up: 285.69 + 3600.00 = 3885.69.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 17, lines.end()),
        (std::vector<std::string>{"  ", "Summe Zinsen:      285.69", "Summe Raten:       3600.00",
                                  "Endkapital:        3885.69", ""}));
    EXPECT_EQ(LastRun().EditorSelection(), (std::pair<int, int>{0, 0}));
    // Table and printout are alternatives, so writing to the editor must not start a print job.
    EXPECT_TRUE(Prints().empty());
}

TEST_F(SavingsPlanCommandTest, NoInsertsAtTheCaretAndLeavesTheSelectionAsItWas) {
    std::string table;
    {
        // This first run, answered Yes, yields the table alone. It serves as the reference text
        // that the runs below must insert unchanged.
        Run({Menu(Command), Click(PrintBox), AnswerYes(), Click(Ok)});
        // Takes the question of this run out of the record, so that the first NextBox in the loop
        // belongs to the loop's own run.
        TakeBoxes();
        table = EditorText();
    }
    // Inside the welcome text: position 34 is the start of its second line.
    struct Case {
        const char* name;
        int start;
        int end;
    };
    // The caret case replaces nothing. The selection case covers six characters, 34 to 39, which
    // the table must replace.
    for (const Case& c : {Case{"Caret", 34, 34}, Case{"Selection", 34, 40}}) {
        SCOPED_TRACE(c.name);
        Run({EditorSelect(c.start, c.end), Menu(Command), Click(PrintBox), AnswerNo(), Click(Ok)});
        EXPECT_EQ(NextBox(), ClearQuestionNo);
        const std::string welcome = LastRun().EditorAtStart().text;
        const std::string want = welcome.substr(0, static_cast<std::size_t>(c.start)) + table +
                                 welcome.substr(static_cast<std::size_t>(c.end));
        EXPECT_EQ(EditorText(), want);
        // The positions stay, not the text under them: after the selection case 34 to 40 covers
        // the first six characters of the inserted table.
        EXPECT_EQ(LastRun().EditorSelection(), (std::pair<int, int>{c.start, c.end}));
    }
}

TEST_F(SavingsPlanCommandTest, AWithdrawalPlanListsTheOneOffAmountInTheTotals) {
    // 101 is the one-off amount, 102 the rate, 107 the interest rate and 116 the term. Button 108
    // makes interest monthly and 112 gives monthly rows, so each month can be checked on its own
    // line.
    Run(Join({{Menu(Command), Click(PrintBox)},
              Set(101, "10000"),
              Set(102, "-500"),
              Set(107, "4"),
              {Click(108), Click(112)},
              Set(116, "360"),
              {Click(Ok)}}));
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const auto lines = Lines();
    // Behind the welcome text's six lines and the ten head lines: twenty rows of -500.00 from
    // 93/12 to 95/7, then the last withdrawal of what is left.
    ASSERT_EQ(lines.size(), 6u + 10u + 21u + 6u);
    EXPECT_EQ(lines.at(15), "Jahr Monat  Zins DM   Rate DM    Guthaben  ");
    // The withdrawal is booked before the month's interest: 10000 - 500 = 9500, and 9500 × 4 % /
    // 12 = 31.666, cut to 31.66.
    EXPECT_EQ(lines.at(16), "  93    12          31.66    -500.00      9531.66");
    // In the last month 330.59 is less than the rate of 500, so only that much is withdrawn. It
    // equals the total interest because the twenty full withdrawals use up exactly the 10000 paid
    // in.
    const std::vector<std::string> want = {
        "  95     7           1.09    -500.00       330.59",
        "  95     8           0.00    -330.59         0.00",
        "  ",
        "Summe Zinsen:      330.59",
        "Einmalbetrag:    10000.00",
        "Summe Raten:     -10330.59",
        "Endkapital:           0.00",
        "",
    };
    ASSERT_GE(lines.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(want.size()),
                                       lines.end()),
              want);
    // The head names the term as entered, 360 months, although the capital runs out after 21.
    EXPECT_NE(EditorText().find("Rate:   -500.00 , monatlich \r\n"
                                "Zinssatz:   4.000 % , fällig  monatlich \r\n"
                                "Laufzeit:  360 Monate \r\n"),
              std::string::npos);
}

// Each case confirms the dialog once with its changes. An error reopens the dialog, which the
// input's end then cancels; a correction goes on to the question and the table.
TEST_F(SavingsPlanCommandTest, ChecksShowTheFirstErrorAndCorrectionsGoOn) {
    const std::string monthWrong = "Monat erste Zahlung ist falsch.\n"
                                   "Bitte eingeben als: MMJJ\n"
                                   "Eingabebeispiel: 1293 = Dez. 93 ";
    // The two corrections carry style 64, while the month error, which sends the user back to the
    // dialog, carries 16.
    const BoxEvent interestRaised = MainBox("Berichtigung Eingabe",
                                            "Ratenperiode ist größer als Zinsperiode.\n"
                                            "Das wird vom Programm nicht unterstützt.\n"
                                            "Zinsperiode wird auf Ratenperiode erhöht.",
                                            64);
    const BoxEvent planRaised = MainBox("Berichtigung Eingabe",
                                        "Planperiode ist kleiner als Ratenperiode.\n"
                                        "Das ergibt keinen Sinn.\n"
                                        "Planperiode wird auf Ratenperiode erhöht.",
                                        64);
    struct Case {
        const char* name;
        std::vector<Action> changes;
        std::vector<BoxEvent> boxes; // before the question, if the table is written
        // True for an error: the dialog opens a second time and the editor stays untouched.
        bool reopens;
        // Left empty where the dialog reopens, since no table is searched then.
        std::string line; // a line the table must hold
    };
    // The order of the checks shows where two inputs are wrong: unreadable fields come before a
    // missing rate, a missing rate before a wrong month, and the term is corrected before the
    // month is checked. Month 94 reads as month 0 of 94, while 194 is January 94. Rates every 12
    // months lift monthly interest to yearly, and quarterly rows as well; yearly rows already fit.
    // Quarterly rates need no correction because the default interest and row periods are longer.
    const std::vector<Case> cases = {
        {"EmptyFieldIsUnreadable", {Clear(116)}, {Unreadable}, true, ""},
        {"UnreadableBeforeMissing", Join({{Clear(117)}, Set(102, "0")}), {Unreadable}, true, ""},
        {"RateZero", Set(102, "0"), {Missing("Rate fehlt")}, true, ""},
        {"RateBelowThreshold", {Raw(102, "-0.005")}, {Missing("Rate fehlt")}, true, ""},
        {"RateMissingBeforeMonthWrong",
         Join({Set(102, "0"), Set(117, "1393")}),
         {Missing("Rate fehlt")},
         true,
         ""},
        {"InterestZero", Set(107, "0"), {Missing("Zinssatz fehlt")}, true, ""},
        {"NegativeInterestIsMissing", {Raw(107, "-3")}, {Missing("Zinssatz fehlt")}, true, ""},
        {"MonthThirteen", Set(117, "1393"), {MainBox("Eingabefehler", monthWrong, 16)}, true, ""},
        {"MonthZero", Set(117, "94"), {MainBox("Eingabefehler", monthWrong, 16)}, true, ""},
        {"TermZeroBecomes72", Set(116, "0"), {TermMissing}, false, "Laufzeit:   72 Monate "},
        {"TermAbove360Becomes360", Set(116, "400"), {TermTooLong}, false, "Laufzeit:  360 Monate "},
        {"Term361Becomes360", Set(116, "361"), {TermTooLong}, false, "Laufzeit:  360 Monate "},
        {"TermOfOneMonthStays", Set(116, "1"), {}, false, "Laufzeit:    1 Monate "},
        {"TermCorrectedThenMonthWrong",
         Join({Set(116, "0"), Set(117, "1393")}),
         {TermMissing, MainBox("Eingabefehler", monthWrong, 16)},
         true,
         ""},
        {"JanuaryWithoutLeadingZero", Set(117, "194"), {}, false, "Vertragsbeginn (MM/JJ):  1/94"},
        {"YearlyRatesRaiseTheInterestPeriod",
         {Click(106), Click(108), Click(115)},
         {interestRaised},
         false,
         "Zinssatz:   5.000 % , fällig  jährlich "},
        {"YearlyRatesRaiseBothPeriods",
         {Click(106), Click(108), Click(113)},
         {interestRaised, planRaised},
         false,
         "Rate:    100.00 jährlich "},
        {"QuarterlyRatesKeepLongerPeriods",
         {Click(104)},
         {},
         false,
         "Rate:    100.00 , vierteljährlich "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(Join({{Menu(Command), Click(PrintBox)}, c.changes, {Click(Ok)}}));
        // The boxes are taken in the order they appeared, so a case with two also fixes their
        // sequence.
        for (const BoxEvent& box : c.boxes)
            EXPECT_EQ(NextBox(), box);
        if (c.reopens) {
            // Two openings are the first one and the one after the error.
            EXPECT_EQ(DialogsOpened(205), 2);
            EXPECT_EQ(EditorTextAfterStart(), "");
        } else {
            EXPECT_EQ(NextBox(), ClearQuestionNo);
            EXPECT_EQ(DialogsOpened(205), 1);
            // The line breaks on both sides make this a match of the whole line, including its
            // trailing blank.
            EXPECT_NE(EditorText().find("\r\n" + c.line + "\r\n"), std::string::npos);
        }
        // Nothing beyond the first error and the corrections.
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

TEST_F(SavingsPlanCommandTest, TheDialogReopensWithWhatTheUserConfirmed) {
    // The dump stands between the first OK, which fails on the rate, and the next change, so it
    // records the dialog exactly as it reopened. The print box is not clicked again: its state
    // must survive too, or the second OK would print.
    Run(Join({{Menu(Command), Click(PrintBox)},
              Set(102, "0"),
              Set(116, "48"),
              {Click(Ok), Dump(DumpTarget::Dialog)},
              Set(102, "-50"),
              {Click(Ok)}}));
    EXPECT_EQ(NextBox(), Missing("Rate fehlt"));
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    // Both the rejected rate 0 and the accepted term 48 come back; a dialog filled from the
    // defaults would show neither.
    EXPECT_EQ(dumps[0].texts, (std::vector<std::pair<int, std::string>>{
                                  {101, "0"}, {102, "0"}, {107, "5"}, {116, "48"}, {117, "1293"}}));
    EXPECT_EQ(dumps[0].checked, (std::vector<int>{103, 111, 114}));
    // Withdrawing from a capital of 0 ends the plan in its first month, yet the table and its head
    // are still written.
    EXPECT_NE(EditorText().find("Rate:    -50.00 , monatlich \r\n"), std::string::npos);
}

TEST_F(SavingsPlanCommandTest, InputsAreRememberedUncorrectedAcrossCommandsButNotCancels) {
    // Three openings in one run: the first is confirmed, the second is changed and cancelled, the
    // third shows what remained.
    Run(Join({{Menu(Command), Click(PrintBox)},
              Set(102, "-50"),
              Set(116, "400"),
              {Click(110), Click(Ok)},
              {Menu(Command), Dump(DumpTarget::Dialog)},
              Set(101, "777"),
              {Key("Escape"), Menu(Command), Dump(DumpTarget::Dialog), Key("Escape")}}));
    // NextBox returns an optional. The empty BoxEvent turns a missing box into a failed comparison
    // instead of an access to nothing.
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Eingabeberichtigung");
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 2u);
    // The term stays 400 as typed, although the plan was calculated with 360. The 777 typed before
    // Escape must not appear.
    const std::vector<std::pair<int, std::string>> confirmed = {
        {101, "0"}, {102, "-50"}, {107, "5"}, {116, "400"}, {117, "1293"}};
    for (const auto& dump : dumps) {
        EXPECT_EQ(dump.texts, confirmed);
        EXPECT_EQ(dump.checked, (std::vector<int>{103, 110, 114}));
    }
}

TEST_F(SavingsPlanCommandTest, PrintingHandsThePrintoutTheCorrectedValuesAndTheLetterhead) {
    LetterheadSettings settings;
    settings.input.senderLine1 = "Sparkasse Musterstadt";
    settings.letterhead.senderLine1 = "Sparkasse Musterstadt";
    settings.letterhead.closingLine = 1;
    settings.letterhead.leftMargin = 150;
    // The file must exist before the run, because the command takes the letterhead from it.
    ASSERT_TRUE(WriteSettingsFile(SettingsFileName, settings));

    Run(Join({{Menu(Command)},
              Set(101, "1000"),
              Set(102, "-50"),
              Set(116, "400"),
              {Click(106), Click(108), Click(Ok)}}));
    // Three corrections are due: term 400 to 360, monthly interest to yearly, and the default
    // half-yearly rows to yearly. No question about the editor follows, since nothing is written
    // there.
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Eingabeberichtigung");
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Berichtigung Eingabe");
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Berichtigung Eingabe");
    EXPECT_EQ(EditorTextAfterStart(), "");
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);

    // Spelled out with the corrected values, so a printout fed with the raw inputs would differ
    // from the one expected.
    const SavingsPlanTerms terms{.oneOff = 1000,
                                 .rate = -50,
                                 .interestRate = 5,
                                 .calendar = {.first = {12, 93},
                                              .termMonths = 360,
                                              .paymentPeriod = PeriodMonths::Yearly,
                                              .interestPeriod = PeriodMonths::Yearly,
                                              .planPeriod = PeriodMonths::Yearly}};
    SavingsPlanPrintout printout("Sparplan", terms, settings.letterhead);
    // Both sides run the same printout code, so this proves the values handed over but not the
    // layout. The fixed text and positions below pin that.
    EXPECT_EQ(jobs[0], PrintedAlone(printout));
    ASSERT_FALSE(jobs[0].pages.empty());
    EXPECT_EQ(jobs[0].pages[0].ops.at(0).text, "Sparkasse Musterstadt");
    // The columns stand right-aligned at fixed distances from the letterhead's left margin.
    std::vector<std::pair<std::string, int>> headings;
    // Headings are the right-aligned texts without digits or asterisks, which leaves out the
    // figures in the columns.
    for (const PrintOp& op : jobs[0].pages[0].ops)
        if (op.align == platform::TextAlign::RightTop &&
            op.text.find_first_of("0123456789*") == std::string::npos)
            headings.emplace_back(op.text, op.x);
    // Less the margin of 150, the columns end at 100, 225, 425, 625 and 835.
    EXPECT_EQ(
        headings,
        (std::vector<std::pair<std::string, int>>{
            {"Jahr", 250}, {"Monat", 375}, {"Zins DM", 575}, {"Rate DM", 775}, {"Guthaben", 985}}));
}

TEST_F(SavingsPlanCommandTest, DefaultsAsTheyArePrintThePlanAndWriteNothing) {
    Run({Menu(Command), Click(Ok)});
    EXPECT_EQ(EditorTextAfterStart(), "");
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Sparplan");
    // All pages are joined into one text, so the search does not depend on where a page breaks.
    std::string text;
    for (const auto& page : jobs[0].pages)
        for (const auto& op : page.ops)
            text += op.text + "\n";
    // The same final capital as in the editor table for the defaults.
    EXPECT_NE(text.find("3885.69"), std::string::npos);
}

TEST_F(SavingsPlanCommandTest, WithoutAPrinterTheFailureIsReportedAndTheCommandEnds) {
    // Must be set before Run, which starts the program with these options.
    options.printerAvailable = false;
    Run({Menu(Command), Click(Ok)});
    EXPECT_EQ(NextBox(),
              MainBox("Druckfehler",
                      platform::PrintErrorText("Sparplan", platform::PrintError::General), 16));
    // A print failure does not bring the dialog back, unlike an input error.
    EXPECT_EQ(DialogsOpened(205), 1);
    EXPECT_EQ(EditorTextAfterStart(), "");
}

TEST_F(SavingsPlanCommandTest, APlanBeyondTheRangeOfFiguresIsRefusedAndNothingIsWritten) {
    // Both ways out are tried, because the refusal must come before the question about the editor
    // as well as before a print job.
    for (bool print : {false, true}) {
        SCOPED_TRACE(print ? "print" : "editor");
        std::vector<Action> actions = {Menu(Command)};
        if (!print)
            actions.push_back(Click(PrintBox));
        // Interest is credited yearly by default, and at this rate each full year multiplies the
        // capital by about 100001, so thirty years go far past the range.
        Run(Join(
            {actions, Set(101, "99999999999"), Set(107, "9999999"), Set(116, "360"), {Click(Ok)}}));
        EXPECT_EQ(NextBox(), MainBox("Eingabefehler",
                                     "Der Sparplan kann mit diesen Werten \n"
                                     "nicht berechnet werden: \n"
                                     "Die Beträge werden zu groß. \n"
                                     "Bitte die Eingaben ändern. ",
                                     48));
        // The dialog opens again so that the inputs can be changed, as the message asks.
        EXPECT_EQ(DialogsOpened(205), 2);
        EXPECT_EQ(EditorTextAfterStart(), "");
        EXPECT_TRUE(Prints().empty());
    }
}

TEST_F(SavingsPlanCommandTest, HelpButtonShowsTopic205AndCancelEndsTheCommand) {
    // The help button leaves the dialog open; the cancel after it is what ends the command, hence
    // the single opening below.
    Run({Menu(Command), Click(121), Click(platform::IdCancel)});
    const auto help = HelpRequests();
    ASSERT_FALSE(help.empty());
    EXPECT_EQ(help[0].owner, "dialog 205");
    EXPECT_EQ(help[0].command, platform::HelpContext);
    EXPECT_EQ(help[0].data, 205u);
    EXPECT_EQ(DialogsOpened(205), 1);
    EXPECT_EQ(EditorTextAfterStart(), "");
    EXPECT_TRUE(Prints().empty());
}

} // namespace
} // namespace finvista
