// Reads one computation a line from standard input and writes the amounts it shows, as the
// result boxes show them, one line each; "refused" when the engine gives no figures. The
// counterpart of power_amounts_test.py, which checks them against exact rational arithmetic.
//
//   single-end INITIAL RATE PERIOD MONTHS           -> end capital
//   single-initial RATE PERIOD MONTHS END           -> initial capital
//   saving-instalment COUNT RATE X Y END            -> instalment
//   saving-end INSTALMENT COUNT RATE X Y            -> end capital, interest
//   bonus INSTALMENT COUNT RATE TERM ZB EB          -> interest, bonus, total
//   loan PAYOUT AMOUNT RATE K PERCENT INSTALMENT P TERM -> remaining debt
//   building PAYOUT AMOUNT RATE K MONTHLY FEE       -> term, remaining debt
//   rebate CREDIT FEE RATE COUNT MONTH              -> effective rate (17 digits), total, rebate
#include "core/texts.h"
#include "loans/instalment_credit_engine.h"
#include "loans/loan_rate_engine.h"
#include "savings/bonus_saving_engine.h"
#include "savings/instalment_saving_engine.h"
#include "savings/single_payment_engine.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace finvista {
namespace {

std::string Shown(Real amount) {
    return FormatReal(amount, 0, 2);
}

PeriodMonths Period(int months) {
    return static_cast<PeriodMonths>(months);
}

std::string Compute(const std::string& line) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    Real a = 0;
    Real b = 0;
    Real c = 0;
    Real d = 0;
    Real e = 0;
    int i = 0;
    int j = 0;
    int k = 0;
    if (kind == "single-end" || kind == "single-initial") {
        SinglePaymentTerms terms;
        if (kind == "single-end") {
            in >> a >> b >> i >> j;
            terms = {a, b, 0, Period(i), static_cast<std::int16_t>(j)};
        } else {
            in >> b >> i >> j >> c;
            terms = {0, b, c, Period(i), static_cast<std::int16_t>(j)};
        }
        const auto outcome = SolveSinglePayment(terms);
        if (!outcome.Succeeded())
            return "refused";
        return Shown(kind == "single-end" ? outcome.Value().endCapital
                                          : outcome.Value().initialCapital);
    }
    if (kind == "saving-instalment" || kind == "saving-end") {
        InstalmentSavingTerms terms;
        if (kind == "saving-instalment") {
            in >> i >> b >> j >> k >> c;
            terms = {0, b, c, Period(j), Period(k), static_cast<std::int16_t>(i)};
        } else {
            in >> a >> i >> b >> j >> k;
            terms = {a, b, 0, Period(j), Period(k), static_cast<std::int16_t>(i)};
        }
        const auto outcome = SolveInstalmentSaving(terms);
        if (!outcome.Succeeded())
            return "refused";
        const InstalmentSavingTerms& r = outcome.Value();
        return kind == "saving-instalment" ? Shown(r.instalment)
                                           : Shown(r.endCapital) + " " + Shown(r.Interest());
    }
    if (kind == "bonus") {
        in >> a >> i >> b >> j >> c >> d;
        const auto outcome = SolveBonusSaving(
            {a, static_cast<std::int16_t>(i), b, static_cast<std::int16_t>(j), c, d});
        if (!outcome.Succeeded())
            return "refused";
        const BonusSavingResult& r = outcome.Value();
        return Shown(r.interest) + " " + Shown(r.bonus) + " " + Shown(r.total);
    }
    if (kind == "loan") {
        in >> a >> b >> c >> i >> d >> e >> j >> k;
        const auto outcome = SolveLoanEffectiveRate(
            {a, b, c, Period(i), d, e, Period(j), static_cast<std::int16_t>(k)});
        if (!outcome.Succeeded())
            return "refused";
        return Shown(outcome.Value().remainingDebt);
    }
    if (kind == "building") {
        in >> a >> b >> c >> i >> d >> e;
        const auto outcome = SolveBuildingLoan({a, b, c, Period(i), d, e});
        if (!outcome.Succeeded())
            return "refused";
        return std::to_string(outcome.Value().termMonths) + " " +
               Shown(outcome.Value().remainingDebt);
    }
    if (kind == "rebate") {
        in >> a >> b >> c >> i >> j;
        const auto outcome = SolveInstalmentCredit(
            {a, b, c, static_cast<std::int16_t>(i), 0, static_cast<std::int16_t>(j)});
        if (!outcome.Succeeded())
            return "refused";
        const InstalmentCreditResult& r = outcome.Value();
        std::array<char, 40> rate{};
        std::snprintf(rate.data(), rate.size(), "%.17g", r.effectiveRate);
        return std::string(rate.data()) + " " + Shown(r.totalAmount) + " " + Shown(r.rebate);
    }
    return "unknown";
}

} // namespace
} // namespace finvista

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << finvista::Compute(line) << '\n';
    }
    return 0;
}
