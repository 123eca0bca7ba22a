/*
 * Describes the special-saving calculator for DescribedDialog and prints its result. The fields
 * fill a BonusSavingInputs, the checks may raise its term or report a missing figure, and
 * SolveBonusSaving delivers the amounts and the yield. Box and page take these from the same
 * BonusSavingFigures but build their lines separately, so a change to the result lines has to be
 * made in both ResultText and PrintPage.
 */
#include "savings/bonus_saving_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>

namespace finvista {

namespace {

namespace id = ids::bonus_saving;

using In = BonusSavingInputs;

// With these values 72 instalments of 100 give deposits of 7200, held for 12 more months, and the
// deposit bonus of 16 percent is 1152.
constexpr InputField<In> Fields[] = {
    FigureField(id::Instalment, FieldKind::Amount, "100", &In::instalment),
    WholeField(id::InstalmentCount, FieldKind::Count, "72", &In::instalmentCount),
    FigureField(id::InterestRate, FieldKind::Rate, "2.5", &In::interestRate),
    WholeField(id::TermMonths, FieldKind::Count, "84", &In::termMonths),
    FigureField(id::InterestBonus, FieldKind::Rate, "0", &In::interestBonus),
    FigureField(id::DepositBonus, FieldKind::Rate, "16", &In::depositBonus),
};

// The corrected term holds for this computation only; the field keeps the user's text.
Finding TermCoversTheInstalments(In& in, bool) {
    if (in.termMonths >= in.instalmentCount)
        return Pass();
    // 72 instalments with a term of 60 months become a term of 72, which leaves no holding months.
    // Equal values pass unchanged, since a payout directly after the saving time is allowed.
    in.termMonths = in.instalmentCount;
    return Correction("Laufzeit erhöht auf Ratenlaufzeit", InputErrorCaption,
                      platform::MbIconInformation);
}

// The two bonuses are not checked: 0 is a valid bonus.
Finding RequiredInputs(In& in, bool) {
    // The entries stand in the order in which a missing figure is to be reported. A negative count
    // is treated like an empty one.
    return FirstMissing({{IsMissing(in.instalment), "Rate fehlt"},
                         {in.instalmentCount < 1, "Anzahl der Raten fehlt"},
                         {IsMissing(in.interestRate), "Zinssatz fehlt"}});
}

constexpr InputCheck<In> Checks[] = {TermCoversTheInstalments, RequiredInputs};

// The yield is the rate at which the savings without bonus reach the same total.
std::string Advice(BonusSavingFailure failure) {
    // Only this failure concerns the yield search, so only its text names the bonus. The other
    // values share the text below.
    if (failure == BonusSavingFailure::NoYield)
        return std::string("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Zinssatz, Bonus und Laufzeit prüfen.";
    return std::string("Der Gesamtbetrag wird zu groß für die Anzeige.") + LineBreak +
           "Bitte Zinssatz oder Laufzeit verkleinern.";
}

std::string ResultText(const BonusSavingFigures& f) {
    const BonusSavingResult& r = f.result;
    // The sum comes from Payout() and not from r.total, so the amount shown is built from the
    // three amounts above it.
    return "Einzahlungen: " + FormatReal(r.deposits, 11, 2) + LineBreak +
           "Zinsen:        " + FormatReal(r.interest, 11, 2) + LineBreak +
           "Bonus:         " + FormatReal(r.bonus, 11, 2) + LineBreak +
           "Gesamtbetrag:  " + FormatReal(r.Payout(), 11, 2) + LineBreak +
           "Rendite:  " + FormatReal(r.yield, 7, 3) + " % ";
}

// There are no radios, hence the empty list in the layout, and readChoices keeps its default.
const BonusSavingCalc Calculator{
    .layout = {id::TemplateId, {}, id::Print, id::Help, id::TemplateId, "Ergebnis Sondersparen"},
    .fields = Fields,
    .unreadable = UnreadableInputStops,
    .order = CheckOrder::StopAtFirstProblem,
    .checks = Checks,
    .solve = SolveBonusSaving,
    .advice = Advice,
    .resultText = ResultText,
};

} // namespace

// The figures are copied into the member, so the page does not change with later input in the
// dialog.
BonusSavingPrintout::BonusSavingPrintout(const BonusSavingFigures& figures,
                                         const Letterhead& letterhead)
    : ResultPrintout("Sondersparen", letterhead), figures(figures) {
}

void BonusSavingPrintout::PrintPage(int pageNumber) {
    // Unlike the box, the page also repeats the inputs, so that the printed sheet can be
    // understood without the dialog.
    const BonusSavingInputs& in = figures.inputs;
    const BonusSavingResult& r = figures.result;
    PrintLetterhead(pageNumber);
    PrintLine("** Sondersparen **");
    PrintLine("monatliche Rate:  " + FormatReal(in.instalment, 11, 2));
    PrintLine("Anzahl Raten:  " + FormatInteger(in.instalmentCount, 3));
    PrintLine("Zins:  " + FormatReal(in.interestRate, 7, 3) + " %, jährl. fällig ");
    PrintLine(DurationText(in.termMonths));
    // A bonus percentage that does not exceed the threshold gets no line. The bonus amount further
    // down is printed in any case, even when it is 0.
    if (in.interestBonus > MissingThreshold)
        PrintLine("Zinsbonus:  " + FormatReal(in.interestBonus, 7, 3) + " %  ");
    if (in.depositBonus > MissingThreshold)
        PrintLine("Einzahlungsbonus:  " + FormatReal(in.depositBonus, 7, 3) + " % ");
    PrintLine("Einzahlungen: " + FormatReal(r.deposits, 11, 2));
    PrintLine("Zinsen:       " + FormatReal(r.interest, 11, 2));
    PrintLine("Bonus:        " + FormatReal(r.bonus, 11, 2));
    PrintLine("Gesamtbetrag: " + FormatReal(r.Payout(), 11, 2));
    PrintLine("Rendite:  " + FormatReal(r.yield, 7, 3) + " % ");
}

BonusSavingDialog::BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead)
    : DescribedDialog(parent, letterhead, Calculator) {
}

} // namespace finvista
