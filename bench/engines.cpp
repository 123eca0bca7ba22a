// Timings of every calculator's computation on its dialog's set-up inputs and of the two plans
// over 360 months with every row read, and the floors they are measured against: 30 secant
// steps, that is 30 evaluations of a search's function.
//
// The plan benchmarks also count the heap allocations made while the rows are read; the plan
// engines are designed to make none.

#include "bench/allocation_counter.h"
#include "core/interest_formulas.h"
#include "core/root_search.h"
#include "loans/instalment_credit_engine.h"
#include "loans/loan_rate_engine.h"
#include "plans/repayment_plan.h"
#include "plans/savings_plan.h"
#include "savings/bond_yield_engine.h"
#include "savings/bonus_saving_engine.h"
#include "savings/instalment_saving_engine.h"
#include "savings/rate_change_engine.h"
#include "savings/single_payment_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace finvista {
namespace {

using enum PeriodMonths;

// Effective interest of a loan: 95 paid out, 100 repaid, 8.5 % quarterly, 2 % repayment,
// instalment 0 monthly, 36 months.
void LoanEffectiveRate(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveLoanEffectiveRate({95, 100, 8.5, Quarterly, 2, 0, Monthly, 36});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(LoanEffectiveRate);

// Building-society loan: 50000 less a fee of 500, 51500 repaid, 6 % quarterly, 500 a month; the
// engine finds the term.
void BuildingLoan(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveBuildingLoan({50000, 51500, 6, Quarterly, 500, 500});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BuildingLoan);

// Instalment credit: 2000 at a fee of 2 % and 0.4 % a month, 30 instalments.
void InstalmentCredit(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveInstalmentCredit({2000, 2, 0.4, 30, 0, 0});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(InstalmentCredit);

// The interest-rebate variant of the same dialog: repayment in month 15.
void InstalmentCreditRebate(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveInstalmentCredit({2000, 2, 0.4, 30, 0, 15});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(InstalmentCreditRebate);

// Single payment: 100 at 5.5 % yearly for 36 months; the end capital is missing.
void SinglePayment(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveSinglePayment({100, 5.5, 0, Yearly, 36});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(SinglePayment);

// Instalment saving: 100 monthly at 5.5 % yearly towards 3500; the count is missing.
void InstalmentSaving(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveInstalmentSaving({100, 5.5, 3500, Monthly, Yearly, 0});
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(InstalmentSaving);

// The floors: 30 evaluations of the functions the searches evaluate, at rates a search might
// try. The effective rate of a loan over 36 months paid monthly.
void SecantFloor30Loan(benchmark::State& state) {
    for (auto _ : state) {
        Real sum = 0;
        for (int step = 0; step < 30; ++step) {
            sum += DebtAfter(95, 5 + 0.1 * step, Yearly, Monthly, 0.875, 36);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SecantFloor30Loan);

// The yield of the special saving of the benchmark below.
void SecantFloor30Bonus(benchmark::State& state) {
    const SavingTime time = SplitSavingTime(72, 12);
    for (auto _ : state) {
        Real sum = 0;
        for (int step = 0; step < 30; ++step) {
            sum += AmountAtPayout(100, time, 2 + 0.1 * step, 0, 0).total;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SecantFloor30Bonus);

// The term of a single payment over whole months.
void SecantFloor30Months(benchmark::State& state) {
    for (auto _ : state) {
        Real sum = 0;
        for (int step = 0; step < 30; ++step) {
            sum += GrowthFactor(5.5, 24 + step, Yearly);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SecantFloor30Months);

// Changing rates: 1000 with 5.5 % in the first year, interest credited.
void RateChange(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveRateChange(
            {.initialCapital = 1000, .rates = {5.5, 0, 0, 0, 0, 0, 0}, .yearCount = 1});
        benchmark::DoNotOptimize(outcome.Succeeded());
        benchmark::DoNotOptimize(outcome.Value().endCapital);
        benchmark::DoNotOptimize(outcome.Value().yieldPercent);
    }
}
BENCHMARK(RateChange);

// The dearest case of the same calculator: seven years with the interest paid out, whose
// yield needs the secant search.
void RateChangePaidOutSevenYears(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveRateChange({.initialCapital = 1000,
                                              .paidOut = true,
                                              .rates = {3, 4, 5, 6, 7, 8, 9},
                                              .yearCount = 7});
        benchmark::DoNotOptimize(outcome.Succeeded());
        benchmark::DoNotOptimize(outcome.Value().yieldPercent);
    }
}
BENCHMARK(RateChangePaidOutSevenYears);

// Special saving: 100 a month for 72 months at 2.5 %, paid out after 84 months, 16 % deposit
// bonus.
void BonusSaving(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveBonusSaving({.instalment = 100,
                                               .instalmentCount = 72,
                                               .interestRate = 2.5,
                                               .termMonths = 84,
                                               .depositBonus = 16});
        benchmark::DoNotOptimize(outcome.Succeeded());
        benchmark::DoNotOptimize(outcome.Value().interest);
        benchmark::DoNotOptimize(outcome.Value().bonus);
        benchmark::DoNotOptimize(outcome.Value().yield);
        benchmark::DoNotOptimize(outcome.Value().total);
    }
}
BENCHMARK(BonusSaving);

// Bond yield: price 95, 5.5 % yearly coupons, redemption 100, 50 months.
void BondYield(benchmark::State& state) {
    for (auto _ : state) {
        const auto outcome = SolveBondYield({95, 5.5, Yearly, 100, 50});
        benchmark::DoNotOptimize(outcome.Succeeded());
        benchmark::DoNotOptimize(outcome.Value().yield);
    }
}
BENCHMARK(BondYield);

// Savings plan over 360 months from December 1993 with a row every month: 100 a month at 5 %
// credited yearly.
void SavingsPlan360(benchmark::State& state) {
    const SavingsPlanTerms terms{.rate = 100,
                                 .interestRate = 5,
                                 .calendar = {.first = {12, 93},
                                              .termMonths = 360,
                                              .paymentPeriod = Monthly,
                                              .interestPeriod = Yearly,
                                              .planPeriod = Monthly}};
    long rowAllocations = 0;
    for (auto _ : state) {
        SavingsPlan plan(terms);
        const long before = AllocationCount();
        int rows = 0;
        while (!plan.Finished()) {
            plan.NextPeriod();
            benchmark::DoNotOptimize(plan.Year());
            benchmark::DoNotOptimize(plan.Month());
            benchmark::DoNotOptimize(plan.PeriodInterest());
            benchmark::DoNotOptimize(plan.PeriodPayments());
            benchmark::DoNotOptimize(plan.Balance());
            ++rows;
        }
        rowAllocations += AllocationCount() - before;
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(plan.TotalInterest());
        benchmark::DoNotOptimize(plan.TotalPayments());
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(rowAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SavingsPlan360);

// Amortisation schedule over 360 months from January 1994 with a row every month: 100000 at
// 8.5 % charged quarterly and 1 % initial repayment, which is not repaid within the term.
void RepaymentPlan360(benchmark::State& state) {
    const LoanTerms terms{.loanAmount = 100000,
                          .interestRate = 8.5,
                          .repaymentPercent = 1,
                          .calendar = {.first = {1, 94},
                                       .termMonths = 360,
                                       .paymentPeriod = Monthly,
                                       .interestPeriod = Quarterly}};
    long rowAllocations = 0;
    for (auto _ : state) {
        RepaymentPlan plan(terms);
        const long before = AllocationCount();
        int rows = 0;
        while (!plan.Finished()) {
            do {
                plan.NextRepayment();
            } while (!IsDue(plan.Month(), Monthly, Timing::InArrears) && !plan.Finished());
            benchmark::DoNotOptimize(plan.Year());
            benchmark::DoNotOptimize(plan.Month());
            benchmark::DoNotOptimize(plan.PeriodInterest());
            benchmark::DoNotOptimize(plan.PeriodRepayments());
            benchmark::DoNotOptimize(plan.Balance());
            ++rows;
        }
        rowAllocations += AllocationCount() - before;
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(plan.TotalInterest());
        benchmark::DoNotOptimize(plan.TotalRepayments());
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(rowAllocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RepaymentPlan360);

} // namespace
} // namespace finvista

BENCHMARK_MAIN();
