// The instalment credit calculator and, as its rebate variant, the interest rebate on early
// repayment of such a credit.
#pragma once

#include "app/calc_dialog.h"
#include "loans/instalment_credit_engine.h"
#include "print/calculator_printout.h"

#include <cstdint>

namespace finvista {

using InstalmentCreditCalc =
    CalcDescription<InstalmentCreditInputs, InstalmentCreditResult, InstalmentCreditFailure>;
using InstalmentCreditFigures = InstalmentCreditCalc::Figures;

// The first problem found stops the rest: one press shows at most one input message.
class InstalmentCreditDialog : public DescribedDialog<InstalmentCreditCalc, CalculatorPrintout> {
public:
    // rebateVariant: template 107 with the repayment month, otherwise template 106.
    InstalmentCreditDialog(platform::Window& parent, bool rebateVariant,
                           const Letterhead& letterhead, const Presentation& presentation);

protected:
    // 107 after a read that found a repayment month above 0, otherwise 106.
    std::uint32_t HelpTopic() const override;
    void ShowResultBox(const std::string& text) override;
    void InputsRead(const InstalmentCreditInputs& inputs) override;

private:
    std::int16_t repaymentMonth = 0; // of the last read, also of one that failed
};

} // namespace finvista
