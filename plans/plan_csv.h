// A plan as a CSV file for spreadsheet programs.
#pragma once

#include "core/presentation.h"
#include "plans/plan_table.h"

#include <string>

namespace finvista {

// A header line, one line per row (the year with its century, the month, the interest, the
// payments, for a schedule the special repayments among them, the balance), then the totals.
// In the German number format the fields are separated by ";" and figures have a decimal comma,
// otherwise by "," with a decimal point. Figures are plain: two decimals, no padding, no
// thousands separators. UTF-8 with a byte order mark and CR LF line ends, as spreadsheet
// programs expect.
std::string PlanCsv(const Presentation& presentation, const PlanTable& plan);

// "Sparplan" or "Tilgungsplan".
std::string PlanTitle(const PlanTable& plan);

} // namespace finvista
