// What the savings plan and the amortisation schedule commands share: the dialogs' control
// numbers, the messages of the input checks that both make, the rows of their tables and the
// writing of a table into the main window's editor.
#pragma once

#include "core/numbers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace finvista {

class MainWindow;

namespace platform {
class Window;
}

inline constexpr char PlanInputErrorCaption[] = "Eingabefehler";

// Controls of the plan dialogs, and the text limit of their edit fields in bytes.
inline constexpr int PlanHelpButton = 121;
inline constexpr int PlanPrintBox = 120;
inline constexpr int PlanTextLimit = 18;

// A field of the dialog could not be converted.
void ShowTransferFailure(platform::Window& owner);

// A missing value: stop icon, caption "Eingabefehler".
void ShowMissing(platform::Window& owner, const std::string& text);

// The checks both plan inputs end with, after their own amounts, in this order: the interest rate
// must be given; a term below 1 month becomes 72, one above 360 months becomes 360; the MMJJ
// number mmjj is read into date, its month named `which` ("erste Zahlung", "Auszahlung") in the
// message when it is outside 1..12 (the year is not checked); the interest period and the plan
// period are raised to the payment period when it is longer, paymentName ("Ratenperiode",
// "Tilgungsperiode") naming it in the notices. False after the first error shown; the
// corrections are announced and change only the values.
bool CheckPlanTiming(platform::Window& owner, Real interestRate, std::int16_t& termMonths,
                     const char* which, std::int16_t mmjj, MonthDate& date, const char* paymentName,
                     PeriodMonths payment, PeriodMonths& interest, PeriodMonths& plan);

// The engine cannot give the plan's figures for these inputs (they leave the range a figure may
// have); planName is "Sparplan" or "Tilgungsplan".
void ShowUnusablePlan(platform::Window& owner, const char* planName);

// Appends a row of a table in the editor: year, month, the period's interest and payments, the
// balance. False, with lines emptied, when the period is not valid or a figure is not a number.
bool AddPlanTableRow(std::vector<std::string>& lines, bool valid, std::int16_t year,
                     std::int16_t month, Real interest, Real payments, Real balance);

// Asks whether the editor is cleared first, writes the lines at the caret (replacing a selected
// text) one InsertLine each, and then restores the selection the editor had: with an empty
// selection the caret stands at the first character of the table, after clearing at the start.
void WritePlanToEditor(MainWindow& mainWindow, const std::vector<std::string>& lines);

} // namespace finvista
