// A plan as one value: its rows and totals computed once from the terms, which the editor table,
// the printout, the page count, the CSV file and the chart all read.
#pragma once

#include "core/numbers.h"
#include "core/outcome.h"
#include "plans/plan_terms.h"
#include "plans/repayment_plan.h"
#include "plans/savings_plan.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace finvista {

// One row of a plan: the sums of its period and the balance at its end. year carries the
// century and runs on without a wrap (1999, 2000, … 2101); the two-digit year the tables show is
// year % 100.
struct PlanRow {
    int year = 0;
    std::int16_t month = 1;
    Real interest = 0;
    // The rates paid in or taken out, or the repayments of a schedule (special repayments and
    // the reduction of the last payment included).
    Real payments = 0;
    // The part of payments that special repayments make; 0 in a savings plan.
    Real specialRepayments = 0;
    Real balance = 0; // the capital, or the remaining debt

    bool operator==(const PlanRow&) const = default;
};

// The totals under the last row: all interest, all payments and the final balance.
struct PlanTotals {
    Real interest = 0;
    Real payments = 0;
    Real balance = 0;

    bool operator==(const PlanTotals&) const = default;
};

// A savings or withdrawal plan with every row. At most 360 rows, as its term is at most 360
// months.
struct SavingsPlanTable {
    SavingsPlanTerms terms;
    bool saving = true; // false for a withdrawal plan
    std::vector<PlanRow> rows;
    PlanTotals totals;

    bool operator==(const SavingsPlanTable&) const = default;
};

// An amortisation schedule with every row: one for every month that ends a plan period and one
// for the last month.
struct RepaymentPlanTable {
    LoanTerms terms;
    Real instalment = 0; // as the engine pays it, cut to hundredths
    std::vector<PlanRow> rows;
    PlanTotals totals;

    bool operator==(const RepaymentPlanTable&) const = default;
};

// The year with its century of the first month: the typed two-digit year read by CenturyYear.
int FirstFullYear(const PlanCalendar& calendar);

// The plan's rows and totals, or why it has no usable figures (a figure that is not finite
// counts as OutOfRange).
Outcome<SavingsPlanTable, SavingsPlanFailure> SavingsPlanRows(const SavingsPlanTerms& terms);
Outcome<RepaymentPlanTable, RepaymentPlanFailure> RepaymentPlanRows(const LoanTerms& terms);

// The last plan made, of either kind.
using PlanTable = std::variant<SavingsPlanTable, RepaymentPlanTable>;

} // namespace finvista
