// The simulated printer of the headless backend, driven by the shared print loop.
#include "platform/headless/event_json.h"
#include "platform/headless/headless_backend.h"

#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/printout.h"
#include "platform/window.h"

#include <gtest/gtest.h>

namespace finvista::headless {
namespace {

// Runs the print loop of platform::Printer against the headless backend and checks what that
// backend recorded. SamplePrintout draws the same three operations on each page through the device
// context, and Owner supplies the parent window whose template id 101 shows up as "dialog 101" in
// the recorded boxes. A test builds the backend first, since owner and printer are constructed
// from it, then calls Print and compares its return value, the recorded job and the boxes. Covered
// are a complete printout, one that is cancelled or fails, and one with more pages than the loop
// prints.
class Owner : public platform::Window {
public:
    explicit Owner(platform::Backend& backend) : Window(backend) {}
    int TemplateId() const override { return 101; }
};

// Pages of one heading, a right-aligned figure and a rule, as many as asked for.
class SamplePrintout : public platform::Printout {
public:
    explicit SamplePrintout(int pages) : Printout("Darlehen"), pages(pages) {}
    // Keeps what the device reports so that a test can still check it after Print has returned.
    // The base call has to stay, because PrintPage draws through dc, which this class does not set
    // itself.
    void SetPrintParams(platform::DeviceContext& context, int width, int height) override {
        Printout::SetPrintParams(context, width, height);
        metrics = context.GetTextMetrics();
        size = {width, height};
    }
    // Checks the upper end only, so the caller must count from 1. With pages = 2, page 2 is
    // accepted and 3 ends the printout.
    bool HasPage(int number) override { return number <= pages; }
    void PrintPage(int number) override {
        // Alignment is state of the device context and applies to the TextOut calls after it, so
        // it is set before each text: 80 is the left edge of the heading, 1000 the right edge of
        // the figure.
        dc->SetTextAlign(platform::TextAlign::LeftTop);
        dc->TextOut(80, 120, "** Seite " + std::to_string(number) + " **");
        dc->SetTextAlign(platform::TextAlign::RightTop);
        dc->TextOut(1000, 190, "1234.50");
        // The line ends far beyond the page width of 2400, and the test expects 32767 unchanged in
        // the record.
        dc->DrawLine(80, 260, 32767, 260);
    }

    platform::TextMetrics metrics;
    std::pair<int, int> size;

private:
    int pages;
};

TEST(HeadlessPrinter, RecordsEveryPageOnTheSimulatedDevice) {
    ActionList input;
    Backend backend(input);
    Owner owner(backend);
    SamplePrintout printout(2);
    platform::Printer printer(backend);
    EXPECT_TRUE(printer.Print(&owner, printout));
    EXPECT_EQ(printout.metrics.height, 50);
    EXPECT_EQ(printout.metrics.externalLeading, 0);
    EXPECT_EQ(printout.size, (std::pair<int, int>{2400, 3300}));

    auto jobs = backend.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Darlehen");
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed);
    ASSERT_EQ(jobs[0].pages.size(), 2u);
    EXPECT_EQ(jobs[0].pages[1].number, 2);
    EXPECT_TRUE(backend.Boxes().empty());
    const std::string firstPage =
        R"({"event":"print","title":"Darlehen","status":"printed","pages":[{"number":1,)"
        R"("ops":[{"op":"text","x":80,"y":120,"align":"left","text":"** Seite 1 **"},)"
        R"({"op":"text","x":1000,"y":190,"align":"right","text":"1234.50"},)"
        R"({"op":"line","x1":80,"y1":260,"x2":32767,"y2":260}]},{"number":2,)";
    // Compares a prefix only: the expected text stops inside page 2, right after its number. Key
    // order and the absence of blanks are part of the check.
    EXPECT_EQ(ToJsonLine(ToJson(jobs[0])).substr(0, firstPage.size()), firstPage);
}

TEST(HeadlessPrinter, CancelFailureAndMissingPrinterAreRecordedBeforeTheirReport) {
    struct Case {
        const char* name;
        bool printer;
        // For cancelAfter and failOn, 0 means that the event does not happen.
        int cancelAfter;
        int failOn;
        PrintStatus status;
        // Counts finished pages: a failure on page 2 leaves 1.
        std::size_t pages;
        std::string text;
    };
    const Case cases[] = {
        {"CancelledAfterPageOne", true, 1, 0, PrintStatus::Cancelled, 1,
         "„Darlehen“ wurde nicht gedruckt.\nDer Druck wurde abgebrochen."},
        {"PageTwoFails", true, 0, 2, PrintStatus::Failed, 1,
         "„Darlehen“ wurde nicht gedruckt.\nAuf dem Datenträger ist kein Platz mehr."},
        {"NoPrinter", false, 0, 0, PrintStatus::Failed, 0,
         "„Darlehen“ wurde nicht gedruckt.\nBeim Drucken ist ein Fehler aufgetreten."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionList input;
        BackendOptions options;
        options.printerAvailable = c.printer;
        Backend backend(input, options);
        backend.CancelPrintAfterPage(c.cancelAfter);
        backend.FailPrintOnPage(c.failOn, platform::PrintError::OutOfDisk);
        Owner owner(backend);
        // Three pages, so that both the cancel after page 1 and the failure on page 2 strike
        // before the printout would end by itself.
        SamplePrintout printout(3);
        platform::Printer printer(backend);
        EXPECT_FALSE(printer.Print(&owner, printout));

        const auto& events = backend.Events();
        // The print event must come first and the box second. get_if returns null for another kind
        // of event, hence the assertions before the pointers are used.
        ASSERT_EQ(events.size(), 2u);
        const auto* job = std::get_if<PrintEvent>(&events[0]);
        ASSERT_TRUE(job);
        EXPECT_EQ(job->title, "Darlehen");
        EXPECT_EQ(job->status, c.status);
        EXPECT_EQ(job->pages.size(), c.pages);
        const auto* box = std::get_if<BoxEvent>(&events[1]);
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, (BoxEvent{"dialog 101", "Druckfehler", c.text,
                                  platform::MbOk | platform::MbIconStop, false, platform::IdOk}));
    }
}

TEST(HeadlessPrinter, PrintoutBeyondTheLastPageKeepsItsPagesAndSaysItWasCut) {
    ActionList input;
    Backend backend(input);
    Owner owner(backend);
    SamplePrintout printout(40000);
    platform::Printer printer(backend);
    // False although the job below counts as printed: the return value tells whether the printout
    // is complete, and here 40000 - 32767 = 7233 pages are missing.
    EXPECT_FALSE(printer.Print(&owner, printout));

    const auto jobs = backend.PrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].status, PrintStatus::Printed); // the document is ended, not abandoned
    ASSERT_EQ(jobs[0].pages.size(), 32767u);
    EXPECT_EQ(jobs[0].pages.back().number, 32767);
    EXPECT_EQ(backend.Boxes(),
              (std::vector<BoxEvent>{{"dialog 101", "Druckfehler",
                                      "„Darlehen“ wurde nur bis Seite 32767 gedruckt.\nDer "
                                      "Rest fehlt.",
                                      platform::MbOk | platform::MbIconExclamation, false,
                                      platform::IdOk}}));

    // A printout of exactly the last page is complete.
    Backend exact(input);
    Owner exactOwner(exact);
    SamplePrintout last(32767);
    platform::Printer exactPrinter(exact);
    // HasPage(32768) is false here, so nothing is left over at the limit and no box may appear.
    EXPECT_TRUE(exactPrinter.Print(&exactOwner, last));
    EXPECT_TRUE(exact.Boxes().empty());
}

} // namespace
} // namespace finvista::headless
