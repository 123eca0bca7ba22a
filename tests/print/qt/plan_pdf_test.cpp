// A multi-page amortisation schedule printed through the Qt backend into its PDF file (the
// system has no printer under the offscreen platform): the rows must be in the file, and the
// time it takes is reported.
#include "plans/repayment_plan_printout.h"
#include "platform/printer.h"
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

namespace finvista {
namespace {

namespace fs = std::filesystem;

// Returns what the command writes to standard output; its exit status is dropped when the pipe
// closes. If popen fails the result is empty, and the searches in the test then fail.
std::string CommandOutput(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return output;
    char buffer[4096];
    // fread returns 0 at the end of the output or on an error; n keeps the last, shorter block
    // exact.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get()))
        output.append(buffer, n);
    return output;
}

int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    // The search resumes one byte after a hit, so overlapping matches count as well.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

class PlanPdfTest : public testing::Test {
protected:
    void SetUp() override {
        // The PDF is written to the current directory under the printout's title, so the test
        // moves to a folder of its own and remembers the way back.
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "finvista-pdf-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        // Leaves the folder before deleting it. Setting FINVISTA_KEEP_PDF keeps the file for a
        // look at it.
        fs::current_path(previous);
        if (!std::getenv("FINVISTA_KEEP_PDF"))
            fs::remove_all(folder);
    }

    fs::path previous;
    fs::path folder;
};

TEST_F(PlanPdfTest, A360MonthScheduleGoesIntoThePdfPageByPage) {
    // QApplication refers to argc and argv for as long as it lives, so they are declared before
    // it. The backend comes after it and is destroyed first.
    int argc = 1;
    char name[] = "plan_pdf_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    qt::Backend backend;
    platform::Printer printer(backend);

    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.senderLine2 = "Hauptstraße 1, 12345 Musterstadt";
    letterhead.closingLine = 1;
    RepaymentPlanPrintout printout(
        "Tilgungsplan", 100000.0, 0.0, 8.5, 360, 194, PeriodMonths::Monthly, PeriodMonths::Monthly,
        PeriodMonths::Monthly, 1.0, true, {695, 1295, 696}, {5000.0, 2500.0, 1000.0}, letterhead);
    // A steady clock, so that a change of the system time during printing cannot distort the
    // figure.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(printer.Print(nullptr, printout));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    RecordProperty(
        "milliseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    std::printf("printed into PDF in %.1f ms\n",
                std::chrono::duration<double, std::milli>(elapsed).count());
    EXPECT_TRUE(printout.TotalsPrinted());

    ASSERT_TRUE(fs::exists("Tilgungsplan.pdf"));
    // Needs pdftotext on the path; without it the text is empty and the searches below fail.
    const std::string text = CommandOutput("pdftotext -layout Tilgungsplan.pdf -");
    EXPECT_NE(text.find("Sparkasse Musterstadt"), std::string::npos);
    EXPECT_NE(text.find("** Kreditbedingungen **"), std::string::npos);
    EXPECT_NE(text.find("** Sondertilgungen **"), std::string::npos);
    EXPECT_NE(text.find("Restschuld"), std::string::npos);
    EXPECT_NE(text.find("**Summen**"), std::string::npos);
    // The first row: February 94, a month's interest on the whole loan.
    EXPECT_NE(text.find("708.33"), std::string::npos) << text.substr(0, 2000);
    // Every page has its header, and the totals stand once, on the last page.
    const std::string info = CommandOutput("pdfinfo Tilgungsplan.pdf");
    const std::size_t pagesAt = info.find("Pages:");
    // Stops when pdfinfo gave no page count, since std::stoi would throw. The 6 below skips
    // "Pages:", and stoi passes over the blanks after it.
    ASSERT_NE(pagesAt, std::string::npos);
    const int pages = std::stoi(info.substr(pagesAt + 6));
    EXPECT_GT(pages, 5);
    EXPECT_EQ(Occurrences(text, "Seite:"), pages);
    EXPECT_EQ(Occurrences(text, "**Summen**"), 1);
    // The same number as first and last page extracts that page alone.
    const std::string lastPage = CommandOutput("pdftotext -f " + std::to_string(pages) + " -l " +
                                               std::to_string(pages) + " Tilgungsplan.pdf -");
    EXPECT_NE(lastPage.find("**Summen**"), std::string::npos);
}

} // namespace
} // namespace finvista
