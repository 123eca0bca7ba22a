// The instalment credit calculator and, as its rebate variant, the interest rebate on early
// repayment of such a credit.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class InstalmentCreditDialog : public CalcDialog {
public:
    // rebateVariant: template 107 with the repayment month, otherwise template 106.
    InstalmentCreditDialog(platform::Window& parent, bool rebateVariant,
                           const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
    std::uint32_t HelpTopic() const override;
    void ShowResultBox(const std::string& text) override;

private:
    bool rebateVariant;
    std::int16_t repaymentMonth = 0; // of the last read; selects the help topic
};

} // namespace finvista
