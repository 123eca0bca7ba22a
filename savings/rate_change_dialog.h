// The changing-rates calculator: an initial capital under up to seven yearly rates.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"
#include "savings/rate_change_engine.h"

#include <cstdint>

namespace finvista {

// The inputs and results of one computation, as box and page show them.
struct RateChangeFigures {
    Real initialCapital = 0; // as corrected
    bool paidOut = false;    // interest paid out each year instead of credited
    RateChangeEngine::Rates rates{};
    std::int16_t yearCount = 0; // the leading years with a rate
    Real endCapital = 0;
    Real yieldPercent = 0;
};

class RateChangePrintout : public ResultPrintout {
public:
    RateChangePrintout(const RateChangeFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    RateChangeFigures figures;
};

class RateChangeDialog : public FiguresDialog<RateChangeFigures, RateChangePrintout> {
public:
    RateChangeDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
};

} // namespace finvista
