// The single-payment calculator: capital, rate, term or end capital, whichever is 0.
#pragma once

#include "app/calc_dialog.h"

namespace finvista {

class SinglePaymentDialog : public CalcDialog {
public:
    SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    std::unique_ptr<platform::Printout> CreatePrintout() const override;
};

} // namespace finvista
