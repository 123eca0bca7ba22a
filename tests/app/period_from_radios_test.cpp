/*
 * Runs a table of four-button states through PeriodFromRadios and compares each result with the
 * expected period, covering one checked button, two at once and none.
 */
#include "app/period_from_radios.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

TEST(PeriodFromRadiosTest, LastCheckedButtonWinsAndNoneReadsAsYearly) {
    struct Case {
        const char* name;
        RadioStates states;
        PeriodMonths want;
    };
    const Case cases[] = {
        {"Monthly", {1, 0, 0, 0}, PeriodMonths::Monthly},
        {"Quarterly", {0, 1, 0, 0}, PeriodMonths::Quarterly},
        {"HalfYearly", {0, 0, 1, 0}, PeriodMonths::HalfYearly},
        {"Yearly", {0, 0, 0, 1}, PeriodMonths::Yearly},
        {"FirstAndThirdGiveHalfYearly", {1, 0, 1, 0}, PeriodMonths::HalfYearly},
        {"FirstAndSecondGiveQuarterly", {1, 1, 0, 0}, PeriodMonths::Quarterly},
        {"NoneGivesYearly", {0, 0, 0, 0}, PeriodMonths::Yearly},
    };
    for (const Case& c : cases) {
        // The trace names the row, as a failed comparison alone would not tell which state caused
        // it.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PeriodFromRadios(c.states), c.want);
    }
}

} // namespace
} // namespace finvista
