/*
 * Connects SolveBonusSaving with a dialog for monthly saving with bonuses. The inputs read from
 * the fields pass two checks, the first of which may raise the term, before the solver gets them.
 * Its result goes to the box and the page, which show the same five figures, while the page also
 * repeats the inputs. BonusSavingCalculator at the end is the only name visible outside and brings
 * the parts together.
 */
#include "savings/bonus_saving_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::bonus_saving;

using In = BonusSavingInputs;

// The instalment count and the term are both in months, as an instalment is paid every month. A
// count of 72 with a term of 84 leaves 12 months of holding time.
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
    // An equal term passes and means a holding time of 0 months.
    if (in.termMonths >= in.instalmentCount)
        return Pass();
    // With 72 instalments and a term of 60 months the term becomes 72. Left as it was, the holding
    // time of -12 months would count as 0 in SplitSavingTime, and the term would be shorter than
    // the saving time computed.
    in.termMonths = in.instalmentCount;
    return Correction("Laufzeit erhöht auf Ratenlaufzeit", InputErrorCaption,
                      platform::MbIconInformation);
}

// The two bonuses are not checked: 0 is a valid bonus.
Finding RequiredInputs(In& in, bool) {
    // A negative count is reported as missing, too; SolveBonusSaving takes no count below 1.
    return FirstMissing({{IsMissing(in.instalment), "Rate fehlt"},
                         {in.instalmentCount < 1, "Anzahl der Raten fehlt"},
                         {IsMissing(in.interestRate), "Zinssatz fehlt"}});
}

// A count of 0 with a term of 0 or more passes the first check unchanged and is reported by the
// second.
constexpr InputCheck<In> Checks[] = {TermCoversTheInstalments, RequiredInputs};

// The yield is the rate at which the savings without bonus reach the same total.
std::string Advice(BonusSavingFailure failure, const Presentation&) {
    // NoYield has a text of its own because the total could be computed and only the search for
    // the yield failed. The other failures share the text below.
    if (failure == BonusSavingFailure::NoYield)
        return std::string("Die Rendite läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Zinssatz, Bonus und Laufzeit prüfen.";
    return std::string("Der Gesamtbetrag wird zu groß für die Anzeige.") + LineBreak +
           "Bitte Zinssatz oder Laufzeit verkleinern.";
}

// The total shown is Payout(), the sum of the three amounts above it, and not the member total,
// which the yield search has to match. With 72 instalments of 100 and a deposit bonus of 16
// percent, the deposits are 7200 and the bonus is 1152; the interest comes on top.
std::string ResultText(const BonusSavingFigures& f, const Presentation& p) {
    const BonusSavingResult& r = f.result;
    return "Einzahlungen: " + FormatAmount(p, r.deposits, 11, 2) + LineBreak +
           "Zinsen:        " + FormatAmount(p, r.interest, 11, 2) + LineBreak +
           "Bonus:         " + FormatAmount(p, r.bonus, 11, 2) + LineBreak +
           "Gesamtbetrag:  " + FormatAmount(p, r.Payout(), 11, 2) + LineBreak +
           "Rendite:  " + FormatNumber(p, r.yield, 7, 3) + " % ";
}

std::vector<PageLine> PageLines(const BonusSavingFigures& figures, const Presentation& p) {
    const BonusSavingInputs& in = figures.inputs;
    const BonusSavingResult& r = figures.result;
    std::vector<PageLine> lines;
    lines.emplace_back("** Sondersparen **");
    lines.emplace_back("monatliche Rate:  " + FormatAmount(p, in.instalment, 11, 2));
    lines.emplace_back("Anzahl Raten:  " + FormatInteger(in.instalmentCount, 3));
    // The yearly due date is fixed text because the engine credits interest every 12 months and
    // the dialog offers no choice.
    lines.emplace_back("Zins:  " + FormatNumber(p, in.interestRate, 7, 3) + " %, jährl. fällig ");
    lines.emplace_back(DurationText(in.termMonths));
    // A bonus percentage not above the threshold gets no line, while the bonus amount further down
    // is printed even when it is 0.
    if (in.interestBonus > MissingThreshold)
        lines.emplace_back("Zinsbonus:  " + FormatNumber(p, in.interestBonus, 7, 3) + " %  ");
    if (in.depositBonus > MissingThreshold)
        lines.emplace_back("Einzahlungsbonus:  " + FormatNumber(p, in.depositBonus, 7, 3) + " % ");
    lines.emplace_back("Einzahlungen: " + FormatAmount(p, r.deposits, 11, 2));
    lines.emplace_back("Zinsen:       " + FormatAmount(p, r.interest, 11, 2));
    lines.emplace_back("Bonus:        " + FormatAmount(p, r.bonus, 11, 2));
    lines.emplace_back("Gesamtbetrag: " + FormatAmount(p, r.Payout(), 11, 2));
    lines.emplace_back("Rendite:  " + FormatNumber(p, r.yield, 7, 3) + " % ");
    return lines;
}

} // namespace

// The empty braces in the layout stand where the other calculators pass their radios. There is no
// choice to read either, so readChoices keeps its default.
const BonusSavingCalc BonusSavingCalculator{
    .layout = {id::TemplateId, {}, id::Print, id::Help, id::TemplateId, "Ergebnis Sondersparen"},
    .fields = Fields,
    .unreadable = UnreadableInputStops,
    .order = CheckOrder::StopAtFirstProblem,
    .checks = Checks,
    .solve = SolveBonusSaving,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Sondersparen",
    .pageLines = PageLines,
};

} // namespace finvista
