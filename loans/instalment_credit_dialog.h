// The instalment credit calculator and, as its rebate variant, the interest rebate on early
// repayment of such a credit.
#pragma once

#include "app/calc_dialog.h"
#include "loans/instalment_credit_engine.h"
#include "print/result_printout.h"

#include <cstdint>

namespace finvista {

// The figures of one computation, as the result box and the printed page show them.
struct InstalmentCreditFigures {
    Real creditAmount = 0;
    Real feePercent = 0;
    Real monthlyRatePercent = 0;
    Real feeAmount = 0;
    Real interestAmount = 0;
    Real totalAmount = 0;
    std::int16_t instalmentCount = 0;
    Real firstInstalment = 0;
    Real followingInstalment = 0;
    Real effectiveRate = 0;
    // Set only when the credit is repaid in full before its last instalment.
    bool earlyRepayment = false;
    std::int16_t repaymentMonth = 0;
    Real rebate = 0;
};

// Texts at the left margin, amounts right-aligned in a second column on the same lines.
class InstalmentCreditPrintout : public ResultPrintout {
public:
    InstalmentCreditPrintout(const InstalmentCreditFigures& figures, const Letterhead& letterhead);
    void PrintPage(int pageNumber) override;

private:
    // The amount column's right edge lies this far right of the left margin, in device units.
    static constexpr int AmountColumnOffset = 700;

    void PrintRow(const std::string& label, const std::string& amount);

    InstalmentCreditFigures figures;
};

class InstalmentCreditDialog
    : public FiguresDialog<InstalmentCreditFigures, InstalmentCreditPrintout> {
public:
    // rebateVariant: template 107 with the repayment month, otherwise template 106.
    InstalmentCreditDialog(platform::Window& parent, bool rebateVariant,
                           const Letterhead& letterhead);

    bool ReadInputs() override;

protected:
    std::string ResultText() const override;
    // 107 after a read that found a repayment month above 0, otherwise 106.
    std::uint32_t HelpTopic() const override;
    void ShowResultBox(const std::string& text) override;

private:
    // Tells the user why the engine gave no figures and what to change.
    void ReportFailure(InstalmentCreditFailure failure);

    bool rebateVariant;
    std::int16_t repaymentMonth = 0; // of the last read
};

} // namespace finvista
