// The special-saving calculator: monthly instalments with interest and deposit bonuses.
#pragma once

#include "app/calc_dialog.h"
#include "print/result_printout.h"

#include <cstdint>

namespace finvista {

// The inputs and results of one computation, as box and page show them.
struct BonusSavingFigures {
    Real instalment = 0;
    Real interestRate = 0;  // percent per year
    Real interestBonus = 0; // percent of the interest
    Real depositBonus = 0;  // percent of the deposits
    std::int16_t instalmentCount = 0;
    std::int16_t termMonths = 0; // as corrected
    Real total = 0;
    Real yield = 0;
    Real interest = 0;
    Real bonus = 0;

    Real Deposits() const { return Real(instalmentCount) * instalment; }
};

class BonusSavingPrintout : public ResultPrintout {
public:
    BonusSavingPrintout(const BonusSavingFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    BonusSavingFigures figures;
};

class BonusSavingDialog : public FiguresDialog<BonusSavingFigures, BonusSavingPrintout> {
public:
    BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
};

} // namespace finvista
