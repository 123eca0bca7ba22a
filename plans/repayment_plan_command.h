// Menu command 102: the amortisation schedule dialog and the special-repayments dialog, their
// checks, and the schedule printed or written into the editor as a table.
#pragma once

#include "app/plan_inputs.h"
#include "core/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

class MainWindow;

namespace platform {
class Window;
}

// The working values of one command, read from the two remembered inputs and corrected.
struct RepaymentPlanValues {
    Real loanAmount = 0;
    Real interestRate = 0;
    Real repaymentPercent = 0;
    Real rateAmount = 0;
    std::int16_t termMonths = 0;
    std::int16_t payoutMmjj = 0; // as typed
    MonthDate payout;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    PeriodMonths repaymentPeriod = PeriodMonths::Monthly;
    PeriodMonths planPeriod = PeriodMonths::Yearly;
    bool print = false;
    // At least one special repayment with a good date and an amount above 0.009.
    bool specialsActive = false;
    std::array<std::int16_t, 3> specialDates{}; // MMJJ
    std::array<Real, 3> specialAmounts{};       // 0 for one dropped for its date
};

// Converts and checks the loan inputs in their fixed order; every message is owned by owner.
// Only the first error is shown and makes the result false; corrections change only values.
bool ReadRepaymentPlanInput(const RepaymentPlanInput& input, platform::Window& owner,
                            RepaymentPlanValues& values);

// Converts the special repayments into values. A special repayment whose amount counts but
// whose date is wrong is dropped with one notice for all; false only when a field cannot be
// converted.
bool ReadSpecialRepayments(const SpecialRepaymentInput& input, platform::Window& owner,
                           RepaymentPlanValues& values);

// The table as the editor shows it, one entry per line without line end. False when the
// schedule has no usable figures; lines is then empty.
bool RepaymentPlanTable(const RepaymentPlanValues& values, std::vector<std::string>& lines);

// The whole command. It remembers the inputs of both dialogs from one run to the next for as
// long as it lives; they start from their defaults.
class RepaymentPlanCommand {
public:
    // Dialog 102 on the remembered loan inputs, then dialog 103 on the remembered special
    // repayments (Escape there switches the special repayments off), both reopened while the
    // input is invalid, then the printout or the table in the editor.
    void Run(MainWindow& mainWindow);

private:
    RepaymentPlanInput loanInput;
    SpecialRepaymentInput specialsInput;
};

} // namespace finvista
