// Seeded inputs drawn as a user would type them into the bond yield, changing rates and special
// saving calculators: whatever yield a calculator shows is a genuine root of its search's
// function (it changes sign, rising or falling, within 0.001 of it and the yield is at least
// -99 %), or the calculator refuses and the bracketing scan finds no root either.
#include "core/figures.h"
#include "core/interest_formulas.h"
#include "core/root_search.h"
#include "savings/bond_yield_engine.h"
#include "savings/bonus_saving_engine.h"
#include "savings/rate_change_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace finvista {
namespace {

constexpr int Runs = 2000;

// Draws of the figures a user types: amounts and rates with the decimals the fields show.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : random(seed) {}

    Real Figure(Real low, Real high, int decimals) {
        const Real scale = std::pow(10.0, decimals);
        return std::round(std::uniform_real_distribution<Real>(low, high)(random) * scale) / scale;
    }
    std::int16_t Count(int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    }
    bool OneIn(int n) { return Count(1, n) == 1; }

private:
    std::mt19937 random;
};

// The search's figure is kept where the function changes sign next to it, in the meaningful
// range; a refusal means there is no rising root to bracket.
template <typename Function> void ExpectRootOrNone(Function&& f, bool shown, Real rate) {
    if (shown) {
        EXPECT_GE(rate, LowestRate);
        EXPECT_TRUE(RootLiesNear(f, rate, RatePrecision)) << "rate " << rate;
    } else {
        EXPECT_FALSE(BracketedRoot(f, 5, 10));
    }
}

TEST(YieldSearchPropertyTest, BondYieldIsARootOrThereIsNone) {
    Draws draw(20240612);
    int shown = 0;
    for (int run = 0; run < Runs; ++run) {
        const BondYieldInputs in{
            .price = draw.Figure(draw.OneIn(10) ? 1 : 50, draw.OneIn(10) ? 1000 : 150, 3),
            .nominalRate = draw.OneIn(8) ? 0 : draw.Figure(0.01, 15, 3),
            .couponPeriod = draw.OneIn(2) ? PeriodMonths::HalfYearly : PeriodMonths::Yearly,
            .redemptionPrice = draw.Figure(90, 110, 3),
            .termMonths = draw.Count(1, draw.OneIn(10) ? 1200 : 360),
        };
        SCOPED_TRACE(testing::Message() << "run " << run << ": " << in.price << " / "
                                        << in.nominalRate << " / " << Months(in.couponPeriod)
                                        << " / " << in.redemptionPrice << " / " << in.termMonths);
        const BondCashFlows bond = CashFlowsOf(in);
        const auto gap = [&bond](Real rate) { return PriceGap(bond, rate); };
        const auto outcome = SolveBondYield(in);
        if (!outcome.Succeeded()) {
            EXPECT_EQ(outcome.Why(), BondYieldFailure::NoYield);
        }
        Real rate = outcome.Succeeded() ? outcome.Value().yield : 0;
        // A half-yearly yield is shown as the effective yearly rate of the searched one.
        if (outcome.Succeeded() && in.couponPeriod == PeriodMonths::HalfYearly)
            rate = 200 * (std::sqrt(1 + rate / 100) - 1);
        ExpectRootOrNone(gap, outcome.Succeeded(), rate);
        shown += outcome.Succeeded() ? 1 : 0;
    }
    // The draws are those of real bonds: nearly all have a yield.
    EXPECT_GT(shown, Runs * 9 / 10);
}

TEST(YieldSearchPropertyTest, PaidOutYieldOfChangingRatesIsARootOrThereIsNone) {
    Draws draw(20240613);
    int shown = 0;
    for (int run = 0; run < Runs; ++run) {
        RateChangeInputs in{.initialCapital = draw.Figure(1, 100000, 2), .paidOut = true};
        in.yearCount = draw.Count(1, RateChangeYears);
        const Real highest = draw.OneIn(20) ? 20000 : 20;
        for (int year = 0; year < in.yearCount; ++year)
            in.rates[static_cast<std::size_t>(year)] = draw.Figure(0.001, highest, 3);
        SCOPED_TRACE(testing::Message() << "run " << run << ": " << in.yearCount << " years up to "
                                        << highest << " %");
        const auto balance = [&in](Real x) { return -PaidOutBalance(in.rates, in.yearCount, x); };
        const auto outcome = SolveRateChange(in);
        if (!outcome.Succeeded()) {
            EXPECT_EQ(outcome.Why(), RateChangeFailure::NoYield);
        }
        ExpectRootOrNone(balance, outcome.Succeeded(),
                         outcome.Succeeded() ? outcome.Value().yieldPercent : 0);
        shown += outcome.Succeeded() ? 1 : 0;
    }
    EXPECT_GT(shown, Runs * 9 / 10);
}

TEST(YieldSearchPropertyTest, BonusSavingYieldIsARootOrThereIsNone) {
    Draws draw(20240614);
    int shown = 0;
    for (int run = 0; run < Runs; ++run) {
        BonusSavingInputs in{
            .instalment = draw.Figure(10, 2000, 2),
            .instalmentCount = draw.Count(1, 180),
            .interestRate = draw.Figure(0.01, draw.OneIn(10) ? 100 : 10, 3),
            .interestBonus = draw.OneIn(2) ? 0 : draw.Figure(0.01, draw.OneIn(20) ? 1e7 : 50, 3),
            .depositBonus = draw.OneIn(2) ? 0 : draw.Figure(0.01, 30, 3),
        };
        in.termMonths = static_cast<std::int16_t>(in.instalmentCount + draw.Count(0, 240));
        SCOPED_TRACE(testing::Message()
                     << "run " << run << ": " << in.instalment << " × " << in.instalmentCount
                     << " at " << in.interestRate << " % for " << in.termMonths << " months, "
                     << in.interestBonus << " / " << in.depositBonus << " % bonus");
        const auto outcome = SolveBonusSaving(in);
        if (!outcome.Succeeded()) {
            EXPECT_EQ(outcome.Why(), BonusSavingFailure::NoYield);
        }
        const Real total = outcome.Succeeded() ? outcome.Value().total : 0;
        const SavingTime time = SplitSavingTime(
            in.instalmentCount, static_cast<std::int16_t>(in.termMonths - in.instalmentCount));
        const auto plain = [&](Real x) {
            return AmountAtPayout(in.instalment, time, x, 0, 0).total - total;
        };
        if (outcome.Succeeded()) {
            ExpectRootOrNone(plain, true, outcome.Value().yield);
        } else {
            // Refused: the plain savings reach the total with its bonus at no rate.
            const Real bonused = AmountAtPayout(in.instalment, time, in.interestRate,
                                                in.interestBonus, in.depositBonus)
                                     .total;
            EXPECT_FALSE(BracketedRoot(
                [&](Real x) {
                    return AmountAtPayout(in.instalment, time, x, 0, 0).total - bonused;
                },
                5, 10));
        }
        shown += outcome.Succeeded() ? 1 : 0;
    }
    EXPECT_GT(shown, Runs * 9 / 10);
}

} // namespace
} // namespace finvista
