// The instalment-saving calculator: instalment, count, rate or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class InstalmentSavingDialog : public CalcDialog {
public:
    InstalmentSavingDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
