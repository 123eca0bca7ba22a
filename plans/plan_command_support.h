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

// A term below 1 month becomes 72, one above 360 months becomes 360, each with its notice.
void CorrectTermMonths(platform::Window& owner, std::int16_t& termMonths);

// Reads an MMJJ number into date; false, with the message naming `which` ("erste Zahlung",
// "Auszahlung"), when the month is outside 1..12. The year is not checked.
bool CheckMonth(platform::Window& owner, const char* which, std::int16_t mmjj, MonthDate& date);

// The interest period and the plan period are raised to the payment period when it is longer,
// each with its notice. paymentName is the payment period's name in the notices
// ("Ratenperiode", "Tilgungsperiode").
void CorrectPeriods(platform::Window& owner, const char* paymentName, PeriodMonths payment,
                    PeriodMonths& interest, PeriodMonths& plan);

// The engine cannot give the plan's figures for these inputs (they leave the range a figure may
// have); planName is "Sparplan" or "Tilgungsplan".
void ShowUnusablePlan(platform::Window& owner, const char* planName);

// A row of a table in the editor: year, month, the period's interest and payments, the balance.
std::string PlanTableRow(std::int16_t year, std::int16_t month, Real interest, Real payments,
                         Real balance);

// Asks whether the editor is cleared first, writes the lines at the caret (replacing a selected
// text) one InsertLine each, and then restores the selection the editor had: with an empty
// selection the caret stands at the first character of the table, after clearing at the start.
void WritePlanToEditor(MainWindow& mainWindow, const std::vector<std::string>& lines);

} // namespace finvista
