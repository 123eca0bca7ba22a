// The building-society loan calculator: term, remaining debt and effective rate after a fee.
#pragma once

#include "app/calc_dialog.h"
#include "loans/loan_rate_engine.h"
#include "loans/loan_texts.h"
#include "print/result_printout.h"

#include <cstdint>

namespace finvista {

// The figures of one computation, as the result box and the printed page show them.
struct BuildingLoanFigures {
    Real payout = 0; // as entered, before the fee
    Real repaymentAmount = 0;
    Real nominalRate = 0;
    PeriodMonths interestPeriod = PeriodMonths::Quarterly;
    Real monthlyInstalment = 0;
    Real closingFee = 0;
    LoanRateResult result;
};

class BuildingLoanPrintout : public ResultPrintout {
public:
    BuildingLoanPrintout(const BuildingLoanFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    BuildingLoanFigures figures;
};

class BuildingLoanDialog : public FiguresDialog<BuildingLoanFigures, BuildingLoanPrintout> {
public:
    BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;

private:
    // Tells the user why the engine gave no figures and what to change.
    void ReportFailure(LoanRateRefusal refusal);
};

} // namespace finvista
