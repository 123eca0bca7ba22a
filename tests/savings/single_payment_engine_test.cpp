#include "savings/single_payment_engine.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace finvista {
namespace {

using enum PeriodMonths;

// A figure as the result box shows it, without the leading blanks.
std::string Shown(Real value, int decimals) {
    return FormatReal(value, 0, decimals);
}

SinglePaymentTerms Solved(const SinglePaymentTerms& in) {
    const auto outcome = SolveSinglePayment(in);
    EXPECT_TRUE(outcome.Succeeded());
    return outcome.Succeeded() ? outcome.Value() : SinglePaymentTerms{};
}

// 100 DM at 5.5 % for 36 months grow to 117.42 DM; each of the four figures left at 0 comes back
// from the other three.
TEST(SinglePaymentEngine, EachFigureSolvedBackReturnsTheInput) {
    const SinglePaymentTerms full = Solved({100, 5.5, 0, Yearly, 36});
    EXPECT_EQ(Shown(full.endCapital, 2), "117.42");

    SinglePaymentTerms in = full;
    in.initialCapital = 0;
    EXPECT_NEAR(Solved(in).initialCapital, 100, 1e-9);

    in = full;
    in.rate = 0;
    // The rate search stops within its precision of the root.
    EXPECT_NEAR(Solved(in).rate, 5.5, RatePrecision);

    in = full;
    in.termMonths = 0;
    EXPECT_EQ(Solved(in).termMonths, 36);
}

TEST(SinglePaymentEngine, TheTermFoundIsWholeAndSetsTheEndCapital) {
    // 200 DM are reached after 11 years and 11 months at 6 %; the end capital is that term's.
    const SinglePaymentTerms f = Solved({100, 6, 200, Yearly, 0});
    EXPECT_EQ(f.termMonths, 143);
    EXPECT_EQ(Shown(f.endCapital, 2), "200.27");
}

TEST(SinglePaymentEngine, FailuresSayWhy) {
    const struct {
        const char* name;
        SinglePaymentTerms in;
        SinglePaymentFailure failure;
    } cases[] = {
        {"NoneMissing", {100, 5.5, 117.42, Yearly, 36}, SinglePaymentFailure::NotOneMissing},
        {"TwoMissing", {100, 0, 0, Yearly, 36}, SinglePaymentFailure::NotOneMissing},
        // Less than the capital in one month needs a loss of more than 99 % a year.
        {"NoRate", {100, 0, 1, Yearly, 1}, SinglePaymentFailure::NoRate},
        // At 0.01 % a year 10^30 DM lie far beyond 32767 months.
        {"NoTerm", {100, 0.01, 1e30, Yearly, 0}, SinglePaymentFailure::NoTerm},
        {"GrowthBeyondFigures", {100, 9000, 0, Monthly, 32000}, SinglePaymentFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveSinglePayment(c.in);
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.failure);
    }
}

} // namespace
} // namespace finvista
