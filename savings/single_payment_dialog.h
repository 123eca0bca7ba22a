// The single-payment calculator: capital, rate, term or end capital, whichever is 0.
#pragma once

#include "print/result_printout.h"
#include "savings/savings_dialog.h"

#include <cstdint>

namespace finvista {

// The four figures of one computation, the missing one computed, as box and page show them.
struct SinglePaymentFigures {
    Real initialCapital = 0;
    Real rate = 0; // percent per year
    Real endCapital = 0;
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    std::int16_t termMonths = 0;
};

class SinglePaymentPrintout : public ResultPrintout {
public:
    SinglePaymentPrintout(const SinglePaymentFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    SinglePaymentFigures figures;
};

class SinglePaymentDialog : public FiguresDialog<SinglePaymentFigures, SinglePaymentPrintout> {
public:
    SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;

private:
    // Computes the one missing figure into f; false, with its message shown, when none can be
    // found.
    bool ComputeMissing(SinglePaymentFigures& f, int missingIndex);
};

} // namespace finvista
