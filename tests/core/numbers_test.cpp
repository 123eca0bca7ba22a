/*
 * Checks that a month and a two-digit year pack into one integer as month times 100 plus year,
 * that advancing carries into the next year, and that the period codes equal their lengths in
 * months.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

namespace finvista {
namespace {

TEST(MonthDateTest, ReadsMmjj) {
    EXPECT_EQ(MonthDate::FromMmjj(1293), (MonthDate{12, 93}));
    EXPECT_EQ(MonthDate::FromMmjj(194), (MonthDate{1, 94}));
    EXPECT_EQ(MonthDate::FromMmjj(1293).Mmjj(), 1293);
    EXPECT_EQ((MonthDate{1, 5}).Mmjj(), 105);
}

TEST(MonthDateTest, OnlyTheMonthIsChecked) {
    EXPECT_TRUE(MonthDate::FromMmjj(1293).IsValid());
    EXPECT_TRUE(MonthDate::FromMmjj(100).IsValid());
    EXPECT_FALSE(MonthDate::FromMmjj(1300).IsValid());
    // 93 splits into month 0 and year 93 and so fails, while 100 above passes as month 1 of year
    // 0.
    EXPECT_FALSE(MonthDate::FromMmjj(93).IsValid());
    EXPECT_FALSE(MonthDate::FromMmjj(-194).IsValid());
}

TEST(MonthDateTest, AdvancesAcrossYearEndAndCenturyWrap) {
    EXPECT_EQ(MonthDate::FromMmjj(594).Advanced(), MonthDate::FromMmjj(694));
    EXPECT_EQ(MonthDate::FromMmjj(1293).Advanced(), MonthDate::FromMmjj(194));
    EXPECT_EQ(MonthDate::FromMmjj(1299).Advanced(), (MonthDate{1, 0}));
    MonthDate date = MonthDate::FromMmjj(1199);
    // From 1199 the first step gives 1299, the second wraps to month 1 of year 0.
    date.Advance();
    date.Advance();
    EXPECT_EQ(date.Mmjj(), 100);
}

TEST(PeriodMonthsTest, CodesAreTheMonthsPerPeriod) {
    EXPECT_EQ(Months(PeriodMonths::Monthly), 1);
    EXPECT_EQ(Months(PeriodMonths::Quarterly), 3);
    EXPECT_EQ(Months(PeriodMonths::HalfYearly), 6);
    EXPECT_EQ(Months(PeriodMonths::Yearly), 12);
    EXPECT_TRUE(IsPeriodCode(6));
    EXPECT_FALSE(IsPeriodCode(2));
    EXPECT_FALSE(IsPeriodCode(0));
}

} // namespace
} // namespace finvista
