/*
 * Supplies the tables and functions with which the shared calculator dialog runs the instalment
 * credit and its rebate variant. The fields are read into one Inputs record, RequiredInputs checks
 * it, and SolveInstalmentCredit turns it into a result or a failure. Advice words a failure;
 * ResultText and PageLines lay out a result for the box and the printed page. Description joins
 * these parts into both calculators, which differ in their template and in whether the repayment
 * month is read.
 */
#include "loans/instalment_credit_dialog.h"

#include "core/texts.h"
#include "loans/loan_texts.h"
#include "resources/dialog_ids.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace finvista {

namespace {

namespace id = ids::instalment_credit;
using Inputs = InstalmentCreditInputs;

// The rebate variant adds the last field. In its template the months field and the remark share
// one number; the field comes first, so every access by that number reaches the field. Without
// the field the month stays 0.
constexpr InputField<Inputs> Fields[] = {
    FigureField(id::CreditAmount, FieldKind::Amount, "2000", &Inputs::creditAmount),
    FigureField(id::FeePercent, FieldKind::Rate, "2", &Inputs::feePercent),
    FigureField(id::MonthlyRate, FieldKind::Rate, "0.4", &Inputs::monthlyRatePercent),
    WholeField(id::InstalmentCount, FieldKind::ShortCount, "30", &Inputs::instalmentCount),
    FigureField(id::Instalment, FieldKind::Amount, "0", &Inputs::instalment),
    WholeField(id::RepaymentMonth, FieldKind::ShortCount, "15", &Inputs::repaymentMonth),
};

// The fee may be 0.
Finding RequiredInputs(Inputs& in, bool) {
    // The order decides which message wins when several inputs are missing. Instalment and count
    // stand in for each other: a count of 30 passes without an instalment, while a count of 0
    // needs one, from which the solver derives the count.
    return FirstMissing({{IsMissing(in.creditAmount), "Kreditbetrag fehlt"},
                         {IsMissing(in.monthlyRatePercent), "Zinssatz fehlt"},
                         {IsMissing(in.instalment) && in.instalmentCount < 1, "Tilgung fehlt"}});
}

constexpr InputCheck<Inputs> Checks[] = {RequiredInputs};

std::string Advice(InstalmentCreditFailure failure, const Presentation&) {
    switch (failure) {
    // With a credit of 2000, a fee of 40 and 8 interest a month, an instalment of 2050 gives 2040
    // / 2042, cut to a count of 0 and refused; 2048 gives exactly 1.
    case InstalmentCreditFailure::InstalmentAboveTotal:
        return std::string("Die Rate ist größer als der ganze Kredit mit Gebühr und Zins.") +
               LineBreak + "Bitte eine kleinere Rate oder die Anzahl Monatsraten eingeben.";
    // For the same credit, 8.05 a month would take 2040 / 0.05 = 40800 instalments, past the
    // solver's limit of 32000.
    case InstalmentCreditFailure::InstalmentNotAboveInterest:
        return std::string("Die Rate liegt nicht oder kaum über dem Zins eines Monats.") +
               LineBreak + "Bitte eine höhere Rate oder die Anzahl Monatsraten eingeben.";
    // RequiredInputs lets a negative count through when an instalment is entered, so the refusal
    // comes from the solver.
    case InstalmentCreditFailure::NegativeCount:
        return std::string("Die Anzahl Monatsraten darf nicht negativ sein.") + LineBreak +
               "Bitte die Anzahl Monatsraten berichtigen.";
    // Arises only for a repayment month the solver values, so not in the calculator without that
    // field.
    case InstalmentCreditFailure::NoRebate:
        return std::string("Die Rückvergütung läßt sich nicht berechnen.") + LineBreak +
               "Bitte den Monat der Restzahlung ändern.";
    case InstalmentCreditFailure::NoEffectiveRate:
        break;
    }
    // Fee and flat interest together ask for a rate above any the search accepts.
    return std::string("Der effektive Jahreszins läßt sich nicht berechnen.") + LineBreak +
           "Bitte Zins und Gebühr prüfen.";
}

// A repayment at or after the last instalment is no early repayment: no rebate is shown.
bool RepaidEarly(const InstalmentCreditFigures& f) {
    // The solver values a rebate under this same condition; if the two drifted apart, the output
    // would show a rebate of 0 or hide a real one. The count is the result's, because the entered
    // one is 0 when the count was derived.
    return f.inputs.repaymentMonth > 0 && f.inputs.repaymentMonth < f.result.instalmentCount;
}

std::string FeeText(const InstalmentCreditFigures& f, const Presentation& p) {
    return FormatNumber(p, f.inputs.feePercent, 7, 2);
}

std::string RateText(const InstalmentCreditFigures& f, const Presentation& p) {
    return FormatNumber(p, f.inputs.monthlyRatePercent, 7, 3);
}

std::string RepaymentLine(const InstalmentCreditFigures& f) {
    return "Gesamttilgung nach " + FormatInteger(f.inputs.repaymentMonth, 3) + " Monaten ";
}

// The box's labels differ from the page's in their trailing blanks.
std::string ResultText(const InstalmentCreditFigures& f, const Presentation& p) {
    const InstalmentCreditResult& r = f.result;
    // First and following instalments are listed apart because the total may not divide into whole
    // pfennigs: 2096.00 over 7 months gives 299.42 once and 299.43 six times.
    std::vector<std::string> lines = {
        InUnit(p, "Auszahlung in ") + ":      " + FormatAmount(p, f.inputs.creditAmount, 11, 2),
        FeeText(f, p) + InUnit(p, " % Gebühr = ") + ":    " + FormatAmount(p, r.feeAmount, 11, 2),
        RateText(f, p) + InUnit(p, " % Zins p.M. = ") + ": " +
            FormatAmount(p, r.interestAmount, 11, 2),
        InUnit(p, "Gesamtbetrag in ") + ":    " + FormatAmount(p, r.totalAmount, 11, 2),
        DurationText(r.instalmentCount),
        InUnit(p, "erste Rate in ") + ": " + FormatAmount(p, r.firstInstalment, 9, 2),
        InUnit(p, "Folgeraten in ") + ": " + FormatAmount(p, r.followingInstalment, 9, 2)};
    for (std::string& line : EffectiveRateLines(p, r.effectiveRate, r.cashFlows))
        lines.push_back(std::move(line));
    if (RepaidEarly(f)) {
        lines.push_back(RepaymentLine(f));
        lines.push_back(InUnit(p, "Rückvergütung in ") + ": " + FormatAmount(p, r.rebate, 8, 2));
    }
    return JoinLines(lines);
}

// Texts at the left margin, amounts right-aligned in a second column on the same lines.
std::vector<PageLine> PageLines(const InstalmentCreditFigures& f, const Presentation& p) {
    const InstalmentCreditResult& r = f.result;
    // This list is written out separately from the one in ResultText, so a figure added or
    // reordered in one must be changed in the other too.
    std::vector<PageLine> lines = {
        {"** Ratenkredit **"},
        {InUnit(p, "Auszahlung in ") + ":", FormatAmount(p, f.inputs.creditAmount, 11, 2)},
        {FeeText(f, p) + InUnit(p, " % Gebühr = ") + ": ", FormatAmount(p, r.feeAmount, 11, 2)},
        {RateText(f, p) + InUnit(p, " % Zins p.M. = ") + ": ",
         FormatAmount(p, r.interestAmount, 11, 2)},
        {InUnit(p, "Gesamtbetrag in ") + ":  ", FormatAmount(p, r.totalAmount, 11, 2)},
        {DurationText(r.instalmentCount)},
        {InUnit(p, "erste Rate in ") + ": ", FormatAmount(p, r.firstInstalment, 9, 2)},
        {InUnit(p, "Folgeraten in ") + ": ", FormatAmount(p, r.followingInstalment, 9, 2)}};
    for (std::string& line : EffectiveRateLines(p, r.effectiveRate, r.cashFlows))
        lines.emplace_back(std::move(line));
    if (RepaidEarly(f)) {
        lines.emplace_back(RepaymentLine(f));
        lines.emplace_back(InUnit(p, "Rückvergütung in ") + ": ", FormatAmount(p, r.rebate, 8, 2));
    }
    return lines;
}

// The rebate's topic once a repayment month is read; the credit's before and without one.
std::uint32_t HelpTopicFor(const Inputs& lastRead) {
    return lastRead.repaymentMonth > 0 ? id::RebateTemplateId : id::TemplateId;
}

// The repayment month must stay last in Fields, since first() drops entries from the end: the
// rebate variant gets all 6, the plain one the first 5.
InstalmentCreditCalc Description(bool rebateVariant) {
    return {
        .layout = {rebateVariant ? id::RebateTemplateId : id::TemplateId,
                   {},
                   id::Print,
                   id::Help,
                   id::TemplateId,
                   "Ergebnis Ratenkredit",
                   true},
        .helpTopic = HelpTopicFor,
        .fields = std::span(Fields).first(std::size(Fields) - (rebateVariant ? 0 : 1)),
        .unreadable = UnreadableInput,
        .order = CheckOrder::StopAtFirstProblem,
        .checks = Checks,
        .solve = SolveInstalmentCredit,
        .advice = Advice,
        .resultText = ResultText,
        .printTitle = "Ratenkredit",
        .pageLines = PageLines,
    };
}

} // namespace

// Both objects are filled by a function call at namespace scope, so a static initialiser in
// another source file must not count on them being ready.
const InstalmentCreditCalc InstalmentCreditCalculator = Description(false);
const InstalmentCreditCalc InterestRebateCalculator = Description(true);

} // namespace finvista
