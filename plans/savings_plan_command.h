// Menu command 205: the savings plan dialog, its checks, and the plan printed or written into
// the editor as a table.
#pragma once

#include "app/plan_inputs.h"
#include "core/numbers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

class MainWindow;

namespace platform {
class Window;
}

// The working values of one command, read from the remembered inputs and corrected.
struct SavingsPlanValues {
    Real oneOff = 0;
    Real rate = 0; // negative for a withdrawal plan
    Real interestRate = 0;
    std::int16_t termMonths = 0;
    std::int16_t startMmjj = 0; // the first month as typed
    MonthDate start;
    PeriodMonths ratePeriod = PeriodMonths::Monthly;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    PeriodMonths planPeriod = PeriodMonths::Yearly;
    bool print = false;
};

// Converts and checks the inputs in their fixed order; every message is owned by owner. Only
// the first error is shown and makes the result false; corrections (term, periods) change only
// values and are announced.
bool ReadSavingsPlanInput(const SavingsPlanInput& input, platform::Window& owner,
                          SavingsPlanValues& values);

// The table as the editor shows it, one entry per line without line end. False when the plan
// has no usable figures; lines is then empty.
bool SavingsPlanTable(const SavingsPlanValues& values, std::vector<std::string>& lines);

// The whole command. It remembers the dialog's inputs from one run to the next for as long as
// it lives; they start from their defaults.
class SavingsPlanCommand {
public:
    // The dialog on the remembered inputs, reopened while they are invalid, then the printout
    // or the table in the editor.
    void Run(MainWindow& mainWindow);

private:
    SavingsPlanInput input;
};

} // namespace finvista
