#include "savings/instalment_saving_dialog.h"

#include "core/instalment_engine.h"
#include "core/texts.h"
#include "platform/message_box.h"

#include <limits>

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100.00"},
    {106, FieldKind::Count, "0"},
    {107, FieldKind::Rate, "5.5"},
    {112, FieldKind::Amount, "3500.00"},
};
constexpr RadioEntry Radios[] = {{102, true},  {103, false}, {104, false}, {105, false},
                                 {108, false}, {109, false}, {110, false}, {111, true}};

// The figures in the order of the missing flags.
enum Figure { Instalment, Count, Rate, EndCapital };

// The calculator pays every instalment at the start of its period.
constexpr bool InArrears = false;

} // namespace

InstalmentSavingPrintout::InstalmentSavingPrintout(const InstalmentSavingFigures& figures,
                                                   const Letterhead& letterhead)
    : ResultPrintout("Ratensparen", letterhead), figures(figures) {
}

void InstalmentSavingPrintout::PrintPage(int pageNumber) {
    const InstalmentSavingFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Ratensparen **");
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
    : FiguresDialog(parent, letterhead,
                    {203, Fields, Radios, 120, 121, 203, "Ergebnis Ratensparen"}) {
}

// Every check runs whatever an earlier one found, so one press may show several boxes.
bool InstalmentSavingDialog::ReadInputs() {
    bool success = true;
    InstalmentSavingFigures f;
    f.interestPeriod = ReadPeriod({108, 109, 110});
    f.instalmentPeriod = ReadPeriod({102, 103, 104});
    f.instalment = ReadReal(101, success);
    f.instalmentCount = ReadInteger(106, success);
    f.endCapital = ReadReal(112, success);
    f.rate = ReadReal(107, success);
    if (!success)
        MessageBox("Die Eingaben konnten nicht richtig gelesen werden!", "SCHWERER FEHLER",
                   platform::MbOk);

    const int missing =
        OneMissingFigure(*this,
                         {IsMissing(f.instalment), f.instalmentCount == 0, IsMissing(f.rate),
                          IsMissing(f.endCapital)},
                         "Ein Eingabefeld muß auf 0 sein!", "Nur EIN Eingabefeld darf auf 0 sein!");
    if (missing < 0)
        success = false;
    // The raised interest period holds for this computation only; the radios keep their state.
    if (Months(f.instalmentPeriod) > Months(f.interestPeriod)) {
        f.interestPeriod = f.instalmentPeriod;
        MessageBox(std::string("Ratenperiode ist größer als Zinsperiode.") + LineBreak +
                       "Das wird vom Programm nicht unterstützt." + LineBreak +
                       "Zinsperiode wird auf Ratenperiode erhöht.",
                   CorrectionCaption, platform::MbIconInformation);
    }
    if (!success || !ComputeMissing(f, missing))
        return false;
    figures = f;
    return true;
}

bool InstalmentSavingDialog::ComputeMissing(InstalmentSavingFigures& f, int missingIndex) {
    InstalmentEngine engine;
    // The value at the end of the term of n instalments of 1 at rate x.
    const auto endFactor = [&engine, &f](std::int16_t n, Real x) {
        return engine.InstalmentEndFactorForCount(n, x, f.instalmentPeriod, f.interestPeriod,
                                                  InArrears);
    };
    if (missingIndex != Count && f.TermMonths() > std::numeric_limits<std::int16_t>::max()) {
        ReportNoFigure(*this, std::string("Die Laufzeit wird zu lang: Anzahl Raten mal "
                                          "Ratenperiode ergibt mehr als 32767 Monate.") +
                                  LineBreak + "Bitte weniger Raten eingeben.");
        return false;
    }
    switch (missingIndex) {
    case Instalment:
        // Cut, not rounded, to whole pfennigs.
        f.instalment = TruncateToCents(f.endCapital / endFactor(f.instalmentCount, f.rate));
        break;
    case Rate:
        if (!engine.SolveInstalmentRate(f.instalmentCount, f.instalmentPeriod, f.interestPeriod,
                                        InArrears, f.endCapital / f.instalment, f.rate)) {
            ReportNoFigure(*this,
                           std::string("Der Zinssatz läßt sich aus diesen Eingaben nicht "
                                       "ermitteln.") +
                               LineBreak + "Bitte Rate, Anzahl Raten und Endkapital prüfen" +
                               LineBreak +
                               "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.");
            return false;
        }
        break;
    case Count:
        if (!engine.SolveInstalmentCount(f.rate, f.instalmentPeriod, f.interestPeriod, InArrears,
                                         f.endCapital / f.instalment, f.instalmentCount)) {
            ReportNoFigure(
                *this, std::string("Die Anzahl der Raten läßt sich aus diesen Eingaben nicht "
                                   "ermitteln.") +
                           LineBreak + "Bitte Rate, Zinssatz und Endkapital prüfen" + LineBreak +
                           "oder eine Anzahl Raten eingeben und das Endkapital berechnen "
                           "lassen.");
            return false;
        }
        // The end capital shown is the one of the whole number of instalments found.
        [[fallthrough]];
    default:
        f.endCapital = endFactor(f.instalmentCount, f.rate) * f.instalment;
        break;
    }
    const Real factor = endFactor(f.instalmentCount, f.rate);
    if (!AreFigures({factor, f.instalment, f.endCapital}) || factor <= 0) {
        ReportNoFigure(*this, std::string("Das Ergebnis wird zu groß für die Anzeige.") +
                                  LineBreak + "Bitte Zinssatz oder Anzahl Raten verkleinern.");
        return false;
    }
    return true;
}

std::string InstalmentSavingDialog::ResultText() const {
    const InstalmentSavingFigures& f = figures;
    return FormatInteger(f.instalmentCount, 3) + " mal " + FormatReal(f.instalment, 8, 2) + " = " +
           FormatReal(f.Deposits(), 11, 2) + LineBreak + FormatReal(f.rate, 7, 3) +
           " %, Zins = " + FormatReal(f.Interest(), 11, 2) + LineBreak +
           "Endkapital = " + FormatReal(f.endCapital, 11, 2) + LineBreak +
           DurationText(f.TermMonths());
}

} // namespace finvista
