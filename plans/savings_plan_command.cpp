/*
 * Runs the savings plan command from dialog to result. The dialog is bound to the command's
 * remembered input, which is converted and checked into a request; the plan is then computed from
 * the request's terms. Input that fails a check, or a plan without usable figures, leads back to
 * the same dialog with the entries kept. Once a table exists, the callback is told and the table
 * goes either to the printer or, as text lines, into the editor.
 */
#include "plans/savings_plan_command.h"

#include "app/main_window.h"
#include "app/period_from_radios.h"
#include "app/plan_dialog.h"
#include "core/figures.h"
#include "core/texts.h"
#include "plans/plan_command_support.h"
#include "plans/plan_conditions.h"
#include "plans/savings_plan.h"
#include "plans/savings_plan_printout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "resources/dialog_ids.h"

#include <cmath>
#include <utility>

namespace finvista {

namespace {

namespace id = ids::savings_plan;

constexpr std::uint32_t HelpContext = id::TemplateId;

// The dialog receives pointers into input, so input must outlive it. Run reads the entries from
// the same object after the dialog closes.
void BindSavingsPlanDialog(PlanDialog& dialog, SavingsPlanInput& input) {
    dialog.BindText(id::OneOff, &input.oneOff);
    dialog.BindText(id::Instalment, &input.rate);
    dialog.BindRadios(id::InstalmentMonthly, &input.ratePeriod);
    dialog.BindText(id::Rate, &input.interestRate);
    dialog.BindRadios(id::InterestMonthly, &input.interestPeriod);
    dialog.BindRadios(id::PlanMonthly, &input.planPeriod);
    dialog.BindText(id::TermMonths, &input.termMonths);
    dialog.BindText(id::FirstMonth, &input.firstMonth);
    dialog.BindCheck(id::Print, &input.print);
    dialog.AddNumberField(id::OneOff, FieldKind::Amount, PlanTextLimit);
    // The only signed field: a negative rate makes the plan pay out instead of save.
    dialog.AddNumberField(id::Instalment, FieldKind::SignedAmount, PlanTextLimit);
    dialog.AddNumberField(id::Rate, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(id::TermMonths, FieldKind::Count, PlanTextLimit);
    dialog.AddNumberField(id::FirstMonth, FieldKind::Count, PlanTextLimit);
}

} // namespace

std::optional<SavingsPlanRequest> ReadSavingsPlanInput(const Presentation& presentation,
                                                       const SavingsPlanInput& input,
                                                       platform::Window& owner) {
    SavingsPlanTerms terms;
    std::int16_t firstMmjj = 0;
    bool converted = ParseFigure(presentation, input.oneOff, terms.oneOff);
    // The parse stands before "&& converted" so that it runs even when an earlier field has
    // failed. With the operands swapped, the first failure would leave the later terms unfilled.
    converted = ParseFigure(presentation, input.rate, terms.rate) && converted;
    converted = ParseFigure(presentation, input.interestRate, terms.interestRate) && converted;
    converted = ParseInteger(input.termMonths, terms.calendar.termMonths) && converted;
    converted = ParseInteger(input.firstMonth, firstMmjj) && converted;
    terms.calendar.first = MonthDate::FromMmjj(firstMmjj);
    terms.calendar.paymentPeriod = PeriodFromRadios(input.ratePeriod);
    terms.calendar.interestPeriod = PeriodFromRadios(input.interestPeriod);
    terms.calendar.planPeriod = PeriodFromRadios(input.planPeriod);

    // One message covers all five conversions. It must come before the checks below, which would
    // otherwise judge figures that were never read.
    if (!converted) {
        ShowTransferFailure(owner);
        return std::nullopt;
    }
    // The sign is dropped for this test, so a withdrawal of -500 is judged as 500 and does not
    // count as a missing rate.
    if (IsMissing(std::fabs(terms.rate))) {
        ShowMissing(owner, "Rate fehlt");
        return std::nullopt;
    }
    const std::optional<PlanCalendar> calendar =
        CheckPlanTiming(owner, terms.interestRate, terms.calendar, "erste Zahlung", "Ratenperiode");
    if (!calendar)
        return std::nullopt;
    // The checked calendar replaces the one built from the input, so corrections to the term or
    // the periods reach the calculation while the dialog's texts stay as typed.
    terms.calendar = *calendar;
    return SavingsPlanRequest{terms, input.print == 1};
}

std::vector<std::string> SavingsPlanLines(const Presentation& presentation,
                                          const SavingsPlanTable& table) {
    std::vector<std::string> lines;
    lines.push_back("  ");
    lines.push_back("Sparplan / Auszahlplan ");
    lines.push_back("** Sparbedinungen ** ");
    for (std::string& line : SavingsConditionLines(presentation, table.terms))
        lines.push_back(std::move(line));
    lines.push_back(" ");
    lines.push_back(PlanHeadingLine(presentation, "Guthaben", "  "));
    for (const PlanRow& row : table.rows)
        lines.push_back(PlanTableLine(presentation, row));
    lines.push_back("  ");
    lines.push_back("Summe Zinsen:" + FormatAmount(presentation, table.totals.interest, 12, 2));
    // The one-off amount is listed only when it is not zero; a negative one would appear too.
    if (table.terms.oneOff != 0)
        lines.push_back("Einmalbetrag:" + FormatAmount(presentation, table.terms.oneOff, 12, 2));
    lines.push_back("Summe Raten:  " + FormatAmount(presentation, table.totals.payments, 12, 2));
    lines.push_back("Endkapital:   " + FormatAmount(presentation, table.totals.balance, 12, 2));
    return lines;
}

void SavingsPlanCommand::Run(MainWindow& mainWindow) {
    const Presentation& presentation = mainWindow.CurrentPresentation();
    // The remembered figures follow a change of the number format.
    for (std::string* text : {&input.oneOff, &input.rate, &input.interestRate})
        *text = ConvertFigureText(*text, inputFormat, presentation.numbers);
    // Must follow the conversion, which needs the old format as its source. Without this update
    // the next run would convert texts from a format they no longer have. Term and first month are
    // whole numbers and are not converted.
    inputFormat = presentation.numbers;
    PlanDialog dialog(mainWindow, id::TemplateId, id::Help, HelpContext, presentation);
    BindSavingsPlanDialog(dialog, input);

    std::optional<SavingsPlanRequest> request;
    std::optional<SavingsPlanTable> table;
    // The loop is left with a table or by returning when the dialog ends with anything but OK, so
    // request and table both hold values below it.
    for (;;) {
        if (dialog.RunModal() != platform::IdOk)
            return;
        request = ReadSavingsPlanInput(presentation, input, mainWindow);
        if (!request)
            continue;
        // The plan is computed before anything is printed or written, so a plan without usable
        // figures leaves editor and printer alone and the dialog opens again.
        const Outcome<SavingsPlanTable, SavingsPlanFailure> plan = SavingsPlanRows(request->terms);
        if (plan.Succeeded()) {
            table = plan.Value();
            break;
        }
        ShowUnusablePlan(mainWindow, "Sparplan");
    }

    // The callback is optional, and calling an empty std::function would throw. It is told before
    // the output starts, whichever way the plan goes.
    if (planMade)
        planMade(*table);
    if (request->print) {
        platform::Printer printer(mainWindow.GetBackend());
        SavingsPlanPrintout printout("Sparplan", *table, mainWindow.CurrentLetterhead(),
                                     presentation);
        printer.Print(&mainWindow, printout);
        return;
    }
    WritePlanToEditor(mainWindow, SavingsPlanLines(presentation, *table));
}

} // namespace finvista
