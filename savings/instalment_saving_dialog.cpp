/*
 * Describes a calculator that works out whichever one of four figures is entered as 0: instalment,
 * number of instalments, rate or end capital. The fields and two groups of radios fill an
 * InstalmentSavingTerms, the checks make sure that one figure is open and that the periods fit
 * together, and SolveInstalmentSaving returns a complete set of terms. Box and page read that
 * result, so the computed figure stands among the entered ones.
 */
#include "savings/instalment_saving_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>

namespace finvista {

namespace {

namespace id = ids::instalment_saving;
using Terms = InstalmentSavingTerms;

// A 0 marks the figure to compute. With these values it is the number of instalments: how many
// payments of 100 at 5.5 percent reach 3500.
constexpr InputField<Terms> Fields[] = {
    FigureField(id::Instalment, FieldKind::Amount, "100.00", &Terms::instalment),
    WholeField(id::InstalmentCount, FieldKind::Count, "0", &Terms::instalmentCount),
    FigureField(id::Rate, FieldKind::Rate, "5.5", &Terms::rate),
    FigureField(id::EndCapital, FieldKind::Amount, "3500.00", &Terms::endCapital),
};
// Two independent groups share this list, four radios for the instalment period and four for the
// interest period, with one entry set to true in each.
constexpr RadioEntry Radios[] = {
    {id::InstalmentMonthly, true},     {id::InstalmentQuarterly, false},
    {id::InstalmentHalfYearly, false}, {id::InstalmentYearly, false},
    {id::InterestMonthly, false},      {id::InterestQuarterly, false},
    {id::InterestHalfYearly, false},   {id::InterestYearly, true}};

void ReadPeriods(const CalcDialog& dialog, Terms& in, bool&) {
    // The yearly radio is not passed, as yearly is the case that remains when none of these three
    // is checked. The same holds for the instalment period.
    in.interestPeriod =
        dialog.ReadPeriod({id::InterestMonthly, id::InterestQuarterly, id::InterestHalfYearly});
    in.instalmentPeriod = dialog.ReadPeriod(
        {id::InstalmentMonthly, id::InstalmentQuarterly, id::InstalmentHalfYearly});
}

Finding OneFigureMissing(Terms& in, bool) {
    // The first text is for input without an open figure, the second for input with several. The
    // count is a whole number and is compared with 0 directly, so a negative count is taken as
    // given.
    return OneMissing({IsMissing(in.instalment), in.instalmentCount == 0, IsMissing(in.rate),
                       IsMissing(in.endCapital)},
                      "Ein Eingabefeld muß auf 0 sein!", "Nur EIN Eingabefeld darf auf 0 sein!");
}

// The raised interest period holds for this computation only; the radios keep their state.
Finding InterestPeriodNotShorter(Terms& in, bool) {
    if (Months(in.instalmentPeriod) <= Months(in.interestPeriod))
        return Pass();
    // Quarterly instalments with monthly interest compare 3 with 1, so interest becomes quarterly
    // too. Equal periods need no change. The solver receives the raised period because the check
    // writes into the terms themselves.
    in.interestPeriod = in.instalmentPeriod;
    return Correction(std::string("Ratenperiode ist größer als Zinsperiode.") + LineBreak +
                          "Das wird vom Programm nicht unterstützt." + LineBreak +
                          "Zinsperiode wird auf Ratenperiode erhöht.",
                      CorrectionCaption, platform::MbIconInformation);
}

constexpr InputCheck<Terms> Checks[] = {OneFigureMissing, InterestPeriodNotShorter};

std::string Advice(InstalmentSavingFailure failure) {
    // The switch has no default, so a compiler can warn when a new failure is added without a
    // text.
    switch (failure) {
    // 32767 is the largest 16-bit term. 3000 yearly instalments would come to 36000 months and end
    // here.
    case InstalmentSavingFailure::TermTooLong:
        return std::string("Die Laufzeit wird zu lang: Anzahl Raten mal Ratenperiode ergibt mehr "
                           "als 32767 Monate.") +
               LineBreak + "Bitte weniger Raten eingeben.";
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
    case InstalmentSavingFailure::OutOfRange:
        // Leaves the switch for the text about size below, which also serves as the return for a
        // value outside the enumeration.
        break;
    }
    return std::string("Das Ergebnis wird zu groß für die Anzeige.") + LineBreak +
           "Bitte Zinssatz oder Anzahl Raten verkleinern.";
}

std::string ResultText(const InstalmentSavingFigures& figures) {
    // The result has the same type as the inputs but with the open figure filled in. Deposits,
    // interest and term are derived from it on request.
    const Terms& f = figures.result;
    return FormatInteger(f.instalmentCount, 3) + " mal " + FormatReal(f.instalment, 8, 2) + " = " +
           FormatReal(f.Deposits(), 11, 2) + LineBreak + FormatReal(f.rate, 7, 3) +
           " %, Zins = " + FormatReal(f.Interest(), 11, 2) + LineBreak +
           "Endkapital = " + FormatReal(f.endCapital, 11, 2) + LineBreak +
           DurationText(f.TermMonths());
}

// Unlike the bond and special-saving calculators, this one runs every check, so a message about
// the open figure does not keep the period check from running.
const InstalmentSavingCalc Calculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId, "Ergebnis Ratensparen"},
    .fields = Fields,
    .readChoices = ReadPeriods,
    .unreadable = UnreadableInput,
    .order = CheckOrder::EveryCheck,
    .checks = Checks,
    .solve = SolveInstalmentSaving,
    .advice = Advice,
    .resultText = ResultText,
};

} // namespace

// As a copy, the figures stay as computed even if the dialog is used again before printing.
InstalmentSavingPrintout::InstalmentSavingPrintout(const InstalmentSavingFigures& figures,
                                                   const Letterhead& letterhead)
    : ResultPrintout("Ratensparen", letterhead), figures(figures) {
}

void InstalmentSavingPrintout::PrintPage(int pageNumber) {
    // The page takes its terms from the result, not from the inputs, where the open figure was
    // entered as 0.
    const Terms& f = figures.result;
    PrintLetterhead(pageNumber);
    PrintLine("** Ratensparen **");
    // Both periods are spelled out here, while the box leaves them to the radios beside it.
    PrintLine("Rate:    " + FormatReal(f.instalment, 11, 2) +
              InstalmentPayableText(f.instalmentPeriod));
    PrintLine("Anzahl Raten:  " + FormatInteger(f.instalmentCount, 3));
    PrintLine("Zins:  " + FormatReal(f.rate, 7, 3) + " %, " +
              InterestDueShortText(f.interestPeriod));
    PrintLine("Einzahlungen:" + FormatReal(f.Deposits(), 11, 2));
    PrintLine("Zinsen in DM:" + FormatReal(f.Interest(), 11, 2));
    PrintLine("Endkapital:  " + FormatReal(f.endCapital, 11, 2));
    PrintLine(DurationText(f.TermMonths()));
}

InstalmentSavingDialog::InstalmentSavingDialog(platform::Window& parent,
                                               const Letterhead& letterhead)
    : DescribedDialog(parent, letterhead, Calculator) {
}

} // namespace finvista
