/*
 * Builds the dialog templates as plain data: small helpers make one control each, one function per
 * form lists its controls, and AllTemplates collects the results. The set labelled with the
 * default presentation's unit is built once, on first use, and shared by reference. A presentation
 * with another currency gets a newly built set, from which one template is handed out by value.
 * Field contents are initial texts only; nothing is parsed or calculated here. Lookup goes by
 * template number.
 */
#include "resources/resources.h"

#include "core/presentation.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace finvista::resources {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

// The control kinds as the templates use them. Edit fields, check boxes and push buttons are tab
// stops; labels, notes and group boxes are not. The first radio button of a group starts the
// group and is its tab stop.

// A label that names the unit of amounts at its end.
std::string InUnit(std::string_view text, std::string_view unit) {
    // The text brings its own trailing space, so nothing is inserted: "&Rate in " with a unit "X"
    // gives "&Rate in X". The result is a new string and does not depend on the unit staying
    // alive.
    return std::string(text) + std::string(unit);
}

// Labels share the number -1 and cannot be told apart by it; a text that must be addressed needs
// Note. The two flags that end this and the following helpers are group start and tab stop, in
// that order.
ControlTemplate Label(std::string text, int x, int y, int width, int height) {
    return {ControlKind::Static, -1, std::move(text), x, y, width, height, false, false};
}

ControlTemplate Note(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::Static, id, std::move(text), x, y, width, height, false, false};
}

ControlTemplate Edit(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::Edit, id, std::move(text), x, y, width, height, false, true};
}

// The number comes last and defaults to -1, because only the rates box of RateChange is given one.
ControlTemplate Group(std::string text, int x, int y, int width, int height, int id = -1) {
    return {ControlKind::GroupBox, id, std::move(text), x, y, width, height, false, false};
}

// Each set of radio buttons needs one of these in first place: no other helper sets the group
// flag, and a set made of Radio alone would have no tab stop either.
ControlTemplate FirstRadio(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::RadioButton, id, std::move(text), x, y, width, height, true, true};
}

ControlTemplate Radio(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::RadioButton, id, std::move(text), x, y, width, height, false, false};
}

ControlTemplate Check(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::CheckBox, id, std::move(text), x, y, width, height, false, true};
}

ControlTemplate Button(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::PushButton, id, std::move(text), x, y, width, height, false, true};
}

// Each template has exactly one default button, and it carries platform::IdOk whether its caption
// reads "Ergebnis" or "OK".
ControlTemplate Default(int id, std::string text, int x, int y, int width, int height) {
    return {ControlKind::DefaultButton, id, std::move(text), x, y, width, height, false, true};
}

// Each builder brings in the names of its own template inside its body, because names such as
// Print, Help and TemplateId recur with different values: Print is 120 here, 110 in SinglePayment
// and 121 in RateChange. Directives for several templates in one scope would make them ambiguous.
DialogTemplate LoanEffectiveRate(std::string_view unit) {
    using namespace ids::loan_effective_rate;
    // The four numbers after the title are position and size, in the same order as for a control.
    // The controls have to fit that size: TermMonths ends at 107 + 56 = 163 of 164, the buttons at
    // 150 + 11 = 161 of 165.
    return {TemplateId,
            "Effektivzins Darlehen",
            16,
            17,
            164,
            165,
            {
                Label(InUnit("&Auszahlung in ", unit), 8, 6, 91, 9),
                Edit(Payout, "95", 105, 4, 56, 12),
                Label(InUnit("&Rückzahlung in ", unit), 7, 21, 91, 9),
                Edit(RepaymentAmount, "100", 105, 18, 56, 12),
                Label("&Zinssatz in %", 7, 33, 91, 9),
                Edit(NominalRate, "8.5", 105, 32, 56, 12),
                Group("Zinsperiode", 9, 48, 147, 26),
                FirstRadio(InterestMonthly, "mtl.", 14, 60, 32, 10),
                Radio(InterestQuarterly, "vj.", 48, 60, 32, 10),
                Radio(InterestHalfYearly, "hj.", 82, 60, 32, 10),
                Radio(InterestYearly, "j.", 116, 60, 32, 10),
                Label("&Tilgung in %", 10, 81, 91, 8),
                Edit(RepaymentPercent, "2", 106, 79, 56, 12),
                Label(InUnit("ODER Rate in ", unit), 10, 93, 91, 8),
                Edit(Instalment, "0.00", 106, 91, 56, 12),
                Group("Tilgungsperiode", 10, 105, 140, 24),
                FirstRadio(PaymentMonthly, "mtl.", 15, 117, 32, 10),
                Radio(PaymentQuarterly, "vj.", 49, 117, 32, 10),
                Radio(PaymentHalfYearly, "hj.", 83, 117, 32, 10),
                Radio(PaymentYearly, "j.", 117, 117, 32, 10),
                Label("&Laufzeitmonate (oder 0)", 13, 135, 84, 8),
                Edit(TermMonths, "36", 107, 133, 56, 12),
                Default(platform::IdOk, "Ergebnis", 7, 150, 35, 11),
                Button(Print, "&Druck", 44, 150, 35, 11),
                Button(platform::IdCancel, "Abbruch", 81, 150, 35, 11),
                Button(Help, "&Hilfe", 118, 150, 35, 11),
            }};
}

// The controls are listed in screen order, not in number order: PayoutMonth, 117, follows directly
// after LoanAmount, 101. All fields start empty.
DialogTemplate RepaymentPlan(std::string_view unit) {
    using namespace ids::repayment_plan;
    // The last radio button of the interest row is 28 wide instead of 32 so that it stays in its
    // box: it ends at 116 + 28 = 144, the box at 7 + 140 = 147, while a width of 32 would reach
    // 148.
    return {TemplateId,
            "Tilgungsplan",
            16,
            12,
            152,
            185,
            {
                Label(InUnit("&Auszahlung in ", unit), 7, 9, 77, 8),
                Edit(LoanAmount, "", 91, 6, 56, 12),
                Label("Datum Auszahlg. MMJJ", 7, 21, 77, 8),
                Edit(PayoutMonth, "", 91, 18, 56, 12),
                Label("&Zinssatz in %", 7, 33, 77, 8),
                Edit(NominalRate, "", 91, 30, 56, 12),
                Group("Zinsperiode", 7, 46, 140, 24),
                FirstRadio(InterestMonthly, "mtl.", 14, 57, 32, 10),
                Radio(InterestQuarterly, "vj.", 48, 57, 32, 10),
                Radio(InterestHalfYearly, "hj.", 82, 57, 32, 10),
                Radio(InterestYearly, "jährl.", 116, 57, 28, 10),
                Label("&Tilgung in %", 10, 75, 77, 11),
                Edit(RepaymentPercent, "", 92, 75, 56, 12),
                Label(InUnit("ODER Rate in ", unit), 14, 87, 70, 11),
                Edit(Instalment, "", 92, 87, 56, 12),
                Group("Tilgungsperiode", 8, 103, 140, 24),
                FirstRadio(PaymentMonthly, "mtl.", 14, 114, 32, 10),
                Radio(PaymentQuarterly, "vj.", 48, 114, 32, 10),
                Radio(PaymentHalfYearly, "hj.", 82, 114, 32, 10),
                Radio(PaymentYearly, "jährl.", 116, 114, 28, 10),
                Group("&Planperiode", 8, 129, 140, 24),
                FirstRadio(PlanMonthly, "mtl.", 14, 141, 32, 10),
                Radio(PlanQuarterly, "vj.", 48, 141, 32, 10),
                Radio(PlanHalfYearly, "hj.", 82, 141, 28, 10),
                Radio(PlanYearly, "jährl.", 112, 141, 28, 10),
                Label("&Laufzeitmonate", 10, 158, 77, 8),
                Edit(TermMonths, "", 99, 156, 49, 12),
                Check(Print, "&Druck", 6, 171, 35, 9),
                Default(platform::IdOk, "OK", 49, 171, 21, 13),
                Button(platform::IdCancel, "Abbruch", 77, 171, 35, 12),
                Button(Help, "&Hilfe", 119, 171, 28, 12),
            }};
}

// Month and amount alternate in the list as in their numbers: 131 and 132 form the first row, 133
// and 134 the second. Rows are 16 apart, so a fourth month field would cover 75 to 87 and run into
// the remark, which begins at 79.
DialogTemplate SpecialRepayments(std::string_view unit) {
    using namespace ids::special_repayments;
    return {TemplateId,
            "Sondertilgungen für Tilgungsplan",
            18,
            18,
            142,
            128,
            {
                Label("Datum MMJJ", 14, 3, 49, 9),
                Label(InUnit("Betrag in ", unit), 70, 3, 56, 9),
                Label("===============================", 14, 15, 112, 9),
                Edit(FirstMonth, "", 15, 27, 42, 12),
                Edit(FirstAmount, "", 68, 28, 56, 12),
                Edit(SecondMonth, "", 15, 43, 42, 12),
                Edit(SecondAmount, "", 68, 44, 56, 12),
                Edit(ThirdMonth, "", 15, 59, 42, 12),
                Edit(ThirdAmount, "", 68, 60, 56, 12),
                Note(Remark, "Bei Abbruch (ESC) werden KEINE Sondertilgungen verarbeitet.", 9, 79,
                     119, 21),
                Default(platform::IdOk, "OK", 7, 108, 42, 14),
                Button(platform::IdCancel, "Abbruch", 51, 108, 42, 14),
                Button(Help, "&Hilfe", 95, 108, 42, 14),
            }};
}

// MonthlyInstalment stands above ClosingFee although its number, 109, is the higher one; numbers
// identify fields and say nothing about their place.
DialogTemplate BuildingLoan(std::string_view unit) {
    using namespace ids::building_loan;
    // The help button is narrower than its neighbours because of the form's width: 118 + 28 = 146
    // fits into 151, 118 + 35 = 153 would not.
    return {TemplateId,
            "Bauspardarlehen",
            18,
            17,
            151,
            139,
            {
                Label(InUnit("&Auszahlung in ", unit), 8, 8, 70, 9),
                Edit(Payout, "50000", 84, 6, 56, 12),
                Label(InUnit("&Rückzahlung in ", unit), 7, 23, 70, 9),
                Edit(RepaymentAmount, "51500", 84, 20, 56, 12),
                Label("&Zinssatz in %", 7, 35, 70, 9),
                Edit(NominalRate, "6", 84, 34, 56, 12),
                Group("Zins&periode", 9, 50, 133, 26),
                FirstRadio(InterestMonthly, "mtl.", 14, 62, 32, 10),
                Radio(InterestQuarterly, "vj.", 48, 62, 32, 10),
                Radio(InterestHalfYearly, "hj.", 82, 62, 32, 10),
                Radio(InterestYearly, "j.", 116, 62, 21, 10),
                Label("&monatliche Tilgung", 14, 83, 63, 8),
                Edit(MonthlyInstalment, "500", 84, 81, 56, 12),
                Label("Abschluß&gebühr", 14, 99, 63, 8),
                Edit(ClosingFee, "500", 84, 99, 56, 12),
                Default(platform::IdOk, "Ergebnis", 7, 114, 35, 17),
                Button(Print, "&Druck", 44, 114, 35, 17),
                Button(platform::IdCancel, "Abbruch", 81, 114, 35, 17),
                Button(Help, "&Hilfe", 118, 114, 28, 17),
            }};
}

// Templates 106 and 107 share their controls; 107 adds the repayment month and shifts the rows.
DialogTemplate InstalmentCredit(bool rebate, std::string_view unit) {
    using namespace ids::instalment_credit;
    // Applies to the rows both forms share: the amount field at y 6 moves to y 8 in the rebate
    // form. Controls placed further down use fixed positions and must not add it.
    const int shift = rebate ? 2 : 0;
    // Only the common rows are in the initial list, since a braced list cannot leave out an
    // element on a condition; the others are appended below.
    DialogTemplate result{rebate ? RebateTemplateId : TemplateId,
                          rebate ? "Zinsrückvergütung Ratenkredit" : "Ratenkredit",
                          rebate ? 18 : 15,
                          18,
                          rebate ? 151 : 150,
                          rebate ? 142 : 130,
                          {
                              Label(InUnit("&Kreditbetrag in ", unit), 7, 6 + shift, 70, 9),
                              Edit(CreditAmount, "2000", 84, 6 + shift, 56, 12),
                              Label("&Gebühr in %", 7, 21 + shift, 70, 9),
                              Edit(FeePercent, "2", 84, 20 + shift, 56, 12),
                              Label("&Zins in % p.M.", 7, 36 + shift, 70, 9),
                              Edit(MonthlyRate, "0.4", 84, 34 + shift, 56, 12),
                              Label("&Anzahl Monatsraten", 7, 48 + shift, 70, 9),
                              Edit(InstalmentCount, "30", 84, 48 + shift, 56, 12),
                              Label(InUnit("ODER &Rate in ", unit), 7, 63 + shift, 70, 9),
                              Edit(Instalment, "0", 84, 62 + shift, 56, 12),
                          }};
    // A reference, because the appended controls have to land in result itself.
    auto& controls = result.controls;
    if (rebate) {
        // The month field is added before the remark, with which it shares the number 106. A
        // search by number from the front of the list therefore meets the field first in template
        // 107; in template 106 the remark is the sole holder of that number. The order must be
        // kept.
        controls.push_back(Label("R&estzahlung nach", 7, 81, 63, 8));
        controls.push_back(Edit(RepaymentMonth, "15", 77, 81, 21, 12));
        controls.push_back(Label("Monaten", 105, 84, 28, 9));
    }
    // These positions leave room for the month row. In the rebate form that row's field ends at 81
    // + 12 = 93, the remark covers 99 to 117 and the buttons start at 123. In the plain form the
    // last field ends at 74, the remark covers 80 to 98 and the buttons start at 108.
    const int noteX = rebate ? 7 : 5;
    const int noteY = rebate ? 99 : 80;
    const int buttonY = rebate ? 123 : 108;
    controls.push_back(Note(Remark,
                            "Bitte nur für echte Ratenkredite mit Zins pro Monat verwenden!", noteX,
                            noteY, 133, 18));
    controls.push_back(Default(platform::IdOk, "Ergebnis", 7, buttonY, 35, 14));
    controls.push_back(Button(Print, "&Druck", 44, buttonY, 28, 14));
    controls.push_back(Button(platform::IdCancel, "Abbruch", 77, buttonY, 35, 14));
    controls.push_back(Button(Help, "&Hilfe", 119, buttonY, 28, 14));
    return result;
}

// Takes no unit, because none of its labels names one. The remark asks for a 0 in the value to be
// calculated, and the initial texts follow it: EndCapital opens with "0,00" while the capital, the
// rate and the term are filled in.
DialogTemplate SinglePayment() {
    using namespace ids::single_payment;
    // Initial texts are passed on exactly as written, with a point in "100.00" and a comma in
    // "5,5", so code reading untouched fields meets both spellings.
    return {TemplateId,
            "Einmalzahlung",
            18,
            17,
            164,
            145,
            {
                Label("&Anfangskapital", 7, 8, 91, 9),
                Edit(InitialCapital, "100.00", 105, 6, 56, 12),
                Label("&Zinssatz in %", 7, 23, 91, 9),
                Edit(Rate, "5,5", 105, 21, 56, 12),
                Group("Zinsperiode", 7, 37, 154, 26),
                FirstRadio(InterestMonthly, "mtl.", 14, 49, 32, 10),
                Radio(InterestQuarterly, "vj.", 48, 49, 32, 10),
                Radio(InterestHalfYearly, "hj.", 82, 49, 32, 10),
                Radio(InterestYearly, "j.", 116, 49, 32, 10),
                Label("&Laufzeitmonate", 7, 71, 91, 9),
                Edit(TermMonths, "36", 105, 69, 56, 12),
                Label("&Endkapital", 7, 86, 91, 9),
                Edit(EndCapital, "0,00", 105, 84, 56, 12),
                Note(Remark,
                     "Melden Sie bitte einen Wert mit 0. Dieser  Wert wird vom Programm "
                     "berechnet. ",
                     7, 101, 154, 18),
                Default(platform::IdOk, "Ergebnis", 7, 124, 35, 14),
                Button(Print, "&Drucken", 44, 124, 35, 14),
                Button(platform::IdCancel, "Abbruch", 81, 124, 35, 14),
                Button(Help, "&Hilfe", 118, 124, 35, 14),
            }};
}

// The rows for the years are generated by the loop, so the initial list stops at the box that
// frames them.
DialogTemplate RateChange() {
    using namespace ids::rate_change;
    DialogTemplate result{TemplateId,
                          "Zinswechsel",
                          18,
                          17,
                          164,
                          189,
                          {
                              Label("&Anfangskapital", 7, 8, 91, 9),
                              Edit(InitialCapital, "1000,00", 105, 6, 56, 12),
                              Label("Zins&verrechnung", 7, 23, 91, 9),
                              FirstRadio(Credited, "Gutschr.", 14, 35, 50, 10),
                              Radio(PaidOut, "Auszahlg.", 70, 35, 50, 10),
                              Group("Zinssätze", 7, 50, 154, 112, RatesGroup),
                          }};
    // One text per year, in year order. The loop reads this array up to YearCount without a check,
    // so raising YearCount means adding texts here too.
    const char* const rateTexts[] = {"7,50", "8,50", "0,00", "0,00", "0,00", "0,00", "0,00"};
    for (int year = 1; year <= YearCount; ++year) {
        // Year 1 stands at 63 and year 7 at 63 + 6 * 14 = 147. Its field ends at 145 + 12 = 157,
        // inside the box that ends at 50 + 112 = 162. An eighth field would end at 171 and overlap
        // the buttons at 168.
        const int y = 63 + (year - 1) * 14;
        result.controls.push_back(Label("Jahr &" + std::to_string(year), 14, y, 40, 9));
        // The field numbers follow the years, from 111 for year 1 to 117 for year 7, which is
        // LastYearRate. The range has to stay below Print at 121.
        result.controls.push_back(
            Edit(FirstYearRate - 1 + year, rateTexts[year - 1], 105, y - 2, 50, 12));
    }
    result.controls.push_back(Default(platform::IdOk, "Ergebnis", 7, 168, 35, 14));
    result.controls.push_back(Button(Print, "&Druck", 44, 168, 35, 14));
    result.controls.push_back(Button(platform::IdCancel, "Abbruch", 81, 168, 35, 14));
    result.controls.push_back(Button(Help, "&Hilfe", 118, 168, 35, 14));
    return result;
}

// The two radio sets have the same captions and are told apart by number: 102 to 105 for the
// instalments, 108 to 111 for the interest. The form opens with the 0 that its hint asks for in
// InstalmentCount.
DialogTemplate InstalmentSaving(std::string_view unit) {
    using namespace ids::instalment_saving;
    return {TemplateId,
            "Ratensparen",
            18,
            17,
            164,
            178,
            {
                Label(InUnit("&Rate in ", unit), 7, 8, 91, 9),
                Edit(Instalment, "100", 105, 6, 56, 12),
                Group("Ratenperiode", 7, 22, 154, 26),
                FirstRadio(InstalmentMonthly, "mtl.", 14, 34, 32, 10),
                Radio(InstalmentQuarterly, "vj.", 48, 34, 32, 10),
                Radio(InstalmentHalfYearly, "hj.", 82, 34, 32, 10),
                Radio(InstalmentYearly, "jährl.", 116, 34, 32, 10),
                Label("&Anzahl Raten", 7, 56, 91, 9),
                Edit(InstalmentCount, "0", 105, 54, 56, 12),
                Label("&Zinssatz in %", 7, 71, 91, 9),
                Edit(Rate, "5.50", 105, 69, 56, 12),
                Group("Zinsperiode", 7, 85, 154, 26),
                FirstRadio(InterestMonthly, "mtl.", 14, 97, 32, 10),
                Radio(InterestQuarterly, "vj.", 48, 97, 32, 10),
                Radio(InterestHalfYearly, "hj.", 82, 97, 32, 10),
                Radio(InterestYearly, "jährl.", 116, 97, 32, 10),
                Label("&Endkapital", 7, 119, 91, 9),
                Edit(EndCapital, "3500", 105, 117, 56, 12),
                Label("Bitte einen Wert mit 0 eingeben. Dieser Wert wird dann berechnet.", 7, 134,
                      154, 18),
                Default(platform::IdOk, "Ergebnis", 7, 157, 35, 14),
                Button(Print, "&Druck", 44, 157, 35, 14),
                Button(platform::IdCancel, "Abbruch", 81, 157, 35, 14),
                Button(Help, "&Hilfe", 118, 157, 35, 14),
            }};
}

// Rows are 15 apart, each field 2 above its label. The last field ends at 81 + 12 = 93; one more
// row would end at 108, so the buttons at 102 and the form's height would have to move with it.
DialogTemplate BonusSaving() {
    using namespace ids::bonus_saving;
    return {TemplateId,
            "Sondersparen",
            18,
            17,
            164,
            123,
            {
                Label("&monatliche Rate", 7, 8, 91, 9),
                Edit(Instalment, "100", 105, 6, 56, 12),
                Label("&Anzahl Raten", 7, 23, 91, 9),
                Edit(InstalmentCount, "72", 105, 21, 56, 12),
                Label("&Zinssatz in %", 7, 38, 91, 9),
                Edit(InterestRate, "2.50", 105, 36, 56, 12),
                Label("&Laufzeitmonate", 7, 53, 91, 9),
                Edit(TermMonths, "84", 105, 51, 56, 12),
                Label("Zins&bonus in %", 7, 68, 91, 9),
                Edit(InterestBonus, "0", 105, 66, 56, 12),
                Label("Einzahlungsbonus in %", 7, 83, 91, 9),
                Edit(DepositBonus, "16", 105, 81, 56, 12),
                Default(platform::IdOk, "Ergebnis", 7, 102, 35, 14),
                Button(Print, "&Druck", 44, 102, 35, 14),
                Button(platform::IdCancel, "Abbruch", 81, 102, 35, 14),
                Button(Help, "&Hilfe", 118, 102, 35, 14),
            }};
}

// Print is a check box here, as in RepaymentPlan. It covers x 5 to 47, which is why the buttons
// start at 56 and not at the left edge.
DialogTemplate SavingsPlan() {
    using namespace ids::savings_plan;
    return {TemplateId,
            "Sparplan",
            18,
            18,
            176,
            179,
            {
                Label("&Einmalzahlung", 7, 6, 91, 9),
                Edit(OneOff, "", 109, 3, 56, 12),
                Label("&Rate", 7, 18, 91, 9),
                Edit(Instalment, "", 109, 17, 56, 12),
                Group("Ratenperiode", 7, 33, 140, 23),
                FirstRadio(InstalmentMonthly, "mtl.", 17, 42, 28, 10),
                Radio(InstalmentQuarterly, "vj.", 47, 42, 28, 10),
                Radio(InstalmentHalfYearly, "hj.", 77, 42, 28, 10),
                Radio(InstalmentYearly, "j.", 107, 42, 28, 10),
                Label("&Zinssatz in %", 7, 60, 91, 11),
                Edit(Rate, "", 108, 60, 56, 12),
                Group("Zinsperiode", 7, 75, 140, 24),
                FirstRadio(InterestMonthly, "mtl.", 19, 85, 28, 10),
                Radio(InterestQuarterly, "vj.", 49, 85, 28, 10),
                Radio(InterestHalfYearly, "hj.", 79, 85, 28, 10),
                Radio(InterestYearly, "j.", 109, 85, 28, 10),
                Group("Periode Sparplan", 9, 102, 140, 24),
                FirstRadio(PlanMonthly, "mtl.", 18, 112, 28, 10),
                Radio(PlanQuarterly, "vj.", 48, 112, 28, 10),
                Radio(PlanHalfYearly, "hj.", 78, 112, 28, 10),
                Radio(PlanYearly, "j.", 108, 112, 28, 10),
                Label("&Laufzeitmonate", 7, 130, 91, 9),
                Edit(TermMonths, "", 108, 130, 56, 12),
                Label("erste Zahlung (MMJJ)", 7, 147, 91, 9),
                Edit(FirstMonth, "", 108, 144, 56, 12),
                Check(Print, "Aus&druck", 5, 163, 42, 12),
                Default(platform::IdOk, "Ergebnis", 56, 162, 35, 14),
                Button(platform::IdCancel, "Abbruch", 94, 162, 35, 14),
                Button(Help, "&Hilfe", 131, 162, 35, 14),
            }};
}

// Offers two interest periods where the other forms with periods offer four. The first radio
// button means half-yearly here and monthly there, so code that works from the position in the set
// cannot treat them alike.
DialogTemplate BondYield() {
    using namespace ids::bond_yield;
    return {TemplateId,
            "Wertpapierrendite",
            18,
            17,
            164,
            141,
            {
                Note(Heading, "Rendite festverzinslicher Wertpapiere", 7, 6, 154, 9),
                Label("&Kaufkurs in %", 7, 23, 91, 9),
                Edit(Price, "95", 105, 21, 56, 12),
                Label("Nominal&zins in %", 7, 38, 91, 9),
                Edit(NominalRate, "5.5", 105, 36, 56, 12),
                Group("Zins&periode", 7, 52, 154, 26),
                FirstRadio(HalfYearly, "halbj.", 14, 64, 50, 10),
                Radio(Yearly, "jährlich", 70, 64, 50, 10),
                Label("&Rückzahlungskurs in %", 7, 86, 91, 9),
                Edit(RedemptionPrice, "100", 105, 84, 56, 12),
                Label("&Laufzeitmonate", 7, 101, 91, 9),
                Edit(TermMonths, "50", 105, 99, 56, 12),
                Default(platform::IdOk, "Ergebnis", 7, 120, 35, 14),
                Button(Print, "&Druck", 44, 120, 35, 14),
                Button(platform::IdCancel, "Abbruch", 81, 120, 35, 14),
                Button(Help, "&Hilfe", 118, 120, 35, 14),
            }};
}

// The buttons 1 and 2 are shown as "OK" and "Abbruch", as in the other dialogs of the program.
DialogTemplate Letterhead() {
    using namespace ids::letterhead;
    // RunLetterheadCommand binds the fields 201 to 209 by written-out numbers, so renumbering the
    // enum means changing that function as well. It also supplies the texts, which is why the
    // fields are empty here.
    DialogTemplate result{TemplateId,
                          "Briefkopf",
                          18,
                          18,
                          220,
                          200,
                          {
                              Group("Absender beim Drucken", 7, 5, 206, 80),
                              Edit(FirstSenderLine, "", 14, 18, 192, 12),
                              Edit(SecondSenderLine, "", 14, 33, 192, 12),
                              Edit(ThirdSenderLine, "", 14, 48, 192, 12),
                              Check(ClosingLine, "&Abschlußzeile", 14, 66, 80, 10),
                              Group("Druckparameter in Druckpunkten (0-500)", 7, 90, 206, 84),
                          }};
    // The order is binding, because the row index also yields the field number: the third label,
    // the left margin, meets 205 + 2 = 207, LeftMargin. Reordering the labels alone would put
    // captions beside the wrong fields.
    const char* const labels[] = {"Blattrand &oben", "Abstand nach Briefkopf", "&linker Blattrand",
                                  "Abstand zwischen Zeilen", "&unterer Blattrand"};
    // The 5 has to match both the number of labels and the unbroken run of numbers from TopMargin
    // to BottomMargin.
    for (int row = 0; row < 5; ++row) {
        // The rows run from 104 to 160. The last field ends at 158 + 12 = 170, inside the box that
        // ends at 90 + 84 = 174.
        const int y = 104 + row * 14;
        result.controls.push_back(Label(labels[row], 14, y, 110, 9));
        result.controls.push_back(Edit(TopMargin + row, "", 150, y - 2, 56, 12));
    }
    result.controls.push_back(Default(platform::IdOk, "OK", 40, 180, 42, 14));
    result.controls.push_back(Button(platform::IdCancel, "Abbruch", 89, 180, 42, 14));
    result.controls.push_back(Button(Help, "&Hilfe", 138, 180, 42, 14));
    return result;
}

// A new form can be found by number only once its builder is called here. The order does not
// matter to the lookups, as the numbers are all different.
std::vector<DialogTemplate> AllTemplates(std::string_view unit) {
    std::vector<DialogTemplate> all;
    all.push_back(LoanEffectiveRate(unit));
    all.push_back(RepaymentPlan(unit));
    all.push_back(SpecialRepayments(unit));
    all.push_back(BuildingLoan(unit));
    all.push_back(InstalmentCredit(false, unit));
    all.push_back(InstalmentCredit(true, unit));
    all.push_back(SinglePayment());
    all.push_back(RateChange());
    all.push_back(InstalmentSaving(unit));
    all.push_back(BonusSaving());
    all.push_back(SavingsPlan());
    all.push_back(BondYield());
    all.push_back(Letterhead());
    return all;
}

} // namespace

const std::vector<platform::DialogTemplate>& DialogTemplates() {
    // The language guarantees that this is initialised once, even if several threads arrive
    // together. The vector is never changed afterwards, so pointers and references to its elements
    // stay valid until the program shuts down.
    static const std::vector<DialogTemplate> templates = AllTemplates(UnitName(Presentation{}));
    return templates;
}

// For callers that can deal with an unknown number: the answer is then null, whereas
// DialogTemplateById ends the program.
const platform::DialogTemplate* FindDialogTemplate(int id) {
    // Bound by reference because the element's own address is returned; the address of a copy
    // would dangle.
    for (const auto& dialogTemplate : DialogTemplates())
        if (dialogTemplate.id == id)
            return &dialogTemplate;
    return nullptr;
}

// Returns by value, since a set built for another currency lasts no longer than this call. Of the
// presentation, the currency alone decides whether the shared set will do.
platform::DialogTemplate DialogTemplateById(int id, const Presentation& presentation) {
    if (presentation.currency == Presentation{}.currency)
        return DialogTemplateById(id);
    // The whole set is built to pick one template from it. As dialogTemplate is a reference, a
    // plain return would copy the control list; the move takes it out of a set that is about to be
    // destroyed anyway.
    for (auto& dialogTemplate : AllTemplates(UnitName(presentation)))
        if (dialogTemplate.id == id)
            return std::move(dialogTemplate);
    // Reached only when no template has the number; the call then reports this and aborts.
    return DialogTemplateById(id);
}

// An unknown number is treated as a programming error, so callers need not test the result. For
// 104, which no builder uses, "finvista: no dialog template 104" goes to standard error and
// std::abort ends the program without running destructors.
const platform::DialogTemplate& DialogTemplateById(int id) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(id);
    if (dialogTemplate == nullptr) {
        std::fprintf(stderr, "finvista: no dialog template %d\n", id);
        std::abort();
    }
    return *dialogTemplate;
}

} // namespace finvista::resources
