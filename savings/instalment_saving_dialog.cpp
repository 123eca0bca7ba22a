/*
 * Connects SolveInstalmentSaving with a dialog in which the user leaves one of four figures at 0
 * and has it computed from the other three. The same type, InstalmentSavingTerms, carries the
 * inputs and the completed result. Fields and radios fill it, the checks make sure that one figure
 * is open and that the periods fit together, and the solver supplies the open figure. Box and page
 * therefore read the result and not the inputs.
 */
#include "savings/instalment_saving_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::instalment_saving;
using Terms = InstalmentSavingTerms;

// Only the count has the text 0 here, which satisfies OneFigureMissing: the number of instalments
// is the open figure.
constexpr InputField<Terms> Fields[] = {
    FigureField(id::Instalment, FieldKind::Amount, "100.00", &Terms::instalment),
    WholeField(id::InstalmentCount, FieldKind::Count, "0", &Terms::instalmentCount),
    FigureField(id::Rate, FieldKind::Rate, "5.5", &Terms::rate),
    FigureField(id::EndCapital, FieldKind::Amount, "3500.00", &Terms::endCapital),
};
// Two groups of four, each with one entry set to true. Monthly instalments with yearly interest
// pass InterestPeriodNotShorter.
constexpr RadioEntry Radios[] = {
    {id::InstalmentMonthly, true},     {id::InstalmentQuarterly, false},
    {id::InstalmentHalfYearly, false}, {id::InstalmentYearly, false},
    {id::InterestMonthly, false},      {id::InterestQuarterly, false},
    {id::InterestHalfYearly, false},   {id::InterestYearly, true}};

// Each list names the monthly, quarterly and half-yearly radio of its group. The yearly one is not
// passed, so a yearly choice shows only in none of these three being checked.
void ReadPeriods(const CalcDialog& dialog, Terms& in, bool&) {
    in.interestPeriod =
        dialog.ReadPeriod({id::InterestMonthly, id::InterestQuarterly, id::InterestHalfYearly});
    in.instalmentPeriod = dialog.ReadPeriod(
        {id::InstalmentMonthly, id::InstalmentQuarterly, id::InstalmentHalfYearly});
}

// The first message is for no figure at 0, the second for more than one. An instalment of 100, a
// rate of 5.5 and an end capital of 3500 with a count of 0 pass; a count of 24 with the same
// figures leaves nothing to compute. The count is an integer and is compared with 0 directly.
Finding OneFigureMissing(Terms& in, bool) {
    return OneMissing({IsMissing(in.instalment), in.instalmentCount == 0, IsMissing(in.rate),
                       IsMissing(in.endCapital)},
                      "Ein Eingabefeld muß auf 0 sein!", "Nur EIN Eingabefeld darf auf 0 sein!");
}

// The raised interest period holds for this computation only; the radios keep their state.
Finding InterestPeriodNotShorter(Terms& in, bool) {
    // Equal periods pass. Quarterly instalments with monthly interest compare 3 with 1, so the
    // interest period is raised to 3 months.
    if (Months(in.instalmentPeriod) <= Months(in.interestPeriod))
        return Pass();
    in.interestPeriod = in.instalmentPeriod;
    return Correction(std::string("Ratenperiode ist größer als Zinsperiode.") + LineBreak +
                          "Das wird vom Programm nicht unterstützt." + LineBreak +
                          "Zinsperiode wird auf Ratenperiode erhöht.",
                      CorrectionCaption, platform::MbIconInformation);
}

constexpr InputCheck<Terms> Checks[] = {OneFigureMissing, InterestPeriodNotShorter};

std::string Advice(InstalmentSavingFailure failure, const Presentation&) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new failure without a text.
    switch (failure) {
    // The limit is the largest value of std::int16_t. With yearly instalments, 2730 give 32760
    // months and still fit, while 2731 give 32772.
    case InstalmentSavingFailure::TermTooLong:
        return std::string("Die Laufzeit wird zu lang: Anzahl Raten mal Ratenperiode ergibt mehr "
                           "als 32767 Monate.") +
               LineBreak + "Bitte weniger Raten eingeben.";
    // The way out offered here, and under NoCount, is to enter the figure sought and have the end
    // capital computed. The end capital must then be set to 0, since OneFigureMissing wants one
    // open figure.
    case InstalmentSavingFailure::NoRate:
        return std::string("Der Zinssatz läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Rate, Anzahl Raten und Endkapital prüfen" + LineBreak +
               "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.";
    case InstalmentSavingFailure::NoCount:
        return std::string("Die Anzahl der Raten läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Rate, Zinssatz und Endkapital prüfen" + LineBreak +
               "oder eine Anzahl Raten eingeben und das Endkapital berechnen lassen.";
    case InstalmentSavingFailure::NotOneMissing:
        // The checks let no such input through.
        return "Nur EIN Eingabefeld darf auf 0 sein!";
    // Leaves the switch for the text after it, which also ensures that every path returns a
    // string.
    case InstalmentSavingFailure::OutOfRange:
        break;
    }
    return std::string("Das Ergebnis wird zu groß für die Anzeige.") + LineBreak +
           "Bitte Zinssatz oder Anzahl Raten verkleinern.";
}

// Reads figures.result because the figure left at 0 in the inputs has its value only there. The
// first line shows the deposits as a product, for example 24 times 100 = 2400.
std::string ResultText(const InstalmentSavingFigures& figures, const Presentation& p) {
    const Terms& f = figures.result;
    return FormatInteger(f.instalmentCount, 3) + " mal " + FormatAmount(p, f.instalment, 8, 2) +
           " = " + FormatAmount(p, f.Deposits(), 11, 2) + LineBreak +
           FormatNumber(p, f.rate, 7, 3) + " %, Zins = " + FormatAmount(p, f.Interest(), 11, 2) +
           LineBreak + "Endkapital = " + FormatAmount(p, f.endCapital, 11, 2) + LineBreak +
           DurationText(f.TermMonths());
}

// Unlike the box, the page also names the instalment period and the interest period.
std::vector<PageLine> PageLines(const InstalmentSavingFigures& figures, const Presentation& p) {
    const Terms& f = figures.result;
    std::vector<PageLine> lines;
    lines.emplace_back("** Ratensparen **");
    lines.emplace_back("Rate:    " + FormatAmount(p, f.instalment, 11, 2) +
                       InstalmentPayableText(f.instalmentPeriod));
    lines.emplace_back("Anzahl Raten:  " + FormatInteger(f.instalmentCount, 3));
    lines.emplace_back("Zins:  " + FormatNumber(p, f.rate, 7, 3) + " %, " +
                       InterestDueShortText(f.interestPeriod));
    lines.emplace_back("Einzahlungen:" + FormatAmount(p, f.Deposits(), 11, 2));
    // The colon is added after InUnit so that it follows the unit and does not come before it.
    lines.emplace_back(InUnit(p, "Zinsen in ") + ":" + FormatAmount(p, f.Interest(), 11, 2));
    lines.emplace_back("Endkapital:  " + FormatAmount(p, f.endCapital, 11, 2));
    lines.emplace_back(DurationText(f.TermMonths()));
    return lines;
}

} // namespace

// Unlike the bond and bonus calculators, this one asks for every check to run. The second check
// looks only at the periods, so it gives a sound answer even when the first has found a wrong
// number of open figures.
const InstalmentSavingCalc InstalmentSavingCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId, "Ergebnis Ratensparen"},
    .fields = Fields,
    .readChoices = ReadPeriods,
    .unreadable = UnreadableInput,
    .order = CheckOrder::EveryCheck,
    .checks = Checks,
    .solve = SolveInstalmentSaving,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Ratensparen",
    .pageLines = PageLines,
};

} // namespace finvista
