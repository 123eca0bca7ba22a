// The chart of a plan: the balance over time as a line and the sums of every year as stacked
// bars, with the plan's conditions as its title and a text summary for a screen reader.
#pragma once

#include "core/presentation.h"
#include "plans/plan_table.h"
#include "platform/chart.h"

#include <string>
#include <vector>

namespace finvista {

// An amortisation schedule: the remaining debt from the payout on (a special repayment drops it
// as a step at the end of its row) and per year "Zinsen" and "Tilgung", which add up to the
// year's payments. A savings or withdrawal plan: the balance from the month before the first
// payment on and per year "Raten" (the year's payments) and "Zinsen". Amounts are in the
// presentation's unit and number format; years have four digits.
platform::Chart PlanChart(const PlanTable& plan, const Presentation& presentation);

// The plan's conditions on one line, the chart's title.
std::string PlanChartTitle(const PlanTable& plan, const Presentation& presentation);

// Ticks at a round step (1, 2 or 5 times a power of ten, at least 1) from at or below low to at
// or above high, about five intervals, labelled as whole amounts in the presentation's format.
std::vector<platform::ChartTick> AmountTicks(const Presentation& presentation, double low,
                                             double high);

} // namespace finvista
