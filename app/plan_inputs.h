// The remembered inputs of the two plan dialogs: the transfer buffers of templates 205, 102, 103.
// They live as long as the main window and start from these defaults at every program start.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace finvista {

// Check states are 16-bit words, 1 = checked, in the order monthly, quarterly, half-yearly,
// yearly.
using RadioStates = std::array<std::int16_t, 4>;

struct SavingsPlanInput {
    std::string oneOff = "0";               // 101
    std::string rate = "100";               // 102
    RadioStates ratePeriod{1, 0, 0, 0};     // 103-106
    std::string interestRate = "5";         // 107
    RadioStates interestPeriod{0, 0, 0, 1}; // 108-111
    RadioStates planPeriod{0, 0, 1, 0};     // 112-115
    std::string termMonths = "36";          // 116
    std::string firstMonth = "1293";        // 117, MMJJ
    std::int16_t print = 1;                 // 120

    bool operator==(const SavingsPlanInput&) const = default;
};

struct RepaymentPlanInput {
    std::string loanAmount = "100000";       // 101
    std::string payoutMonth = "194";         // 117, MMJJ
    std::string interestRate = "8.5";        // 107
    RadioStates interestPeriod{0, 1, 0, 0};  // 108-111
    std::string repaymentPercent = "2";      // 118
    std::string rateAmount = "0";            // 102
    RadioStates repaymentPeriod{1, 0, 0, 0}; // 103-106
    RadioStates planPeriod{0, 0, 1, 0};      // 112-115
    std::string termMonths = "36";           // 116
    std::int16_t print = 1;                  // 120

    bool operator==(const RepaymentPlanInput&) const = default;
};

struct SpecialRepaymentInput {
    std::string date1 = "1098"; // 131
    std::string amount1 = "0";  // 132
    std::string date2 = "1099"; // 133
    std::string amount2 = "0";  // 134
    std::string date3 = "1000"; // 135
    std::string amount3 = "0";  // 136

    bool operator==(const SpecialRepaymentInput&) const = default;
};

} // namespace finvista
