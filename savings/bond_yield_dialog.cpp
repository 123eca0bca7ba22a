/*
 * Connects the yield search of SolveBondYield with a dialog. The inputs come from the fields and
 * the coupon radios, pass one check and go to the solver; its figures are then turned into the
 * text of the result box or the printed page, and a failure into advice. Everything here is local
 * except BondYieldCalculator, through which the shared dialog code reaches the rest.
 */
#include "savings/bond_yield_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::bond_yield;

// Each entry ties a control to the member it fills: WholeField goes with the std::int16_t term,
// FigureField with the Real members.
constexpr InputField<BondYieldInputs> Fields[] = {
    FigureField(id::Price, FieldKind::Price, "95", &BondYieldInputs::price),
    FigureField(id::NominalRate, FieldKind::Price, "5.5", &BondYieldInputs::nominalRate),
    FigureField(id::RedemptionPrice, FieldKind::Price, "100", &BondYieldInputs::redemptionPrice),
    WholeField(id::TermMonths, FieldKind::Count, "50", &BondYieldInputs::termMonths),
};
// The entry marked true agrees with the default coupon period of BondYieldInputs, yearly.
constexpr RadioEntry Radios[] = {{id::HalfYearly, false}, {id::Yearly, true}};

// Whatever is not half-yearly counts as yearly, so the solver gets one of the two coupon periods
// it accepts.
void ReadCouponPeriod(const CalcDialog& dialog, BondYieldInputs& in, bool&) {
    in.couponPeriod =
        dialog.IsChecked(id::HalfYearly) ? PeriodMonths::HalfYearly : PeriodMonths::Yearly;
}

// The nominal rate is not checked: a bond without coupons is valid.
Finding RequiredInputs(BondYieldInputs& in, bool) {
    // The term is compared with 1 instead of tested for 0, so a negative term is reported as
    // missing, too. This is the same lower limit that SolveBondYield sets.
    return FirstMissing({{IsMissing(in.price), "Kaufkurs fehlt"},
                         {IsMissing(in.redemptionPrice), "Rückzahlungskurs fehlt"},
                         {in.termMonths < 1, "Laufzeit fehlt"}});
}

constexpr InputCheck<BondYieldInputs> Checks[] = {RequiredInputs};

// One text serves every failure, so the kind of failure is ignored.
std::string Advice(BondYieldFailure, const Presentation&) {
    return std::string("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.") + LineBreak +
           "Bitte Kaufkurs, Rückzahlungskurs und Laufzeit prüfen.";
}

// The lines of the result box, which the printed page repeats below its heading.
std::vector<std::string> ResultLines(const BondYieldFigures& f, const Presentation& p) {
    // The result holds nothing but the yield; the other lines repeat the inputs it was computed
    // from. Prices are percentages of the nominal value, hence FormatNumber and not FormatAmount.
    const BondYieldInputs& in = f.inputs;
    return {
        "Kaufkurs:    " + FormatNumber(p, in.price, 9, 3) + " %",
        "Zins:  " + FormatNumber(p, in.nominalRate, 9, 3) + " % , " +
            InterestDueLongText(in.couponPeriod),
        "Rückzahlung: " + FormatNumber(p, in.redemptionPrice, 9, 3) + " % ",
        DurationText(in.termMonths),
        "Rendite: " + FormatNumber(p, f.result.yield, 8, 3) + " % ",
    };
}

std::string ResultText(const BondYieldFigures& f, const Presentation& p) {
    return JoinLines(ResultLines(f, p));
}

// The page is the heading plus the five lines of the box, so a change to ResultLines changes both.
std::vector<PageLine> PageLines(const BondYieldFigures& figures, const Presentation& p) {
    std::vector<PageLine> lines;
    lines.emplace_back("** Wertpapierrendite ** ");
    for (const std::string& line : ResultLines(figures, p))
        lines.emplace_back(line);
    return lines;
}

} // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be local to its source file.
const BondYieldCalc BondYieldCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId,
               "Ergebnis Wertpapierrendite"},
    .fields = Fields,
    .readChoices = ReadCouponPeriod,
    .unreadable = UnreadableInputStops,
    .order = CheckOrder::StopAtFirstProblem,
    .checks = Checks,
    .solve = SolveBondYield,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Wertpapierrendite",
    .pageLines = PageLines,
};

} // namespace finvista
