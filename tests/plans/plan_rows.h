// A row of a plan table as the engine tests read it, and its check against the row expected.
#pragma once

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace finvista {

struct PlanRow {
    int year;
    int month;
    Real interest;
    Real payments; // the period's payments or repayments
    Real balance;
};

// The row has the date of want and its figures to the millionth.
inline void ExpectRow(const PlanRow& got, const PlanRow& want) {
    SCOPED_TRACE(testing::Message() << "row " << want.year << "/" << want.month);
    EXPECT_EQ(got.year, want.year);
    EXPECT_EQ(got.month, want.month);
    EXPECT_NEAR(got.interest, want.interest, 1e-6);
    EXPECT_NEAR(got.payments, want.payments, 1e-6);
    EXPECT_NEAR(got.balance, want.balance, 1e-6);
}

// As many rows as want, each as ExpectRow checks it.
inline void ExpectRows(const std::vector<PlanRow>& got, const std::vector<PlanRow>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        ExpectRow(got[i], want[i]);
}

} // namespace finvista
