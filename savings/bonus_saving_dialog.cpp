#include "savings/bonus_saving_dialog.h"

#include "core/texts.h"
#include "platform/message_box.h"
#include "savings/bonus_saving_engine.h"

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100"}, {102, FieldKind::Count, "72"}, {103, FieldKind::Rate, "2.5"},
    {104, FieldKind::Count, "84"},   {105, FieldKind::Rate, "0"},   {106, FieldKind::Rate, "16"},
};

} // namespace

BonusSavingPrintout::BonusSavingPrintout(const BonusSavingFigures& figures,
                                         const Letterhead& letterhead)
    : ResultPrintout("Sondersparen", letterhead), figures(figures) {
}

void BonusSavingPrintout::PrintPage(int pageNumber) {
    const BonusSavingFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Sondersparen **");
    PrintLine("monatliche Rate:  " + FormatReal(f.instalment, 11, 2));
    PrintLine("Anzahl Raten:  " + FormatInteger(f.instalmentCount, 3));
    PrintLine("Zins:  " + FormatReal(f.interestRate, 7, 3) + " %, jährl. fällig ");
    PrintLine(DurationText(f.termMonths));
    if (f.interestBonus > MissingThreshold)
        PrintLine("Zinsbonus:  " + FormatReal(f.interestBonus, 7, 3) + " %  ");
    if (f.depositBonus > MissingThreshold)
        PrintLine("Einzahlungsbonus:  " + FormatReal(f.depositBonus, 7, 3) + " % ");
    PrintLine("Einzahlungen: " + FormatReal(f.Deposits(), 11, 2));
    PrintLine("Zinsen:       " + FormatReal(f.interest, 11, 2));
    PrintLine("Bonus:        " + FormatReal(f.bonus, 11, 2));
    PrintLine("Gesamtbetrag: " + FormatReal(f.Deposits() + f.interest + f.bonus, 11, 2));
    PrintLine("Rendite:  " + FormatReal(f.yield, 7, 3) + " % ");
}

BonusSavingDialog::BonusSavingDialog(platform::Window& parent, const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead, {204, Fields, {}, 110, 111, 204, "Ergebnis Sondersparen"}) {
}

// The first problem found stops the rest: one press shows at most one input message.
bool BonusSavingDialog::ReadInputs() {
    bool readable = true;
    BonusSavingFigures f;
    f.instalment = ReadReal(101, readable);
    f.instalmentCount = ReadInteger(102, readable);
    f.interestRate = ReadReal(103, readable);
    f.termMonths = ReadInteger(104, readable);
    f.interestBonus = ReadReal(105, readable);
    f.depositBonus = ReadReal(106, readable);
    if (!readable) {
        Show(*this, UnreadableInputStops);
        return false;
    }

    // The corrected term holds for this computation only; the field keeps the user's text.
    if (f.termMonths < f.instalmentCount) {
        f.termMonths = f.instalmentCount;
        MessageBox("Laufzeit erhöht auf Ratenlaufzeit", InputErrorCaption,
                   platform::MbIconInformation);
    }
    // The two bonuses are not checked: 0 is a valid bonus.
    if (!CheckRequired(*this, {{IsMissing(f.instalment), "Rate fehlt"},
                               {f.instalmentCount < 1, "Anzahl der Raten fehlt"},
                               {IsMissing(f.interestRate), "Zinssatz fehlt"}}))
        return false;

    BonusSavingEngine engine;
    const bool computed = engine.Compute(
        f.instalment, f.interestRate, f.interestBonus, f.depositBonus, f.instalmentCount,
        static_cast<std::int16_t>(f.termMonths - f.instalmentCount));
    f.interest = engine.Interest();
    f.bonus = engine.Bonus();
    f.yield = engine.Yield();
    f.total = engine.Total();
    // The yield is the rate at which the savings without bonus reach the same total.
    if (!computed && engine.Failure() == BonusSavingFailure::NoYield) {
        ReportNoFigure(*this, std::string("Die Rendite läßt sich aus diesen Eingaben nicht "
                                          "ermitteln.") +
                                  LineBreak + "Bitte Zinssatz, Bonus und Laufzeit prüfen.");
        return false;
    }
    if (!computed || !IsFigure(f.Deposits() + f.interest + f.bonus)) {
        ReportNoFigure(*this, std::string("Der Gesamtbetrag wird zu groß für die Anzeige.") +
                                  LineBreak + "Bitte Zinssatz oder Laufzeit verkleinern.");
        return false;
    }
    figures = f;
    return true;
}

std::string BonusSavingDialog::ResultText() const {
    const BonusSavingFigures& f = figures;
    return "Einzahlungen: " + FormatReal(f.Deposits(), 11, 2) + LineBreak +
           "Zinsen:        " + FormatReal(f.interest, 11, 2) + LineBreak +
           "Bonus:         " + FormatReal(f.bonus, 11, 2) + LineBreak +
           "Gesamtbetrag:  " + FormatReal(f.Deposits() + f.interest + f.bonus, 11, 2) + LineBreak +
           "Rendite:  " + FormatReal(f.yield, 7, 3) + " % ";
}

} // namespace finvista
