/*
 * Describes the single-payment calculator as tables and callbacks for the shared calculator
 * dialog. The fields and the interest period fill one set of terms, the checks demand a single gap
 * and a plausible end capital, and SolveSinglePayment closes the gap. The solved terms have the
 * same type as the inputs, so one list of lines serves both the result box and the printed page.
 */
#include "savings/single_payment_dialog.h"

#include "core/texts.h"
#include "resources/dialog_ids.h"

#include <string>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::single_payment;
using Terms = SinglePaymentTerms;

// End capital is the only field set up at 0, so an untouched dialog already asks for a valid
// computation.
constexpr InputField<Terms> Fields[] = {
    FigureField(id::InitialCapital, FieldKind::Amount, "100.00", &Terms::initialCapital),
    FigureField(id::Rate, FieldKind::Rate, "5.500", &Terms::rate),
    WholeField(id::TermMonths, FieldKind::Count, "36", &Terms::termMonths),
    FigureField(id::EndCapital, FieldKind::Amount, "0.00", &Terms::endCapital),
};
constexpr RadioEntry Radios[] = {{id::InterestMonthly, false},
                                 {id::InterestQuarterly, false},
                                 {id::InterestHalfYearly, false},
                                 {id::InterestYearly, true}};

void ReadInterestPeriod(const CalcDialog& dialog, Terms& in, bool&) {
    in.interestPeriod =
        dialog.ReadPeriod({id::InterestMonthly, id::InterestQuarterly, id::InterestHalfYearly});
}

// Uses the same four tests for a gap as SolveSinglePayment. The two have to stay in step, or input
// accepted here would come back from the engine as NotOneMissing.
Finding OneFigureMissing(Terms& in, bool) {
    return OneMissing({IsMissing(in.initialCapital), IsMissing(in.rate), in.termMonths == 0,
                       IsMissing(in.endCapital)},
                      "Ein Eingabefeld muß auf 0 sein! ", "Nur EIN Eingabefeld darf auf 0 sein! ");
}

Finding EndAboveInitial(Terms& in, bool) {
    // An end capital still to be computed is not compared. Equal capitals pass: 100 growing to 100
    // is accepted, 100 to 90 is refused. If the initial capital is the gap, it is about 0 and any
    // end capital above the threshold passes.
    if (in.endCapital > MissingThreshold && in.endCapital < in.initialCapital)
        return Problem("Endkapital muß größer sein als Anfangskapital.", InputErrorCaption,
                       platform::MbIconStop);
    return Pass();
}

constexpr InputCheck<Terms> Checks[] = {OneFigureMissing, EndAboveInitial};

std::string Advice(SinglePaymentFailure failure, const Presentation&) {
    switch (failure) {
    case SinglePaymentFailure::NoRate:
        return std::string("Der Zinssatz läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Anfangskapital, Endkapital und Laufzeit prüfen" + LineBreak +
               "oder einen Zinssatz eingeben und das Endkapital berechnen lassen.";
    case SinglePaymentFailure::NoTerm:
        return std::string("Die Laufzeit läßt sich aus diesen Eingaben nicht ermitteln.") +
               LineBreak + "Bitte Anfangskapital, Zinssatz und Endkapital prüfen" + LineBreak +
               "oder eine Laufzeit eingeben und das Endkapital berechnen lassen.";
    case SinglePaymentFailure::NotOneMissing:
        // The checks let no such input through.
        return "Nur EIN Eingabefeld darf auf 0 sein! ";
    case SinglePaymentFailure::OutOfRange:
        // Leaves the switch for the text below, which thus also covers a value outside the
        // enumerators.
        break;
    }
    return std::string("Das Ergebnis wird zu groß für die Anzeige.") + LineBreak +
           "Bitte Zinssatz oder Laufzeit verkleinern.";
}

// The lines of the result box, which the printed page repeats below its heading.
std::vector<std::string> ResultLines(const SinglePaymentFigures& figures, const Presentation& p) {
    // The result holds the figures typed in as well as the computed one, so the inputs are not
    // needed here. After a search for the term it also has the end capital that belongs to the
    // whole months found.
    const Terms& f = figures.result;
    return {
        "Anfangskapital:    " + FormatAmount(p, f.initialCapital, 11, 2),
        "Zins:  " + FormatNumber(p, f.rate, 7, 3) + " %, " + InterestDueShortText(f.interestPeriod),
        DurationText(f.termMonths),
        "Endkapital:        " + FormatAmount(p, f.endCapital, 11, 2),
    };
}

std::string ResultText(const SinglePaymentFigures& figures, const Presentation& p) {
    return JoinLines(ResultLines(figures, p));
}

std::vector<PageLine> PageLines(const SinglePaymentFigures& figures, const Presentation& p) {
    std::vector<PageLine> lines;
    lines.emplace_back("** Einmalzahlung ** ");
    // Only the heading is added here, so a change to the result lines reaches box and page
    // together.
    for (const std::string& line : ResultLines(figures, p))
        lines.emplace_back(line);
    return lines;
}

} // namespace

const SinglePaymentCalc SinglePaymentCalculator{
    .layout = {id::TemplateId, Radios, id::Print, id::Help, id::TemplateId,
               " Ergebnis Einmalzahlung "},
    .fields = Fields,
    .readChoices = ReadInterestPeriod,
    .unreadable = UnreadableInputSpaced,
    .order = CheckOrder::EveryCheck,
    .checks = Checks,
    .solve = SolveSinglePayment,
    .advice = Advice,
    .resultText = ResultText,
    .printTitle = "Einmalzahlung",
    .pageLines = PageLines,
};

} // namespace finvista
