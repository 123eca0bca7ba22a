#include "savings/bond_yield_dialog.h"

#include "core/texts.h"
#include "savings/bond_yield_engine.h"

#include <vector>

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Price, "95"},
    {102, FieldKind::Price, "5.5"},
    {105, FieldKind::Price, "100"},
    {106, FieldKind::Count, "50"},
};
constexpr RadioEntry Radios[] = {{103, false}, {104, true}};

// The lines of the result box, which the printed page repeats below its heading.
std::vector<std::string> ResultLines(const BondYieldFigures& f) {
    return {
        "Kaufkurs:    " + FormatReal(f.price, 9, 3) + " %",
        "Zins:  " + FormatReal(f.nominalRate, 9, 3) + " % , " + InterestDueLongText(f.couponPeriod),
        "Rückzahlung: " + FormatReal(f.redemptionPrice, 9, 3) + " % ",
        DurationText(f.termMonths),
        "Rendite: " + FormatReal(f.yield, 8, 3) + " % ",
    };
}

} // namespace

BondYieldPrintout::BondYieldPrintout(const BondYieldFigures& figures, const Letterhead& letterhead)
    : ResultPrintout("Wertpapierrendite", letterhead), figures(figures) {
}

void BondYieldPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine("** Wertpapierrendite ** ");
    for (const std::string& line : ResultLines(figures))
        PrintLine(line);
}

BondYieldDialog::BondYieldDialog(platform::Window& parent, const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead,
                    {206, Fields, Radios, 110, 111, 206, "Ergebnis Wertpapierrendite"}) {
}

// The first problem found stops the rest: one press shows at most one input message.
bool BondYieldDialog::ReadInputs() {
    bool readable = true;
    BondYieldFigures f;
    f.couponPeriod = IsChecked(103) ? PeriodMonths::HalfYearly : PeriodMonths::Yearly;
    f.price = ReadReal(101, readable);
    f.nominalRate = ReadReal(102, readable);
    f.redemptionPrice = ReadReal(105, readable);
    f.termMonths = ReadInteger(106, readable);
    if (!CheckReadable(*this, readable))
        return false;
    // The nominal rate is not checked: a bond without coupons is valid.
    if (!CheckRequired(*this, {{IsMissing(f.price), "Kaufkurs fehlt"},
                               {IsMissing(f.redemptionPrice), "Rückzahlungskurs fehlt"},
                               {f.termMonths < 1, "Laufzeit fehlt"}}))
        return false;

    BondYieldEngine engine;
    if (!engine.Solve(f.price, f.nominalRate, f.couponPeriod, f.redemptionPrice, f.termMonths)) {
        ReportNoFigure(*this, std::string("Die Rendite läßt sich aus diesen Eingaben nicht "
                                          "ermitteln.") +
                                  LineBreak +
                                  "Bitte Kaufkurs, Rückzahlungskurs und Laufzeit prüfen.");
        return false;
    }
    f.yield = engine.Yield();
    figures = f;
    return true;
}

std::string BondYieldDialog::ResultText() const {
    return JoinLines(ResultLines(figures));
}

} // namespace finvista
