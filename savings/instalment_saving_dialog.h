// The instalment-saving calculator: instalment, count, rate or end capital, whichever is 0.
#pragma once

#include "print/result_printout.h"
#include "savings/savings_dialog.h"

#include <cstdint>

namespace finvista {

// The figures of one computation, the missing one computed, as box and page show them.
struct InstalmentSavingFigures {
    Real instalment = 0;
    Real rate = 0; // percent per year
    Real endCapital = 0;
    PeriodMonths instalmentPeriod = PeriodMonths::Monthly;
    PeriodMonths interestPeriod = PeriodMonths::Yearly; // as corrected
    std::int16_t instalmentCount = 0;

    Real Deposits() const { return instalmentCount * instalment; }
    Real Interest() const { return endCapital - Deposits(); }
    int TermMonths() const { return Months(instalmentPeriod) * instalmentCount; }
};

class InstalmentSavingPrintout : public ResultPrintout {
public:
    InstalmentSavingPrintout(const InstalmentSavingFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    InstalmentSavingFigures figures;
};

class InstalmentSavingDialog
    : public FiguresDialog<InstalmentSavingFigures, InstalmentSavingPrintout> {
public:
    InstalmentSavingDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;

private:
    // Computes the one missing figure into f; false, with its message shown, when none can be
    // found.
    bool ComputeMissing(InstalmentSavingFigures& f, int missingIndex);
};

} // namespace finvista
