// The building-society loan calculator: term, remaining debt and effective rate after a fee.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class BuildingLoanDialog : public CalcDialog {
public:
    BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
