// The special-saving calculator: monthly instalments with interest and deposit bonuses.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class BonusSavingDialog : public CalcDialog {
public:
    BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
