#include "savings/instalment_saving_engine.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

using enum PeriodMonths;

InstalmentSavingTerms Solved(const InstalmentSavingTerms& in) {
    const auto outcome = SolveInstalmentSaving(in);
    EXPECT_TRUE(outcome.Succeeded());
    return outcome.Succeeded() ? outcome.Value() : InstalmentSavingTerms{};
}

// 36 monthly instalments of 100 DM at 5.5 % credited yearly; each figure left at 0 comes back
// from the other three.
TEST(InstalmentSavingEngine, EachFigureSolvedBackReturnsTheInput) {
    const InstalmentSavingTerms full = Solved({100, 5.5, 0, Monthly, Yearly, 36});
    // Paid in advance, every instalment earns something: more than the deposits.
    EXPECT_GT(full.endCapital, full.Deposits());
    EXPECT_EQ(full.TermMonths(), 36);

    InstalmentSavingTerms in = full;
    in.instalment = 0;
    // Cut to whole pfennigs, never above the instalment that gave the end capital.
    EXPECT_NEAR(Solved(in).instalment, 100, 0.01);
    EXPECT_LE(Solved(in).instalment, 100);

    in = full;
    in.rate = 0;
    EXPECT_NEAR(Solved(in).rate, 5.5, RatePrecision);

    in = full;
    in.instalmentCount = 0;
    EXPECT_EQ(Solved(in).instalmentCount, 36);
    EXPECT_DOUBLE_EQ(Solved(in).endCapital, full.endCapital);
}

TEST(InstalmentSavingEngine, FailuresSayWhy) {
    const struct {
        const char* name;
        InstalmentSavingTerms in;
        InstalmentSavingFailure failure;
    } cases[] = {
        {"NoneMissing",
         {100, 5.5, 3500, Monthly, Yearly, 36},
         InstalmentSavingFailure::NotOneMissing},
        {"TwoMissing", {100, 0, 0, Monthly, Yearly, 36}, InstalmentSavingFailure::NotOneMissing},
        // 3000 yearly instalments are 36000 months.
        {"TermBeyond16Bits",
         {100, 5.5, 0, Yearly, Yearly, 3000},
         InstalmentSavingFailure::TermTooLong},
        // Ten instalments of 100 DM cannot shrink to 1 DM at any rate above -99 %.
        {"NoRate", {100, 0, 1, Monthly, Yearly, 10}, InstalmentSavingFailure::NoRate},
        // At 0.01 % a year 32767 instalments of 100 DM come nowhere near 10^30 DM.
        {"NoCount", {100, 0.01, 1e30, Monthly, Yearly, 0}, InstalmentSavingFailure::NoCount},
        {"EndBeyondFigures",
         {100, 9000, 0, Monthly, Monthly, 32000},
         InstalmentSavingFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveInstalmentSaving(c.in);
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.failure);
    }
}

// Amounts that pass through the power function are the exact cut of the formula's value at the
// largest amounts the fields allow, where doubles lose the last pfennig to cancellation.
TEST(InstalmentSavingEngine, LargeAmountsAreExactToThePfennig) {
    const struct {
        const char* name;
        InstalmentSavingTerms in;
        const char* instalment;
        const char* endCapital;
    } cases[] = {
        // 99999999.99 / ((1 + i)(2 + i)) with i = 0.009 / 1200 is 49999437.49992...
        {"TwoMonthlyInstalments",
         {0, 0.009, 99999999.99, Monthly, Monthly, 2},
         "49999437.49",
         "99999999.99"},
        {"EndOfTwoInstalments",
         {49999437.49, 0.009, 0, Monthly, Monthly, 2},
         "49999437.49",
         "99999999.97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const InstalmentSavingTerms r = Solved(c.in);
        EXPECT_EQ(FormatReal(r.instalment, 0, 2), c.instalment);
        EXPECT_EQ(FormatReal(r.endCapital, 0, 2), c.endCapital);
    }
}

} // namespace
} // namespace finvista
