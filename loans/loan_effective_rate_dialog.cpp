/*
 * Supplies the tables and functions with which the shared calculator dialog runs the
 * effective-rate calculation of a loan. Fields and radio buttons fill one Inputs record, which the
 * checks may correct in place before SolveLoanEffectiveRate uses it. Advice words a failure, while
 * ResultText and PageLines lay out a result for the box and the printed page.
 */
#include "loans/loan_effective_rate_dialog.h"

#include "core/texts.h"
#include "loans/loan_texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::loan_effective_rate;
using Inputs = LoanEffectiveRateInputs;

// Repayment percent and instalment are alternatives, and the solver takes whichever repays more.
// On 100 at 8.5 percent, a monthly instalment of 1 implies 12 - 8.5 = 3.5 percent and beats an
// entered 2. A term of 0 makes the solver search for the term.
constexpr InputField<Inputs> Fields[] = {
    FigureField(id::Payout, FieldKind::Amount, "95", &Inputs::payout),
    FigureField(id::RepaymentAmount, FieldKind::Amount, "100", &Inputs::repaymentAmount),
    FigureField(id::NominalRate, FieldKind::Rate, "8.5", &Inputs::nominalRate),
    FigureField(id::RepaymentPercent, FieldKind::Rate, "2", &Inputs::repaymentPercent),
    FigureField(id::Instalment, FieldKind::Amount, "0", &Inputs::instalment),
    WholeField(id::TermMonths, FieldKind::Count, "36", &Inputs::termMonths),
};
constexpr RadioEntry Radios[] = {
    {id::InterestMonthly, false},   {id::InterestQuarterly, true}, {id::InterestHalfYearly, false},
    {id::InterestYearly, false},    {id::PaymentMonthly, true},    {id::PaymentQuarterly, false},
    {id::PaymentHalfYearly, false}, {id::PaymentYearly, false},
};

// In months; the message in TermCut names the same limit as 30 years, so change both together.
constexpr std::int16_t LongestTerm = 360;

// Both periods must be set before InterestPeriodRaised compares them.
void ReadPeriods(const CalcDialog& dialog, Inputs& in, bool&) {
    in.interestPeriod = dialog.ReadPeriod(
        {id::InterestMonthly, id::InterestQuarterly, id::InterestHalfYearly, id::InterestYearly});
    in.paymentPeriod = dialog.ReadPeriod(
        {id::PaymentMonthly, id::PaymentQuarterly, id::PaymentHalfYearly, id::PaymentYearly});
}

// Made whether or not the fields could be read; the radio buttons keep their state.
Finding InterestPeriodRaised(Inputs& in, bool) {
    // Quarterly payments with monthly interest compare as 3 > 1 and raise the interest period to
    // quarterly; equal periods pass.
    if (Months(in.paymentPeriod) <= Months(in.interestPeriod))
        return Pass();
    in.interestPeriod = in.paymentPeriod;
    return Correction(std::string("Tilgungsperiode ist größer als Zinsperiode.") + LineBreak +
                          "Das wird vom Programm nicht unterstützt." + LineBreak +
                          "Zinsperiode wird auf Tilgungsperiode erhöht.",
                      CorrectionCaption, platform::MbIconInformation);
}

// The field keeps its text.
Finding TermCut(Inputs& in, bool readable) {
    // A term of exactly 360 passes, and so does 0. Only an entered term is cut here; one the
    // solver finds may be longer.
    if (!readable || in.termMonths <= LongestTerm)
        return Pass();
    in.termMonths = LongestTerm;
    return Correction(std::string("Laufzeit mehr als 30 Jahre.") + LineBreak +
                          "Auf 30 Jahre gekürzt.",
                      CorrectionCaption, platform::MbIconInformation);
}

// Repayment percent, instalment and term may each be 0.
Finding RequiredInputs(Inputs& in, bool readable) {
    if (!readable)
        return Pass();
    // The solver divides by the repayment amount to turn an instalment into a percentage, so a
    // missing one has to be caught here.
    return FirstMissing({{IsMissing(in.payout), "Auszahlung fehlt"},
                         {IsMissing(in.repaymentAmount), "Rückzahlung fehlt"},
                         {IsMissing(in.nominalRate), "Zinssatz fehlt"}});
}

constexpr InputCheck<Inputs> Checks[] = {InterestPeriodRaised, TermCut, RequiredInputs};

std::string Advice(LoanRateFailure failure, const Presentation& p) {
    std::string advice = InUnit(p, "Bitte die Tilgung in % oder die Rate in ") + " erhöhen.";
    switch (failure) {
    // The solver takes the larger of the entered and the implied percentage. With 0 entered and an
    // instalment below the interest, the 0 wins, so a loan that then finds no term is reported as
    // InterestOnly.
    case LoanRateFailure::InstalmentBelowInterest:
    case LoanRateFailure::InterestOnly:
        break;
    case LoanRateFailure::RepaidByFirstInstalment:
        advice = InUnit(p, "Bitte die Tilgung in % oder die Rate in ") + " verringern.";
        break;
    // Given only for an entered term, hence the advice to check it; NoTerm means the term was
    // searched for, so entering one is a way out.
    case LoanRateFailure::NoDebt:
        advice = "Bitte Zinssatz und Laufzeitmonate prüfen.";
        break;
    case LoanRateFailure::NoTerm:
        advice = "Bitte die Tilgung erhöhen oder die Laufzeitmonate eingeben.";
        break;
    case LoanRateFailure::NoEffectiveRate:
        advice = "Bitte Auszahlung, Rückzahlung und Laufzeit prüfen.";
        break;
    }
    return RefusalReason(failure) + LineBreak + advice;
}

// Adapts the figures to the signature the description needs. The qualified call reaches the
// function of the same name declared directly in finvista, not this one.
std::string ResultText(const LoanEffectiveRateFigures& f, const Presentation& p) {
    return finvista::ResultText(p, f.result);
}

// The interest period printed is the corrected one.
std::vector<PageLine> PageLines(const LoanEffectiveRateFigures& f, const Presentation& p) {
    const Inputs& in = f.inputs;
    std::vector<PageLine> lines = {"** Effektivzins Darlehen **"};
    for (const std::string& line :
         LoanTermsLines(p, in.payout, in.repaymentAmount, in.nominalRate, in.interestPeriod))
        lines.emplace_back(line);
    // Taken from the result because the entered instalment may be 0 or outdone by the percentage:
    // 2 + 8.5 percent on 100, paid monthly, gives 0.875.
    lines.emplace_back(InUnit(p, "Tilgungsrate in ") + ":" +
                       FormatAmount(p, f.result.instalment, 11, 2) + " , " +
                       InterestDueLongText(in.paymentPeriod));
    for (const std::string& line : ResultLines(p, f.result))
        lines.emplace_back(line);
    return lines;
}

} // namespace

const LoanEffectiveRateCalc LoanEffectiveRateCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId, "Ergebnis Darlehen"},
    .fields = Fields,
    .readChoices = ReadPeriods,
    .unreadable = UnreadableInput,
    .order = CheckOrder::EveryCheck,
    .checks = Checks,
    .solve = SolveLoanEffectiveRate,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Darlehen",
    .pageLines = PageLines,
};

} // namespace finvista
