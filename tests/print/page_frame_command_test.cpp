// The frame of every printout (footer, note line) and the preview, printed through the headless
// printer as the program prints them.
#include "plans/repayment_plan_printout.h"
#include "platform/edit_control.h"
#include "platform/headless/headless_backend.h"
#include "platform/printer.h"
#include "platform/window.h"
#include "print/editor_printout.h"
#include "print/test_printout.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace finvista {
namespace {

using headless::PrintEvent;
using headless::PrintOp;

// Stands in for the editor's text without a window. LineCount() and Line() are the working part;
// the editing calls do nothing and Text() is empty, so it suits code that reads line by line.
class LinesEditor : public platform::EditControl {
public:
    explicit LinesEditor(int count) {
        for (int i = 1; i <= count; ++i)
            lines.push_back("Zeile " + std::to_string(i));
    }
    void Insert(const std::string&) override {}
    std::pair<int, int> Selection() const override { return {0, 0}; }
    void SetSelection(int, int) override {}
    void Cut() override {}
    void Paste() override {}
    void Clear() override {}
    int LineCount() const override { return static_cast<int>(lines.size()); }
    // Counts from 0, so Line(0) is "Zeile 1". With 150 lines, Line(149) is the last one and
    // Line(150) gives an empty string. A negative n is not caught.
    std::string Line(int n) const override {
        return n < LineCount() ? lines[static_cast<std::size_t>(n)] : std::string();
    }
    std::string Text() const override { return {}; }

private:
    std::vector<std::string> lines;
};

class Owner : public platform::Window {
public:
    using platform::Window::Window;
    int TemplateId() const override { return 0; }
};

// The print events of printing the printout once, with answers queued for the preview.
std::vector<PrintEvent> PrintThrough(platform::Printout& printout,
                                     std::vector<headless::Action> actions = {}) {
    headless::ActionList input(std::move(actions));
    headless::Backend backend(input);
    // Every action is performed before Print starts: Print runs to its end in one call, and
    // nothing could hand the backend an answer in between.
    while (auto action = input.Next())
        backend.Perform(*action);
    // Declared after the backend it refers to, so it is destroyed first.
    Owner owner(backend);
    platform::Printer(backend).Print(&owner, printout);
    return backend.PrintJobs();
}

Presentation WithFooter(std::string note = {}) {
    Presentation presentation;
    presentation.print.footer = true;
    presentation.print.note = std::move(note);
    // A fixed day, month and year, so the footer reads "30.12.2026" whenever the test runs.
    presentation.today = {30, 12, 2026};
    return presentation;
}

// A 360-month schedule with monthly rows.
LoanTerms LongLoan() {
    return {.loanAmount = 100000,
            .interestRate = 8.5,
            .repaymentPercent = 0.5,
            .calendar = {.first = {1, 94},
                         .termMonths = 360,
                         .paymentPeriod = PeriodMonths::Monthly,
                         .interestPeriod = PeriodMonths::Monthly,
                         .planPeriod = PeriodMonths::Monthly}};
}

// One kind of printout for the parameterized tests. It holds a factory, not a finished printout,
// because a test builds the same printout under different presentations. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct PrintoutCase {
    const char* name;
    std::function<std::unique_ptr<platform::Printout>(const Presentation&)> make;
    // The page count expected with the footer and without it.
    int pages;
};

// Lives at namespace scope so that the lambda below can use it without a capture and it outlasts
// the printouts made from it.
LinesEditor editorOf150(150);

const PrintoutCase Printouts[] = {
    {"TestPage",
     [](const Presentation& p) { return std::make_unique<TestPrintout>(Letterhead{}, p); }, 1},
    {"Schedule360",
     [](const Presentation& p) {
         return std::make_unique<RepaymentPlanPrintout>("Tilgungsplan", LongLoan(), Letterhead{},
                                                        p);
     },
     9},
    {"Editor150",
     [](const Presentation& p) {
         return std::make_unique<EditorPrintout>(editorOf150, Letterhead{}, p);
     },
     4},
};

// The texts on a page that the frame adds: those at or below the footer's line.
std::vector<PrintOp> FooterOps(const headless::PrintedPage& page, int footerY) {
    // Keeps the order of drawing, so the date comes before the page number in the result.
    std::vector<PrintOp> ops;
    for (const PrintOp& op : page.ops)
        if (op.y >= footerY)
            ops.push_back(op);
    return ops;
}

class PageFrameTest : public testing::TestWithParam<PrintoutCase> {};

TEST_P(PageFrameTest, EveryPageNamesTheDateAndItsNumberOfAll) {
    const PrintoutCase& c = GetParam();
    // The printout made here is a temporary that lives to the end of the statement; the events
    // come back by value and don't need it any more.
    const auto plain = PrintThrough(*c.make(Presentation{}));
    const auto framed = PrintThrough(*c.make(WithFooter()));
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(framed.size(), 1u);
    const auto& pages = framed[0].pages;
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.pages));
    // The footer must not push text onto a further page. The equal counts also make
    // plain[0].pages[i] a valid index in the loop.
    ASSERT_EQ(plain[0].pages.size(), pages.size());
    // Bottom limit 3300 - 150; the footer stands one line step (70) below it.
    constexpr int FooterY = 3150 + 70;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const std::vector<PrintOp> footer = FooterOps(pages[i], FooterY);
        ASSERT_EQ(footer.size(), 2u);
        EXPECT_EQ(footer[0].text, "30.12.2026");
        EXPECT_EQ(footer[0].x, 80);
        EXPECT_EQ(footer[0].y, FooterY);
        // Page 1 of Schedule360 already says "Seite 1 von 9", so the total has to be known before
        // the later pages are printed.
        EXPECT_EQ(footer[1].text,
                  "Seite " + std::to_string(i + 1) + " von " + std::to_string(pages.size()));
        EXPECT_EQ(footer[1].align, platform::TextAlign::RightTop);
        // Right-aligned at 2320, the text ends 80 units before the right edge of the 2400-unit
        // page, however many digits it has.
        EXPECT_EQ(footer[1].x, 2400 - 80);
        // Everything else is the page as it prints without the footer.
        std::vector<PrintOp> body;
        for (const PrintOp& op : pages[i].ops)
            if (op.y < FooterY)
                body.push_back(op);
        // Positions are compared as well as texts, so a footer that shifted the body by one unit
        // would fail here.
        EXPECT_EQ(body, plain[0].pages[i].ops);
    }
}

TEST_P(PageFrameTest, TheNoteStandsUnderTheLetterheadOfEveryPage) {
    const PrintoutCase& c = GetParam();
    // Built with the defaults, like the Letterhead{} of the printouts, and used only to read the
    // margins.
    Letterhead letterhead;
    const auto jobs = PrintThrough(*c.make(WithFooter("Unverbindliche Beispielrechnung")));
    ASSERT_EQ(jobs.size(), 1u);
    for (const auto& page : jobs[0].pages) {
        SCOPED_TRACE("page " + std::to_string(page.number));
        ASSERT_FALSE(page.ops.empty());
        // No sender lines: the note is the first line below the top margin.
        const PrintOp& first = page.ops.front();
        EXPECT_EQ(first.text, "Unverbindliche Beispielrechnung");
        EXPECT_EQ(first.x, letterhead.leftMargin);
        EXPECT_EQ(first.y, letterhead.topMargin + 70);
        // Two line steps of 70 between the note and whatever follows leave one step blank. The
        // loop includes the footer, which lies far below.
        for (std::size_t i = 1; i < page.ops.size(); ++i)
            EXPECT_GE(page.ops[i].y, first.y + 2 * 70) << page.ops[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, PageFrameTest, testing::ValuesIn(Printouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST that runs once. The parameterized tests are registered as Printouts/PageFrameTest,
// so the two suites stay apart.
TEST(PageFrameTest, AShortBottomMarginMakesRoomForTheFooter) {
    Letterhead letterhead;
    // With the limit left at 3300 the footer would start at 3370, below the end of the page.
    letterhead.bottomMargin = 0;
    TestPrintout printout(letterhead, WithFooter());
    const auto jobs = PrintThrough(printout);
    ASSERT_EQ(jobs.size(), 1u);
    const auto& ops = jobs[0].pages.at(0).ops;
    // The bottom limit rises to 3300 - 2 * 70, so the footer's line ends on the page.
    EXPECT_EQ(printout.BottomLimit(), 3160);
    ASSERT_GE(ops.size(), 2u);
    // The date is the first operation although it stands at the bottom: this page's footer is
    // drawn before its body.
    EXPECT_EQ(ops[0].text, "30.12.2026");
    EXPECT_EQ(ops[0].y, 3230);
    EXPECT_EQ(ops.back().text, "Das ist die letzte Zeile. ");
    EXPECT_EQ(ops.back().y, 3160);
}

TEST(PreviewTest, ThePreviewShowsThePagesAndPrintsThemOnlyWhenAsked) {
    Presentation presentation = WithFooter();
    presentation.print.preview = true;
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "printed" : "closed");
        RepaymentPlanPrintout printout("Tilgungsplan", LongLoan(), Letterhead{}, presentation);
        const auto jobs =
            PrintThrough(printout, {print ? headless::AnswerYes() : headless::AnswerNo()});
        // Answering yes yields two events, the preview and then the print; answering no leaves the
        // preview alone. The check also guards jobs[1] below.
        ASSERT_EQ(jobs.size(), print ? 2u : 1u);
        EXPECT_TRUE(jobs[0].preview);
        EXPECT_EQ(jobs[0].pages.size(), 9u);
        if (print) {
            EXPECT_FALSE(jobs[1].preview);
            EXPECT_EQ(jobs[1].pages, jobs[0].pages);
        }
    }
}

using CalculatorFrameTest = test::ProgramTest;

// A calculator's page gets the frame the options file asks for, as every printout does.
TEST_F(CalculatorFrameTest, TheResultPageHasTheNoteAndTheFooterOfTheOptions) {
    // An ofstream creates a file but no folders, so the folder has to exist first.
    std::filesystem::create_directories(OptionsFile().parent_path());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before Run starts the program.
    std::ofstream(OptionsFile()) << "[Druck]\nFusszeile=true\nHinweis=Beispiel\n";
    Run({headless::Menu(206), headless::Click(110)});
    const auto jobs = Prints();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    std::vector<std::string> texts;
    for (const PrintOp& op : jobs[0].pages[0].ops)
        texts.push_back(op.text);
    EXPECT_EQ(texts.front(), "Beispiel");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Seite 1 von 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "** Wertpapierrendite ** "), texts.end());
}

} // namespace
} // namespace finvista
