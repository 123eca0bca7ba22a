/*
 * Builds the text lines that describe a plan's inputs: amounts, interest rate, term, first month
 * and special repayments. Savings plans and loans share the helpers for rate, term and month, so
 * these read the same for both. Each function returns finished lines and leaves their output to
 * the caller. The presentation decides the unit, the number format and the width of years, and the
 * column line of the special repayments is widened to match.
 */
#include "plans/plan_conditions.h"

#include "core/texts.h"

namespace finvista {

namespace {

std::string InterestRateLine(const Presentation& presentation, Real interestRate,
                             PeriodMonths interestPeriod) {
    return "Zinssatz: " + FormatNumber(presentation, interestRate, 7, 3) + " % , fällig " +
           PlanInterestText(interestPeriod);
}

std::string TermLine(std::int16_t termMonths) {
    return "Laufzeit: " + FormatInteger(termMonths, 4) + " Monate ";
}

// A month as typed in MMJJ, its year in the presentation's width.
std::string MonthText(const Presentation& presentation, MonthDate date) {
    // Reduces the year to its last two digits before CenturyYear gives it a century again. Adding
    // 100 and taking the remainder once more keeps a negative year in 0..99: 1993 gives 93, and -1
    // gives 99.
    return FormatInteger(date.month, 2) + "/" +
           FormatYear(presentation, CenturyYear(((date.year % 100) + 100) % 100), 2);
}

// "(MM/JJ)", or "(MM/JJJJ)" with four-digit years.
std::string MonthLabel(const Presentation& presentation) {
    return presentation.years == YearDigits::Four ? "(MM/JJJJ)" : "(MM/JJ)";
}

} // namespace

std::vector<std::string> SavingsConditionLines(const Presentation& presentation,
                                               const SavingsPlanTerms& terms) {
    const PlanCalendar& calendar = terms.calendar;
    return {
        "Einmalbetrag:   " + FormatAmount(presentation, terms.oneOff, 13, 2),
        "Rate:  " + FormatAmount(presentation, terms.rate, 8, 2) +
            PlanInstalmentText(calendar.paymentPeriod),
        InterestRateLine(presentation, terms.interestRate, calendar.interestPeriod),
        TermLine(calendar.termMonths),
        "Vertragsbeginn " + MonthLabel(presentation) + ": " +
            MonthText(presentation, calendar.first),
    };
}

Real ShownInstalment(const LoanTerms& terms) {
    // Both percentages are per year, so dividing by 1200 covers the 100 of the percent and the 12
    // months. A loan of 100000 at 7 % interest and 1 % repayment, paid monthly, gives 8 * 100000 *
    // 1 / 1200 = 666.67; paid every 3 months it gives 2000.
    const Real computed = (terms.repaymentPercent + terms.interestRate) * terms.loanAmount *
                          Months(terms.calendar.paymentPeriod) / 1200;
    // An entered instalment of 0 or one below the computed value has no effect on the line shown.
    return terms.rateAmount > computed ? terms.rateAmount : computed;
}

std::vector<std::string> LoanConditionLines(const Presentation& presentation,
                                            const LoanTerms& terms) {
    const PlanCalendar& calendar = terms.calendar;
    return {
        "Darlehen:    " + FormatAmount(presentation, terms.loanAmount, 13, 2) + " , Auszahlung " +
            MonthLabel(presentation) + ": " + MonthText(presentation, calendar.first),
        InterestRateLine(presentation, terms.interestRate, calendar.interestPeriod),
        "Tilgungsrate: " + FormatAmount(presentation, ShownInstalment(terms), 8, 2) +
            PlanInstalmentText(calendar.paymentPeriod),
        TermLine(calendar.termMonths),
    };
}

std::vector<std::string> SpecialRepaymentLines(const Presentation& presentation,
                                               const SpecialRepayments& specials) {
    std::vector<std::string> lines;
    // The switch takes precedence over the entries: amounts already entered are left out while it
    // is off.
    if (!specials.active)
        return lines;
    for (const SpecialRepayment& special : specials.entries)
        if (SpecialRepaymentCounts(special.amount))
            lines.push_back(MonthText(presentation, special.date) +
                            FormatAmount(presentation, special.amount, 10, 2));
    // The heading is put in front last, because it is known only now whether an entry counted.
    if (!lines.empty()) {
        // The heading moves right as far as the dates and the amounts grow.
        const std::string date = presentation.years == YearDigits::Four ? "MM/JJJJ" : "MM/JJ";
        // A two-digit date and an amount of width 10 make a row of 15 characters, as do "MM/JJ", 3
        // blanks and "Betrag " with its trailing blank. If the amount needs 12 characters, grown
        // is 2 and 5 blanks keep the right ends aligned.
        const int grown = AmountWidth(presentation, 10, 2) - 10;
        lines.insert(lines.begin(),
                     {"** Sondertilgungen ** ", date + std::string(3 + grown, ' ') + "Betrag "});
    }
    return lines;
}

std::string InterestHeading(const Presentation& presentation) {
    return "Zins " + std::string(UnitName(presentation));
}

std::string PaymentsHeading(const Presentation& presentation) {
    return "Rate " + std::string(UnitName(presentation));
}

} // namespace finvista
