// Menu command 312: the chart of the last plan made in this run in a window of its own; and the
// printing of a plan, which ends with the chart's page when the printing options ask for it.
#pragma once

#include "plans/plan_table.h"

#include <optional>

namespace finvista {

class MainWindow;
class PlanPrintout;

// The chart window for the last plan, printable under the letterhead; without a plan a notice
// says that one has to be made first.
void ShowPlanChart(MainWindow& mainWindow, const std::optional<PlanTable>& lastPlan);

// Prints printout, the pages of plan, on the default printer; with the option chartWithPlan of
// the presentation the chart of plan follows as the last page.
void PrintPlan(MainWindow& mainWindow, PlanPrintout& printout, const PlanTable& plan);

} // namespace finvista
