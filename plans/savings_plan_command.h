// Menu command 205: the savings plan dialog, its checks, and the plan printed or written into
// the editor as a table.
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

// What the dialog asks for: the plan's terms and whether it is printed.
struct SavingsPlanRequest {
    SavingsPlanTerms terms;
    bool print = false;
};

// Converts and checks the inputs in their fixed order; every message is owned by owner. Only
// the first error is shown and leaves no request; corrections (term, periods) change only the
// terms and are announced.
// Figures are read in the presentation's number format.
std::optional<SavingsPlanRequest> ReadSavingsPlanInput(const Presentation& presentation,
                                                       const SavingsPlanInput& input,
                                                       platform::Window& owner);

// The table as the editor shows it, one entry per line without line end.
std::vector<std::string> SavingsPlanLines(const Presentation& presentation,
                                          const SavingsPlanTable& table);

// The whole command. It remembers the dialog's inputs from one run to the next for as long as
// it lives; they start from their defaults.
class SavingsPlanCommand {
public:
    // planMade: told of every plan made, into the editor or onto paper.
    explicit SavingsPlanCommand(std::function<void(const PlanTable&)> planMade = {})
        : planMade(std::move(planMade)) {}

    // The dialog on the remembered inputs, reopened while they are invalid, then the printout
    // or the table in the editor.
    void Run(MainWindow& mainWindow);

private:
    std::function<void(const PlanTable&)> planMade;
    SavingsPlanInput input;
    // The number format the remembered texts are written in; they follow the presentation.
    NumberFormat inputFormat = NumberFormat::Point;
};

} // namespace finvista
