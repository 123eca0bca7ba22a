/*
 * Describes the changing-rates calculator as tables and callbacks for the shared calculator
 * dialog. The field table and ReadCrediting fill the inputs, the two checks correct or refuse them
 * and set the year count, and SolveRateChange computes from them. The result box and the printed
 * page take end capital and yield from the same two line functions, so both show them alike. A
 * failure is turned into advice instead.
 */
#include "savings/rate_change_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <cstddef>
#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::rate_change;

// The field of year `Year` (from 0) fills that year's rate.
template <std::size_t Year> Real& RateOfYear(RateChangeInputs& in) {
    return in.rates[Year];
}

constexpr InputField<RateChangeInputs> Fields[] = {
    FigureField(id::InitialCapital, FieldKind::Amount, "1000.00",
                &RateChangeInputs::initialCapital),
    ElementField(id::FirstYearRate, FieldKind::Rate, "5.500", RateOfYear<0>),
    ElementField(id::FirstYearRate + 1, FieldKind::Rate, "0.000", RateOfYear<1>),
    ElementField(id::FirstYearRate + 2, FieldKind::Rate, "0.000", RateOfYear<2>),
    ElementField(id::FirstYearRate + 3, FieldKind::Rate, "0.000", RateOfYear<3>),
    ElementField(id::FirstYearRate + 4, FieldKind::Rate, "0.000", RateOfYear<4>),
    ElementField(id::FirstYearRate + 5, FieldKind::Rate, "0.000", RateOfYear<5>),
    ElementField(id::LastYearRate, FieldKind::Rate, "0.000", RateOfYear<6>),
};
// The table reaches years 2 to 6 by adding 1 to 5 to the first id and names the last id itself.
// The build stops if the ids no longer span seven, which would leave a gap or give two years the
// same field.
static_assert(id::LastYearRate - id::FirstYearRate + 1 == RateChangeYears);

constexpr RadioEntry Radios[] = {{id::Credited, true}, {id::PaidOut, false}};

// A capital below this is replaced by 100 DM.
constexpr Real SmallestCapital = 0.9;

void ReadCrediting(const CalcDialog& dialog, RateChangeInputs& in, bool&) {
    in.paidOut = !dialog.IsChecked(id::Credited);
}

// Changes the inputs rather than refusing them: 0.5 is computed as 100, while 0.9 stays as typed.
// Unreadable input passes, so no correction is announced for a capital the user may not have
// meant.
Finding CapitalAtLeastTheSmallest(RateChangeInputs& in, bool readable) {
    if (!readable || in.initialCapital >= SmallestCapital)
        return Pass();
    in.initialCapital = 100;
    return Correction("Anfangskapital wurde mit 100.00 eingesetzt.", "Programmberichtigung",
                      platform::MbIconInformation);
}

Finding FirstRateGiven(RateChangeInputs& in, bool readable) {
    // Set before the early return, so the count is stored whatever the outcome; the printed page
    // takes its number of years from it. Rates of 5.5, 0 and 6 count as one year, and a first rate
    // of 0 gives no year at all.
    in.yearCount = CountedYears(in.rates);
    if (!readable || in.yearCount > 0)
        return Pass();
    return Problem("Der erste Zinssatz fehlt.", "Keine Auswertung", platform::MbIconExclamation);
}

constexpr InputCheck<RateChangeInputs> Checks[] = {CapitalAtLeastTheSmallest, FirstRateGiven};

std::string Advice(RateChangeFailure failure, const Presentation&) {
    if (failure == RateChangeFailure::EndCapitalTooLarge)
        return std::string("Das Endkapital wird zu groß für die Anzeige.") + LineBreak +
               "Bitte Anfangskapital oder Zinssätze verkleinern.";
    // Every failure other than a too large end capital gets this text.
    return std::string("Die Rendite läßt sich für diese Zinssätze nicht ermitteln.") + LineBreak +
           "Bitte die Zinssätze prüfen.";
}

std::string EndLine(const RateChangeFigures& f, const Presentation& p) {
    return "Endkapital: " + FormatAmount(p, f.result.endCapital, 11, 2);
}

std::string YieldLine(const RateChangeFigures& f, const Presentation& p) {
    // The label is padded to the width of "Endkapital: ", so the two numbers start their fields in
    // the same column.
    return "Rendite:    " + FormatNumber(p, f.result.yieldPercent, 7, 3) + " % ";
}

std::string ResultText(const RateChangeFigures& f, const Presentation& p) {
    return EndLine(f, p) + LineBreak + YieldLine(f, p);
}

std::vector<PageLine> PageLines(const RateChangeFigures& figures, const Presentation& p) {
    const RateChangeInputs& in = figures.inputs;
    std::vector<PageLine> lines;
    lines.emplace_back("** Zinssatzwechsel **");
    lines.emplace_back("Anfangskapital:      " + FormatAmount(p, in.initialCapital, 11, 2));
    lines.emplace_back(in.paidOut ? "Zinsverrechnung:  Auszahlung"
                                  : "Zinsverrechnung:  Gutschrift");
    lines.emplace_back("Laufzeit: " + FormatInteger(in.yearCount, 3) +
                       (in.yearCount == 1 ? " Jahr" : " Jahre "));
    lines.emplace_back("Zinsen in % (jährlich fällig):");
    // Years 1 to 4 share the first line, years 5 to 7 the second.
    std::string line = " 1-4: ";
    for (int year = 1; year <= in.yearCount; ++year) {
        // The first line is stored only when a fifth year exists, and the line in progress is
        // stored after the loop. Four years therefore give one line and six give two, the second
        // holding years 5 and 6.
        if (year == 5) {
            lines.emplace_back(line);
            line = " 5-7: ";
        }
        line += FormatNumber(p, in.rates[static_cast<std::size_t>(year - 1)], 6, 3) + " ";
    }
    lines.emplace_back(line);
    lines.emplace_back(EndLine(figures, p));
    lines.emplace_back(YieldLine(figures, p));
    return lines;
}

} // namespace

const RateChangeCalc RateChangeCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId,
               "Ergebnis Zinssatzwechsel"},
    .fields = Fields,
    .readChoices = ReadCrediting,
    .unreadable = UnreadableInputCalm,
    .order = CheckOrder::EveryCheck,
    .checks = Checks,
    .solve = SolveRateChange,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Zinssatzwechsel",
    .pageLines = PageLines,
};

} // namespace finvista
