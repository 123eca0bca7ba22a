// The print preview and the page frame on Qt's offscreen platform, which has no printer: the
// preview shows the pages, closing it prints nothing, "Drucken" writes the PDF file, and the
// footer names the date and the page count on every page of it.
#include "plans/repayment_plan_printout.h"
#include "platform/printer.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>

namespace finvista {
namespace {

// The 360 monthly rows fill more than five pages, which the page-count checks below rely on; a
// much shorter term would fail them.
LoanTerms LongLoan() {
    return {.loanAmount = 100000,
            .interestRate = 8.5,
            .repaymentPercent = 1,
            .calendar = {.first = {1, 94},
                         .termMonths = 360,
                         .paymentPeriod = PeriodMonths::Monthly,
                         .interestPeriod = PeriodMonths::Monthly,
                         .planPeriod = PeriodMonths::Monthly}};
}

int PdfPages(const std::string& file) {
    // The single quotes keep a name with a space, such as Kunde Müller.pdf, one argument of the
    // command.
    const std::string info = CommandOutput("pdfinfo '" + file + "'");
    const std::size_t at = info.find("Pages:");
    // "Pages:" has six characters, so atoi starts right behind the colon and skips the blanks
    // before the number. Without the label the result is 0, which fails a check for more than five
    // pages.
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

class PrintPreviewTest : public qt::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is installed; the test would print on it";
    }

    // Presses the button of the preview's that has text, once the preview shows, and notes how
    // many pages it showed.
    void WhenPreviewShows(const QString& button) {
        // Must be called before Print, which does not return while the preview is open: the timer
        // fires inside the dialog's own event loop and polls every 10 ms until the preview is the
        // active modal widget.
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer, button] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != QStringLiteral("printPreview"))
                return;
            // Stopped before the click, so that no later timeout presses a button again. The timer
            // owns the running lambda, hence deleteLater instead of delete.
            timer->stop();
            timer->deleteLater();
            auto* pages = dialog->findChild<QWidget*>(QStringLiteral("pages"));
            ASSERT_NE(pages, nullptr);
            shownPages =
                static_cast<int>(pages->findChildren<QLabel*>(QStringLiteral("page")).size());
            if (const QString keep = qEnvironmentVariable("FINVISTA_KEEP_PREVIEW"); !keep.isEmpty())
                dialog->grab().save(keep);
            // Title and page count are copied into the fixture before the click, because the test
            // reads them after the dialog has closed.
            title = dialog->windowTitle().toStdString();
            for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
                if (b->text() == button)
                    b->click();
        });
        timer->start();
    }

    Presentation presentation;
    // Declared before printer, whose initialiser uses it: members are built in the order of their
    // declaration.
    qt::TestBackend backend;
    platform::Printer printer{backend};
    int shownPages = 0;
    std::string title;
};

TEST_F(PrintPreviewTest, ClosingThePreviewPrintsNothing) {
    presentation.print.preview = true;
    RepaymentPlanPrintout printout("Tilgungsplan", LongLoan(), Letterhead{}, presentation);
    WhenPreviewShows(QStringLiteral("&Schließen"));
    EXPECT_FALSE(printer.Print(nullptr, printout));
    EXPECT_GT(shownPages, 5);
    EXPECT_EQ(title, "Druckvorschau: Tilgungsplan");
    EXPECT_FALSE(QFileInfo::exists("Tilgungsplan.pdf"));
}

TEST_F(PrintPreviewTest, PrintingFromThePreviewWritesThePagesItShowedWithTheirFooter) {
    presentation.print.preview = true;
    presentation.print.footer = true;
    presentation.print.note = "Unverbindliche Beispielrechnung";
    // A fixed day, month and year, so the footer reads 30.12.2026 whatever the clock says.
    presentation.today = {30, 12, 2026};
    RepaymentPlanPrintout printout("Tilgungsplan", LongLoan(), Letterhead{}, presentation);
    WhenPreviewShows(QStringLiteral("&Drucken"));
    ASSERT_TRUE(printer.Print(nullptr, printout));
    ASSERT_TRUE(QFileInfo::exists("Tilgungsplan.pdf"));
    const int pages = PdfPages("Tilgungsplan.pdf");
    // The preview, the file and the printout's own count must agree, as the footer's "von" figure
    // is checked against the same number.
    EXPECT_EQ(pages, shownPages);
    EXPECT_EQ(printout.PageCount(), pages);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        // Equal -f and -l limit the text to one page, so a footer on another page cannot satisfy
        // the checks.
        const std::string text =
            CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                          std::to_string(page) + " Tilgungsplan.pdf -");
        EXPECT_NE(text.find("Unverbindliche Beispielrechnung"), std::string::npos);
        EXPECT_NE(text.find("30.12.2026"), std::string::npos);
        EXPECT_NE(text.find("Seite " + std::to_string(page) + " von " + std::to_string(pages)),
                  std::string::npos)
            << text;
    }
}

// With "DruckerWaehlen" and no printer, the PDF file is named in a save dialog and written
// there in one piece; cancelling the dialog prints nothing.
TEST_F(PrintPreviewTest, ThePdfFileIsNamedInASaveDialogWhenThePrinterIsToBeChosen) {
    presentation.print.choosePrinter = true;
    // Cancelling comes first: the named run leaves Kunde Müller.pdf behind, and the check that it
    // is absent would then fail.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "named");
        RepaymentPlanPrintout printout("Tilgungsplan", LongLoan(), Letterhead{}, presentation);
        QString suggested;
        auto* timer = new QTimer;
        timer->setInterval(10);
        // Capturing the locals by reference works because the timer fires during Print, while this
        // pass of the loop is still running.
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer->stop();
            timer->deleteLater();
            // Read before selectFile replaces the suggestion; value(0) gives an empty string for
            // an empty list.
            suggested = dialog->selectedFiles().value(0);
            if (cancel) {
                dialog->reject();
                return;
            }
            dialog->selectFile(QDir::current().filePath(QStringLiteral("Kunde Müller.pdf")));
            // QFileDialog::accept is protected, so it is invoked by name; queued, it runs only
            // after this handler has returned to the event loop.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        timer->start();
        EXPECT_EQ(printer.Print(nullptr, printout), !cancel);
        EXPECT_EQ(QFileInfo(suggested).fileName(), "Tilgungsplan.pdf");
        EXPECT_FALSE(QFileInfo::exists("Tilgungsplan.pdf"));
        EXPECT_EQ(QFileInfo::exists(QStringLiteral("Kunde Müller.pdf")), !cancel);
    }
    EXPECT_GT(PdfPages("Kunde Müller.pdf"), 5);
}

} // namespace
} // namespace finvista
