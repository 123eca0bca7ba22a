// The effective-interest calculator as a person sees it: result boxes, messages and the page.
#include "platform/message_box.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace finvista {
namespace {

using headless::Action;
using headless::Clear;
using headless::Click;
using headless::Menu;
using headless::Type;

struct Box {
    std::string caption;
    std::string text;
    int style = 0;
    bool operator==(const Box&) const = default;
};

void PrintTo(const Box& box, std::ostream* out) {
    *out << "{" << box.caption << " | " << box.text << " | " << box.style << "}";
}

// Dialog 101 opened, the actions done in it, then closed with Escape; every box it showed.
class LoanEffectiveRateDialogTest : public test::ProgramTest {
protected:
    std::vector<Box> RunDialog(std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(101));
        actions.push_back(headless::Key("Escape"));
        Run(std::move(actions));
        std::vector<Box> boxes;
        for (const auto& box : TakeBoxes()) {
            EXPECT_EQ(box.owner, "dialog 101");
            EXPECT_FALSE(box.system);
            boxes.push_back({box.caption, box.text, box.style});
        }
        return boxes;
    }
};

// Replaces the text of field id.
std::vector<Action> Set(int id, const std::string& text) {
    return {Clear(id), Type(id, text)};
}

std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts) {
    std::vector<Action> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Box Result(const std::string& text) {
    return {"Ergebnis Darlehen", text, platform::MbOk};
}

const Box Unreadable{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};
const Box PeriodRaised{"Berichtigung Eingabe",
                       "Tilgungsperiode ist größer als Zinsperiode.\n"
                       "Das wird vom Programm nicht unterstützt.\n"
                       "Zinsperiode wird auf Tilgungsperiode erhöht.",
                       platform::MbIconInformation};
const Box TermCut{"Berichtigung Eingabe", "Laufzeit mehr als 30 Jahre.\nAuf 30 Jahre gekürzt.",
                  platform::MbIconInformation};

Box Missing(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconQuestion};
}

const std::string SetupResult = "Laufzeit:   3 Jahr(e) \n"
                                "Restschuld in DM:       93.00\n"
                                "effektiver Jahreszins:   10.977 % ";

const std::string YearlyResult = "Laufzeit:   3 Jahr(e) \n"
                                 "Restschuld in DM:       93.48\n"
                                 "effektiver Jahreszins:   10.570 % ";
const std::string LongTermResult = "Laufzeit:  30 Jahr(e) \n"
                                   "Restschuld in DM:     -179.91\n"
                                   "effektiver Jahreszins:    9.670 % ";

TEST_F(LoanEffectiveRateDialogTest, ErgebnisShowsWhatTheInputsGive) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {"SetupInputs", {Click(1)}, {Result(SetupResult)}},
        {"EnterRunsErgebnis", {headless::Key("Enter")}, {Result(SetupResult)}},
        {"TermZeroFindsTheTerm",
         Join({Set(114, "0"), {Click(1)}}),
         {Result("Laufzeit:  19 Jahr(e) und   4 Monat(e) \n"
                 "Restschuld in DM:        0.33\n"
                 "effektiver Jahreszins:    9.573 % ")}},
        {"InstalmentImpliesTheRepayment",
         Join({Set(108, "0"), {headless::Raw(109, "0.875"), Click(1)}}),
         {Result(SetupResult)}},
        {"LargerRepaymentPercentWinsOverTheInstalment",
         Join({Set(109, "0.5"), {Click(1)}}),
         {Result(SetupResult)}},
        {"RateBelowThresholdIsMissing",
         Join({Set(103, "0.005"), {Click(1)}}),
         {Missing("Zinssatz fehlt")}},
        {"OnlyTheFirstMissingValueIsReported",
         Join({Set(101, "0"), Set(102, "0"), {Click(1)}}),
         {Missing("Auszahlung fehlt")}},
        {"MissingRepaymentAmount", Join({Set(102, ""), {Click(1)}}), {Unreadable}},
        {"RepaymentAmountZero", Join({Set(102, "0"), {Click(1)}}), {Missing("Rückzahlung fehlt")}},
        {"UnreadableInputStillRaisesTheInterestPeriod",
         Join({Set(101, "."), {headless::Raw(103, "8,5"), Click(113), Click(1)}}),
         {Unreadable, PeriodRaised}},
        {"YearlyInstalmentsRaiseTheInterestPeriodAndComputeOn",
         {Click(113), Click(1)},
         {PeriodRaised, Result(YearlyResult)}},
        {"YearlyInstalmentsWithYearlyInterest",
         {Click(107), Click(113), Click(1)},
         {Result(YearlyResult)}},
        // The first yearly instalment falls due after month 12; the term is the last month
        // with debt left: 20 whole years, 11 months into the 21st, before its instalment.
        {"YearlyInstalmentsFindTheTerm",
         Join({Set(114, "0"), {Click(113), Click(1)}}),
         {PeriodRaised, Result("Laufzeit:  20 Jahr(e) und  11 Monat(e) \n"
                               "Restschuld in DM:        3.50\n"
                               "effektiver Jahreszins:    9.208 % ")}},
        // With quarterly interest the monthly instalments earn interest inside the quarter, so
        // an instalment of just the interest still repays the loan, slowly.
        {"InterestOnlyInstalmentRepaysWithQuarterlyInterest",
         Join({Set(108, "0"), Set(114, "0"), {Click(1)}}),
         {Result("Laufzeit:  58 Jahr(e) und  11 Monat(e) \n"
                 "Restschuld in DM:        0.16\n"
                 "effektiver Jahreszins:    9.278 % ")}},
        // 0.01 DM paid out against instalments of 0.875 a month: no rate up to 10000 % makes
        // them equal.
        {"NoEffectiveRateForATinyPayout",
         Join({Set(101, "0.01"), {Click(1)}}),
         {{"Eingabefehler",
           "Der effektive Jahreszins läßt sich nicht berechnen.\n"
           "Bitte Auszahlung, Rückzahlung und Laufzeit prüfen.",
           platform::MbIconExclamation}}},
        {"TermLongerThanTheLoanGivesANegativeDebt",
         Join({Set(114, "360"), {Click(1)}}),
         {Result(LongTermResult)}},
        {"TermAbove360IsCutAndAnnouncedOnEveryPress",
         Join({Set(114, "400"), {Click(1), Click(1)}}),
         {TermCut, Result(LongTermResult), TermCut, Result(LongTermResult)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunDialog(c.actions), c.boxes);
        EXPECT_TRUE(Prints().empty());
    }
}

TEST_F(LoanEffectiveRateDialogTest, UnfindableTermIsExplainedAndNothingIsShownOrPrinted) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::string text;
    };
    const Case cases[] = {
        {"NothingRepaid", Join({Set(108, "0"), Set(114, "0"), {Click(104), Click(1), Click(120)}}),
         "Die Rate deckt nur die Zinsen und tilgt nichts.\n"
         "Bitte die Tilgung in % oder die Rate in DM erhöhen."},
        {"InstalmentBelowTheInterest",
         Join({{headless::Raw(108, "-3")}, Set(114, "0"), {Click(1), Click(120)}}),
         "Die Rate deckt die Zinsen nicht.\n"
         "Bitte die Tilgung in % oder die Rate in DM erhöhen."},
        // 0.01 % interest and 0.01 % repayment take about 83000 months.
        {"NotRepaidWithin32767Months",
         Join({Set(103, "0.01"),
               Set(108, "0.01"),
               Set(114, "0"),
               {Click(104), Click(1), Click(120)}}),
         "Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.\n"
         "Bitte die Tilgung erhöhen oder die Laufzeitmonate eingeben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Box> failures;
        for (const Box& box : RunDialog(c.actions))
            if (box.caption != PeriodRaised.caption)
                failures.push_back(box);
        const Box failure{"Eingabefehler", c.text, platform::MbIconExclamation};
        EXPECT_EQ(failures, (std::vector<Box>{failure, failure}));
        EXPECT_TRUE(Prints().empty());
    }
}

TEST_F(LoanEffectiveRateDialogTest, DruckPrintsInputsAndResultsUnderTheLetterhead) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::vector<Box> boxes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"TermFound",
         Join({Set(114, "0"), {Click(120)}}),
         {},
         {
             "** Effektivzins Darlehen **",
             "Auszahlung in DM:        95.00",
             "Rückzahlung in DM:      100.00",
             "Zins:   8.500 % , vierteljährl. fällig ",
             "Tilgungsrate in DM:       0.88 , monatlich fällig ",
             "Laufzeit:  19 Jahr(e) und   4 Monat(e) ",
             "Restschuld in DM:        0.33",
             "effektiver Jahreszins:    9.573 % ",
         }},
        // The page shows the interest period as corrected, and the box is shown before it.
        {"RaisedInterestPeriod",
         {Click(113), Click(120)},
         {PeriodRaised},
         {
             "** Effektivzins Darlehen **",
             "Auszahlung in DM:        95.00",
             "Rückzahlung in DM:      100.00",
             "Zins:   8.500 % , jährlich fällig ",
             "Tilgungsrate in DM:      10.50 , jährlich fällig ",
             "Laufzeit:   3 Jahr(e) ",
             "Restschuld in DM:       93.48",
             "effektiver Jahreszins:   10.570 % ",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunDialog(c.actions), c.boxes);
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, "Darlehen");
        EXPECT_EQ(jobs[0].status, headless::PrintStatus::Printed);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const auto& ops = jobs[0].pages[0].ops;
        ASSERT_EQ(ops.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(ops[i].kind, headless::PrintOp::Kind::Text);
            EXPECT_EQ(ops[i].text, c.lines[i]);
            EXPECT_EQ(ops[i].x, 80);
            EXPECT_EQ(ops[i].y, 120 + 70 * static_cast<int>(i));
            EXPECT_EQ(ops[i].align, platform::TextAlign::LeftTop);
        }
    }
}

} // namespace
} // namespace finvista
