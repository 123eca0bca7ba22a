/*
 * Leads the user from two dialogs to a finished repayment schedule, which is then either printed
 * or written to the editor. The dialogs fill text inputs that outlast a run; these are parsed and
 * checked into loan terms, the special repayments are added, and the whole table is computed from
 * the result. Input that can't be used brings a message and both dialogs again, and output starts
 * only once a complete table exists. Cancelling the first dialog ends the command without output.
 */
#include "plans/repayment_plan_command.h"

#include "app/main_window.h"
#include "app/period_from_radios.h"
#include "app/plan_dialog.h"
#include "core/figures.h"
#include "core/texts.h"
#include "plans/plan_command_support.h"
#include "plans/plan_conditions.h"
#include "plans/repayment_plan.h"
#include "plans/repayment_plan_printout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "resources/dialog_ids.h"

#include <utility>

namespace finvista {

namespace {

namespace loan = ids::repayment_plan;
namespace special = ids::special_repayments;

// Both dialogs pass this one context, the special repayments included.
constexpr std::uint32_t HelpContext = loan::TemplateId;

// The dialog is given the addresses of the input's members, so the input has to stay in place for
// as long as the dialog uses them.
void BindLoanDialog(PlanDialog& dialog, RepaymentPlanInput& input) {
    dialog.BindText(loan::LoanAmount, &input.loanAmount);
    dialog.BindText(loan::PayoutMonth, &input.payoutMonth);
    dialog.BindText(loan::NominalRate, &input.interestRate);
    dialog.BindRadios(loan::InterestMonthly, &input.interestPeriod);
    dialog.BindText(loan::RepaymentPercent, &input.repaymentPercent);
    dialog.BindText(loan::Instalment, &input.rateAmount);
    dialog.BindRadios(loan::PaymentMonthly, &input.repaymentPeriod);
    dialog.BindRadios(loan::PlanMonthly, &input.planPeriod);
    dialog.BindText(loan::TermMonths, &input.termMonths);
    dialog.BindCheck(loan::Print, &input.print);
    // The kind has to agree with the way ReadRepaymentPlanInput parses the text: Amount and Rate
    // fields go through ParseFigure, Count fields through ParseInteger. The payout month is a
    // Count because month and year are typed as one number.
    dialog.AddNumberField(loan::LoanAmount, FieldKind::Amount, PlanTextLimit);
    dialog.AddNumberField(loan::Instalment, FieldKind::Amount, PlanTextLimit);
    dialog.AddNumberField(loan::NominalRate, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(loan::RepaymentPercent, FieldKind::Rate, PlanTextLimit);
    dialog.AddNumberField(loan::TermMonths, FieldKind::Count, PlanTextLimit);
    dialog.AddNumberField(loan::PayoutMonth, FieldKind::Count, PlanTextLimit);
}

void BindSpecialsDialog(PlanDialog& dialog, SpecialRepaymentInput& input) {
    const std::pair<int, std::string*> dates[] = {{special::FirstMonth, &input.date1},
                                                  {special::SecondMonth, &input.date2},
                                                  {special::ThirdMonth, &input.date3}};
    const std::pair<int, std::string*> amounts[] = {{special::FirstAmount, &input.amount1},
                                                    {special::SecondAmount, &input.amount2},
                                                    {special::ThirdAmount, &input.amount3}};
    // Row i of both arrays must name the same special repayment, as the month and the amount are
    // bound together here.
    for (std::size_t i = 0; i < 3; ++i) {
        dialog.BindText(dates[i].first, dates[i].second);
        dialog.BindText(amounts[i].first, amounts[i].second);
        dialog.AddNumberField(dates[i].first, FieldKind::Count, PlanTextLimit);
        dialog.AddNumberField(amounts[i].first, FieldKind::Amount, PlanTextLimit);
    }
}

// The editor table's lines above the rows: the title, the conditions, the special repayments
// that take part and the column line.
std::vector<std::string> TableHead(const Presentation& presentation, const LoanTerms& terms) {
    std::vector<std::string> lines = {"  ", "Tilgunsplan ", "** Kreditbedingungen ** "};
    for (std::string& line : LoanConditionLines(presentation, terms))
        lines.push_back(std::move(line));
    // Without any such lines the blank line before them is left out as well, so the head has no
    // gap.
    const std::vector<std::string> specials = SpecialRepaymentLines(presentation, terms.specials);
    if (!specials.empty()) {
        lines.push_back(" ");
        lines.insert(lines.end(), specials.begin(), specials.end());
    }
    lines.push_back(" ");
    lines.push_back(PlanHeadingLine(presentation, "Restschuld", " "));
    return lines;
}

} // namespace

// Checks run from unreadable text through missing amounts to the timing, and the first that fails
// ends the reading with an empty result. The special repayments in the returned terms are still
// switched off; Run fills them in.
std::optional<RepaymentPlanRequest> ReadRepaymentPlanInput(const Presentation& presentation,
                                                           const RepaymentPlanInput& input,
                                                           platform::Window& owner) {
    LoanTerms terms;
    std::int16_t payoutMmjj = 0;
    // The parse stands to the left of && in the lines that follow, so every field is read even
    // after one has failed, and a single message covers them all.
    bool converted = ParseFigure(presentation, input.loanAmount, terms.loanAmount);
    converted = ParseFigure(presentation, input.interestRate, terms.interestRate) && converted;
    converted =
        ParseFigure(presentation, input.repaymentPercent, terms.repaymentPercent) && converted;
    converted = ParseFigure(presentation, input.rateAmount, terms.rateAmount) && converted;
    converted = ParseInteger(input.payoutMonth, payoutMmjj) && converted;
    converted = ParseInteger(input.termMonths, terms.calendar.termMonths) && converted;
    // Built from whatever was parsed; after a failed conversion the terms are dropped just below.
    terms.calendar.first = MonthDate::FromMmjj(payoutMmjj);
    terms.calendar.paymentPeriod = PeriodFromRadios(input.repaymentPeriod);
    terms.calendar.interestPeriod = PeriodFromRadios(input.interestPeriod);
    terms.calendar.planPeriod = PeriodFromRadios(input.planPeriod);

    if (!converted) {
        ShowTransferFailure(owner);
        return std::nullopt;
    }
    if (IsMissing(terms.loanAmount)) {
        ShowMissing(owner, "Darlehensbetrag fehlt");
        return std::nullopt;
    }
    // Either one is enough, because the engine takes the greater of the typed instalment and the
    // one from the percentages. For 100000 DM at 6 % with 1 % repayment and monthly instalments
    // the percentages give 583.33 DM, so a typed 600 wins and a typed 500 has no effect.
    if (IsMissing(terms.rateAmount) && IsMissing(terms.repaymentPercent)) {
        ShowMissing(owner, "Tilgung fehlt");
        return std::nullopt;
    }
    const std::optional<PlanCalendar> calendar =
        CheckPlanTiming(owner, terms.interestRate, terms.calendar, "Auszahlung", "Tilgungsperiode");
    if (!calendar)
        return std::nullopt;
    // The calendar that the check hands back replaces the typed one, so later steps work with its
    // values.
    terms.calendar = *calendar;
    return RepaymentPlanRequest{terms, input.print == 1};
}

// Unreadable text gives an empty result, which makes Run open the dialogs again. An unusable date
// only drops its own entry, and the others go on.
std::optional<SpecialRepayments> ReadSpecialRepayments(const Presentation& presentation,
                                                       const SpecialRepaymentInput& input,
                                                       platform::Window& owner) {
    const std::pair<const std::string*, const std::string*> fields[] = {
        {&input.date1, &input.amount1},
        {&input.date2, &input.amount2},
        {&input.date3, &input.amount3}};
    SpecialRepayments specials;
    bool converted = true;
    for (std::size_t i = 0; i < 3; ++i) {
        std::int16_t mmjj = 0;
        converted = ParseInteger(*fields[i].first, mmjj) && converted;
        converted =
            ParseFigure(presentation, *fields[i].second, specials.entries[i].amount) && converted;
        specials.entries[i].date = MonthDate::FromMmjj(mmjj);
    }
    if (!converted) {
        owner.MessageBox("Bei Übernahme der Werte \n"
                         "aus dem Dialog für \n"
                         "Sondertilgungen ist ein\n"
                         "Fehler aufgetreten. ",
                         "Übernahmefehler", platform::MbIconExclamation);
        return std::nullopt;
    }

    bool datesGood = true;
    for (SpecialRepayment& entry : specials.entries) {
        // Skipped before the date is looked at, so an entry without an amount raises no message
        // whatever its month.
        if (!SpecialRepaymentCounts(entry.amount))
            continue;
        // Years must be two-digit ones because the engine compares this date directly with its
        // own, whose year wraps from 99 to 0. A month that the schedule doesn't reach passes here
        // and simply never matches.
        if (entry.date.IsValid() && entry.date.year >= 0 && entry.date.year <= 99) {
            specials.active = true;
        } else {
            // An amount of 0 keeps the entry out of the engine and out of the special repayments
            // shown in the rows. With 5000 DM in a good month and 2000 DM in month 13, the 2000
            // becomes 0 while the first entry keeps `active` true.
            entry.amount = 0;
            datesGood = false;
        }
    }
    // Shown once however many entries were dropped, and the result is still returned.
    if (!datesGood)
        owner.MessageBox("Eine oder mehrer Sonder- \n"
                         "tilgungen können nicht \n"
                         "verarbeitet werden.\n"
                         "Falsches Datum. ",
                         "Eingabekorrektur", platform::MbIconQuestion);
    return specials;
}

std::vector<std::string> RepaymentPlanLines(const Presentation& presentation,
                                            const RepaymentPlanTable& table) {
    std::vector<std::string> lines = TableHead(presentation, table.terms);
    for (const PlanRow& row : table.rows)
        lines.push_back(PlanTableLine(presentation, row));
    lines.push_back("  ");
    lines.push_back("Summe Zinsen:" + FormatAmount(presentation, table.totals.interest, 12, 2));
    // This sum holds the special repayments as well as the instalments, less the overpayment of
    // the last payment.
    lines.push_back("Summe Raten:  " + FormatAmount(presentation, table.totals.payments, 12, 2));
    // 0 when the debt was repaid within the schedule, otherwise what is left at its end.
    lines.push_back("Restschuld:   " + FormatAmount(presentation, table.totals.balance, 12, 2));
    return lines;
}

void RepaymentPlanCommand::Run(MainWindow& mainWindow) {
    const Presentation& presentation = mainWindow.CurrentPresentation();
    // The remembered figures follow a change of the number format.
    for (std::string* text :
         {&loanInput.loanAmount, &loanInput.interestRate, &loanInput.repaymentPercent,
          &loanInput.rateAmount, &specialsInput.amount1, &specialsInput.amount2,
          &specialsInput.amount3})
        *text = ConvertFigureText(*text, inputFormat, presentation.numbers);
    // Set together with the conversion and before any dialog can be cancelled; otherwise the next
    // run would convert the same texts a second time from the old format. Months and the term are
    // whole numbers and need no conversion.
    inputFormat = presentation.numbers;
    // Both dialogs are made once, outside the loop, and bound to the command's own inputs, so a
    // further attempt starts from what was typed before.
    PlanDialog loanDialog(mainWindow, loan::TemplateId, loan::Help, HelpContext, presentation);
    BindLoanDialog(loanDialog, loanInput);
    PlanDialog specialsDialog(mainWindow, special::TemplateId, special::Help, HelpContext,
                              presentation);
    BindSpecialsDialog(specialsDialog, specialsInput);

    std::optional<RepaymentPlanRequest> request;
    std::optional<RepaymentPlanTable> table;
    // Left only by a return on Cancel or by the break after `table` is set, so the code below can
    // rely on both `request` and `table` holding a value.
    for (;;) {
        if (loanDialog.RunModal() != platform::IdOk)
            return;
        // Cancel or Escape in the second dialog means no special repayments.
        const bool specialsWanted = specialsDialog.RunModal() == platform::IdOk;
        // The loan is checked only after the second dialog has closed, so its messages come after
        // both dialogs.
        request = ReadRepaymentPlanInput(presentation, loanInput, mainWindow);
        if (!request)
            continue;
        // When the second dialog was cancelled its texts are not even parsed, so a mistake in them
        // can't hold up the plan.
        if (specialsWanted) {
            const std::optional<SpecialRepayments> specials =
                ReadSpecialRepayments(presentation, specialsInput, mainWindow);
            if (!specials)
                continue;
            request->terms.specials = *specials;
        }
        // The schedule is computed before anything is printed or written, so a schedule without
        // usable figures leaves editor and printer alone and both dialogs open again.
        const Outcome<RepaymentPlanTable, RepaymentPlanFailure> plan =
            RepaymentPlanRows(request->terms);
        if (plan.Succeeded()) {
            table = plan.Value();
            break;
        }
        ShowUnusablePlan(mainWindow, "Tilgungsplan");
    }

    // The receiver, if one is set, gets the table before the output and for either kind of it.
    if (planMade)
        planMade(*table);
    if (request->print) {
        platform::Printer printer(mainWindow.GetBackend());
        RepaymentPlanPrintout printout("Tilgungsplan", *table, mainWindow.CurrentLetterhead(),
                                       presentation);
        printer.Print(&mainWindow, printout);
        // A printed plan is not written to the editor as well.
        return;
    }
    WritePlanToEditor(mainWindow, RepaymentPlanLines(presentation, *table));
}

} // namespace finvista
