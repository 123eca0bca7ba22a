/*
 * Turns the terms of a plan into the text lines shown with its table. Both condition functions use
 * the same helpers for interest rate, term and month, so a change of wording there reaches both
 * plans. The instalment is the one figure worked out here; the other values are formatted as the
 * terms hold them.
 */
#include "plans/plan_conditions.h"

#include "core/texts.h"

namespace finvista {

namespace {

std::string InterestRateLine(Real interestRate, PeriodMonths interestPeriod) {
    return "Zinssatz: " + FormatReal(interestRate, 7, 3) + " % , fällig " +
           PlanInterestText(interestPeriod);
}

std::string TermLine(std::int16_t termMonths) {
    return "Laufzeit: " + FormatInteger(termMonths, 4) + " Monate ";
}

std::string MonthText(MonthDate date) {
    return FormatInteger(date.month, 2) + "/" + FormatInteger(date.year, 2);
}

} // namespace

std::vector<std::string> SavingsConditionLines(const SavingsPlanTerms& terms) {
    const PlanCalendar& calendar = terms.calendar;
    return {
        "Einmalbetrag:   " + FormatReal(terms.oneOff, 13, 2),
        "Rate:  " + FormatReal(terms.rate, 8, 2) + PlanInstalmentText(calendar.paymentPeriod),
        InterestRateLine(terms.interestRate, calendar.interestPeriod),
        TermLine(calendar.termMonths),
        "Vertragsbeginn (MM/JJ): " + MonthText(calendar.first),
    };
}

Real ShownInstalment(const LoanTerms& terms) {
    // 1200 is 12 months times 100 percent. With 2 % repayment, 8 % interest, 100000 DM and monthly
    // payments this gives 10 * 100000 * 1 / 1200 = 833.33; a rateAmount of 900 would be shown
    // instead, one of 0 would not.
    const Real computed = (terms.repaymentPercent + terms.interestRate) * terms.loanAmount *
                          Months(terms.calendar.paymentPeriod) / 1200;
    return terms.rateAmount > computed ? terms.rateAmount : computed;
}

std::vector<std::string> LoanConditionLines(const LoanTerms& terms) {
    const PlanCalendar& calendar = terms.calendar;
    return {
        "Darlehen:    " + FormatReal(terms.loanAmount, 13, 2) +
            " , Auszahlung (MM/JJ): " + MonthText(calendar.first),
        InterestRateLine(terms.interestRate, calendar.interestPeriod),
        "Tilgungsrate: " + FormatReal(ShownInstalment(terms), 8, 2) +
            PlanInstalmentText(calendar.paymentPeriod),
        TermLine(calendar.termMonths),
    };
}

std::vector<std::string> SpecialRepaymentLines(const SpecialRepayments& specials) {
    std::vector<std::string> lines;
    if (!specials.active)
        return lines;
    for (const SpecialRepayment& special : specials.entries)
        if (SpecialRepaymentCounts(special.amount))
            lines.push_back(MonthText(special.date) + FormatReal(special.amount, 10, 2));
    // The headings go in last, at the front, because only now is it known whether an entry counts;
    // the rows keep the order of the entries and are not sorted by date.
    if (!lines.empty())
        lines.insert(lines.begin(), {"** Sondertilgungen ** ", "MM/JJ   Betrag "});
    return lines;
}

} // namespace finvista
