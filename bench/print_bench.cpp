// Printing a 360-month amortisation schedule, monthly rows, into the headless printer: the
// printout, the print loop and the recording of every page's drawing operations.
#include "plans/repayment_plan_printout.h"
#include "platform/headless/headless_backend.h"
#include "platform/printer.h"

#include <benchmark/benchmark.h>

namespace finvista {
namespace {

// The setup runs once; the timed part runs from a fresh backend to a finished printout, for terms
// that carry three active special payments.
void BM_RepaymentPlan360MonthsHeadless(benchmark::State& state) {
    headless::ActionList input;
    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.senderLine2 = "Hauptstraße 1";
    letterhead.closingLine = 1;
    const LoanTerms terms{
        .loanAmount = 100000.0,
        .interestRate = 8.5,
        .repaymentPercent = 1.0,
        .calendar = {.first = {1, 94},
                     .termMonths = 360,
                     .paymentPeriod = PeriodMonths::Monthly,
                     .interestPeriod = PeriodMonths::Monthly,
                     .planPeriod = PeriodMonths::Monthly},
        .specials = {.active = true,
                     .entries = {{{{6, 95}, 5000.0}, {{12, 95}, 2500.0}, {{6, 96}, 1000.0}}}}};
    for (auto _ : state) {
        // Backend, printer and printout are built anew in each iteration, so nothing these objects
        // hold carries over to the next run. Their construction therefore counts towards the
        // measured time.
        headless::Backend backend(input);
        platform::Printer printer(backend);
        RepaymentPlanPrintout printout("Tilgungsplan", terms, letterhead);
        bool printed = printer.Print(nullptr, printout);
        // Keeps the compiler from discarding the result as unused.
        benchmark::DoNotOptimize(printed);
        // Both conditions are needed: a successful print call without printed totals also marks
        // the benchmark as failed, so an incomplete schedule does not pass as a fast one.
        if (!printed || !printout.TotalsPrinted())
            state.SkipWithError("the schedule was not printed completely");
    }
}
BENCHMARK(BM_RepaymentPlan360MonthsHeadless)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace finvista

BENCHMARK_MAIN();
