#include "loans/loan_effective_rate_dialog.h"

#include "core/texts.h"
#include "loans/loan_rate_engine.h"
#include "platform/message_box.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "95"}, {102, FieldKind::Amount, "100"}, {103, FieldKind::Rate, "8.5"},
    {108, FieldKind::Rate, "2"},    {109, FieldKind::Amount, "0"},   {114, FieldKind::Count, "36"},
};
constexpr RadioEntry Radios[] = {
    {104, false}, {105, true},  {106, false}, {107, false}, // interest period: quarterly
    {110, true},  {111, false}, {112, false}, {113, false}, // payment period: monthly
};

constexpr std::int16_t LongestTerm = 360;

} // namespace

LoanEffectiveRatePrintout::LoanEffectiveRatePrintout(const LoanEffectiveRateFigures& figures,
                                                     const Letterhead& letterhead)
    : ResultPrintout("Darlehen", letterhead), figures(figures) {
}

void LoanEffectiveRatePrintout::PrintPage(int pageNumber) {
    const LoanEffectiveRateFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Effektivzins Darlehen **");
    for (const std::string& line :
         LoanTermsLines(f.payout, f.repaymentAmount, f.nominalRate, f.interestPeriod))
        PrintLine(line);
    PrintLine("Tilgungsrate in DM:" + FormatReal(f.instalment, 11, 2) + " , " +
              InterestDueLongText(f.paymentPeriod));
    for (const std::string& line : ResultLines(f.result))
        PrintLine(line);
}

LoanEffectiveRateDialog::LoanEffectiveRateDialog(platform::Window& parent,
                                                 const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead, {101, Fields, Radios, 120, 121, 101, "Ergebnis Darlehen"}) {
}

bool LoanEffectiveRateDialog::ReadInputs() {
    bool success = true;
    PeriodMonths interestPeriod = ReadPeriod({104, 105, 106, 107});
    const PeriodMonths paymentPeriod = ReadPeriod({110, 111, 112, 113});
    const Real payout = ReadReal(101, success);
    const Real repaymentAmount = ReadReal(102, success);
    const Real nominalRate = ReadReal(103, success);
    const Real repaymentPercent = ReadReal(108, success);
    const Real instalment = ReadReal(109, success);
    std::int16_t termMonths = ReadInteger(114, success);

    if (!success)
        Show(*this, UnreadableInput);

    if (Months(paymentPeriod) > Months(interestPeriod)) {
        interestPeriod = paymentPeriod;
        MessageBox(std::string("Tilgungsperiode ist größer als Zinsperiode.") + LineBreak +
                       "Das wird vom Programm nicht unterstützt." + LineBreak +
                       "Zinsperiode wird auf Tilgungsperiode erhöht.",
                   CorrectionCaption, platform::MbIconInformation);
    }

    if (success && termMonths > LongestTerm) {
        termMonths = LongestTerm;
        MessageBox(std::string("Laufzeit mehr als 30 Jahre.") + LineBreak + "Auf 30 Jahre gekürzt.",
                   CorrectionCaption, platform::MbIconInformation);
    }

    if (!success || !CheckRequired(*this, {{IsMissing(payout), "Auszahlung fehlt"},
                                           {IsMissing(repaymentAmount), "Rückzahlung fehlt"},
                                           {IsMissing(nominalRate), "Zinssatz fehlt"}}))
        return false;

    // "Tilgung in %" and "ODER Rate in DM" are alternatives: the instalment counts when it
    // implies a larger yearly repayment than the percentage.
    const Real periodsPerYear = Real(12) / Months(paymentPeriod);
    const Real impliedPercent = instalment * periodsPerYear / (repaymentAmount / 100) - nominalRate;
    const Real usedPercent = repaymentPercent > impliedPercent ? repaymentPercent : impliedPercent;

    LoanRateEngine engine;
    if (!engine.Compute(payout, repaymentAmount, nominalRate, usedPercent, interestPeriod,
                        paymentPeriod, termMonths)) {
        ReportFailure(RefusalOf(engine, termMonths >= 1));
        return false;
    }

    figures.payout = payout;
    figures.repaymentAmount = repaymentAmount;
    figures.nominalRate = nominalRate;
    figures.interestPeriod = interestPeriod;
    figures.paymentPeriod = paymentPeriod;
    figures.instalment =
        (usedPercent + nominalRate) * (repaymentAmount / 100) * Months(paymentPeriod) / 12;
    figures.result = ResultOf(engine);
    return true;
}

void LoanEffectiveRateDialog::ReportFailure(LoanRateRefusal refusal) {
    const char* advice = "Bitte die Tilgung in % oder die Rate in DM erhöhen.";
    switch (refusal) {
    case LoanRateRefusal::InstalmentBelowInterest:
    case LoanRateRefusal::InterestOnly:
        break;
    case LoanRateRefusal::RepaidByFirstInstalment:
        advice = "Bitte die Tilgung in % oder die Rate in DM verringern.";
        break;
    case LoanRateRefusal::NoDebt:
        advice = "Bitte Zinssatz und Laufzeitmonate prüfen.";
        break;
    case LoanRateRefusal::NoTerm:
        advice = "Bitte die Tilgung erhöhen oder die Laufzeitmonate eingeben.";
        break;
    case LoanRateRefusal::NoEffectiveRate:
        advice = "Bitte Auszahlung, Rückzahlung und Laufzeit prüfen.";
        break;
    }
    ReportNoFigure(*this, RefusalReason(refusal) + LineBreak + advice);
}

std::string LoanEffectiveRateDialog::ResultText() const {
    return finvista::ResultText(figures.result);
}

} // namespace finvista
