// A multi-page amortisation schedule printed through the Qt backend into its PDF file (the
// offscreen platform has no printer): the rows stand in the file in their five columns, every
// page has its header, and the totals close the last page.
#include "plans/repayment_plan_printout.h"
#include "platform/printer.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>

namespace finvista {
namespace {

class PlanPdfTest : public qt::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is installed; the test would print on it";
    }

    // With FINVISTA_KEEP_PDF=<folder> the file is copied there to be looked at.
    void Keep(const QString& file) {
        const QString keep = qEnvironmentVariable("FINVISTA_KEEP_PDF");
        if (!keep.isEmpty())
            QFile::copy(file, keep + "/" + file);
    }

    qt::TestBackend backend;
    platform::Printer printer{backend};
};

TEST_F(PlanPdfTest, A360MonthScheduleGoesIntoThePdfPageByPageInStraightColumns) {
    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.senderLine2 = "Hauptstraße 1, 12345 Musterstadt";
    letterhead.closingLine = 1;
    const LoanTerms terms{
        .loanAmount = 100000.0,
        .interestRate = 8.5,
        .repaymentPercent = 1.0,
        .calendar = {.first = {1, 94},
                     .termMonths = 360,
                     .paymentPeriod = PeriodMonths::Monthly,
                     .interestPeriod = PeriodMonths::Monthly,
                     .planPeriod = PeriodMonths::Monthly},
        .specials = {.active = true,
                     .entries = {{{{6, 95}, 5000.0}, {{12, 95}, 2500.0}, {{6, 96}, 1000.0}}}}};
    RepaymentPlanPrintout printout("Tilgungsplan", terms, letterhead);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(printer.Print(nullptr, printout));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    RecordProperty(
        "milliseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    std::printf("printed into PDF in %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    EXPECT_TRUE(printout.TotalsPrinted());

    ASSERT_TRUE(QFileInfo::exists("Tilgungsplan.pdf"));
    Keep("Tilgungsplan.pdf");
    const std::string text = CommandOutput("pdftotext -layout Tilgungsplan.pdf -");
    EXPECT_NE(text.find("Sparkasse Musterstadt"), std::string::npos);
    EXPECT_NE(text.find("Hauptstraße 1, 12345 Musterstadt"), std::string::npos);
    EXPECT_NE(text.find("** Kreditbedingungen **"), std::string::npos);
    EXPECT_NE(text.find("** Sondertilgungen **"), std::string::npos);
    EXPECT_NE(text.find("Restschuld"), std::string::npos);

    // Every row of the table reads as its five figures: a figure running into its neighbour
    // would merge two of them. The first row is February 94: a month's interest on the whole
    // loan, and the instalment of 9.5 % a year.
    std::istringstream lines(text);
    int rows = 0;
    bool firstRowSeen = false;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].find_first_not_of("0123456789") != std::string::npos)
            continue;
        ++rows;
        EXPECT_EQ(words.size(), 5u) << line;
        if (!firstRowSeen) {
            firstRowSeen = true;
            EXPECT_EQ(Words(line),
                      (std::vector<std::string>{"94", "2", "708.33", "791.66", "99916.67"}))
                << line;
        }
    }
    EXPECT_GT(rows, 100);
    // The headings and the totals of a loan this large stand apart as well.
    EXPECT_NE(text.find("Jahr Monat"), std::string::npos);
    EXPECT_NE(text.find("Rate DM Restschuld"), std::string::npos);
    const std::size_t totals = text.find("**Summen**");
    ASSERT_NE(totals, std::string::npos);
    EXPECT_EQ(Words(text.substr(totals, text.find('\n', totals) - totals)),
              (std::vector<std::string>{"**Summen**", "106421.13", "206421.13", "0.00"}));

    // Every page has its header, and the totals stand once, on the last page.
    const std::string info = CommandOutput("pdfinfo Tilgungsplan.pdf");
    const std::size_t pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    const int pages = std::atoi(info.c_str() + pagesAt + 6);
    EXPECT_GT(pages, 5);
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    EXPECT_EQ(Occurrences(text, "Seite:"), pages);
    EXPECT_EQ(Occurrences(text, "**Summen**"), 1);
    const std::string lastPage = CommandOutput("pdftotext -f " + std::to_string(pages) + " -l " +
                                               std::to_string(pages) + " Tilgungsplan.pdf -");
    EXPECT_NE(lastPage.find("**Summen**"), std::string::npos);
}

TEST_F(PlanPdfTest, FiguresThatFillTheirWidthsStandApartWordByWord) {
    // 19,000,000 DM at 4.375 % with 0.5 % repayment, one row a year: the interest of a year
    // fills its 9 characters, the balance its 11, and the totals grow beyond their 9.
    const LoanTerms terms{.loanAmount = 19000000.0,
                          .interestRate = 4.375,
                          .repaymentPercent = 0.5,
                          .calendar = {.first = {1, 94},
                                       .termMonths = 360,
                                       .paymentPeriod = PeriodMonths::Monthly,
                                       .interestPeriod = PeriodMonths::Monthly,
                                       .planPeriod = PeriodMonths::Yearly}};
    RepaymentPlanPrintout printout("Tilgungsplan", terms, Letterhead{});
    ASSERT_TRUE(printer.Print(nullptr, printout));
    ASSERT_TRUE(QFileInfo::exists("Tilgungsplan.pdf"));
    Keep("Tilgungsplan.pdf");
    const std::string text = CommandOutput("pdftotext -layout Tilgungsplan.pdf -");

    std::istringstream lines(text);
    int rows = 0;
    int headings = 0;
    int totals = 0;
    std::size_t widestBalance = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        if (words[0] == "Jahr") {
            ++headings;
            EXPECT_EQ(words, (std::vector<std::string>{"Jahr", "Monat", "Zins", "DM", "Rate", "DM",
                                                       "Restschuld"}))
                << line;
        } else if (words[0] == "**Summen**") {
            ++totals;
            ASSERT_EQ(words.size(), 4u) << line;
            EXPECT_EQ(words[1].size(), 11u) << line; // beyond the format's 9
        } else if (words[0].find_first_not_of("0123456789") == std::string::npos) {
            ++rows;
            ASSERT_EQ(words.size(), 5u) << line;
            for (std::size_t i = 2; i < 5; ++i)
                EXPECT_EQ(words[i].find('.'), words[i].size() - 3) << line;
            widestBalance = std::max(widestBalance, words[4].size());
            if (words[0] == "95") {
                EXPECT_EQ(words, (std::vector<std::string>{"95", "12", "825362.77", "926250.00",
                                                           "18810424.45"}));
            }
        }
    }
    // February to December 94, 29 whole years, January 24.
    EXPECT_EQ(rows, 31);
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(totals, 1);
    EXPECT_EQ(widestBalance, 11u);
}

} // namespace
} // namespace finvista
