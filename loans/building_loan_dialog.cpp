/*
 * Describes the building loan calculator as one constant made of tables and functions. The fields
 * and the interest period fill a BuildingLoanInputs, RequiredInputs checks it, and
 * SolveBuildingLoan computes from it. A failure becomes a message through Advice; figures become
 * the result text and the printed page. The functions keep no state between calls and work on
 * their arguments alone.
 */
#include "loans/building_loan_dialog.h"

#include "core/texts.h"
#include "loans/loan_texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

#include <string>

namespace finvista {

namespace {

namespace id = ids::building_loan;
using Inputs = BuildingLoanInputs;

// The instalment field stands above the fee field in the template.
constexpr InputField<Inputs> Fields[] = {
    FigureField(id::Payout, FieldKind::Amount, "50000", &Inputs::payout),
    FigureField(id::RepaymentAmount, FieldKind::Amount, "51500", &Inputs::repaymentAmount),
    FigureField(id::NominalRate, FieldKind::Rate, "6", &Inputs::nominalRate),
    FigureField(id::MonthlyInstalment, FieldKind::Amount, "500", &Inputs::monthlyInstalment),
    FigureField(id::ClosingFee, FieldKind::Amount, "500", &Inputs::closingFee),
};
constexpr RadioEntry Radios[] = {{id::InterestMonthly, false},
                                 {id::InterestQuarterly, true},
                                 {id::InterestHalfYearly, false},
                                 {id::InterestYearly, false}};

// The yearly button is not read: a group without monthly, quarterly or half-yearly checked
// reads as yearly.
void ReadInterestPeriod(const CalcDialog& dialog, Inputs& in, bool&) {
    // The unnamed bool& stays as the caller set it, since every state of the group gives a period.
    in.interestPeriod =
        dialog.ReadPeriod({id::InterestMonthly, id::InterestQuarterly, id::InterestHalfYearly});
}

// The closing fee may be 0; a fee that swallows the payout leaves it missing.
Finding RequiredInputs(Inputs& in, bool) {
    // The difference is tested, not the payout itself: 50000 less a fee of 500 counts as 49500,
    // while a fee of 50000 leaves 0.
    return FirstMissing({{IsMissing(in.payout - in.closingFee), "Auszahlung fehlt"},
                         {IsMissing(in.repaymentAmount), "Rückzahlung fehlt"},
                         {IsMissing(in.nominalRate), "Zinssatz fehlt"},
                         {IsMissing(in.monthlyInstalment), "Tilgungsrate fehlt"}});
}

constexpr InputCheck<Inputs> Checks[] = {RequiredInputs};

// The term is always sought here, so the failure is never NoDebt.
std::string Advice(LoanRateFailure failure, const Presentation&) {
    // Set before the tests, so every failure not named below gets this advice.
    const char* advice = "Bitte die monatliche Tilgung erhöhen.";
    if (failure == LoanRateFailure::RepaidByFirstInstalment)
        advice = "Bitte die monatliche Tilgung verringern.";
    else if (failure == LoanRateFailure::NoEffectiveRate)
        advice = "Bitte Auszahlung, Rückzahlung und Abschlußgebühr prüfen.";
    return RefusalReason(failure) + LineBreak + advice;
}

std::string ResultText(const BuildingLoanFigures& f, const Presentation& p) {
    // The qualified name reaches finvista's shared function, which takes the presentation first,
    // and not this function again.
    return finvista::ResultText(p, f.result);
}

// The payout printed is the one entered, before the fee.
std::vector<PageLine> PageLines(const BuildingLoanFigures& f, const Presentation& p) {
    const Inputs& in = f.inputs;
    std::vector<PageLine> lines = {"** Bauspardarlehen **"};
    for (const std::string& line :
         LoanTermsLines(p, in.payout, in.repaymentAmount, in.nominalRate, in.interestPeriod))
        lines.emplace_back(line);
    // ":" here and ": " below bring both labels to the same length, 22 characters with DM and 23
    // with EUR, so the two amounts stand in one column.
    lines.emplace_back(InUnit(p, "monatliche Rate in ") + ":" +
                       FormatAmount(p, in.monthlyInstalment, 11, 2));
    lines.emplace_back(InUnit(p, "Abschlußgebühr in ") + ": " +
                       FormatAmount(p, in.closingFee, 11, 2));
    for (const std::string& line : ResultLines(p, f.result))
        lines.emplace_back(line);
    return lines;
}

} // namespace

// The header's extern declaration gives this const external linkage. The initializers must keep
// the member order of CalcDescription.
const BuildingLoanCalc BuildingLoanCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId,
               "Ergebnis Bauspardarlehen"},
    .fields = Fields,
    .readChoices = ReadInterestPeriod,
    .unreadable = UnreadableInput,
    .order = CheckOrder::StopAtFirstProblem,
    .checks = Checks,
    .solve = SolveBuildingLoan,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Bauspardarlehen",
    .pageLines = PageLines,
};

} // namespace finvista
