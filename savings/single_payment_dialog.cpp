#include "savings/single_payment_dialog.h"

#include "core/interest_engine.h"
#include "core/texts.h"
#include "platform/message_box.h"
#include "savings/savings_dialog.h"

#include <array>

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

std::string InitialLine(const SinglePaymentFigures& f) {
    return "Anfangskapital:    " + FormatReal(f.initialCapital, 11, 2);
}

std::string RateLine(const SinglePaymentFigures& f) {
    return "Zins:  " + FormatReal(f.rate, 7, 3) + " %, " + InterestDueShortText(f.interestPeriod);
}

std::string EndLine(const SinglePaymentFigures& f) {
    return "Endkapital:        " + FormatReal(f.endCapital, 11, 2);
}

} // namespace

SinglePaymentPrintout::SinglePaymentPrintout(const SinglePaymentFigures& figures,
                                             const Letterhead& letterhead)
    : ResultPrintout("Einmalzahlung", letterhead), figures(figures) {
}

void SinglePaymentPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    PrintLine("** Einmalzahlung ** ");
    PrintLine(InitialLine(figures));
    PrintLine(RateLine(figures));
    PrintLine(DurationText(figures.termMonths));
    PrintLine(EndLine(figures));
}

SinglePaymentDialog::SinglePaymentDialog(platform::Window& parent, const Letterhead& letterhead)
    : CalcDialog(parent, letterhead,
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

    const std::array<bool, 4> missing = {IsMissing(f.initialCapital), IsMissing(f.rate),
                                         f.termMonths == 0, IsMissing(f.endCapital)};
    int missingCount = 0;
    int missingIndex = 0;
    for (int i = 0; i < 4; ++i) {
        if (missing[static_cast<std::size_t>(i)]) {
            ++missingCount;
            missingIndex = i;
        }
    }
    if (missingCount == 0) {
        success = false;
        MessageBox("Ein Eingabefeld muß auf 0 sein! ", InputErrorCaption,
                   platform::MbIconExclamation);
    }
    if (missingCount > 1) {
        success = false;
        MessageBox("Nur EIN Eingabefeld darf auf 0 sein! ", InputErrorCaption,
                   platform::MbIconExclamation);
    }
    if (f.endCapital > MissingThreshold && f.endCapital < f.initialCapital) {
        success = false;
        MessageBox("Endkapital muß größer sein als Anfangskapital.", InputErrorCaption,
                   platform::MbIconStop);
    }
    if (!success || missingCount != 1 || !ComputeMissing(f, missingIndex))
        return false;
    figures = f;
    return true;
}

bool SinglePaymentDialog::ComputeMissing(SinglePaymentFigures& f, int missingIndex) {
    InterestEngine engine;
    const PeriodMonths period = f.interestPeriod;
    const auto growth = [period](Real rate, std::int16_t months) {
        return InterestEngine::GrowthFactor(rate, months, period);
    };
    const std::string tooLarge = std::string("Das Ergebnis wird zu groß für die Anzeige.") +
                                 LineBreak + "Bitte Zinssatz oder Laufzeit verkleinern.";
    switch (missingIndex) {
    case InitialCapital: {
        const Real factor = growth(f.rate, f.termMonths);
        f.initialCapital = f.endCapital / factor;
        if (!AreFigures({factor, f.initialCapital})) {
            ReportNoFigure(*this, tooLarge);
            return false;
        }
        return true;
    }
    case Rate: {
        const Real factor = f.endCapital / f.initialCapital;
        if (!engine.SolveSingleRate(f.termMonths, period, factor, f.rate)) {
            ReportNoFigure(*this,
                           std::string("Der Zinssatz läßt sich aus diesen Eingaben nicht "
                                       "ermitteln.") +
                               LineBreak + "Bitte Anfangskapital, Endkapital und Laufzeit prüfen" +
                               LineBreak +
                               "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.");
            return false;
        }
        return true;
    }
    case Term: {
        const Real factor = f.endCapital / f.initialCapital;
        if (!engine.SolveSingleMonths(f.rate, period, factor, f.termMonths)) {
            ReportNoFigure(
                *this, std::string("Die Laufzeit läßt sich aus diesen Eingaben nicht ermitteln.") +
                           LineBreak + "Bitte Anfangskapital, Zinssatz und Endkapital prüfen" +
                           LineBreak +
                           "oder eine Laufzeit eingeben und das Endkapital berechnen lassen.");
            return false;
        }
        // The end capital shown is the one of the whole number of months found.
        f.endCapital = growth(f.rate, f.termMonths) * f.initialCapital;
        if (!IsFigure(f.endCapital)) {
            ReportNoFigure(*this, tooLarge);
            return false;
        }
        return true;
    }
    default:
        f.endCapital = growth(f.rate, f.termMonths) * f.initialCapital;
        if (!IsFigure(f.endCapital)) {
            ReportNoFigure(*this, tooLarge);
            return false;
        }
        return true;
    }
}

std::string SinglePaymentDialog::ResultText() const {
    return InitialLine(figures) + LineBreak + RateLine(figures) + LineBreak +
           DurationText(figures.termMonths) + LineBreak + EndLine(figures);
}

std::unique_ptr<platform::Printout> SinglePaymentDialog::CreatePrintout() const {
    return std::make_unique<SinglePaymentPrintout>(figures, LetterheadCopy());
}

} // namespace finvista
