// The terms of the two plans, each one value that the dialogs fill and the engine, the editor
// table and the printout take: LoanTerms for the amortisation schedule, SavingsPlanTerms for the
// savings or withdrawal plan, both with a PlanCalendar.
#pragma once

#include "core/numbers.h"
#include "core/timing.h"

#include <array>
#include <cstdint>

namespace finvista {

// When a plan starts, how long it runs and the periods of its payments, its interest and its
// rows. Periods are anchored to the calendar year; years have two digits and wrap from 99 to 0.
struct PlanCalendar {
    MonthDate first{};           // the payout, or the first month of a savings plan
    std::int16_t termMonths = 0; // counted from the first month
    PeriodMonths paymentPeriod = PeriodMonths::Monthly; // the rates or instalments
    PeriodMonths interestPeriod = PeriodMonths::Yearly;
    PeriodMonths planPeriod = PeriodMonths::Yearly; // one row for each

    bool operator==(const PlanCalendar&) const = default;
};

// Whether month (1..12) is one where a period begins (InAdvance) or ends (InArrears), counted
// from January. A period code of 0 or less has no such month.
constexpr bool IsDue(std::int16_t month, PeriodMonths period, Timing timing) {
    const std::int16_t months = Months(period);
    if (months <= 0)
        return false;
    return timing == Timing::InArrears ? month % months == 0 : (month - 1) % months == 0;
}

// A savings plan (the rate at least -0.009) or a withdrawal plan (a lower rate). Amounts in DM,
// the rate of interest in percent a year.
struct SavingsPlanTerms {
    Real oneOff = 0;
    Real rate = 0; // paid in, or taken out when negative, in every month a rate period begins
    Real interestRate = 0;
    PlanCalendar calendar{};

    bool operator==(const SavingsPlanTerms&) const = default;
};

// A repayment on a month of its own, on top of the instalments.
struct SpecialRepayment {
    MonthDate date{};
    Real amount = 0; // DM; it takes part only when above 0.009

    bool operator==(const SpecialRepayment&) const = default;
};

// A special repayment takes part only when its amount is above 0.009.
constexpr bool SpecialRepaymentCounts(Real amount) {
    return amount > MissingThreshold;
}

// The special repayments of a schedule; none takes part while they are switched off.
struct SpecialRepayments {
    bool active = false;
    std::array<SpecialRepayment, 3> entries{};

    bool operator==(const SpecialRepayments&) const = default;
};

// A loan repaid by a fixed instalment. Amounts in DM, rates in percent a year; the instalment is
// the interest plus the initial repayment of a year spread over its repayment periods, or
// rateAmount when that is greater. A term of 0 or less means 360 months.
struct LoanTerms {
    Real loanAmount = 0;
    Real interestRate = 0;
    Real repaymentPercent = 0;
    Real rateAmount = 0;
    PlanCalendar calendar{};
    SpecialRepayments specials{};

    bool operator==(const LoanTerms&) const = default;
};

} // namespace finvista
