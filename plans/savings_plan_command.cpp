#include "plans/savings_plan_command.h"

#include "app/main_window.h"
#include "app/period_from_radios.h"
#include "app/plan_dialog.h"
#include "core/interest_engine.h"
#include "core/texts.h"
#include "plans/plan_command_support.h"
#include "plans/plan_conditions.h"
#include "plans/savings_plan.h"
#include "plans/savings_plan_printout.h"
#include "platform/message_box.h"
#include "platform/printer.h"

#include <cmath>
#include <utility>

namespace finvista {

namespace {

constexpr int SavingsPlanTemplate = 205;
constexpr std::uint32_t HelpContext = 205;
constexpr int MostRows = 360;

void BindSavingsPlanDialog(PlanDialog& dialog, SavingsPlanInput& input) {
    dialog.BindText(101, &input.oneOff);
    dialog.BindText(102, &input.rate);
    dialog.BindRadios(103, &input.ratePeriod);
    dialog.BindText(107, &input.interestRate);
    dialog.BindRadios(108, &input.interestPeriod);
    dialog.BindRadios(112, &input.planPeriod);
    dialog.BindText(116, &input.termMonths);
    dialog.BindText(117, &input.firstMonth);
    dialog.BindCheck(PlanPrintBox, &input.print);
    dialog.AddNumberField(101, FieldKind::Amount, PlanTextLimit);
    dialog.AddNumberField(102, FieldKind::SignedAmount, PlanTextLimit);
    dialog.AddNumberField(107, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(116, FieldKind::Count, PlanTextLimit);
    dialog.AddNumberField(117, FieldKind::Count, PlanTextLimit);
}

} // namespace

bool ReadSavingsPlanInput(const SavingsPlanInput& input, platform::Window& owner,
                          SavingsPlanValues& values) {
    bool converted = ParseReal(input.oneOff, values.oneOff);
    converted = ParseReal(input.rate, values.rate) && converted;
    converted = ParseReal(input.interestRate, values.interestRate) && converted;
    converted = ParseInteger(input.termMonths, values.termMonths) && converted;
    converted = ParseInteger(input.firstMonth, values.startMmjj) && converted;
    values.ratePeriod = PeriodFromRadios(input.ratePeriod);
    values.interestPeriod = PeriodFromRadios(input.interestPeriod);
    values.planPeriod = PeriodFromRadios(input.planPeriod);
    values.print = input.print == 1;

    if (!converted) {
        ShowTransferFailure(owner);
        return false;
    }
    if (IsMissing(std::fabs(values.rate))) {
        ShowMissing(owner, "Rate fehlt");
        return false;
    }
    return CheckPlanTiming(owner, values.interestRate, values.termMonths, "erste Zahlung",
                           values.startMmjj, values.start, "Ratenperiode", values.ratePeriod,
                           values.interestPeriod, values.planPeriod);
}

bool SavingsPlanTable(const SavingsPlanValues& values, std::vector<std::string>& lines) {
    lines.clear();
    SavingsPlan plan;
    if (!plan.Init(values.oneOff, values.interestRate, values.rate, values.interestPeriod,
                   values.ratePeriod, values.start.year, values.start.month, values.termMonths,
                   values.planPeriod))
        return false;

    lines.push_back("  ");
    lines.push_back("Sparplan / Auszahlplan ");
    lines.push_back("** Sparbedinungen ** ");
    for (std::string& line :
         SavingsConditionLines(values.oneOff, values.rate, values.interestRate, values.termMonths,
                               values.start, values.ratePeriod, values.interestPeriod))
        lines.push_back(std::move(line));
    lines.push_back(" ");
    lines.push_back("Jahr Monat  Zins DM   Rate DM    Guthaben  ");

    for (int row = 1;; ++row) {
        plan.NextPeriod();
        if (!AddPlanTableRow(lines, plan.Valid(), plan.Year(), plan.Month(), plan.PeriodInterest(),
                             plan.PeriodPayments(), plan.Balance()))
            return false;
        if (plan.Finished() || row == MostRows)
            break;
    }
    if (!IsFigure(plan.TotalInterest()) || !IsFigure(plan.TotalPayments())) {
        lines.clear();
        return false;
    }

    lines.push_back("  ");
    lines.push_back("Summe Zinsen:" + FormatReal(plan.TotalInterest(), 12, 2));
    if (values.oneOff != 0)
        lines.push_back("Einmalbetrag:" + FormatReal(values.oneOff, 12, 2));
    lines.push_back("Summe Raten:  " + FormatReal(plan.TotalPayments(), 12, 2));
    lines.push_back("Endkapital:   " + FormatReal(plan.Balance(), 12, 2));
    return true;
}

void SavingsPlanCommand::Run(MainWindow& mainWindow) {
    PlanDialog dialog(mainWindow, SavingsPlanTemplate, PlanHelpButton, HelpContext);
    BindSavingsPlanDialog(dialog, input);

    SavingsPlanValues values;
    std::vector<std::string> table;
    for (;;) {
        if (dialog.RunModal() != platform::IdOk)
            return;
        if (!ReadSavingsPlanInput(input, mainWindow, values))
            continue;
        // The plan is computed before anything is printed or written, so a plan without usable
        // figures leaves editor and printer alone and the dialog opens again.
        if (SavingsPlanTable(values, table))
            break;
        ShowUnusablePlan(mainWindow, "Sparplan");
    }

    if (values.print) {
        platform::Printer printer(mainWindow.GetBackend());
        SavingsPlanPrintout printout("Sparplan", values.oneOff, values.rate, values.interestRate,
                                     values.termMonths, values.startMmjj, values.ratePeriod,
                                     values.interestPeriod, values.planPeriod,
                                     mainWindow.CurrentLetterhead());
        printer.Print(&mainWindow, printout);
        return;
    }
    WritePlanToEditor(mainWindow, table);
}

} // namespace finvista
