// The effective-interest calculator of an annuity loan: remaining debt or term, effective rate.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"
#include "loans/loan_texts.h"
#include "print/result_printout.h"

#include <cstdint>

namespace finvista {

// The figures of one computation, as the result box and the printed page show them.
struct LoanEffectiveRateFigures {
    Real payout = 0;
    Real repaymentAmount = 0;
    Real nominalRate = 0;
    PeriodMonths interestPeriod = PeriodMonths::Quarterly; // as corrected
    PeriodMonths paymentPeriod = PeriodMonths::Monthly;
    Real instalment = 0; // per payment period
    LoanRateResult result;
};

class LoanEffectiveRatePrintout : public ResultPrintout {
public:
    LoanEffectiveRatePrintout(const LoanEffectiveRateFigures& figures,
                              const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    LoanEffectiveRateFigures figures;
};

class LoanEffectiveRateDialog
    : public FiguresDialog<LoanEffectiveRateFigures, LoanEffectiveRatePrintout> {
public:
    LoanEffectiveRateDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;

private:
    // Tells the user why the engine gave no figures and what to change.
    void ReportFailure(LoanRateRefusal refusal);
};

} // namespace finvista
