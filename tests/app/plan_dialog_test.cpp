// A record shown in a plan dialog: its texts and check states fill the controls when the dialog
// opens, and only OK copies the controls back.
#include "app/plan_dialog.h"

#include "app/plan_inputs.h"
#include "platform/headless/headless_backend.h"
#include "platform/help_service.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace finvista {
namespace {

using headless::Action;

// Adds nothing to the base window except a template id of 0; it exists to own the dialog under
// test.
class Owner : public platform::Window {
public:
    using platform::Window::Window;
    int TemplateId() const override { return 0; }
};

// One complete dialog session: the constructor opens the dialog, plays the actions and closes it.
// Tests then read the record, the result and the backend's events from the finished object.
struct SavingsPlanRun {
    explicit SavingsPlanRun(std::vector<Action> actions)
        : input(std::move(actions)), backend(input) {
        Owner owner(backend);
        PlanDialog dialog(owner, 205, 121, 205);
        // The bindings take addresses of record's fields. As a member, record is already
        // initialised here and outlives the dialog.
        dialog.BindText(101, &record.oneOff);
        dialog.BindText(102, &record.rate);
        dialog.BindRadios(103, &record.ratePeriod);
        dialog.BindText(107, &record.interestRate);
        dialog.BindRadios(108, &record.interestPeriod);
        dialog.BindRadios(112, &record.planPeriod);
        dialog.BindText(116, &record.termMonths);
        dialog.BindText(117, &record.firstMonth);
        dialog.BindCheck(120, &record.print);
        dialog.AddNumberField(102, FieldKind::SignedAmount, 18);
        result = dialog.RunModal();
        // Checked here so that each session is covered; a fatal ASSERT cannot be used in a
        // constructor.
        EXPECT_FALSE(backend.Error());
    }
    // Must stay declared before backend, which is constructed from it.
    headless::ActionList input;
    headless::Backend backend;
    SavingsPlanInput record;
    int result = 0;
};

TEST(PlanDialogTest, ShowsTheRecordWhenItOpens) {
    SavingsPlanRun run({headless::Dump(headless::DumpTarget::Dialog)});
    const auto states = run.backend.EventsOf<headless::DialogState>();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].texts,
              (std::vector<std::pair<int, std::string>>{
                  {101, "0"}, {102, "100"}, {107, "5"}, {116, "36"}, {117, "1293"}}));
    // A radio group is bound by its first button: 103 is the first of its group, 111 the fourth of
    // the group at 108, 114 the third of the group at 112.
    EXPECT_EQ(states[0].checked, (std::vector<int>{103, 111, 114, 120}));
}

TEST(PlanDialogTest, OkCopiesTheControlsIntoTheRecord) {
    // Field 102 opens holding "100", so it is cleared before typing.
    SavingsPlanRun run({headless::Clear(102), headless::Type(102, "-25,5"), headless::Click(110),
                        headless::Click(120), headless::Key("Enter")});
    EXPECT_EQ(run.result, platform::IdOk);
    SavingsPlanInput want;
    // The decimal comma typed by the user arrives in the record as a point.
    want.rate = "-25.5";
    // Button 110 is the third of the group at 108; checking it also clears the fourth, which was
    // set at opening.
    want.interestPeriod = {0, 0, 1, 0};
    want.print = 0;
    EXPECT_EQ(run.record, want);
}

TEST(PlanDialogTest, CancelLeavesTheRecordAlone) {
    SavingsPlanRun run({headless::Clear(102), headless::Type(102, "7"), headless::Click(110),
                        headless::Key("Escape")});
    EXPECT_EQ(run.result, platform::IdCancel);
    // Both edits were made before Escape, so equality with a default record shows that they were
    // dropped.
    EXPECT_EQ(run.record, SavingsPlanInput{});
}

TEST(PlanDialogTest, HelpButtonShowsItsTopicAndKeepsTheDialogOpen) {
    SavingsPlanRun run({headless::Click(121), headless::Click(platform::IdOk)});
    const auto help = run.backend.HelpRequests();
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].owner, "dialog 205");
    EXPECT_EQ(help[0].file, "FINVW.HLP");
    EXPECT_EQ(help[0].command, platform::HelpContext);
    EXPECT_EQ(help[0].data, 205u);
    // The wait cursor must be followed by the arrow, or it would remain after the help request.
    EXPECT_EQ(run.backend.CursorChanges(),
              (std::vector<headless::CursorEvent>{{platform::CursorShape::Wait},
                                                  {platform::CursorShape::Arrow}}));
    EXPECT_EQ(run.result, platform::IdOk); // the OK after the help request still reached it
}

} // namespace
} // namespace finvista
