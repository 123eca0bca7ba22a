#include "plans/plan_command_support.h"

#include "app/input_checks.h"
#include "app/main_window.h"
#include "core/figures.h"
#include "core/texts.h"
#include "platform/edit_control.h"
#include "platform/message_box.h"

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
    if (termMonths < 1) {
        termMonths = DefaultTermMonths;
        owner.MessageBox("Laufzeitmonate fehlen. \n"
                         "Das Programm setzt \n"
                         "72 Monate ein. ",
                         TermCorrectionCaption, platform::MbIconInformation);
    }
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
    if (Months(payment) > Months(interest)) {
        interest = payment;
        owner.MessageBox(name +
                             " ist größer als Zinsperiode.\n"
                             "Das wird vom Programm nicht unterstützt.\n"
                             "Zinsperiode wird auf " +
                             name + " erhöht.",
                         CorrectionCaption, platform::MbIconInformation);
    }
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
    if (IsMissing(interestRate)) {
        ShowMissing(owner, "Zinssatz fehlt");
        return std::nullopt;
    }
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

std::string PlanTableLine(const PlanRow& row) {
    return FormatInteger(row.year % 100, 4) + FormatInteger(row.month, 6) +
           FormatReal(row.interest, 15, 2) + FormatReal(row.payments, 11, 2) +
           FormatReal(row.balance, 13, 2);
}

void WritePlanToEditor(MainWindow& mainWindow, const std::vector<std::string>& lines) {
    platform::EditControl& editor = mainWindow.EditorControl();
    std::pair<int, int> selection{0, 0};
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
