// The amortisation schedule command as a person uses it: dialogs 102 and 103, their messages,
// the schedule in the editor and the printed schedule.
#include "plans/repayment_plan_command.h"

#include "app/settings_file.h"
#include "plans/repayment_plan_printout.h"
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

// The menu command and its first dialog share the number 102: Menu(Command) starts the command,
// while DialogsOpened(102) counts the dialog.
constexpr int Command = 102;
constexpr int Ok = platform::IdOk;
// The box is checked by default, so a click clears it and the schedule goes into the editor. A
// test that leaves it alone gets a printed schedule instead.
constexpr int PrintBox = PlanPrintBox;

const std::string Golden = "tests/plans/golden/repayment_plan_defaults.txt";

// A BoxEvent holds the answer as well as the text, so these two tell apart whether the old text
// was to be cleared. A run that queues no answer ends with No here, which is why tests without
// AnswerYes expect ClearQuestionNo.
const BoxEvent ClearQuestionYes = ClearQuestion(platform::IdYes);
const BoxEvent ClearQuestionNo = ClearQuestion(platform::IdNo);

// This notice only reports that an entry was dropped. The command goes on behind it, so the next
// box expected is the question about the editor or, when printing, no box at all.
const BoxEvent WrongSpecialDate = MainBox("Eingabekorrektur",
                                          "Eine oder mehrer Sonder- \n"
                                          "tilgungen können nicht \n"
                                          "verarbeitet werden.\n"
                                          "Falsches Datum. ",
                                          32);

// Drives the command through both dialogs into an emptied editor, for the tests that care about
// the schedule and not about the way there. Tests that need another path, such as Escape, a second
// pass or the printer, build their own action list and call Run themselves.
class RepaymentPlanCommandTest : public PlanCommandTest {
protected:
    // Dialog 102 with the print box cleared and its changes, OK; dialog 103 with its changes,
    // OK; Yes to the question.
    void RunToEditor(std::vector<Action> loanChanges, std::vector<Action> specialChanges = {}) {
        // The answer is queued before the last OK because that click is what raises the question.
        // A notice that comes up first does not use up the Yes: after a wrong special date the
        // question is still answered with it.
        Run(Join({{Menu(Command), Click(PrintBox)},
                  loanChanges,
                  {Click(Ok)},
                  specialChanges,
                  {AnswerYes(), Click(Ok)}}));
    }

    // Gives the schedule of the untouched defaults as the yardstick for runs that should end
    // without special repayments. The Yes clears the editor first, so its text is the table alone.
    // TakeBoxes removes this run's question, so that the caller's first NextBox belongs to the
    // caller's own run.
    std::string DefaultTable() {
        RunToEditor({});
        TakeBoxes();
        return EditorText();
    }
};

// The figures check each other. The instalment is (8.5 + 2) % of 100000 over 12 months, 875.00.
// Payout is in January, so the row for June 94 holds five instalments, 4375.00, and 100000 +
// 3509.65 - 4375.00 gives 99134.65. Over the 36 months 31500.00 is paid, and 100000 + 24506.38 -
// 31500.00 leaves the 93006.38 of the last row and of the totals.
TEST_F(RepaymentPlanCommandTest, DefaultsWriteTheWorkedExampleWithoutSpecialRepayments) {
    RunToEditor({});
    EXPECT_EQ(NextBox(), ClearQuestionYes);
    test::ExpectMatchesGolden(Golden, EditorText());
    const auto lines = Lines();
    EXPECT_EQ(lines.at(3), "Darlehen:        100000.00 , Auszahlung (MM/JJ):  1/94");
    EXPECT_EQ(lines.at(5), "Tilgungsrate:   875.00 , monatlich ");
    // The table head follows this blank line at once. With special repayments their list would
    // stand between the two, so these two lines also show that the default entries, whose amounts
    // are 0, are not listed.
    EXPECT_EQ(lines.at(7), " ");
    EXPECT_EQ(lines.at(8), "Jahr Monat  Zins DM   Rate DM  Restschuld ");
    EXPECT_EQ(lines.at(9), "  94     6        3509.65    4375.00     99134.65");
    EXPECT_EQ(lines.at(15), "  97     1         660.31     875.00     93006.38");
    // The empty last entry is what Lines returns behind the final line end, so the comparison also
    // proves that the text ends with CR LF.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 16, lines.end()),
        (std::vector<std::string>{"  ", "Summe Zinsen:    24506.38", "Summe Raten:      31500.00",
                                  "Restschuld:       93006.38", ""}));
    // The caret stands before the table, not behind it, so a later schedule inserted without
    // clearing goes in front of this one.
    EXPECT_EQ(LastRun().EditorSelection(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(Prints().empty());
}

// Position 34 lies inside the text the editor starts with, so the insertion has text on both sides
// and a table put at the start or the end would fail. The selection stays at 34, the first
// character of the inserted table.
TEST_F(RepaymentPlanCommandTest, NoInsertsAtTheCaretAndLeavesTheCaretAtTheTable) {
    const std::string table = DefaultTable();
    Run({EditorSelect(34, 34), Menu(Command), Click(PrintBox), Click(Ok), AnswerNo(), Click(Ok)});
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const std::string welcome = LastRun().EditorAtStart().text;
    EXPECT_EQ(EditorText(), welcome.substr(0, 34) + table + welcome.substr(34));
    EXPECT_EQ(LastRun().EditorSelection(), (std::pair<int, int>{34, 34}));
}

// Dates are typed as month and year without a separator, 695 for June 95. The first and third
// entries are filled and the second keeps its amount of 0, so the list must skip it and still show
// the third. The first half of 95 then has 6 * 875 + 5000 = 10250.00 of payments, the second 6 *
// 875 + 1000.50 = 6250.50.
TEST_F(RepaymentPlanCommandTest, SpecialRepaymentsAreListedAndTakeEffect) {
    RunToEditor({},
                Join({Set(131, "695"), Set(132, "5000"), Set(135, "1295"), Set(136, "1000.5")}));
    EXPECT_EQ(NextBox(), ClearQuestionYes);
    const auto lines = Lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 14),
              (std::vector<std::string>{" ", "** Sondertilgungen ** ", "MM/JJ   Betrag ",
                                        " 6/95   5000.00", "12/95   1000.50", " ",
                                        "Jahr Monat  Zins DM   Rate DM  Restschuld "}));
    EXPECT_TRUE(HasLine("  95     6        4118.00   10250.00     91917.26"));
    EXPECT_TRUE(HasLine("  95    12        3854.61    6250.50     89521.37"));
}

// The rows and totals of whole schedules: yearly rows with a special repayment, and a term that
// ends between two repayment months, so the schedule runs on to the next one.
TEST_F(RepaymentPlanCommandTest, WorkedSchedulesRowByRow) {
    // The head of a schedule is not compared here, so a case gives just its changes in the two
    // dialogs and the lines from the first row to the end of the text.
    struct Case {
        const char* name;
        std::vector<Action> loan;
        std::vector<Action> specials;
        std::vector<std::string> rowsAndTotals;
    };
    // In the first case the year 94 has eleven instalments, 9625.00, and 95 has 12 * 875 + 5000 =
    // 15500.00. In the second the payout in February 94 plus 36 months ends in February 97, but
    // instalments of 3 * 875 = 2625.00 fall due in March, June, September and December. The first
    // is due one month after the payout, the last in March 97, which makes 13 * 2625 = 34125.00 in
    // all.
    const std::vector<Case> cases = {
        {"SpecialRepaymentInJune95YearlyRows",
         {Click(115)},
         Join({Set(131, "695"), Set(132, "5000")}),
         {"  94    12        7674.26    9625.00     98049.26",
          "  95    12        7972.61   15500.00     90521.87",
          "  96    12        7526.86   10500.00     87548.73",
          "  97     1         620.13     875.00     87293.86", "  ", "Summe Zinsen:    23793.86",
          "Summe Raten:      36500.00", "Restschuld:       87293.86", ""}},
        {"TermEndsBeforeTheNextRepaymentMonth",
         Join({Set(117, "294"), {Click(111), Click(104), Click(115)}}),
         {},
         {"  94    12        6748.64   10500.00     96248.64",
          "  95    12        7846.44   10500.00     93595.08",
          "  96    12        7620.89   10500.00     90715.97",
          "  97     3        1936.81    2625.00     90027.78", "  ", "Summe Zinsen:    24152.78",
          "Summe Raten:      34125.00", "Restschuld:       90027.78", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunToEditor(c.loan, c.specials);
        EXPECT_EQ(NextBox(), ClearQuestionYes);
        const auto lines = Lines();
        // Room for one more line than expected is required, because the line above the first row
        // is read below.
        ASSERT_GE(lines.size(), c.rowsAndTotals.size() + 1);
        // Rows are counted from the end of the text, since the list of special repayments makes
        // the head longer in some cases. The table head directly above them proves that no row was
        // left out of the comparison.
        const auto rows = lines.end() - static_cast<std::ptrdiff_t>(c.rowsAndTotals.size());
        EXPECT_EQ(*(rows - 1), "Jahr Monat  Zins DM   Rate DM  Restschuld ");
        EXPECT_EQ(std::vector<std::string>(rows, lines.end()), c.rowsAndTotals);
    }
}

// A special repayment with a wrong date is dropped with one notice; the rest still count.
TEST_F(RepaymentPlanCommandTest, AWrongSpecialDateIsDroppedWithANotice) {
    const std::string plain = DefaultTable();
    struct Case {
        const char* name;
        std::vector<Action> specials;
        std::vector<std::string> block; // the listed special repayments
    };
    // 1395 reads as month 13 of 95, and 95 alone as month 0 of 95; both are outside the months 1
    // to 12. The last case shows that a wrong first entry does not take a good second one with it.
    const std::vector<Case> cases = {
        {"MonthThirteen", Join({Set(131, "1395"), Set(132, "5000")}), {}},
        {"MonthZero", Join({Set(133, "95"), Set(134, "5000")}), {}},
        {"OneOfTwo",
         Join({Set(131, "1395"), Set(132, "5000"), Set(133, "695"), Set(134, "700")}),
         {" 6/95    700.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunToEditor({}, c.specials);
        EXPECT_EQ(NextBox(), WrongSpecialDate);
        EXPECT_EQ(NextBox(), ClearQuestionYes);
        // The wrong date is no error that sends the user back: the dialogs do not open again.
        EXPECT_EQ(DialogsOpened(102), 1);
        if (c.block.empty()) {
            EXPECT_EQ(EditorText(), plain);
        } else {
            EXPECT_TRUE(HasLine("MM/JJ   Betrag "));
            // Searching for the entry together with the blank line behind it shows that the list
            // ends there.
            EXPECT_TRUE(HasLine(c.block[0] + "\r\n "));
            // The payments are 6 * 875 + 700 = 5950.00. The interest of 4118.00 is the same as
            // with 5000 repaid in June 95, because a repayment made at the end of the half-year
            // lowers the interest only afterwards.
            EXPECT_TRUE(HasLine("  95     6        4118.00    5950.00     96217.26"));
        }
    }
}

// Dialog 103 can be left in two ways that both go on to a schedule. OK takes its entries over and
// remembers them; Escape ignores them for this schedule and keeps the texts remembered before.
TEST_F(RepaymentPlanCommandTest, EscapeInTheSpecialsDialogSwitchesThemOff) {
    const std::string plain = DefaultTable();
    // The first command confirms a special repayment, which dialog 103 then remembers. The
    // second command changes it and leaves dialog 103 with Escape: its schedule, written into
    // the cleared editor, has no special repayments. The third command's dialog 103 shows the
    // texts last confirmed; the end of the input cancels it, and that schedule too goes in
    // without them, at the caret at the start of the text.
    Run(Join({{Menu(Command), Click(PrintBox), Click(Ok)},
              Set(131, "695"),
              Set(132, "5000"),
              {AnswerYes(), Click(Ok), Menu(Command), Click(Ok)},
              Set(132, "7000"),
              {AnswerYes(), Key("Escape"), Menu(Command), Click(Ok), Dump(DumpTarget::Dialog)}}));
    EXPECT_EQ(NextBox(), ClearQuestionYes);
    EXPECT_EQ(NextBox(), ClearQuestionYes);
    // No answer is queued for the third question, hence the No.
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0].templateId, 103);
    // 5000 and not 7000 is shown: the change left with Escape was not remembered, but neither did
    // it erase the entry confirmed earlier. The other dates are the defaults, each with an amount
    // of 0.
    EXPECT_EQ(
        dumps[0].texts,
        (std::vector<std::pair<int, std::string>>{
            {131, "695"}, {132, "5000"}, {133, "1099"}, {134, "0"}, {135, "1000"}, {136, "0"}}));
    // The second command left the caret at position 0, so the third table stands before the
    // second. Both are without special repayments and therefore equal.
    EXPECT_EQ(EditorText(), plain + plain);
}

// The checks sort into two kinds. A correction shows its box, changes the value and lets the
// checks run on; an error shows its box, ends them and opens the dialogs again. Hence a term of 0
// is corrected and the wrong payout month is still reported in the same pass, while of two errors
// only the first appears.
TEST_F(RepaymentPlanCommandTest, ChecksShowTheFirstErrorAndCorrectionsGoOn) {
    const BoxEvent monthWrong = MainBox("Eingabefehler",
                                        "Monat Auszahlung ist falsch.\n"
                                        "Bitte eingeben als: MMJJ\n"
                                        "Eingabebeispiel: 1293 = Dez. 93 ",
                                        16);
    const BoxEvent interestRaised = MainBox("Berichtigung Eingabe",
                                            "Tilgungsperiode ist größer als Zinsperiode.\n"
                                            "Das wird vom Programm nicht unterstützt.\n"
                                            "Zinsperiode wird auf Tilgungsperiode erhöht.",
                                            64);
    // This check comes after the one on the interest period, so a repayment period longer than
    // both gives the two boxes in that order.
    const BoxEvent planRaised = MainBox("Berichtigung Eingabe",
                                        "Planperiode ist kleiner als Tilgungsperiode.\n"
                                        "Das ergibt keinen Sinn.\n"
                                        "Planperiode wird auf Tilgungsperiode erhöht.",
                                        64);
    struct Case {
        const char* name;
        std::vector<Action> loan;
        std::vector<Action> specials;
        std::vector<BoxEvent> boxes; // before the question, if the schedule is written
        bool reopens;
        std::string line; // a line the table must hold
    };
    // The instalment paid is the larger of the computed one and the amount typed: 900 replaces
    // 875.00, 800 does not, and with a repayment of 0 % the amount alone suffices. With 2.005 %
    // the instalment of 875.4166... is shown as 875.42 but paid as 875.41, five times 4377.05. For
    // half-yearly instalments the row holds one of 6 * 875 = 5250.00, and five months' interest,
    // 3541.666..., appears as 3541.66.
    const std::vector<Case> cases = {
        {"EmptyLoanFieldIsUnreadable", {Clear(107)}, {}, {Unreadable}, true, ""},
        {"LoanZero", Set(101, "0"), {}, {Missing("Darlehensbetrag fehlt")}, true, ""},
        {"NoRepayment",
         Join({Set(118, "0"), Set(102, "0")}),
         {},
         {Missing("Tilgung fehlt")},
         true,
         ""},
        {"LoanMissingBeforeRepaymentMissing",
         Join({Set(101, "0"), Set(118, "0")}),
         {},
         {Missing("Darlehensbetrag fehlt")},
         true,
         ""},
        {"InterestZero", Set(107, "0"), {}, {Missing("Zinssatz fehlt")}, true, ""},
        {"PayoutThirteen", Set(117, "1393"), {}, {monthWrong}, true, ""},
        {"TermZeroThenPayoutWrong",
         Join({Set(116, "0"), Set(117, "1393")}),
         {},
         {TermMissing, monthWrong},
         true,
         ""},
        {"LoanErrorHidesSpecialErrors",
         Set(101, "0"),
         Join({Set(131, "1395"), Set(132, "9")}),
         {Missing("Darlehensbetrag fehlt")},
         true,
         ""},
        {"UnreadableSpecial",
         {},
         {Clear(133)},
         {MainBox("Übernahmefehler",
                  "Bei Übernahme der Werte \naus dem Dialog für \nSondertilgungen ist ein\n"
                  "Fehler aufgetreten. ",
                  48)},
         true,
         ""},
        {"TermZeroBecomes72", Set(116, "0"), {}, {TermMissing}, false, "Laufzeit:   72 Monate "},
        {"TermAbove360Becomes360",
         Set(116, "999"),
         {},
         {TermTooLong},
         false,
         "Laufzeit:  360 Monate "},
        {"HalfYearlyRepaymentRaisesTheInterestPeriod",
         {Click(105)},
         {},
         {interestRaised},
         false,
         "Zinssatz:   8.500 % , fällig  halbjährlich "},
        {"HalfYearlyRepaymentRaisesBothPeriods",
         {Click(105), Click(112)},
         {},
         {interestRaised, planRaised},
         false,
         "  94     6        3541.66    5250.00     98291.66"},
        {"RateInDmAboveTheComputedInstalment",
         Set(102, "900"),
         {},
         {},
         false,
         "Tilgungsrate:   900.00 , monatlich "},
        // 875.41666...: the conditions round it, the engine pays 875.41.
        {"InstalmentShownRounded",
         Set(118, "2.005"),
         {},
         {},
         false,
         "Tilgungsrate:   875.42 , monatlich "},
        {"InstalmentPaidCutToPfennigs",
         Set(118, "2.005"),
         {},
         {},
         false,
         "  94     6        3509.62    4377.05     99132.57"},
        {"RateInDmBelowTheComputedInstalment",
         Set(102, "800"),
         {},
         {},
         false,
         "Tilgungsrate:   875.00 , monatlich "},
        {"RateInDmAlone",
         Join({Set(118, "0"), Set(102, "900")}),
         {},
         {},
         false,
         "  94     6        3507.88    4500.00     99007.88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No Yes is queued, so an accepted schedule is inserted into the text already there.
        // HasLine can still find its line, as it searches the whole editor.
        Run(Join({{Menu(Command), Click(PrintBox)}, c.loan, {Click(Ok)}, c.specials, {Click(Ok)}}));
        for (const BoxEvent& box : c.boxes)
            EXPECT_EQ(NextBox(), box);
        if (c.reopens) {
            // Both dialogs open again; the input's end cancels the second 102.
            EXPECT_EQ(DialogsOpened(102), 2);
            EXPECT_EQ(DialogsOpened(103), 1);
            EXPECT_EQ(EditorTextAfterStart(), "");
        } else {
            EXPECT_EQ(NextBox(), ClearQuestionNo);
            EXPECT_EQ(DialogsOpened(102), 1);
            EXPECT_TRUE(HasLine(c.line)) << EditorText();
        }
        // A second error box would be left over here, so this is what proves that the checks stop
        // at the first error.
        EXPECT_TRUE(TakeBoxes().empty());
    }
}

// The first pass fails on the payout month, and both dialogs are dumped as they open again. Dialog
// 102 must show the wrong 1393 for the user to correct, and dialog 103 the amount confirmed before
// the error came up.
TEST_F(RepaymentPlanCommandTest, BothDialogsReopenWithWhatTheUserConfirmed) {
    Run(Join({{Menu(Command), Click(PrintBox)},
              Set(117, "1393"),
              {Click(Ok)},
              Set(132, "5000"),
              {Click(Ok), Dump(DumpTarget::Dialog)},
              Set(117, "694"),
              {Click(Ok), Dump(DumpTarget::Dialog), Click(Ok)}}));
    // An absent box becomes an empty event, so the comparison fails with a message where reading
    // the caption of no box would not be defined.
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Eingabefehler");
    EXPECT_EQ(NextBox(), ClearQuestionNo);
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0].templateId, 102);
    EXPECT_EQ(
        dumps[0].texts,
        (std::vector<std::pair<int, std::string>>{
            {101, "100000"}, {117, "1393"}, {107, "8.5"}, {118, "2"}, {102, "0"}, {116, "36"}}));
    EXPECT_EQ(dumps[1].templateId, 103);
    EXPECT_EQ(dumps[1].texts.at(1), (std::pair<int, std::string>{132, "5000"}));
    // Date 1 is 1098, before the payout in June 94: listed, but no month of the plan meets it.
    EXPECT_TRUE(HasLine("10/98   5000.00"));
    // The date corrected in the second pass is the one used.
    EXPECT_TRUE(HasLine("Darlehen:        100000.00 , Auszahlung (MM/JJ):  6/94"));
}

// The term of 400 is cut to 360 for the schedule alone; the dialog remembers what was typed. The
// second command therefore shows 400 again and repeats the correction. It does not click the print
// box and still writes into the editor, so that choice is remembered too.
TEST_F(RepaymentPlanCommandTest, BothInputsAreRememberedUncorrectedAcrossCommands) {
    Run(Join({{Menu(Command), Click(PrintBox)},
              Set(101, "50000"),
              Set(116, "400"),
              {Click(Ok)},
              Set(132, "100"),
              {Click(Ok), Menu(Command), Dump(DumpTarget::Dialog), Click(Ok),
               Dump(DumpTarget::Dialog), Key("Escape")}}));
    // Both commands give the same pair of boxes, though the second leaves dialog 103 with Escape:
    // that drops the special repayments, not the schedule.
    for (int command = 1; command <= 2; ++command) {
        SCOPED_TRACE(command);
        EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Eingabeberichtigung");
        EXPECT_EQ(NextBox(), ClearQuestionNo);
    }
    const auto dumps = DialogDumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(
        dumps[0].texts,
        (std::vector<std::pair<int, std::string>>{
            {101, "50000"}, {117, "194"}, {107, "8.5"}, {118, "2"}, {102, "0"}, {116, "400"}}));
    EXPECT_EQ(dumps[0].checked, (std::vector<int>{109, 103, 114})); // template order
    EXPECT_EQ(dumps[1].texts.at(1), (std::pair<int, std::string>{132, "100"}));
}

// One run combines every correction with the printer as target, to show that the printout gets the
// corrected values and not the typed ones. The settings file must be written before Run, since the
// program takes the letterhead from it.
TEST_F(RepaymentPlanCommandTest, PrintingHandsThePrintoutTheValuesAndTheLetterhead) {
    LetterheadSettings settings;
    settings.input.senderLine1 = "Volksbank Musterstadt";
    settings.letterhead.senderLine1 = "Volksbank Musterstadt";
    ASSERT_TRUE(WriteSettingsFile(SettingsFileName, settings));

    Run(Join({{Menu(Command)},
              Set(116, "400"),
              Set(102, "900"),
              {Click(106), Click(Ok)},
              Set(131, "1395"),
              Set(132, "3000"),
              Set(135, "695"),
              Set(136, "5000"),
              {Click(Ok)}}));
    // The order of the boxes is the order of the checks: term, interest period, plan period, then
    // the special dates.
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Eingabeberichtigung");
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Berichtigung Eingabe");
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).caption, "Berichtigung Eingabe");
    EXPECT_EQ(NextBox(), WrongSpecialDate);
    // A printed schedule neither asks about the editor nor writes into it.
    EXPECT_EQ(EditorTextAfterStart(), "");
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);

    // These are the values after all corrections: 400 months have become 360, and the yearly
    // repayment has raised the other two periods to yearly. The entry dated 13/95 keeps its date
    // and its place but has the amount 0 in place of 3000, which is how a wrong special repayment
    // is dropped.
    const LoanTerms terms{
        .loanAmount = 100000,
        .interestRate = 8.5,
        .repaymentPercent = 2,
        .rateAmount = 900,
        .calendar = {.first = {1, 94},
                     .termMonths = 360,
                     .paymentPeriod = PeriodMonths::Yearly,
                     .interestPeriod = PeriodMonths::Yearly,
                     .planPeriod = PeriodMonths::Yearly},
        .specials = {.active = true, .entries = {{{{13, 95}, 0}, {{10, 99}, 0}, {{6, 95}, 5000}}}}};
    RepaymentPlanPrintout printout("Tilgungsplan", terms, settings.letterhead);
    // The whole job is compared with one printed directly from the terms above, so a difference in
    // a single value, or in the letterhead, shows up without the pages being spelled out here.
    EXPECT_EQ(jobs[0], PrintedAlone(printout));
    ASSERT_FALSE(jobs[0].pages.empty());
    EXPECT_EQ(jobs[0].pages[0].ops.at(0).text, "Volksbank Musterstadt");
}

// Typed amounts keep the instalment within the range of figures; a field text that bypasses the
// filter (set straight into the control) shows that such a schedule is refused.
TEST_F(RepaymentPlanCommandTest, AScheduleBeyondTheRangeOfFiguresIsRefused) {
    // Both targets are tried because the refusal has to come before either output begins: no text
    // in the editor and no print job started.
    for (bool print : {false, true}) {
        SCOPED_TRACE(print ? "print" : "editor");
        std::vector<Action> actions = {Menu(Command)};
        if (!print)
            actions.push_back(Click(PrintBox));
        // At these values the monthly instalment would be about 8.3e39. Raw is needed for the loan
        // because Set goes through the field's filter.
        Run(Join({actions, {Raw(101, "1e36")}, Set(107, "9999999"), {Click(Ok), Click(Ok)}}));
        EXPECT_EQ(NextBox(), MainBox("Eingabefehler",
                                     "Der Tilgungsplan kann mit diesen Werten \n"
                                     "nicht berechnet werden: \n"
                                     "Die Beträge werden zu groß. \n"
                                     "Bitte die Eingaben ändern. ",
                                     48));
        // A refused schedule counts as an error of input, so dialog 102 opens a second time for a
        // change.
        EXPECT_EQ(DialogsOpened(102), 2);
        EXPECT_EQ(EditorTextAfterStart(), "");
        EXPECT_TRUE(Prints().empty());
    }
}

// The special repayments of a refused schedule do not carry over into the next pass through
// the dialogs, where Escape in dialog 103 switches them off.
TEST_F(RepaymentPlanCommandTest, AfterARefusedScheduleEscapeStillSwitchesTheSpecialsOff) {
    const std::string plain = DefaultTable();
    Run(Join({{Menu(Command), Click(PrintBox), Raw(101, "1e36")},
              Set(107, "9999999"),
              {Click(Ok)},
              Set(131, "695"),
              Set(132, "5000"),
              {Click(Ok)},
              Set(101, "100000"),
              Set(107, "8.5"),
              {Click(Ok), AnswerYes(), Key("Escape")}}));
    EXPECT_EQ(NextBox().value_or(BoxEvent{}).style, 48);
    EXPECT_EQ(NextBox(), ClearQuestionYes);
    EXPECT_EQ(EditorText(), plain);
}

// The first command runs through with OK in both dialogs, asking for help in each; the second is
// cancelled at once. The help topic has the number 102 in dialog 103 too, so only the owner tells
// the two requests apart.
TEST_F(RepaymentPlanCommandTest, BothHelpButtonsShowTopic102AndCancelIn102EndsTheCommand) {
    Run({Menu(Command), Click(121), Click(Ok), Click(121), Click(Ok), Menu(Command),
         Click(platform::IdCancel)});
    // One job for two commands: the cancelled one prints nothing.
    EXPECT_EQ(Prints().size(), 1u); // the print box is checked by default
    const auto help = HelpRequests();
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(help[0].owner, "dialog 102");
    EXPECT_EQ(help[0].data, 102u);
    EXPECT_EQ(help[1].owner, "dialog 103");
    EXPECT_EQ(help[1].command, platform::HelpContext);
    EXPECT_EQ(help[1].data, 102u);
    EXPECT_EQ(DialogsOpened(102), 2);
    // The second command never reached dialog 103, unlike Escape in dialog 103, which goes on to a
    // schedule.
    EXPECT_EQ(DialogsOpened(103), 1);
}

} // namespace
} // namespace finvista
