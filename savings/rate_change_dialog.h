// The changing-rates calculator: an initial capital under up to seven yearly rates.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class RateChangeDialog : public CalcDialog {
public:
    RateChangeDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
