#include "savings/single_payment_dialog.h"

#include "core/interest_engine.h"
#include "core/texts.h"
#include "platform/message_box.h"

#include <vector>

namespace finvista {

namespace {

constexpr FieldEntry Fields[] = {
    {101, FieldKind::Amount, "100.00"},
    {102, FieldKind::Rate, "5.500"},
    {107, FieldKind::Count, "36"},
    {108, FieldKind::Amount, "0.00"},
};
constexpr RadioEntry Radios[] = {{103, false}, {104, false}, {105, false}, {106, true}};

// The figures in the order of the missing flags.
enum Figure { InitialCapital, Rate, Term, EndCapital };

// The lines of the result box, which the printed page repeats below its heading.
std::vector<std::string> ResultLines(const SinglePaymentFigures& f) {
    return {
        "Anfangskapital:    " + FormatReal(f.initialCapital, 11, 2),
        "Zins:  " + FormatReal(f.rate, 7, 3) + " %, " + InterestDueShortText(f.interestPeriod),
        DurationText(f.termMonths),
        "Endkapital:        " + FormatReal(f.endCapital, 11, 2),
    };
}

} // namespace

SinglePaymentPrintout::SinglePaymentPrintout(const SinglePaymentFigures& figures,
                                             const Letterhead& letterhead)
    : ResultPrintout("Einmalzahlung", letterhead), figures(figures) {
}

void SinglePaymentPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine("** Einmalzahlung ** ");
    for (const std::string& line : ResultLines(figures))
        PrintLine(line);
}

SinglePaymentDialog::SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead,
                    {201, Fields, Radios, 110, 111, 201, " Ergebnis Einmalzahlung "}) {
}

// Every check runs whatever an earlier one found, so one press may show several boxes.
bool SinglePaymentDialog::ReadInputs() {
    bool success = true;
    SinglePaymentFigures f;
    f.interestPeriod = ReadPeriod({103, 104, 105});
    f.initialCapital = ReadReal(101, success);
    f.rate = ReadReal(102, success);
    f.termMonths = ReadInteger(107, success);
    f.endCapital = ReadReal(108, success);
    if (!success)
        MessageBox("Die Eingaben konnten nicht richtig gelesen werden!", " SCHWERER FEHLER ",
                   platform::MbOk);

    const int missing = OneMissingFigure(*this,
                                         {IsMissing(f.initialCapital), IsMissing(f.rate),
                                          f.termMonths == 0, IsMissing(f.endCapital)},
                                         "Ein Eingabefeld muß auf 0 sein! ",
                                         "Nur EIN Eingabefeld darf auf 0 sein! ");
    if (missing < 0)
        success = false;
    if (f.endCapital > MissingThreshold && f.endCapital < f.initialCapital) {
        success = false;
        MessageBox("Endkapital muß größer sein als Anfangskapital.", InputErrorCaption,
                   platform::MbIconStop);
    }
    if (!success || !ComputeMissing(f, missing))
        return false;
    figures = f;
    return true;
}

bool SinglePaymentDialog::ComputeMissing(SinglePaymentFigures& f, int missingIndex) {
    InterestEngine engine;
    const auto growth = [&f] {
        return InterestEngine::GrowthFactor(f.rate, f.termMonths, f.interestPeriod);
    };
    switch (missingIndex) {
    case InitialCapital:
        f.initialCapital = f.endCapital / growth();
        break;
    case Rate:
        if (!engine.SolveSingleRate(f.termMonths, f.interestPeriod, f.endCapital / f.initialCapital,
                                    f.rate)) {
            ReportNoFigure(*this,
                           std::string("Der Zinssatz läßt sich aus diesen Eingaben nicht "
                                       "ermitteln.") +
                               LineBreak + "Bitte Anfangskapital, Endkapital und Laufzeit prüfen" +
                               LineBreak +
                               "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.");
            return false;
        }
        break;
    case Term:
        if (!engine.SolveSingleMonths(f.rate, f.interestPeriod, f.endCapital / f.initialCapital,
                                      f.termMonths)) {
            ReportNoFigure(
                *this, std::string("Die Laufzeit läßt sich aus diesen Eingaben nicht ermitteln.") +
                           LineBreak + "Bitte Anfangskapital, Zinssatz und Endkapital prüfen" +
                           LineBreak +
                           "oder eine Laufzeit eingeben und das Endkapital berechnen lassen.");
            return false;
        }
        // The end capital shown is the one of the whole number of months found.
        [[fallthrough]];
    default:
        f.endCapital = growth() * f.initialCapital;
        break;
    }
    // A growth beyond the range of figures leaves nothing to show, not even the capital it
    // discounts to almost 0.
    if (!AreFigures({growth(), f.initialCapital, f.endCapital})) {
        ReportNoFigure(*this, std::string("Das Ergebnis wird zu groß für die Anzeige.") +
                                  LineBreak + "Bitte Zinssatz oder Laufzeit verkleinern.");
        return false;
    }
    return true;
}

std::string SinglePaymentDialog::ResultText() const {
    return JoinLines(ResultLines(figures));
}

} // namespace finvista
