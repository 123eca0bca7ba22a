// The bond-yield calculator: yield to maturity of a fixed-interest bond bought at a price.
#pragma once

#include "print/result_printout.h"
#include "savings/savings_dialog.h"

#include <cstdint>

namespace finvista {

// The inputs and the yield of one computation, as box and page show them.
struct BondYieldFigures {
    Real price = 0;           // percent of the nominal value
    Real nominalRate = 0;     // percent per year
    Real redemptionPrice = 0; // percent of the nominal value
    std::int16_t termMonths = 0;
    PeriodMonths couponPeriod = PeriodMonths::Yearly; // half-yearly or yearly
    Real yield = 0;                                   // percent per year
};

class BondYieldPrintout : public ResultPrintout {
public:
    BondYieldPrintout(const BondYieldFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    BondYieldFigures figures;
};

class BondYieldDialog : public FiguresDialog<BondYieldFigures, BondYieldPrintout> {
public:
    BondYieldDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
};

} // namespace finvista
