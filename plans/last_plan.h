// The last plan made in this run, of either kind, which the chart command shows. The plan
// commands fill it whenever they compute a plan, printed or written into the editor.
#pragma once

#include "plans/plan_table.h"

#include <optional>

namespace finvista {

struct LastPlan {
    std::optional<PlanTable> table;
};

} // namespace finvista
