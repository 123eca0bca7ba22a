// What the savings plan and the amortisation schedule commands share: the dialogs' text limit,
// the messages of the input checks that both make, the rows of their tables and the
// writing of a table into the main window's editor.
#pragma once

#include "core/numbers.h"
#include "core/presentation.h"
#include "plans/plan_table.h"
#include "plans/plan_terms.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace finvista {

class MainWindow;

namespace platform {
class Window;
}

// The text limit of the plan dialogs' edit fields in bytes.
inline constexpr int PlanTextLimit = 18;

// A field of the dialog could not be converted.
void ShowTransferFailure(platform::Window& owner);

// A missing value: stop icon, caption "Eingabefehler".
void ShowMissing(platform::Window& owner, const std::string& text);

// The checks both plan inputs end with, after their own amounts, in this order: the interest rate
// must be given; a term below 1 month becomes 72, one above 360 months becomes 360; the first
// month of the calendar must lie in 1..12, `which` ("erste Zahlung", "Auszahlung") naming it in
// the message (the year is not checked); the interest period and the plan period are raised to
// the payment period when it is longer, paymentName ("Ratenperiode", "Tilgungsperiode") naming it
// in the notices. The calendar as corrected, or nothing after the first error shown; the
// corrections are announced.
std::optional<PlanCalendar> CheckPlanTiming(platform::Window& owner, Real interestRate,
                                            PlanCalendar calendar, const char* which,
                                            const char* paymentName);

// The engine cannot give the plan's figures for these inputs (they leave the range a figure may
// have); planName is "Sparplan" or "Tilgungsplan".
void ShowUnusablePlan(platform::Window& owner, const char* planName);

// A row of a table in the editor: the year, month, the period's interest and payments, the
// balance, in the columns that PlanHeadingLine heads.
std::string PlanTableLine(const Presentation& presentation, const PlanRow& row);

// The column line of a table in the editor: "Jahr", "Monat", "Zins DM", "Rate DM" and
// balanceHeading, each as far left of its column's right end as the unit and the number format
// leave it, followed by trailing.
std::string PlanHeadingLine(const Presentation& presentation, const std::string& balanceHeading,
                            const std::string& trailing);

// Asks whether the editor is cleared first, writes the lines at the caret (replacing a selected
// text) one InsertLine each, and then restores the selection the editor had: with an empty
// selection the caret stands at the first character of the table, after clearing at the start.
void WritePlanToEditor(MainWindow& mainWindow, const std::vector<std::string>& lines);

} // namespace finvista
