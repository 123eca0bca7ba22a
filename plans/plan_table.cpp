/*
 * Drives a plan engine from its terms to its end and gathers what it reports into rows and totals,
 * or hands back the reason it failed. Each period's sums are read in exact pfennigs first and
 * converted to DM afterwards; a row or total that is not a figure ends the work with OutOfRange. A
 * plan that fails on a late row yields no partial table. Two-digit years get their century from
 * the row before, so rows have to be made in order.
 */
#include "plans/plan_table.h"

#include "core/exact_amounts.h"
#include "core/figures.h"
#include "core/presentation.h"
#include "plans/plan_conditions.h"

namespace finvista {

namespace {

constexpr int MostSavingsRows = 360;

// Follows the engine's two-digit year with the century: a row lies less than a hundred years
// after the row before it.
class FullYear {
public:
    explicit FullYear(const PlanCalendar& calendar) : year(FirstFullYear(calendar)) {}

    // The step is the difference of the two-digit years modulo 100, so it lies in 0..99 and the
    // year can't run backwards. With year at 1999, a row of year 0 gives -99, then 1, and so 2000;
    // a second row in the same year gives a step of 0.
    int Of(std::int16_t twoDigitYear) {
        const int step = ((twoDigitYear - year % 100) % 100 + 100) % 100;
        year += step;
        return year;
    }

private:
    int year;
};

// The row's amounts in DM, from its exact pfennigs.
void SetDmFromPfennigs(PlanRow& row) {
    // The pfennig amounts must be final before this call: a later change to them would not reach
    // the DM figures.
    row.interest = Dm(row.interestCents);
    row.payments = Dm(row.paymentsCents);
    row.specialRepayments = Dm(row.specialRepaymentsCents);
    row.balance = Dm(row.balanceCents);
}

bool RowIsFigure(const PlanRow& row) {
    return IsFigure(row.interest) && IsFigure(row.payments) && IsFigure(row.balance);
}

bool TotalsAreFigures(const PlanTotals& totals) {
    return IsFigure(totals.interest) && IsFigure(totals.payments) && IsFigure(totals.balance);
}

// The special repayments that the engine books in the months after `from` up to and including
// `to`, in pfennigs.
Wide SpecialPfennigs(const SpecialRepayments& specials, MonthDate from, MonthDate to) {
    if (!specials.active)
        return 0;
    Wide sum = 0;
    // A call of NextRepayment spans at most a year and a term's run-on; the bound only keeps a
    // broken date from looping.
    MonthDate date = from;
    // The date moves on before it is compared, as in the engine's ProcessMonth, so `from` itself
    // is left out: from 3/99 to 6/99 the months 4, 5 and 6 are searched. Entries that share a
    // month are all added.
    for (int months = 0; months < 1200; ++months) {
        date.Advance();
        for (const SpecialRepayment& special : specials.entries) {
            Wide pfennigs = 0;
            if (SpecialRepaymentCounts(special.amount) && special.date == date &&
                Pfennigs(special.amount, pfennigs))
                sum += pfennigs;
        }
        if (date == to)
            break;
    }
    return sum;
}

// The totals from their exact pfennigs.
PlanTotals Totals(const Int256& interest, const Int256& payments, const Int256& balance) {
    return {Dm(interest), Dm(payments), Dm(balance), interest, payments, balance};
}

} // namespace

// The two remainders bring the year into 0..99 even when it is negative: 103 becomes 3 and -1
// becomes 99.
int FirstFullYear(const PlanCalendar& calendar) {
    return CenturyYear(((calendar.first.year % 100) + 100) % 100);
}

Outcome<SavingsPlanTable, SavingsPlanFailure> SavingsPlanRows(const SavingsPlanTerms& terms) {
    SavingsPlan plan(terms);
    if (!plan.Valid())
        return plan.Failure();
    SavingsPlanTable table;
    table.terms = terms;
    table.saving = plan.Saving();
    FullYear fullYear(terms.calendar);
    for (int row = 1;; ++row) {
        plan.NextPeriod();
        if (!plan.Valid())
            return plan.Failure();
        PlanRow line;
        line.month = plan.Month();
        line.year = fullYear.Of(plan.Year());
        line.interestCents = plan.PeriodInterestCents();
        line.paymentsCents = plan.PeriodPaymentsCents();
        line.balanceCents = plan.BalanceCents();
        SetDmFromPfennigs(line);
        if (!RowIsFigure(line))
            return SavingsPlanFailure::OutOfRange;
        table.rows.push_back(line);
        // Tested after the row is stored, so the last period has its row too and a valid plan has
        // at least one.
        if (plan.Finished() || row == MostSavingsRows)
            break;
    }
    table.totals =
        Totals(plan.TotalInterestCents(), plan.TotalPaymentsCents(), plan.BalanceCents());
    if (!TotalsAreFigures(table.totals))
        return SavingsPlanFailure::OutOfRange;
    return table;
}

Outcome<RepaymentPlanTable, RepaymentPlanFailure> RepaymentPlanRows(const LoanTerms& terms) {
    RepaymentPlan plan(terms);
    if (!plan.Valid())
        return plan.Failure();
    // Tested apart from the plan's own instalment, which the engine checked on creation.
    if (!IsFigure(ShownInstalment(terms)))
        return RepaymentPlanFailure::OutOfRange;
    RepaymentPlanTable table;
    table.terms = terms;
    table.instalment = plan.Instalment();
    FullYear fullYear(terms.calendar);
    while (!plan.Finished()) {
        Wide specials = 0;
        // Repayments are collected until one falls on the end of a plan period: with quarterly
        // repayments and yearly rows the months 3, 6, 9 and 12 go into one row. With yearly
        // repayments and monthly rows there is still only one row a year, as each call runs on to
        // the next repayment month.
        do {
            // Taken before the call because NextRepayment moves the plan's date.
            const MonthDate before{plan.Month(), plan.Year()};
            plan.NextRepayment();
            if (plan.Valid())
                specials += SpecialPfennigs(terms.specials, before, {plan.Month(), plan.Year()});
        } while (plan.Valid() && !plan.Finished() &&
                 !IsDue(plan.Month(), terms.calendar.planPeriod, Timing::InArrears));
        if (!plan.Valid())
            return plan.Failure();
        PlanRow line;
        line.month = plan.Month();
        line.year = fullYear.Of(plan.Year());
        // Reading a period sum sets it to 0, so each of the two is read exactly once for a row.
        line.interestCents = plan.PeriodInterestCents();
        line.paymentsCents = plan.PeriodRepaymentsCents();
        line.balanceCents = plan.BalanceCents();
        // The overpayment that ends a schedule reduces its last payment, special repayments
        // included.
        line.specialRepaymentsCents = specials;
        // With 800 DM of debt, an instalment of 500 and a special repayment of 1000, interest
        // aside, the payments end at 800; the 1000 collected above is then cut to 800, so that it
        // stays a part of the payments. Negative payments leave it uncut.
        if (line.paymentsCents >= Int256() && line.specialRepaymentsCents > line.paymentsCents)
            line.specialRepaymentsCents = line.paymentsCents;
        SetDmFromPfennigs(line);
        if (!RowIsFigure(line))
            return RepaymentPlanFailure::OutOfRange;
        table.rows.push_back(line);
    }
    table.totals =
        Totals(plan.TotalInterestCents(), plan.TotalRepaymentsCents(), plan.BalanceCents());
    if (!TotalsAreFigures(table.totals))
        return RepaymentPlanFailure::OutOfRange;
    return table;
}

} // namespace finvista
