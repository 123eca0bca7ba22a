#include "plans/repayment_plan_command.h"

#include "app/main_window.h"
#include "app/period_from_radios.h"
#include "app/plan_dialog.h"
#include "core/interest_engine.h"
#include "core/texts.h"
#include "plans/plan_command_support.h"
#include "plans/plan_conditions.h"
#include "plans/repayment_plan.h"
#include "plans/repayment_plan_printout.h"
#include "platform/message_box.h"
#include "platform/printer.h"

#include <utility>

namespace finvista {

namespace {

constexpr int LoanTemplate = 102;
constexpr int SpecialsTemplate = 103;
constexpr std::uint32_t HelpContext = 102;

void BindLoanDialog(PlanDialog& dialog, RepaymentPlanInput& input) {
    dialog.BindText(101, &input.loanAmount);
    dialog.BindText(117, &input.payoutMonth);
    dialog.BindText(107, &input.interestRate);
    dialog.BindRadios(108, &input.interestPeriod);
    dialog.BindText(118, &input.repaymentPercent);
    dialog.BindText(102, &input.rateAmount);
    dialog.BindRadios(103, &input.repaymentPeriod);
    dialog.BindRadios(112, &input.planPeriod);
    dialog.BindText(116, &input.termMonths);
    dialog.BindCheck(PlanPrintBox, &input.print);
    dialog.AddNumberField(101, FieldKind::Amount, PlanTextLimit);
    dialog.AddNumberField(102, FieldKind::Amount, PlanTextLimit);
    dialog.AddNumberField(107, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(118, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(116, FieldKind::Count, PlanTextLimit);
    dialog.AddNumberField(117, FieldKind::Count, PlanTextLimit);
}

void BindSpecialsDialog(PlanDialog& dialog, SpecialRepaymentInput& input) {
    const std::pair<int, std::string*> dates[] = {
        {131, &input.date1}, {133, &input.date2}, {135, &input.date3}};
    const std::pair<int, std::string*> amounts[] = {
        {132, &input.amount1}, {134, &input.amount2}, {136, &input.amount3}};
    for (std::size_t i = 0; i < 3; ++i) {
        dialog.BindText(dates[i].first, dates[i].second);
        dialog.BindText(amounts[i].first, amounts[i].second);
        dialog.AddNumberField(dates[i].first, FieldKind::Count, PlanTextLimit);
        dialog.AddNumberField(amounts[i].first, FieldKind::Amount, PlanTextLimit);
    }
}

} // namespace

bool ReadRepaymentPlanInput(const RepaymentPlanInput& input, platform::Window& owner,
                            RepaymentPlanValues& values) {
    bool converted = ParseReal(input.loanAmount, values.loanAmount);
    converted = ParseReal(input.interestRate, values.interestRate) && converted;
    converted = ParseReal(input.repaymentPercent, values.repaymentPercent) && converted;
    converted = ParseReal(input.rateAmount, values.rateAmount) && converted;
    converted = ParseInteger(input.payoutMonth, values.payoutMmjj) && converted;
    converted = ParseInteger(input.termMonths, values.termMonths) && converted;
    values.repaymentPeriod = PeriodFromRadios(input.repaymentPeriod);
    values.interestPeriod = PeriodFromRadios(input.interestPeriod);
    values.planPeriod = PeriodFromRadios(input.planPeriod);
    values.print = input.print == 1;

    if (!converted) {
        ShowTransferFailure(owner);
        return false;
    }
    if (IsMissing(values.loanAmount)) {
        ShowMissing(owner, "Darlehensbetrag fehlt");
        return false;
    }
    if (IsMissing(values.rateAmount) && IsMissing(values.repaymentPercent)) {
        ShowMissing(owner, "Tilgung fehlt");
        return false;
    }
    return CheckPlanTiming(owner, values.interestRate, values.termMonths, "Auszahlung",
                           values.payoutMmjj, values.payout, "Tilgungsperiode",
                           values.repaymentPeriod, values.interestPeriod, values.planPeriod);
}

bool ReadSpecialRepayments(const SpecialRepaymentInput& input, platform::Window& owner,
                           RepaymentPlanValues& values) {
    values.specialsActive = false;
    bool converted = ParseInteger(input.date1, values.specialDates[0]);
    converted = ParseReal(input.amount1, values.specialAmounts[0]) && converted;
    converted = ParseInteger(input.date2, values.specialDates[1]) && converted;
    converted = ParseReal(input.amount2, values.specialAmounts[1]) && converted;
    converted = ParseInteger(input.date3, values.specialDates[2]) && converted;
    converted = ParseReal(input.amount3, values.specialAmounts[2]) && converted;
    bool datesGood = converted;
    if (!converted)
        owner.MessageBox("Bei Übernahme der Werte \n"
                         "aus dem Dialog für \n"
                         "Sondertilgungen ist ein\n"
                         "Fehler aufgetreten. ",
                         "Übernahmefehler", platform::MbIconExclamation);

    for (std::size_t i = 0; i < 3; ++i) {
        if (!SpecialRepaymentCounts(values.specialAmounts[i]))
            continue;
        const MonthDate date = MonthDate::FromMmjj(values.specialDates[i]);
        if (date.IsValid() && date.year >= 0 && date.year <= 99) {
            values.specialsActive = true;
        } else {
            values.specialAmounts[i] = 0;
            datesGood = false;
        }
    }
    if (!datesGood && converted)
        owner.MessageBox("Eine oder mehrer Sonder- \n"
                         "tilgungen können nicht \n"
                         "verarbeitet werden.\n"
                         "Falsches Datum. ",
                         "Eingabekorrektur", platform::MbIconQuestion);
    return converted;
}

bool RepaymentPlanTable(const RepaymentPlanValues& values, std::vector<std::string>& lines) {
    lines.clear();
    RepaymentPlan plan;
    if (!plan.Init(values.loanAmount, values.interestRate, values.repaymentPercent,
                   values.rateAmount, values.interestPeriod, values.repaymentPeriod,
                   values.payout.year, values.payout.month, true, values.termMonths))
        return false;
    const Real instalment =
        ShownInstalment(values.loanAmount, values.interestRate, values.repaymentPercent,
                        values.rateAmount, values.repaymentPeriod);
    if (!IsFigure(instalment))
        return false;
    AddSpecialRepayments(plan, values.specialsActive, values.specialDates, values.specialAmounts);

    lines.push_back("  ");
    lines.push_back("Tilgunsplan ");
    lines.push_back("** Kreditbedingungen ** ");
    for (std::string& line : LoanConditionLines(
             values.loanAmount, values.payout, values.interestRate, values.interestPeriod,
             instalment, values.repaymentPeriod, values.termMonths))
        lines.push_back(std::move(line));
    const std::vector<std::string> specials =
        SpecialRepaymentLines(values.specialsActive, values.specialDates, values.specialAmounts);
    if (!specials.empty()) {
        lines.push_back(" ");
        lines.insert(lines.end(), specials.begin(), specials.end());
    }
    lines.push_back(" ");
    lines.push_back("Jahr Monat  Zins DM   Rate DM  Restschuld ");

    while (!plan.Finished()) {
        do {
            plan.NextRepayment();
        } while (plan.Valid() && !plan.Finished() &&
                 !RepaymentPlan::IsDue(plan.Month(), values.planPeriod));
        if (!AddPlanTableRow(lines, plan.Valid(), plan.Year(), plan.Month(), plan.PeriodInterest(),
                             plan.PeriodRepayments(), plan.Balance()))
            return false;
    }
    if (!IsFigure(plan.TotalInterest()) || !IsFigure(plan.TotalRepayments())) {
        lines.clear();
        return false;
    }

    lines.push_back("  ");
    lines.push_back("Summe Zinsen:" + FormatReal(plan.TotalInterest(), 12, 2));
    lines.push_back("Summe Raten:  " + FormatReal(plan.TotalRepayments(), 12, 2));
    lines.push_back("Restschuld:   " + FormatReal(plan.Balance(), 12, 2));
    return true;
}

void RepaymentPlanCommand::Run(MainWindow& mainWindow) {
    PlanDialog loanDialog(mainWindow, LoanTemplate, PlanHelpButton, HelpContext);
    BindLoanDialog(loanDialog, loanInput);
    PlanDialog specialsDialog(mainWindow, SpecialsTemplate, PlanHelpButton, HelpContext);
    BindSpecialsDialog(specialsDialog, specialsInput);

    RepaymentPlanValues values;
    std::vector<std::string> table;
    for (;;) {
        if (loanDialog.RunModal() != platform::IdOk)
            return;
        // Cancel or Escape in the second dialog means no special repayments.
        const bool specialsWanted = specialsDialog.RunModal() == platform::IdOk;
        values = RepaymentPlanValues{};
        if (!ReadRepaymentPlanInput(loanInput, mainWindow, values))
            continue;
        if (specialsWanted &&
            !ReadSpecialRepayments(specialsInput, mainWindow, values))
            continue;
        // The schedule is computed before anything is printed or written, so a schedule without
        // usable figures leaves editor and printer alone and both dialogs open again.
        if (RepaymentPlanTable(values, table))
            break;
        ShowUnusablePlan(mainWindow, "Tilgungsplan");
    }

    if (values.print) {
        platform::Printer printer(mainWindow.GetBackend());
        RepaymentPlanPrintout printout(
            "Tilgungsplan", values.loanAmount, values.rateAmount, values.interestRate,
            values.termMonths, values.payoutMmjj, values.repaymentPeriod, values.interestPeriod,
            values.planPeriod, values.repaymentPercent, values.specialsActive, values.specialDates,
            values.specialAmounts, mainWindow.CurrentLetterhead());
        printer.Print(&mainWindow, printout);
        return;
    }
    WritePlanToEditor(mainWindow, table);
}

} // namespace finvista
