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

} // namespace

BuildingLoanPrintout::BuildingLoanPrintout(const BuildingLoanFigures& figures,
                                           const Letterhead& letterhead)
    : ResultPrintout("Bauspardarlehen", letterhead), figures(figures) {
}

void BuildingLoanPrintout::PrintPage(int pageNumber) {
    const BuildingLoanFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Bauspardarlehen **");
    for (const std::string& line :
         LoanTermsLines(f.payout, f.repaymentAmount, f.nominalRate, f.interestPeriod))
        PrintLine(line);
    PrintLine("monatliche Rate in DM:" + FormatReal(f.monthlyInstalment, 11, 2));
    PrintLine("Abschlußgebühr in DM: " + FormatReal(f.closingFee, 11, 2));
    for (const std::string& line : ResultLines(f.result))
        PrintLine(line);
}

BuildingLoanDialog::BuildingLoanDialog(platform::Window& parent, const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead,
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
        Show(*this, UnreadableInput);

    if (!success || !CheckRequired(*this, {{IsMissing(payout - closingFee), "Auszahlung fehlt"},
                                           {IsMissing(repaymentAmount), "Rückzahlung fehlt"},
                                           {IsMissing(nominalRate), "Zinssatz fehlt"},
                                           {IsMissing(monthlyInstalment), "Tilgungsrate fehlt"}}))
        return false;

    // The repayment percent that makes the engine's instalment the monthly instalment entered.
    const Real repaymentPercent = monthlyInstalment * 12 / (repaymentAmount / 100) - nominalRate;
    LoanRateEngine engine;
    if (!engine.Compute(payout - closingFee, repaymentAmount, nominalRate, repaymentPercent,
                        interestPeriod, PeriodMonths::Monthly, 0)) {
        ReportFailure(RefusalOf(engine, false));
        return false;
    }

    figures.payout = payout;
    figures.repaymentAmount = repaymentAmount;
    figures.nominalRate = nominalRate;
    figures.interestPeriod = interestPeriod;
    figures.monthlyInstalment = monthlyInstalment;
    figures.closingFee = closingFee;
    figures.result = ResultOf(engine);
    return true;
}

void BuildingLoanDialog::ReportFailure(LoanRateRefusal refusal) {
    // The term is always searched here, so the refusal is never NoDebt.
    const char* advice = "Bitte die monatliche Tilgung erhöhen.";
    if (refusal == LoanRateRefusal::RepaidByFirstInstalment)
        advice = "Bitte die monatliche Tilgung verringern.";
    else if (refusal == LoanRateRefusal::NoEffectiveRate)
        advice = "Bitte Auszahlung, Rückzahlung und Abschlußgebühr prüfen.";
    ReportNoFigure(*this, RefusalReason(refusal) + LineBreak + advice);
}

std::string BuildingLoanDialog::ResultText() const {
    return finvista::ResultText(figures.result);
}

} // namespace finvista
