// The chart window of the Qt backend on the offscreen platform, and the chart printed into the
// PDF file: the chart module is loaded with the first chart and not before, the window shows the
// chart to a screen reader by its title and summary, copies it as a picture, prints it, follows
// its size and closes with Escape; on paper the bars stand in colour where the chart is.
#include "plans/chart_printout.h"
#include "plans/plan_chart.h"
#include "platform/printer.h"
#include "platform/window.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>

namespace finvista::qt {
namespace {

bool ChartsLoaded() {
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
    return text.find("libQt6Charts") != std::string::npos;
}

platform::Chart ScheduleChart() {
    LoanTerms terms{.loanAmount = 100000.0,
                    .interestRate = 8.5,
                    .repaymentPercent = 2.0,
                    .calendar = {.first = {1, 94},
                                 .termMonths = 240,
                                 .paymentPeriod = PeriodMonths::Monthly,
                                 .interestPeriod = PeriodMonths::Quarterly,
                                 .planPeriod = PeriodMonths::Yearly}};
    terms.specials.active = true;
    terms.specials.entries[0] = {{6, 99}, 15000.0};
    return PlanChart(RepaymentPlanRows(terms).Value(), Presentation{});
}

QWidget* ChartWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("Grafik zum Plan"))
            return widget;
    return nullptr;
}

QWidget* ChartView(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>())
        if (QString::fromLatin1(child->metaObject()->className()).endsWith("QChartView"))
            return child;
    return nullptr;
}

class ChartWindowTest : public QtFixture {
protected:
    TestBackend backend;
};

TEST_F(ChartWindowTest, OpensWithTheChartForAScreenReaderCopiesPrintsAndClosesWithEscape) {
    EXPECT_FALSE(ChartsLoaded()) << "Qt Charts is loaded before any chart";
    const platform::Chart chart = ScheduleChart();
    int printed = 0;
    ASSERT_TRUE(backend.ShowChart(nullptr, chart, [&printed] { ++printed; }));
    EXPECT_TRUE(ChartsLoaded());

    QPointer<QWidget> window = ChartWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->accessibleName().toStdString(), chart.title);
    EXPECT_EQ(window->accessibleDescription().toStdString(), chart.summary);
    QWidget* view = ChartView(*window);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName().toStdString(), chart.title);
    EXPECT_TRUE(view->hasFocus() || window->focusWidget() == view);

    // The chart grows with its window.
    const QSize before = view->size();
    window->resize(window->width() + 200, window->height() + 150);
    ProcessEvents();
    EXPECT_EQ(view->width(), before.width() + 200);
    EXPECT_EQ(view->height(), before.height() + 150);

    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(picture.size(), view->size() * view->devicePixelRatio());
    EXPECT_TRUE(copied->text().startsWith(QString::fromStdString(chart.title)));

    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    QPushButton* print = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Drucken"))
            print = button;
    ASSERT_NE(print, nullptr);
    print->click();
    EXPECT_EQ(printed, 2);

    QTest::keyClick(window, Qt::Key_Escape);
    ProcessEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(ChartWindowTest, GoesWithItsOwnerWindow) {
    auto owner = std::make_unique<QWidget>();
    owner->show();
    class Owner : public platform::Window {
    public:
        using platform::Window::Window;
        int TemplateId() const override { return 0; }
    } ownerWindow(backend);
    backend.RegisterWidget(ownerWindow, owner.get());
    ASSERT_TRUE(backend.ShowChart(&ownerWindow, ScheduleChart(), [] {}));
    QPointer<QWidget> window = ChartWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), owner.get());
    backend.UnregisterWidget(ownerWindow);
    owner.reset();
    EXPECT_TRUE(window.isNull());
}

// The pixels of a binary PPM (P6) file.
QImage ReadPpm(const std::string& path) {
    QImage image;
    image.load(QString::fromStdString(path), "PPM");
    return image;
}

TEST_F(ChartWindowTest, PrintedChartHasItsBarsInColourAcrossThePage) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed; the test would print on it";
    const platform::Chart chart = ScheduleChart();
    ChartPrintout printout("Grafik Tilgungsplan", chart, Letterhead{});
    platform::Printer printer(backend);
    ASSERT_TRUE(printer.Print(nullptr, printout));
    ASSERT_TRUE(QFileInfo::exists("Grafik Tilgungsplan.pdf"));

    const std::string text = CommandOutput("pdftotext 'Grafik Tilgungsplan.pdf' -");
    EXPECT_NE(text.find("Restschuld in DM"), std::string::npos) << text;
    EXPECT_NE(text.find("1994"), std::string::npos);
    EXPECT_NE(text.find("Tilgungsplan von 01/1994"), std::string::npos);

    CommandOutput("pdftoppm -r 50 -singlefile 'Grafik Tilgungsplan.pdf' page");
    const QImage page = ReadPpm("page.ppm");
    ASSERT_FALSE(page.isNull());
    // The bars are the only coloured ink: blue for the interest, green for the repayment.
    int blue = 0;
    int green = 0;
    QRect bars;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            const bool isBlue = c.blue() > c.red() + 60;
            const bool isGreen = c.green() > c.red() + 30 && c.green() > c.blue() + 30;
            if (!isBlue && !isGreen)
                continue;
            (isBlue ? blue : green) += 1;
            bars |= QRect(x, y, 1, 1);
        }
    }
    const int area = page.width() * page.height();
    EXPECT_GT(blue, area / 50) << blue;
    EXPECT_GT(green, area / 200) << green;
    // Twenty years of bars span most of the width, in the upper part of the page under the
    // letterhead; the lower part holds only the summary.
    EXPECT_GT(bars.width(), page.width() / 2) << bars.width();
    EXPECT_LT(bars.bottom(), page.height() * 2 / 3);
    EXPECT_GT(bars.top(), 0);
}

} // namespace
} // namespace finvista::qt
