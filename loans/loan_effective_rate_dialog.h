// The effective-interest calculator of an annuity loan: remaining debt or term, effective rate.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class LoanEffectiveRateDialog : public CalcDialog {
public:
    LoanEffectiveRateDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
