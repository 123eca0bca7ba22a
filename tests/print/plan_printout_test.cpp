/*
 * Runs savings and repayment plans through a recording device and compares the texts that come
 * out, with their positions, page by page. The builders make a printout from fixed terms, PrintAll
 * turns it into pages, and Rows and Totals pick the plan rows and the sums line out of those pages
 * for the assertions. With the default letterhead and a character height of 50 a line step is 70
 * and the bottom limit is 3300 - 150 = 3150; the expected coordinates follow from these. Stalled
 * and TotalsPrinted are read after PrintAll, as they describe the finished run.
 */
#include "plans/repayment_plan_printout.h"
#include "plans/savings_plan_printout.h"

#include "tests/print/recording_device.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace finvista {
namespace {

using testing_print::Head;
using testing_print::Op;
using testing_print::Page;
using testing_print::PrintAll;
using testing_print::RightText;
using testing_print::Text;

// Right-aligned column positions with the default left margin 80.
constexpr int Year = 180, Month = 305, Interest = 505, Payment = 705, Balance = 915;

// 1000.00 paid once and 100.00 a month at 5 % from January 1994. The plan period is monthly, so
// there is one row per month of the term and a test can choose where the page break falls.
SavingsPlanPrintout MonthlySavings(std::int16_t termMonths, Letterhead letterhead = {}) {
    return SavingsPlanPrintout("Sparplan",
                               {.oneOff = 1000.0,
                                .rate = 100.0,
                                .interestRate = 5.0,
                                .calendar = {.first = {1, 94},
                                             .termMonths = termMonths,
                                             .paymentPeriod = PeriodMonths::Monthly,
                                             .interestPeriod = PeriodMonths::Yearly,
                                             .planPeriod = PeriodMonths::Monthly}},
                               letterhead);
}

// The rows of a page: the texts in the year column below the headings.
std::vector<const Op*> Rows(const Page& page) {
    // The pointers refer into the page passed in, so that page must outlive the result. The sums
    // line leaves the year column empty, so back() is the last plan row and not the sums.
    std::vector<const Op*> rows;
    for (const Op& op : page)
        if (op.right && op.x == Year && op.text != "Jahr")
            rows.push_back(&op);
    return rows;
}

// Searches the whole document rather than the last page, so a sums line repeated on an earlier
// page raises the count. The pointers are valid as long as the pages are.
std::vector<const Op*> Totals(const std::vector<Page>& pages) {
    std::vector<const Op*> totals;
    for (const Page& page : pages)
        for (const Op& op : page)
            if (op.text == "**Summen**")
                totals.push_back(&op);
    return totals;
}

TEST(SavingsPlanPrintoutTest, PageOneHoldsHeaderConditionsAndHeadings) {
    SavingsPlanPrintout printout = MonthlySavings(12);
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    // Twelve operations: the page header, six lines of conditions and five column headings. The
    // text steps by 70 from 120 to 540, and the headings at 680 leave one line position, 610,
    // blank.
    const Page head = Head(pages[0], 12);
    const Page want = {
        Text(80, 120, "Seite:    1  Sparplan / Auszahlplan "),
        Text(80, 190, "** Sparbedingungen ** "),
        Text(80, 260, "Einmalbetrag:         1000.00"),
        Text(80, 330, "Rate:    100.00 , monatlich "),
        Text(80, 400, "Zinssatz:   5.000 % , fällig  jährlich "),
        Text(80, 470, "Laufzeit:   12 Monate "),
        Text(80, 540, "Vertragsbeginn (MM/JJ):  1/94"),
        RightText(Year, 680, "Jahr"),
        RightText(Month, 680, "Monat"),
        RightText(Interest, 680, "Zins DM"),
        RightText(Payment, 680, "Rate DM"),
        RightText(Balance, 680, "Guthaben"),
    };
    EXPECT_EQ(head, want);
    // One row for each of the 12 months, the first a line step below the headings: 680 + 70 = 750.
    // The year is padded to four characters.
    const auto rows = Rows(pages[0]);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front()->y, 750);
    EXPECT_EQ(rows.front()->text, "  94");
}

TEST(SavingsPlanPrintoutTest, TotalsOnceDirectlyUnderTheLastRow) {
    // Rows start at 750; a row needs room for itself and the totals, so page 1
    // takes rows up to y = 3060, after which exactly one more line would fit.
    struct TermCase {
        const char* name;
        std::int16_t months;
        std::size_t pages;
        std::size_t rowsOnLastPage;
    };
    // Before the 34th row the position is 2990, and 2990 + 2 * 70 = 3130 is below 3150, so the row
    // prints at 3060 and the sums at 3130. A 35th row would begin from 3060 and need 3200, so it
    // goes to page 2 together with the sums.
    const TermCase cases[] = {
        {"LastRowFillsPageOne", 34, 1, 34},
        {"LastRowWhereOnlyOneLineFitsMovesOn", 35, 2, 1},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavingsPlanPrintout printout = MonthlySavings(c.months);
        const auto pages = PrintAll(printout);
        ASSERT_EQ(pages.size(), c.pages);
        // Page 1 holds 34 rows in both cases; the longer term must not squeeze in another.
        EXPECT_EQ(Rows(pages[0]).size(), 34u);
        const auto lastRows = Rows(pages.back());
        ASSERT_EQ(lastRows.size(), c.rowsOnLastPage);
        const auto totals = Totals(pages);
        // Asserted rather than expected, because totals[0] is read below.
        ASSERT_EQ(totals.size(), 1u);
        EXPECT_EQ(totals[0]->y, lastRows.back()->y + 70);
        EXPECT_EQ(totals[0]->x, Month);
        EXPECT_LT(totals[0]->y, 3150);
        EXPECT_TRUE(printout.TotalsPrinted());
        EXPECT_FALSE(printout.Stalled());
    }
}

TEST(SavingsPlanPrintoutTest, LaterPagesRepeatHeaderAndHeadingsOnly) {
    SavingsPlanPrintout printout = MonthlySavings(35);
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_GE(pages[1].size(), 6u);
    // The conditions are not repeated, so the headings follow the header without a blank line and
    // the rows begin at 190 + 70 = 260.
    EXPECT_EQ(pages[1][0], Text(80, 120, "Seite:    2  Sparplan / Auszahlplan "));
    EXPECT_EQ(pages[1][1], RightText(Year, 190, "Jahr"));
    EXPECT_EQ(pages[1][5], RightText(Balance, 190, "Guthaben"));
    EXPECT_EQ(Rows(pages[1]).front()->y, 260);
}

// Payments are monthly but rows quarterly, so a row can gather several payments. The sum is 24 *
// 250.00 = 6000.00; the one-off 5000.00 is not part of it.
TEST(SavingsPlanPrintoutTest, RowsMatchTheEngineAndTheSumsAreSplitByRows) {
    // The printed rows' interest and payments add up to the totals line.
    SavingsPlanPrintout printout("Sparplan",
                                 {.oneOff = 5000.0,
                                  .rate = 250.0,
                                  .interestRate = 4.5,
                                  .calendar = {.first = {3, 94},
                                               .termMonths = 24,
                                               .paymentPeriod = PeriodMonths::Monthly,
                                               .interestPeriod = PeriodMonths::Quarterly,
                                               .planPeriod = PeriodMonths::Quarterly}},
                                 Letterhead{});
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    double interest = 0, payments = 0;
    std::string totalInterest, totalPayments;
    for (const Op& op : pages[0]) {
        // Passes over the header, the conditions and the headings at 680, so that std::stod is not
        // handed a heading, on which it would throw.
        if (op.y <= 680 || !op.right)
            continue;
        // The sums stand in the same columns as the rows, so the y position is what tells them
        // apart.
        const bool totalsLine = op.y == Totals(pages)[0]->y;
        if (op.x == Interest) {
            // The casts to void give both branches of the conditional one type; the bare
            // assignments would yield a string and a double.
            totalsLine ? void(totalInterest = op.text) : void(interest += std::stod(op.text));
        } else if (op.x == Payment) {
            totalsLine ? void(totalPayments = op.text) : void(payments += std::stod(op.text));
        }
    }
    EXPECT_EQ(Rows(pages[0]).size(), 9u); // 3/94 to 12/95 quarterly, then 2/96
    // The figures have two decimals, so this tolerance absorbs floating-point noise but not a
    // difference of 0.01 between the rounded rows and the printed sum.
    EXPECT_NEAR(interest, std::stod(totalInterest), 0.005);
    EXPECT_NEAR(payments, std::stod(totalPayments), 0.005);
    EXPECT_EQ(totalPayments, "  6000.00");
}

// 100000 at 8.5 % from January 1994 with 2 % repayment; the instalment in DM, the periods and the
// term as given.
LoanTerms LoanOf(Real rateAmount, std::int16_t termMonths, PeriodMonths repaymentPeriod,
                 PeriodMonths interestPeriod, PeriodMonths planPeriod, Real repaymentPercent) {
    // A rateAmount of 0.0 leaves the instalment to be computed from the two percentages. With 2 %
    // repayment and monthly instalments that is (2 + 8.5) * 100000 * 1 / 1200 = 875.00.
    return {.loanAmount = 100000.0,
            .interestRate = 8.5,
            .repaymentPercent = repaymentPercent,
            .rateAmount = rateAmount,
            .calendar = {.first = {1, 94},
                         .termMonths = termMonths,
                         .paymentPeriod = repaymentPeriod,
                         .interestPeriod = interestPeriod,
                         .planPeriod = planPeriod}};
}

// Special repayments on the months MMJJ.
SpecialRepayments Specials(bool active, std::array<Real, 3> amounts,
                           std::array<std::int16_t, 3> dates) {
    // The dates are packed as month * 100 + year, so 695 is June 1995 and 1295 December 1995. The
    // entries are filled even when active is false, which lets a test offer amounts that must be
    // ignored.
    SpecialRepayments specials{.active = active};
    for (std::size_t i = 0; i < 3; ++i)
        specials.entries[i] = {MonthDate::FromMmjj(dates[i]), amounts[i]};
    return specials;
}

RepaymentPlanPrintout Loan(bool specialsActive, std::array<Real, 3> amounts,
                           std::array<std::int16_t, 3> dates = {695, 1295, 696},
                           Letterhead letterhead = {}) {
    LoanTerms terms = LoanOf(0.0, 36, PeriodMonths::Monthly, PeriodMonths::Quarterly,
                             PeriodMonths::HalfYearly, 2.0);
    terms.specials = Specials(specialsActive, amounts, dates);
    return RepaymentPlanPrintout("Tilgungsplan", terms, letterhead);
}

// The middle amount is 0.0 and prints no line, so the block lists 6/95 and 6/96 but not 12/95. One
// line position stays blank before the block (470 to 610) and after it (820 to 960).
TEST(RepaymentPlanPrintoutTest, PageOneHoldsConditionsAndTheSpecialRepayments) {
    RepaymentPlanPrintout printout = Loan(true, {5000.0, 0.0, 2500.5});
    const auto pages = PrintAll(printout);
    ASSERT_EQ(pages.size(), 1u);
    const Page head = Head(pages[0], 11);
    const Page want = {
        Text(80, 120, "Seite:    1  Tilgungsplan "),
        Text(80, 190, "** Kreditbedingungen ** "),
        Text(80, 260, "Darlehen:        100000.00 , Auszahlung (MM/JJ):  1/94"),
        Text(80, 330, "Zinssatz:   8.500 % , fällig  vierteljährlich "),
        Text(80, 400, "Tilgungsrate:   875.00 , monatlich "),
        Text(80, 470, "Laufzeit:   36 Monate "),
        Text(80, 610, "** Sondertilgungen ** "),
        Text(80, 680, "MM/JJ   Betrag "),
        Text(80, 750, " 6/95   5000.00"),
        Text(80, 820, " 6/96   2500.50"),
        RightText(Year, 960, "Jahr"),
    };
    EXPECT_EQ(head, want);
    // Operations 10 to 14 are the five headings, with the balance last.
    EXPECT_EQ(pages[0][14], RightText(Balance, 960, "Restschuld"));
    // A row for every half year and the last month: the specials shorten the 36
    // months.
    const auto rows = Rows(pages[0]);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->y, 1030);
    ASSERT_EQ(Totals(pages).size(), 1u);
    EXPECT_EQ(Totals(pages)[0]->y, rows.back()->y + 70);
}

// Three loans that must give the same page: amounts below one pfennig, amounts switched off, and
// no amounts. Comparing whole pages covers the figures too, which would change if a special
// repayment were credited.
TEST(RepaymentPlanPrintoutTest, SpecialsAtOrBelowTheThresholdPrintNoBlock) {
    RepaymentPlanPrintout tiny = Loan(true, {0.009, 0.0, 0.005});
    RepaymentPlanPrintout none = Loan(false, {5000.0, 5000.0, 5000.0});
    RepaymentPlanPrintout plain = Loan(false, {0.0, 0.0, 0.0});
    const auto tinyPages = PrintAll(tiny);
    const auto nonePages = PrintAll(none);
    const auto plainPages = PrintAll(plain);
    ASSERT_EQ(tinyPages.size(), 1u);
    for (const Op& op : tinyPages[0])
        EXPECT_EQ(op.text.find("Sondertilgungen"), std::string::npos) << op;
    // Neither the tiny nor the switched-off specials reach the engine.
    EXPECT_EQ(tinyPages, plainPages);
    EXPECT_EQ(nonePages, plainPages);
    // Without the block the headings move up to 610, one blank line after the term at 470.
    EXPECT_EQ(tinyPages[0][6], RightText(Year, 610, "Jahr"));
}

TEST(RepaymentPlanPrintoutTest, TheRateAmountReplacesALowerComputedInstalment) {
    RepaymentPlanPrintout printout("Tilgungsplan",
                                   LoanOf(1200.0, 36, PeriodMonths::Quarterly,
                                          PeriodMonths::Quarterly, PeriodMonths::Yearly, 1.0),
                                   {});
    const auto pages = PrintAll(printout);
    ASSERT_GE(pages[0].size(), 5u);
    // Computed: (1 + 8.5) * 100000 * 3 / 1200 = 2375.00, above the 1200.00 typed.
    EXPECT_EQ(pages[0][4], Text(80, 400, "Tilgungsrate:  2375.00 , vierteljährlich "));

    // The typed 3000.00 is above the computed 2375.00 and is kept, so the larger of the two
    // counts.
    RepaymentPlanPrintout higher("Tilgungsplan",
                                 LoanOf(3000.0, 36, PeriodMonths::Quarterly,
                                        PeriodMonths::Quarterly, PeriodMonths::Yearly, 1.0),
                                 {});
    const auto higherPages = PrintAll(higher);
    EXPECT_EQ(higherPages[0][4], Text(80, 400, "Tilgungsrate:  3000.00 , vierteljährlich "));
}

// A later page takes up to 41 rows, from 260 to 3060, so this schedule goes through the page break
// more than once.
TEST(RepaymentPlanPrintoutTest, LaterPagesCarryTheHeaderWithTwoTrailingBlanks) {
    // 360 monthly rows need several pages.
    RepaymentPlanPrintout printout(
        "Tilgungsplan",
        LoanOf(0.0, 360, PeriodMonths::Monthly, PeriodMonths::Monthly, PeriodMonths::Monthly, 2.0),
        {});
    const auto pages = PrintAll(printout);
    ASSERT_GT(pages.size(), 2u);
    EXPECT_EQ(pages[1][0], Text(80, 120, "Seite:    2  Tilgungsplan  "));
    std::size_t rows = 0;
    for (const Page& page : pages) {
        rows += Rows(page).size();
        for (const Op& op : page)
            EXPECT_LT(op.y, 3150) << op;
    }
    EXPECT_EQ(Totals(pages).size(), 1u);
    EXPECT_EQ(Rows(pages.back()).back()->y + 70, Totals(pages)[0]->y);
    // A lower bound, since the term does not fix the count: 875.00 a month repays this loan after
    // roughly 235 months, well before the 360 agreed.
    EXPECT_GT(rows, 100u);
}

TEST(PlanPrintoutTest, ALayoutWithoutRoomForTwoRowsEndsThePrintout) {
    // Bottom limit 330: page 1's conditions fill it, and page 2's headings at 190 leave no
    // room for a row and the totals (190 + 2 * 70 is not below 330).
    Letterhead letterhead;
    letterhead.bottomMargin = 2970; // bottom limit 330; the top margin stays 50
    SavingsPlanPrintout savings = MonthlySavings(12, letterhead);
    // Page 2 carries no conditions, so a page 2 without room means that later pages would have
    // none either. Printing ends there instead of running on to page 32767.
    EXPECT_EQ(PrintAll(savings).size(), 2u);
    EXPECT_TRUE(savings.Stalled());
    EXPECT_FALSE(savings.TotalsPrinted());

    RepaymentPlanPrintout loan = Loan(false, {0, 0, 0}, {0, 0, 0}, letterhead);
    EXPECT_EQ(PrintAll(loan).size(), 2u);
    EXPECT_TRUE(loan.Stalled());
}

TEST(PlanPrintoutTest, APageOneWithoutRoomStillLetsLaterPagesPrintThePlan) {
    // Bottom limit 1000: the loan's conditions with specials leave no room for two rows on
    // page 1 (headings at 960), but page 2 takes rows from 260.
    Letterhead letterhead;
    letterhead.bottomMargin = 2300;
    RepaymentPlanPrintout loan = Loan(true, {5000.0, 5000.0, 5000.0}, {695, 1295, 696}, letterhead);
    const auto pages = PrintAll(loan);
    // Page 2 has room for ten rows, from 260 to 890, with the sums at 960 still below 1000.
    // Half-yearly rows over 36 months need fewer, so the plan ends there.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Rows(pages[0]).empty());
    EXPECT_FALSE(Rows(pages[1]).empty());
    EXPECT_FALSE(loan.Stalled());
    EXPECT_TRUE(loan.TotalsPrinted());
}

TEST(PlanPrintoutTest, AnUnusablePlanPrintsNoFiguresAndEnds) {
    // Month 13 makes the calendar unusable. A page still comes out, so PlanValid is what tells the
    // caller that it holds no figures.
    SavingsPlanPrintout savings("Sparplan",
                                {.oneOff = 1000.0,
                                 .rate = 100.0,
                                 .interestRate = 5.0,
                                 .calendar = {.first = {13, 94},
                                              .termMonths = 12,
                                              .paymentPeriod = PeriodMonths::Monthly,
                                              .interestPeriod = PeriodMonths::Yearly,
                                              .planPeriod = PeriodMonths::Monthly}},
                                Letterhead{});
    const auto pages = PrintAll(savings);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_FALSE(savings.PlanValid());
    EXPECT_TRUE(Rows(pages[0]).empty());
    EXPECT_TRUE(Totals(pages).empty());
}

} // namespace
} // namespace finvista
