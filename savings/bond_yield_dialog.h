// The bond-yield calculator: yield to maturity of a fixed-interest bond bought at a price.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class BondYieldDialog : public CalcDialog {
public:
    BondYieldDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
