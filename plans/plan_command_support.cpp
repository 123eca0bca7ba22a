/*
 * Checks the timing inputs of a plan and lays out its table as text for the editor. The checks run
 * in a fixed order, on a copy of the calendar: correctable values are changed with a notice, while
 * a missing interest rate or a wrong month ends the check without a result. The heading line is
 * computed from the same column widths as the rows, so both shift together when the unit, number
 * format or year width changes. Finished lines go into the editor one by one, after the user has
 * chosen between clearing it and inserting.
 */
#include "plans/plan_command_support.h"

#include "app/input_checks.h"
#include "app/main_window.h"
#include "core/figures.h"
#include "core/texts.h"
#include "plans/plan_conditions.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"

#include <algorithm>
#include <utility>

namespace finvista {

namespace {

constexpr std::int16_t DefaultTermMonths = 72;
constexpr std::int16_t LongestTermMonths = 360;

constexpr char TermCorrectionCaption[] = "Eingabeberichtigung";

constexpr char ClearQuestion[] = "Soll das Editorfenster \n"
                                 "vor der Ausgabe gelöscht werden?";
constexpr char ClearQuestionCaption[] = "Abfrage";

// A term below 1 month becomes 72, one above 360 months becomes 360, each with its notice.
void CorrectTermMonths(platform::Window& owner, std::int16_t& termMonths) {
    // Zero and negative terms are treated alike, as not entered: 0 and -5 both become 72. The
    // replacement lies within the upper limit, so the second check never adds another notice to
    // this one.
    if (termMonths < 1) {
        termMonths = DefaultTermMonths;
        owner.MessageBox("Laufzeitmonate fehlen. \n"
                         "Das Programm setzt \n"
                         "72 Monate ein. ",
                         TermCorrectionCaption, platform::MbIconInformation);
    }
    // The limit itself is allowed: 360 stays as it is, 361 becomes 360.
    if (termMonths > LongestTermMonths) {
        termMonths = LongestTermMonths;
        owner.MessageBox("Laufzeitmonate zu hoch. \n"
                         "Das Programm setzt \n"
                         "360 Monate (30 Jahre) ein. ",
                         TermCorrectionCaption, platform::MbIconInformation);
    }
}

// False, with the message naming `which`, when the month is outside 1..12.
bool CheckMonth(platform::Window& owner, const char* which, MonthDate date) {
    if (date.IsValid())
        return true;
    // The text shows the expected form MMJJ because month and year are typed as one number, so
    // 1393 would fail here on its month 13.
    ShowMissing(owner, std::string("Monat ") + which +
                           " ist falsch.\n"
                           "Bitte eingeben als: MMJJ\n"
                           "Eingabebeispiel: 1293 = Dez. 93 ");
    return false;
}

// The interest period and the plan period are raised to the payment period when it is longer,
// each with its notice.
void CorrectPeriods(platform::Window& owner, const char* paymentName, PeriodMonths payment,
                    PeriodMonths& interest, PeriodMonths& plan) {
    const std::string name = paymentName;
    // Equal periods pass unchanged. With payments every 3 months and interest every month, the
    // interest period becomes 3 months; with payments every month and interest every 3 months
    // nothing changes.
    if (Months(payment) > Months(interest)) {
        interest = payment;
        owner.MessageBox(name +
                             " ist größer als Zinsperiode.\n"
                             "Das wird vom Programm nicht unterstützt.\n"
                             "Zinsperiode wird auf " +
                             name + " erhöht.",
                         CorrectionCaption, platform::MbIconInformation);
    }
    // Compared with the payment period, not with the interest period raised above, so a single
    // long payment period can bring up both notices, one after the other.
    if (Months(payment) > Months(plan)) {
        plan = payment;
        owner.MessageBox("Planperiode ist kleiner als " + name +
                             ".\n"
                             "Das ergibt keinen Sinn.\n"
                             "Planperiode wird auf " +
                             name + " erhöht.",
                         CorrectionCaption, platform::MbIconInformation);
    }
}

} // namespace

void ShowTransferFailure(platform::Window& owner) {
    owner.MessageBox("Bei Übernahme der Werte \n"
                     "aus dem Dialog ist ein \n"
                     "Fehler aufgetreten. ",
                     "Übernahmefehler", platform::MbIconExclamation);
}

void ShowMissing(platform::Window& owner, const std::string& text) {
    owner.MessageBox(text, InputErrorCaption, platform::MbIconStop);
}

std::optional<PlanCalendar> CheckPlanTiming(platform::Window& owner, Real interestRate,
                                            PlanCalendar calendar, const char* which,
                                            const char* paymentName) {
    // Checked before anything is corrected, so a user who still has to enter the rate isn't shown
    // notices about the term or the periods first.
    if (IsMissing(interestRate)) {
        ShowMissing(owner, "Zinssatz fehlt");
        return std::nullopt;
    }
    // The term is corrected before the month is checked, so a notice about the term may be
    // followed by an error about the month. The corrections are then lost with the local copy, and
    // the same notice comes up again at the next attempt if the input is unchanged.
    CorrectTermMonths(owner, calendar.termMonths);
    if (!CheckMonth(owner, which, calendar.first))
        return std::nullopt;
    CorrectPeriods(owner, paymentName, calendar.paymentPeriod, calendar.interestPeriod,
                   calendar.planPeriod);
    return calendar;
}

void ShowUnusablePlan(platform::Window& owner, const char* planName) {
    owner.MessageBox(std::string("Der ") + planName +
                         " kann mit diesen Werten \n"
                         "nicht berechnet werden: \n"
                         "Die Beträge werden zu groß. \n"
                         "Bitte die Eingaben ändern. ",
                     InputErrorCaption, platform::MbIconExclamation);
}

std::string PlanTableLine(const Presentation& presentation, const PlanRow& row) {
    // The widths 4, 6, 15, 11 and 13 are repeated in PlanHeadingLine; a change here needs the same
    // change there, or the headings leave their columns.
    return FormatYear(presentation, row.year, 4) + FormatInteger(row.month, 6) +
           FormatAmount(presentation, row.interest, 15, 2) +
           FormatAmount(presentation, row.payments, 11, 2) +
           FormatAmount(presentation, row.balance, 13, 2);
}

std::string PlanHeadingLine(const Presentation& presentation, const std::string& balanceHeading,
                            const std::string& trailing) {
    // The right ends of the five columns of PlanTableLine, and how far each heading ends left of
    // its column's end.
    const int yearEnd = static_cast<int>(FormatYear(presentation, 2000, 4).size());
    // Each end is the sum of the widths up to and including its column. If the year takes 4
    // characters and the amounts keep their widths of 15, 11 and 13, the ends are 4, 10, 25, 36
    // and 49.
    const int ends[5] = {yearEnd, yearEnd + 6, yearEnd + 6 + AmountWidth(presentation, 15, 2),
                         yearEnd + 6 + AmountWidth(presentation, 15, 2) +
                             AmountWidth(presentation, 11, 2),
                         yearEnd + 6 + AmountWidth(presentation, 15, 2) +
                             AmountWidth(presentation, 11, 2) + AmountWidth(presentation, 13, 2)};
    constexpr int Gaps[5] = {0, 0, 6, 7, 8};
    const std::string headings[5] = {"Jahr", "Monat", InterestHeading(presentation),
                                     PaymentsHeading(presentation), balanceHeading};
    std::string line;
    for (int i = 0; i < 5; ++i) {
        // With those ends, "Jahr" and "Monat" fill the line up to 10. "Zins DM" has 7 characters
        // and a gap of 6, so it starts at 25 - 6 - 7 = 12, after 2 blanks.
        const int start = ends[i] - Gaps[i] - static_cast<int>(headings[i].size());
        // A long heading can run past the start of the next one. The lower bound then keeps one
        // blank between them and also prevents a negative count, which the cast to size_t would
        // turn into a huge one.
        const int blanks = std::max(i == 0 ? 0 : 1, start - static_cast<int>(line.size()));
        line += std::string(static_cast<std::size_t>(blanks), ' ') + headings[i];
    }
    return line + trailing;
}

void WritePlanToEditor(MainWindow& mainWindow, const std::vector<std::string>& lines) {
    platform::EditControl& editor = mainWindow.EditorControl();
    std::pair<int, int> selection{0, 0};
    // The selection has to be read before the first line is inserted, since inserting changes it.
    // After clearing it stays at 0, 0, the start of the empty editor.
    if (mainWindow.MessageBox(ClearQuestion, ClearQuestionCaption, platform::MbYesNoQuestion) ==
        platform::IdYes)
        editor.Clear();
    else
        selection = editor.Selection();
    for (const std::string& line : lines)
        mainWindow.InsertLine(line);
    editor.SetSelection(selection.first, selection.second);
}

} // namespace finvista
