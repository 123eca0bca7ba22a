#include "savings/rate_change_dialog.h"

#include "core/texts.h"
#include "platform/message_box.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "1000.00"}, {111, FieldKind::Rate, "5.500"},
    {112, FieldKind::Rate, "0.000"},     {113, FieldKind::Rate, "0.000"},
    {114, FieldKind::Rate, "0.000"},     {115, FieldKind::Rate, "0.000"},
    {116, FieldKind::Rate, "0.000"},     {117, FieldKind::Rate, "0.000"},
};
constexpr RadioEntry Radios[] = {{102, true}, {103, false}};

constexpr int FirstRateField = 111; // "Jahr &1"; year i is field 110 + i

// A capital below this is replaced by 100 DM.
constexpr Real SmallestCapital = 0.9;

std::string EndLine(const RateChangeFigures& f) {
    return "Endkapital: " + FormatReal(f.endCapital, 11, 2);
}

std::string YieldLine(const RateChangeFigures& f) {
    return "Rendite:    " + FormatReal(f.yieldPercent, 7, 3) + " % ";
}

} // namespace

RateChangePrintout::RateChangePrintout(const RateChangeFigures& figures,
                                       const Letterhead& letterhead)
    : ResultPrintout("Zinssatzwechsel", letterhead), figures(figures) {
}

void RateChangePrintout::PrintPage(int pageNumber) {
    const RateChangeFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Zinssatzwechsel **");
    PrintLine("Anfangskapital:      " + FormatReal(f.initialCapital, 11, 2));
    PrintLine(f.paidOut ? "Zinsverrechnung:  Auszahlung" : "Zinsverrechnung:  Gutschrift");
    PrintLine("Laufzeit: " + FormatInteger(f.yearCount, 3) +
              (f.yearCount == 1 ? " Jahr" : " Jahre "));
    PrintLine("Zinsen in % (jährlich fällig):");
    // Years 1 to 4 share the first line, years 5 to 7 the second.
    std::string line = " 1-4: ";
    for (int year = 1; year <= f.yearCount; ++year) {
        if (year == 5) {
            PrintLine(line);
            line = " 5-7: ";
        }
        line += FormatReal(f.rates[static_cast<std::size_t>(year - 1)], 6, 3) + " ";
    }
    PrintLine(line);
    PrintLine(EndLine(f));
    PrintLine(YieldLine(f));
}

RateChangeDialog::RateChangeDialog(platform::Window& parent, const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead,
                    {202, Fields, Radios, 121, 123, 202, "Ergebnis Zinssatzwechsel"}) {
}

// After unreadable input neither the capital correction nor the missing first rate is reported.
bool RateChangeDialog::ReadInputs() {
    bool success = true;
    RateChangeFigures f;
    f.paidOut = !IsChecked(102);
    f.initialCapital = ReadReal(101, success);
    for (std::size_t i = 0; i < f.rates.size(); ++i)
        f.rates[i] = ReadReal(FirstRateField + static_cast<int>(i), success);
    if (!success)
        MessageBox("Die Eingaben konnten nicht richtig gelesen werden.", "Schwerer Fehler",
                   platform::MbOk);

    if (success && f.initialCapital < SmallestCapital) {
        f.initialCapital = 100;
        MessageBox("Anfangskapital wurde mit 100.00 eingesetzt.", "Programmberichtigung",
                   platform::MbIconInformation);
    }

    // The years are the leading rates; a rate after the first empty year is ignored.
    for (Real rate : f.rates) {
        if (!(rate > Tolerance))
            break;
        ++f.yearCount;
    }
    if (success && f.yearCount == 0) {
        success = false;
        MessageBox("Der erste Zinssatz fehlt.", "Keine Auswertung", platform::MbIconExclamation);
    }
    if (!success)
        return false;

    RateChangeEngine engine;
    const bool computed = engine.Compute(f.yearCount, f.rates, f.paidOut);
    f.yieldPercent = engine.Yield();
    if (!computed) {
        ReportNoFigure(*this, std::string("Die Rendite läßt sich für diese Zinssätze nicht "
                                          "ermitteln.") +
                                  LineBreak + "Bitte die Zinssätze prüfen.");
        return false;
    }
    f.endCapital = engine.TotalFactor() * f.initialCapital;
    if (!IsFigure(f.endCapital)) {
        ReportNoFigure(*this, std::string("Das Endkapital wird zu groß für die Anzeige.") +
                                  LineBreak + "Bitte Anfangskapital oder Zinssätze verkleinern.");
        return false;
    }
    figures = f;
    return true;
}

std::string RateChangeDialog::ResultText() const {
    return EndLine(figures) + LineBreak + YieldLine(figures);
}

} // namespace finvista
