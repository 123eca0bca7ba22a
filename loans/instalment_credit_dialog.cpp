#include "loans/instalment_credit_dialog.h"

#include "core/texts.h"
#include "loans/loan_texts.h"
#include "platform/message_box.h"

namespace finvista {

namespace {

constexpr FieldEntry PlainFields[] = {
    {101, FieldKind::Amount, "2000"}, {102, FieldKind::Rate, "2"},
    {103, FieldKind::Rate, "0.4"},    {104, FieldKind::ShortCount, "30"},
    {105, FieldKind::Amount, "0"},
};
// In template 107 the months field and the note share the number 106; the field comes first,
// so every access by that number reaches the field.
constexpr FieldEntry RebateFields[] = {
    {101, FieldKind::Amount, "2000"}, {102, FieldKind::Rate, "2"},
    {103, FieldKind::Rate, "0.4"},    {104, FieldKind::ShortCount, "30"},
    {105, FieldKind::Amount, "0"},    {106, FieldKind::ShortCount, "15"},
};

CalcDialogLayout LayoutFor(bool rebateVariant) {
    CalcDialogLayout layout{106, PlainFields, {}, 120, 121, 106, "Ergebnis Ratenkredit"};
    if (rebateVariant) {
        layout.templateId = 107;
        layout.fields = RebateFields;
    }
    return layout;
}

std::string FeeText(const InstalmentCreditFigures& f) {
    return FormatReal(f.feePercent, 7, 2);
}

std::string RateText(const InstalmentCreditFigures& f) {
    return FormatReal(f.monthlyRatePercent, 7, 3);
}

std::string RepaymentLine(const InstalmentCreditFigures& f) {
    return "Gesamttilgung nach " + FormatInteger(f.repaymentMonth, 3) + " Monaten ";
}

} // namespace

InstalmentCreditPrintout::InstalmentCreditPrintout(const InstalmentCreditFigures& figures,
                                                   const Letterhead& letterhead)
    : ResultPrintout("Ratenkredit", letterhead), figures(figures) {
}

void InstalmentCreditPrintout::PrintRow(const std::string& label, const std::string& amount) {
    PrintLine(label);
    DrawInColumn(Layout().leftMargin + AmountColumnOffset, amount);
}

void InstalmentCreditPrintout::PrintPage(int pageNumber) {
    const InstalmentCreditFigures& f = figures;
    PrintLetterhead(pageNumber);
    PrintLine("** Ratenkredit **");
    PrintRow("Auszahlung in DM:", FormatReal(f.creditAmount, 11, 2));
    PrintRow(FeeText(f) + " % Gebühr = DM: ", FormatReal(f.feeAmount, 11, 2));
    PrintRow(RateText(f) + " % Zins p.M. = DM: ", FormatReal(f.interestAmount, 11, 2));
    PrintRow("Gesamtbetrag in DM:  ", FormatReal(f.totalAmount, 11, 2));
    PrintLine(DurationText(f.instalmentCount));
    PrintRow("erste Rate in DM: ", FormatReal(f.firstInstalment, 9, 2));
    PrintRow("Folgeraten in DM: ", FormatReal(f.followingInstalment, 9, 2));
    PrintLine(EffectiveRateLine(f.effectiveRate));
    if (f.earlyRepayment) {
        PrintLine(RepaymentLine(f));
        PrintRow("Rückvergütung in DM: ", FormatReal(f.rebate, 8, 2));
    }
}

InstalmentCreditDialog::InstalmentCreditDialog(platform::Window& parent, bool rebateVariant,
                                               const Letterhead& letterhead)
    : FiguresDialog(parent, letterhead, LayoutFor(rebateVariant)), rebateVariant(rebateVariant) {
}

bool InstalmentCreditDialog::ReadInputs() {
    bool success = true;
    const Real creditAmount = ReadReal(101, success);
    const Real feePercent = ReadReal(102, success);
    const Real monthlyRatePercent = ReadReal(103, success);
    const std::int16_t instalmentCount = ReadInteger(104, success);
    const Real instalment = ReadReal(105, success);
    repaymentMonth = rebateVariant ? ReadInteger(106, success) : std::int16_t{0};

    if (!success)
        Show(*this, UnreadableInput);

    if (!success ||
        !CheckRequired(*this, {{IsMissing(creditAmount), "Kreditbetrag fehlt"},
                               {IsMissing(monthlyRatePercent), "Zinssatz fehlt"},
                               {IsMissing(instalment) && instalmentCount < 1, "Tilgung fehlt"}}))
        return false;

    InstalmentCreditEngine engine;
    if (!engine.Compute(creditAmount, feePercent, monthlyRatePercent, instalment, instalmentCount,
                        repaymentMonth)) {
        ReportFailure(engine.Failure());
        return false;
    }

    figures.creditAmount = creditAmount;
    figures.feePercent = feePercent;
    figures.monthlyRatePercent = monthlyRatePercent;
    figures.feeAmount = engine.FeeAmount();
    figures.interestAmount = engine.InterestAmount();
    figures.totalAmount = engine.TotalAmount();
    figures.instalmentCount = engine.InstalmentCount();
    figures.firstInstalment = engine.FirstInstalment();
    figures.followingInstalment = engine.FollowingInstalment();
    figures.effectiveRate = engine.EffectiveRate();
    // A repayment at or after the last instalment is no early repayment: no rebate.
    figures.earlyRepayment = repaymentMonth > 0 && repaymentMonth < figures.instalmentCount;
    figures.repaymentMonth = repaymentMonth;
    figures.rebate = figures.earlyRepayment ? engine.Rebate() : 0;
    return true;
}

void InstalmentCreditDialog::ReportFailure(InstalmentCreditFailure failure) {
    std::string text;
    switch (failure) {
    case InstalmentCreditFailure::InstalmentAboveTotal:
        text = std::string("Die Rate ist größer als der ganze Kredit mit Gebühr und Zins.") +
               LineBreak + "Bitte eine kleinere Rate oder die Anzahl Monatsraten eingeben.";
        break;
    case InstalmentCreditFailure::InstalmentNotAboveInterest:
        text = std::string("Die Rate liegt nicht oder kaum über dem Zins eines Monats.") +
               LineBreak + "Bitte eine höhere Rate oder die Anzahl Monatsraten eingeben.";
        break;
    case InstalmentCreditFailure::NegativeCount:
        text = std::string("Die Anzahl Monatsraten darf nicht negativ sein.") + LineBreak +
               "Bitte die Anzahl Monatsraten berichtigen.";
        break;
    case InstalmentCreditFailure::NoRebate:
        text = std::string("Die Rückvergütung läßt sich nicht berechnen.") + LineBreak +
               "Bitte den Monat der Restzahlung ändern.";
        break;
    case InstalmentCreditFailure::NoEffectiveRate:
    case InstalmentCreditFailure::None:
        // Fee and flat interest together ask for a rate above any the search accepts.
        text = std::string("Der effektive Jahreszins läßt sich nicht berechnen.") + LineBreak +
               "Bitte Zins und Gebühr prüfen.";
        break;
    }
    ReportNoFigure(*this, text);
}

std::string InstalmentCreditDialog::ResultText() const {
    const InstalmentCreditFigures& f = figures;
    std::string text = "Auszahlung in DM:      " + FormatReal(f.creditAmount, 11, 2) + LineBreak +
                       FeeText(f) + " % Gebühr = DM:    " + FormatReal(f.feeAmount, 11, 2) +
                       LineBreak + RateText(f) +
                       " % Zins p.M. = DM: " + FormatReal(f.interestAmount, 11, 2) + LineBreak +
                       "Gesamtbetrag in DM:    " + FormatReal(f.totalAmount, 11, 2) + LineBreak +
                       DurationText(f.instalmentCount) + LineBreak +
                       "erste Rate in DM: " + FormatReal(f.firstInstalment, 9, 2) + LineBreak +
                       "Folgeraten in DM: " + FormatReal(f.followingInstalment, 9, 2) + LineBreak +
                       EffectiveRateLine(f.effectiveRate);
    if (f.earlyRepayment)
        text += LineBreak + RepaymentLine(f) + LineBreak +
                "Rückvergütung in DM: " + FormatReal(f.rebate, 8, 2);
    return text;
}

std::uint32_t InstalmentCreditDialog::HelpTopic() const {
    return repaymentMonth > 0 ? 107 : 106;
}

void InstalmentCreditDialog::ShowResultBox(const std::string& text) {
    SystemMessageBox(text, "Ergebnis Ratenkredit", platform::MbOk);
}

} // namespace finvista
