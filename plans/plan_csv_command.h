// Menu command 309: the last plan made in this run saved as a CSV file.
#pragma once

#include "plans/plan_table.h"

#include <optional>

namespace finvista {

class MainWindow;

// Asks for a file name and writes the plan there as CSV (PlanCsv) in the window's number
// format; without a plan the user is told so and nothing is asked.
void SavePlanCsvCommand(MainWindow& mainWindow, const std::optional<PlanTable>& lastPlan);

} // namespace finvista
