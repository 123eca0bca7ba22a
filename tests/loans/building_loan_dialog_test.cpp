// The building-society loan calculator as a person sees it: result boxes, messages and the page.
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

// Dialog 105 opened, the actions done in it, then closed with Escape; every box it showed.
class BuildingLoanDialogTest : public test::ProgramTest {
protected:
    std::vector<Box> RunDialog(std::vector<Action> actions) {
        actions.insert(actions.begin(), Menu(105));
        actions.push_back(headless::Key("Escape"));
        Run(std::move(actions));
        std::vector<Box> boxes;
        for (const auto& box : TakeBoxes()) {
            EXPECT_EQ(box.owner, "dialog 105");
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
    return {"Ergebnis Bauspardarlehen", text, platform::MbOk};
}

Box Missing(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconQuestion};
}

Box Failure(const std::string& text) {
    return {"Eingabefehler", text, platform::MbIconExclamation};
}

const Box Unreadable{"SCHWERER FEHLER", "Die Eingaben konnten nicht richtig gelesen werden!",
                     platform::MbOk};

const std::string SetupResult = "Laufzeit:  12 Jahr(e) \n"
                                "Restschuld in DM:      369.56\n"
                                "effektiver Jahreszins:    6.938 % ";

TEST_F(BuildingLoanDialogTest, ErgebnisShowsWhatTheInputsGive) {
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {"SetupInputs", {Click(1)}, {Result(SetupResult)}},
        {"YearlyInterest",
         {Click(107), Click(1)},
         {Result("Laufzeit:  11 Jahr(e) und  11 Monat(e) \n"
                 "Restschuld in DM:      125.12\n"
                 "effektiver Jahreszins:    6.800 % ")}},
        {"MonthlyInterest",
         {Click(104), Click(1)},
         {Result("Laufzeit:  12 Jahr(e) und   1 Monat(e) \n"
                 "Restschuld in DM:       41.28\n"
                 "effektiver Jahreszins:    6.969 % ")}},
        {"NoFeeIsAccepted",
         Join({Set(108, "0"), {Click(1)}}),
         {Result("Laufzeit:  12 Jahr(e) \n"
                 "Restschuld in DM:      369.56\n"
                 "effektiver Jahreszins:    6.734 % ")}},
        {"FeeSwallowingThePayoutIsMissingPayout",
         Join({Set(108, "50000"), {Click(1)}}),
         {Missing("Auszahlung fehlt")}},
        {"MissingRepaymentAmount",
         Join({Set(102, "0"), {Click(1)}}),
         {Missing("Rückzahlung fehlt")}},
        {"MissingRate", Join({Set(103, "0.008"), {Click(1)}}), {Missing("Zinssatz fehlt")}},
        {"MissingInstalment", Join({Set(109, "0"), {Click(1)}}), {Missing("Tilgungsrate fehlt")}},
        {"OnlyTheFirstMissingValueIsReported",
         Join({Set(102, "0"), Set(109, "0"), {Click(1)}}),
         {Missing("Rückzahlung fehlt")}},
        {"UnreadableInputSkipsTheChecks",
         Join({Set(101, ""), Set(109, "0"), {Click(1)}}),
         {Unreadable}},
        {"InstalmentBelowTheInterest",
         Join({Set(109, "100"), {Click(1)}}),
         {Failure("Die Rate deckt die Zinsen nicht.\nBitte die monatliche Tilgung erhöhen.")}},
        // 258 DM against 257.50 DM of monthly interest repay the loan in 1002 months.
        {"InstalmentBarelyAboveTheInterest",
         Join({Set(109, "258"), {Click(1)}}),
         {Result("Laufzeit:  83 Jahr(e) und   6 Monat(e) \n"
                 "Restschuld in DM:      151.98\n"
                 "effektiver Jahreszins:    6.402 % ")}},
        // At 0.01 % the instalment of 0.86 DM repays the loan only after about 83000 months.
        {"NotRepaidWithin32767Months",
         Join({Set(103, "0.01"), Set(109, "0.86"), {Click(1)}}),
         {Failure("Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.\n"
                  "Bitte die monatliche Tilgung erhöhen.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunDialog(c.actions), c.boxes);
        EXPECT_TRUE(Prints().empty());
    }
}

TEST_F(BuildingLoanDialogTest, DruckPrintsInputsAndResultsUnderTheLetterhead) {
    const std::string changedResult = "Laufzeit:   9 Jahr(e) und   3 Monat(e) \n"
                                      "Restschuld in DM:      216.34\n"
                                      "effektiver Jahreszins:    6.999 % ";
    struct Case {
        const char* name;
        std::vector<Action> actions;
        std::vector<Box> boxes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The print after the result box shows no box of its own.
        {"SameFiguresAsTheResultBox",
         {Click(1), Click(120)},
         {Result(SetupResult)},
         {
             "** Bauspardarlehen **",
             "Auszahlung in DM:     50000.00",
             "Rückzahlung in DM:    51500.00",
             "Zins:   6.000 % , vierteljährl. fällig ",
             "monatliche Rate in DM:     500.00",
             "Abschlußgebühr in DM:      500.00",
             "Laufzeit:  12 Jahr(e) ",
             "Restschuld in DM:      369.56",
             "effektiver Jahreszins:    6.938 % ",
         }},
        // Inputs changed after "Ergebnis" reach the page: the print reads and computes anew.
        {"InputsChangedAfterTheResultBox",
         Join({{Click(1), Click(107)}, Set(109, "600"), {Click(1), Click(120)}}),
         {Result(SetupResult), Result(changedResult)},
         {
             "** Bauspardarlehen **",
             "Auszahlung in DM:     50000.00",
             "Rückzahlung in DM:    51500.00",
             "Zins:   6.000 % , jährlich fällig ",
             "monatliche Rate in DM:     600.00",
             "Abschlußgebühr in DM:      500.00",
             "Laufzeit:   9 Jahr(e) und   3 Monat(e) ",
             "Restschuld in DM:      216.34",
             "effektiver Jahreszins:    6.999 % ",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunDialog(c.actions), c.boxes);
        const auto jobs = Prints();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].title, "Bauspardarlehen");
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
