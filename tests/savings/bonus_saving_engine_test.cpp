#include "savings/bonus_saving_engine.h"

#include "core/figures.h"
#include "core/root_search.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace finvista {
namespace {

// A figure as the result box shows it, without the leading blanks.
std::string Shown(Real value, int decimals) {
    return FormatReal(value, 0, decimals);
}

// `count` instalments held `hold` months after the last.
BonusSavingInputs Saving(Real instalment, Real rate, Real interestBonus, Real depositBonus,
                         std::int16_t count, std::int16_t hold) {
    return {.instalment = instalment,
            .instalmentCount = count,
            .interestRate = rate,
            .termMonths = static_cast<std::int16_t>(count + hold),
            .interestBonus = interestBonus,
            .depositBonus = depositBonus};
}

BonusSavingResult Solved(Real instalment, Real rate, Real interestBonus, Real depositBonus,
                         std::int16_t count, std::int16_t hold) {
    const auto outcome =
        SolveBonusSaving(Saving(instalment, rate, interestBonus, depositBonus, count, hold));
    EXPECT_TRUE(outcome.Succeeded());
    return outcome.Succeeded() ? outcome.Value() : BonusSavingResult{};
}

TEST(BonusSavingEngine, DefaultContractWithDepositBonus) {
    EXPECT_EQ(SplitSavingTime(72, 12), (SavingTime{6, 0, 0, 1, 0}));
    const BonusSavingResult r = Solved(100, 2.5, 0, 16, 72, 12);
    EXPECT_EQ(Shown(r.deposits, 2), "7200.00");
    EXPECT_EQ(Shown(r.interest, 2), "763.31");
    EXPECT_EQ(Shown(r.bonus, 2), "1152.00");
    EXPECT_EQ(Shown(r.total, 2), "9115.31");
    EXPECT_EQ(Shown(r.yield, 3), "5.875");
}

TEST(BonusSavingEngine, SplitOfTheSavingAndHoldingTime) {
    const struct {
        std::int16_t count;
        std::int16_t hold;
        int wholeYears, lastYearMonths, fillMonths, holdYears, holdRestMonths;
    } cases[] = {
        {72, 0, 6, 0, 0, 0, 0},  // no holding period
        {30, 4, 2, 6, 4, 0, 0},  // the holding months complete the last year
        {30, 3, 2, 6, 3, 0, 0},  // ... but not beyond the holding period
        {30, 25, 2, 6, 6, 1, 7}, // a full year and seven months after the completed year
        {24, 30, 2, 0, 0, 2, 6}, // whole saving years: the holding starts with whole years
        {30, -5, 2, 6, 0, 0, 0}, // a holding time below 0 counts as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " + " << c.hold);
        const SavingTime time = SplitSavingTime(c.count, c.hold);
        EXPECT_EQ(time.wholeYears, c.wholeYears);
        EXPECT_EQ(time.lastYearMonths, c.lastYearMonths);
        EXPECT_EQ(time.fillMonths, c.fillMonths);
        EXPECT_EQ(time.holdYears, c.holdYears);
        EXPECT_EQ(time.holdRestMonths, c.holdRestMonths);
    }
}

TEST(BonusSavingEngine, WithoutBonusTheYieldIsTheRate) {
    // 30 instalments of 100 at 6 %, paid out after 34 months: two whole years (2552.34),
    // six instalments valued at month 6 (610.50), their simple interest for the four fill
    // months (12.00) and the whole-year value's for ten months (127.617).
    const BonusSavingResult r = Solved(100, 6, 0, 0, 30, 4);
    EXPECT_EQ(Shown(r.total, 2), "3302.45");
    EXPECT_EQ(Shown(r.interest, 2), "302.45");
    EXPECT_EQ(r.bonus, 0);
    EXPECT_NEAR(r.yield, 6, 0.0009);
}

TEST(BonusSavingEngine, InterestBonusIsAPercentageOfTheInterest) {
    const BonusSavingResult withBonus = Solved(100, 6, 50, 0, 30, 4);
    EXPECT_EQ(Shown(withBonus.bonus, 2), "151.22"); // half of 302.457, cut to cents
    // Amount and bonus are cut to cents separately, so the interest takes up the difference.
    EXPECT_EQ(Shown(withBonus.total, 2), "3453.68");
    EXPECT_EQ(Shown(withBonus.interest, 2), "302.46");
    EXPECT_GT(withBonus.yield, 6.5);
}

TEST(BonusSavingEngine, BonusPercentagesCountWhenTheyExceedTheTolerance) {
    // 1000 a month for 72 months at 2.5 %, held 12 months: 7633.1... DM of interest.
    const struct {
        Real interestBonus;
        Real depositBonus;
        const char* bonus;
    } cases[] = {
        {0.001, 0, "0.07"},
        {0.0009, 0, "0.00"},
        {0, 0.001, "0.72"},
        {0, 0.0009, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interestBonus << " / " << c.depositBonus);
        const BonusSavingResult r = Solved(1000, 2.5, c.interestBonus, c.depositBonus, 72, 12);
        EXPECT_EQ(Shown(r.bonus, 2), c.bonus);
    }
}

TEST(BonusSavingEngine, BonusOfWholePfennigsIsPaidInFull) {
    // 20 % of 45 × 84.85 = 3818.25 is 763.65 exactly, held in binary just below it.
    const BonusSavingResult r = Solved(84.85, 4.885, 0, 20, 45, 10);
    EXPECT_EQ(Shown(r.deposits, 2), "3818.25");
    EXPECT_EQ(Shown(r.bonus, 2), "763.65");
    EXPECT_EQ(Shown(r.total, 2), "5124.85");
    EXPECT_EQ(Shown(r.interest, 2), "542.95");
}

TEST(BonusSavingEngine, RateOfZeroValuesTheInstalmentsAtTheirSum) {
    const BonusSavingResult r = Solved(100, 0, 0, 16, 72, 12);
    EXPECT_EQ(Shown(r.interest, 2), "0.00");
    EXPECT_EQ(Shown(r.bonus, 2), "1152.00");
    EXPECT_EQ(Shown(r.total, 2), "8352.00");
    EXPECT_TRUE(IsFigure(r.yield));
    EXPECT_GT(r.yield, 0);
}

TEST(BonusSavingEngine, YieldOutsideTheSecantSearch) {
    // 12 instalments held for 833 years with an interest bonus of 9999999 %: the plain savings
    // reach the total at the yield, between its neighbours 0.0005 below and above.
    const BonusSavingResult r = Solved(100, 2.5, 9999999, 0, 12, 9987);
    const Real total = r.total;
    const Real yield = r.yield;
    const auto plainTotal = [](Real rate, std::int16_t count, std::int16_t hold) {
        return Solved(100, rate, 0, 0, count, hold).total;
    };
    EXPECT_LE(plainTotal(yield - 0.0005, 12, 9987), total);
    EXPECT_GE(plainTotal(yield + 0.0005, 12, 9987), total);
    // Over 18 months the same bonus asks for more than 10000 % a year: the interest at 2.5 %
    // with its bonus exceeds what the plain savings earn at 10000 %.
    const Real bonusedInterest = (plainTotal(2.5, 18, 0) - 1800) * (1 + 9999999.0 / 100);
    EXPECT_LT(plainTotal(HighestRate, 18, 0) - 1800, bonusedInterest);
    const auto refused = SolveBonusSaving(Saving(100, 2.5, 9999999, 0, 18, 0));
    ASSERT_FALSE(refused.Succeeded());
    EXPECT_EQ(refused.Why(), BonusSavingFailure::NoYield);
}

TEST(BonusSavingEngine, UnusableComputationsSayWhy) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const struct {
        const char* name;
        Real instalment;
        Real rate;
        std::int16_t count;
        BonusSavingFailure failure;
    } cases[] = {
        {"NoInstalments", 100, 2.5, 0, BonusSavingFailure::InvalidInput},
        {"NegativeCount", 100, 2.5, -12, BonusSavingFailure::InvalidInput},
        {"InstalmentNotANumber", nan, 2.5, 72, BonusSavingFailure::InvalidInput},
        {"RateNotANumber", 100, nan, 72, BonusSavingFailure::InvalidInput},
        {"AmountBeyondRange", 100, 9999, 9999, BonusSavingFailure::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = SolveBonusSaving(Saving(c.instalment, c.rate, 0, 16, c.count, 12));
        ASSERT_FALSE(outcome.Succeeded());
        EXPECT_EQ(outcome.Why(), c.failure);
    }
}

} // namespace
} // namespace finvista
