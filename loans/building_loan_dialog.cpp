#include "loans/building_loan_dialog.h"

#include "core/texts.h"
#include "platform/message_box.h"

namespace finvista {

namespace {

// The instalment field 109 stands above the fee field 108 in the template.
constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "50000"}, {102, FieldKind::Amount, "51500"},
    {103, FieldKind::Rate, "6"},       {109, FieldKind::Amount, "500"},
    {108, FieldKind::Amount, "500"},
};
constexpr RadioEntry Radios[] = {{104, false}, {105, true}, {106, false}, {107, false}};

std::string DebtLine(const BuildingLoanFigures& f) {
    return "Restschuld in DM: " + FormatReal(f.remainingDebt, 11, 2);
}

std::string RateLine(const BuildingLoanFigures& f) {
    return "effektiver Jahreszins: " + FormatReal(f.effectiveRate, 8, 3) + " % ";
}

} // namespace

BuildingLoanPrintout::BuildingLoanPrintout(const BuildingLoanFigures& figures,
                                           const Letterhead& letterhead)
    : ResultPrintout("Bauspardarlehen", letterhead), figures(figures) {
}

void BuildingLoanPrintout::PrintPage(int pageNumber) {
    const BuildingLoanFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Bauspardarlehen **");
    PrintLine("Auszahlung in DM:  " + FormatReal(f.payout, 11, 2));
    PrintLine("Rückzahlung in DM: " + FormatReal(f.repaymentAmount, 11, 2));
    PrintLine("Zins: " + FormatReal(f.nominalRate, 7, 3) + " % , " +
              InterestDueLongText(f.interestPeriod));
    PrintLine("monatliche Rate in DM:" + FormatReal(f.monthlyInstalment, 11, 2));
    PrintLine("Abschlußgebühr in DM: " + FormatReal(f.closingFee, 11, 2));
    PrintLine(DurationText(f.termMonths));
    PrintLine(DebtLine(f));
    PrintLine(RateLine(f));
}

BuildingLoanDialog::BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
                 {105, Fields, Radios, 120, 121, 105, "Ergebnis Bauspardarlehen"}) {
}

bool BuildingLoanDialog::ReadInputs() {
    bool success = true;
    // The yearly button is not read: a group without monthly, quarterly or half-yearly
    // checked reads as yearly.
    const PeriodMonths interestPeriod = ReadPeriod({104, 105, 106});
    const Real payout = ReadReal(101, success);
    const Real repaymentAmount = ReadReal(102, success);
    const Real nominalRate = ReadReal(103, success);
    const Real monthlyInstalment = ReadReal(109, success);
    const Real closingFee = ReadReal(108, success);

    if (!success)
        MessageBox(LoanUnreadableText, LoanUnreadableCaption, platform::MbOk);

    const struct {
        Real value;
        const char* message;
    } required[] = {
        {payout - closingFee, "Auszahlung fehlt"},
        {repaymentAmount, "Rückzahlung fehlt"},
        {nominalRate, "Zinssatz fehlt"},
        {monthlyInstalment, "Tilgungsrate fehlt"},
    };
    for (const auto& input : required) {
        if (success && IsMissing(input.value)) {
            success = false;
            MessageBox(input.message, InputErrorCaption, platform::MbIconQuestion);
        }
    }
    if (!success)
        return false;

    // The repayment percent that makes the engine's instalment the monthly instalment entered.
    const Real repaymentPercent = monthlyInstalment * 12 / (repaymentAmount / 100) - nominalRate;
    LoanRateEngine engine;
    if (!engine.Compute(payout - closingFee, repaymentAmount, nominalRate, repaymentPercent,
                        interestPeriod, PeriodMonths::Monthly, 0)) {
        ReportFailure(engine.Failure(), repaymentPercent);
        return false;
    }

    figures.payout = payout;
    figures.repaymentAmount = repaymentAmount;
    figures.nominalRate = nominalRate;
    figures.interestPeriod = interestPeriod;
    figures.monthlyInstalment = monthlyInstalment;
    figures.closingFee = closingFee;
    figures.remainingDebt = engine.RemainingDebt();
    figures.termMonths = engine.TermMonths();
    figures.effectiveRate = engine.EffectiveRate();
    return true;
}

void BuildingLoanDialog::ReportFailure(LoanRateFailure failure, Real repaymentPercent) {
    std::string text;
    if (failure == LoanRateFailure::NoTerm && repaymentPercent < 0)
        text = std::string("Die Rate deckt die Zinsen nicht.") + LineBreak +
               "Bitte die monatliche Tilgung erhöhen.";
    else if (failure == LoanRateFailure::NoTerm && repaymentPercent == 0)
        text = std::string("Die Rate deckt nur die Zinsen und tilgt nichts.") + LineBreak +
               "Bitte die monatliche Tilgung erhöhen.";
    else if (failure == LoanRateFailure::NoTerm)
        text = std::string("Die Laufzeit bis zur Tilgung läßt sich nicht berechnen.") + LineBreak +
               "Bitte die monatliche Tilgung erhöhen.";
    else
        text = std::string("Der effektive Jahreszins läßt sich nicht berechnen.") + LineBreak +
               "Bitte Auszahlung, Rückzahlung und Abschlußgebühr prüfen.";
    MessageBox(text, InputErrorCaption, platform::MbIconExclamation);
}

std::string BuildingLoanDialog::ResultText() const {
    return DurationText(figures.termMonths) + LineBreak + DebtLine(figures) + LineBreak +
           RateLine(figures);
}

std::unique_ptr<platform::Printout> BuildingLoanDialog::CreatePrintout() const {
    return std::make_unique<BuildingLoanPrintout>(figures, LetterheadCopy());
}

} // namespace finvista
