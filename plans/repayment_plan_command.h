// Menu command 102: the amortisation schedule dialog and the special-repayments dialog, their
// checks, and the schedule printed or written into the editor as a table.
#pragma once

#include "app/plan_inputs.h"
#include "core/presentation.h"
#include "plans/plan_table.h"
#include "plans/plan_terms.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace finvista {

class MainWindow;

namespace platform {
class Window;
}

// What the loan dialog asks for: the schedule's terms and whether it is printed.
struct RepaymentPlanRequest {
    LoanTerms terms;
    bool print = false;
};

// Converts and checks the loan inputs in their fixed order; every message is owned by owner.
// Only the first error is shown and leaves no request; corrections change only the terms. The
// request has no special repayments.
// Figures are read in the presentation's number format.
std::optional<RepaymentPlanRequest> ReadRepaymentPlanInput(const Presentation& presentation,
                                                           const RepaymentPlanInput& input,
                                                           platform::Window& owner);

// Converts the special repayments. A special repayment whose amount counts but whose date is
// wrong is dropped (its amount set to 0) with one notice for all; they are active when one with a
// good date counts. Nothing only when a field cannot be converted.
std::optional<SpecialRepayments> ReadSpecialRepayments(const Presentation& presentation,
                                                       const SpecialRepaymentInput& input,
                                                       platform::Window& owner);

// The table as the editor shows it, one entry per line without line end.
std::vector<std::string> RepaymentPlanLines(const Presentation& presentation,
                                            const RepaymentPlanTable& table);

// The whole command. It remembers the inputs of both dialogs from one run to the next for as
// long as it lives; they start from their defaults.
class RepaymentPlanCommand {
public:
    // planMade: told of every plan made, into the editor or onto paper.
    explicit RepaymentPlanCommand(std::function<void(const PlanTable&)> planMade = {})
        : planMade(std::move(planMade)) {}

    // The loan dialog on the remembered loan inputs, then the special-repayments dialog on the
    // remembered special repayments (Escape there switches the special repayments off), both
    // reopened while the input is invalid, then the printout or the table in the editor.
    void Run(MainWindow& mainWindow);

private:
    std::function<void(const PlanTable&)> planMade;
    RepaymentPlanInput loanInput;
    SpecialRepaymentInput specialsInput;
    // The number format the remembered texts are written in; they follow the presentation.
    NumberFormat inputFormat = NumberFormat::Point;
};

} // namespace finvista
