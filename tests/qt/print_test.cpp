#include "platform/qt/qt_print_device.h"

#include "platform/device_context.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/printout.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_fonts.h"
#include "print/test_printout.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>
#include <QUrl>

namespace finvista::qt {
namespace {

struct Box {
    std::string text;
    std::string caption;
    int style = 0;
};

// Message boxes are recorded, not shown, so a print error can be read.
class PrintBackend : public TestBackend {
public:
    int ShowMessageBox(platform::Window*, const std::string& text, const std::string& caption,
                       int style, bool) override {
        boxes.push_back({text, caption, style});
        return platform::IdOk;
    }
    void OpenInViewer(const QString& path) override { opened.push_back(path); }
    std::vector<Box> boxes;
    QStringList opened;
};

class StatusFrame : public platform::FrameWindow {
public:
    explicit StatusFrame(platform::Backend& backend) : FrameWindow(backend, "Finvista") {}
    void OnCommand(int) override {}
    void OnMenuHelpKey() override {}
    void OnCloseRequest() override {}
};

// Two pages, each with a line on the left, one aligned to the right edge and a rule.
class TwoPages : public platform::Printout {
public:
    TwoPages() : Printout("Darlehen") {}
    bool HasPage(int pageNumber) override { return pageNumber <= 2; }
    void PrintPage(int pageNumber) override {
        if (onPage)
            onPage(pageNumber);
        const int step = dc->GetTextMetrics().height;
        dc->SetTextAlign(platform::TextAlign::LeftTop);
        dc->TextOut(80, 50, "Seite " + std::to_string(pageNumber));
        dc->SetTextAlign(platform::TextAlign::RightTop);
        dc->TextOut(pageWidth, 50 + step, "rechtsbündig");
        dc->DrawLine(80, 50 + 2 * step, 32767, 50 + 2 * step);
    }
    std::function<void(int)> onPage;
};

// The page count pdfinfo reads from a file; -1 when it reads none.
int PdfPages(const std::string& file) {
    const std::string info = CommandOutput("pdfinfo '" + file + "' 2>/dev/null");
    const auto label = info.find("Pages:");
    if (label == std::string::npos)
        return -1;
    const auto digits = info.find_first_not_of(' ', label + 6);
    int pages = -1;
    std::from_chars(info.data() + digits, info.data() + info.size(), pages);
    return pages;
}

class PrintTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        if (!QPrinterInfo::defaultPrinter().isNull())
            GTEST_SKIP() << "a printer is installed; the test would print on it";
    }

    PrintBackend backend;
    StatusFrame frame{backend};
    platform::Printer printer{backend};
};

TEST_F(PrintTest, WithoutPrinterThePagesGoIntoAFreshPdfFileNamedAfterTheTitle) {
    TwoPages printout;
    ASSERT_TRUE(printer.Print(&frame, printout));
    ASSERT_TRUE(QFileInfo::exists("Darlehen.pdf"));
    EXPECT_EQ(PdfPages("Darlehen.pdf"), 2);
    const std::string info = CommandOutput("pdfinfo Darlehen.pdf");
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string text = CommandOutput("pdftotext -layout Darlehen.pdf -");
    EXPECT_NE(text.find("Seite 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 2"), std::string::npos) << text;
    EXPECT_NE(text.find("rechtsbündig"), std::string::npos) << text;

    // A second print leaves the first file alone.
    TwoPages again;
    ASSERT_TRUE(printer.Print(&frame, again));
    EXPECT_TRUE(QFileInfo::exists("Darlehen (2).pdf"));
    EXPECT_EQ(PdfPages("Darlehen (2).pdf"), 2);
    EXPECT_TRUE(backend.boxes.empty());
}

TEST_F(PrintTest, StatusBarNamesTheFileAsALinkThatOpensItUntilTheNextCommand) {
    frame.SetAccelerators({"Tasten", {{"F2", 101}}});
    TwoPages printout;
    ASSERT_TRUE(printer.Print(&frame, printout));
    EXPECT_TRUE(backend.opened.isEmpty()); // an ordinary print is not pushed into a viewer
    auto* window = qobject_cast<QMainWindow*>(backend.WidgetOf(&frame));
    ASSERT_NE(window, nullptr);
    QLabel* link = nullptr;
    for (QLabel* label : window->statusBar()->findChildren<QLabel*>())
        if (label->isVisibleTo(window) && label->text().contains("Darlehen.pdf"))
            link = label;
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->text().contains(folder.filePath("Darlehen.pdf").toHtmlEscaped()))
        << link->text().toStdString();
    EXPECT_TRUE(link->text().contains("<a href=")) << link->text().toStdString();
    emit link->linkActivated(QUrl::fromLocalFile(folder.filePath("Darlehen.pdf")).toString());
    EXPECT_EQ(backend.opened, QStringList{folder.filePath("Darlehen.pdf")});

    // The next command starts with an empty status bar.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F2);
    EXPECT_FALSE(link->isVisibleTo(window));
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

TEST_F(PrintTest, TestPageOpensInTheViewerBeforeItsQuestion) {
    // Printing returns, and the letterhead command asks "Druck in Ordnung?", with the page on
    // the screen.
    TestPrintout printout{Letterhead{}};
    ASSERT_TRUE(printer.Print(&frame, printout));
    EXPECT_EQ(backend.opened, QStringList{folder.filePath("Probedruck.pdf")});
}

TEST_F(PrintTest, PageIsA4At300DotsPerInchWithTheFixedFont) {
    PrintDevice device(nullptr, {});
    ASSERT_EQ(device.Open("Darlehen"), platform::PrintError::None);
    ASSERT_NE(device.Context(), nullptr);
    EXPECT_TRUE(device.PrintsToFile());
    // A4 is 2480 × 3508 dots at 300 dpi; the printable area lies inside a border.
    EXPECT_GT(device.PageWidth(), 2300);
    EXPECT_LT(device.PageWidth(), 2480);
    EXPECT_GT(device.PageHeight(), 3300);
    EXPECT_LT(device.PageHeight(), 3508);
    // 10 pt is 41 2/3 dots at 300 dpi; the character height is a little more.
    const platform::TextMetrics metrics = device.Context()->GetTextMetrics();
    EXPECT_GE(metrics.height, 41);
    EXPECT_LE(metrics.height, 55);
    EXPECT_GE(metrics.externalLeading, 0);
}

TEST_F(PrintTest, FolderThatCannotBeWrittenGivesThePrintErrorBox) {
    // Not even root may create a file in /proc.
    ASSERT_TRUE(QDir::setCurrent("/proc"));
    TwoPages printout;
    EXPECT_FALSE(printer.Print(&frame, printout));
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Druckfehler");
    // German, with the folder it concerns.
    EXPECT_EQ(backend.boxes[0].text.rfind("„Darlehen“ wurde nicht gedruckt.\nBeim Drucken ist ein "
                                          "Fehler aufgetreten.\nOrdner „/proc“: ",
                                          0),
              0u)
        << backend.boxes[0].text;
    EXPECT_EQ(backend.boxes[0].style, platform::MbIconStop);
}

TEST_F(PrintTest, RemovedWorkingFolderGivesThePrintErrorBox) {
    ASSERT_TRUE(QDir().mkdir("weg"));
    ASSERT_TRUE(QDir::setCurrent("weg"));
    ASSERT_TRUE(QDir(folder.path()).rmdir("weg"));
    const bool atRootBefore = QFileInfo::exists("/Darlehen.pdf");
    TwoPages printout;
    EXPECT_FALSE(printer.Print(&frame, printout));
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text,
              platform::PrintErrorText("Darlehen", platform::PrintError::General,
                                       "Der Arbeitsordner ist nicht mehr vorhanden."));
    EXPECT_EQ(QFileInfo::exists("/Darlehen.pdf"), atRootBefore);
    EXPECT_EQ(QDir(folder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              QStringList{"runtime"});
}

TEST_F(PrintTest, LinkUnderTheNameIsSkippedLikeAFile) {
    // Dangling, and to a file of someone else's: neither is followed, both names are passed.
    ASSERT_TRUE(QFile::link("nirgends.pdf", "Darlehen.pdf"));
    QFile victim("fremd.txt");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("unberührt");
    victim.close();
    ASSERT_TRUE(QFile::link("fremd.txt", "Darlehen (2).pdf"));

    TwoPages printout;
    ASSERT_TRUE(printer.Print(&frame, printout));
    EXPECT_TRUE(backend.boxes.empty());
    EXPECT_EQ(PdfPages("Darlehen (3).pdf"), 2);
    EXPECT_EQ(QFileInfo("Darlehen.pdf").symLinkTarget(), folder.filePath("nirgends.pdf"));
    EXPECT_FALSE(QFileInfo::exists("nirgends.pdf"));
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "unberührt");
}

TEST_F(PrintTest, PagesGoIntoTheReservedFileEvenWhenItsNameIsReplaced) {
    QFile victim("fremd.txt");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("unberührt");
    victim.close();
    TwoPages printout;
    // Between reserving the name and the end of the document, the reserved file is moved away
    // and a link to the victim put in its place.
    bool swapped = false;
    printout.onPage = [&](int page) {
        if (page == 1)
            swapped = QFile::rename("Darlehen.pdf", "reserviert.pdf") &&
                      QFile::link("fremd.txt", "Darlehen.pdf");
    };
    ASSERT_TRUE(printer.Print(&frame, printout));
    ASSERT_TRUE(swapped);
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), "unberührt");
    EXPECT_EQ(PdfPages("reserviert.pdf"), 2);
}

// A print that is killed leaves no document under the printout's name: while the pages are
// painted, the reserved name holds an empty file and the pages have no name at all; the name
// gets the document only once it is complete.
TEST_F(PrintTest, UnfinishedDocumentHasNoNameAndTheReservedFileStaysEmpty) {
    TwoPages printout;
    QStringList namesDuringPrint;
    qint64 reservedSize = -1;
    printout.onPage = [&](int page) {
        if (page != 2)
            return;
        namesDuringPrint = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                     QDir::Hidden | QDir::System);
        reservedSize = QFileInfo("Darlehen.pdf").size();
    };
    ASSERT_TRUE(printer.Print(&frame, printout));
    EXPECT_EQ(namesDuringPrint, (QStringList{"Darlehen.pdf", "runtime"}));
    EXPECT_EQ(reservedSize, 0);
    EXPECT_EQ(PdfPages("Darlehen.pdf"), 2);
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                        QDir::System),
              (QStringList{"Darlehen.pdf", "runtime"}));
}

TEST_F(PrintTest, CancelInTheAbortDialogStopsAndLeavesNoFile) {
    TwoPages printout;
    int abortDialogs = 0;
    printout.onPage = [&](int) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->windowTitle() != "Darlehen")
                continue;
            for (QPushButton* button : widget->findChildren<QPushButton*>())
                if (button->text() == "Cancel") {
                    ++abortDialogs;
                    button->click();
                }
        }
    };
    EXPECT_FALSE(printer.Print(&frame, printout));
    EXPECT_EQ(abortDialogs, 1); // shown during page 1, and page 2 never came
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].text,
              platform::PrintErrorText("Darlehen", platform::PrintError::Cancelled));
    EXPECT_FALSE(QFileInfo::exists("Darlehen.pdf"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->windowTitle() == "Darlehen");
}

// Without a program for PDF files the link does not fail silently: the box names the file and
// its folder and offers to open the folder.
TEST_F(QtFixture, MissingPdfViewerIsToldAndTheFolderOffered) {
    struct Recording : TestBackend {
        int ShowMessageBox(platform::Window*, const std::string& text, const std::string& caption,
                           int style, bool) override {
            boxes.push_back({text, caption, style});
            return answer;
        }
        std::vector<Box> boxes;
        int answer = platform::IdYes;
    };
    const QString file = QDir::current().filePath("Darlehen.pdf");
    const std::string text = "Für PDF-Dateien ist kein Anzeigeprogramm eingerichtet.\nDie Datei "
                             "Darlehen.pdf liegt im Ordner " +
                             QDir::currentPath().toStdString() +
                             ".\nSoll der Ordner geöffnet werden?";
    for (const int answer : {platform::IdYes, platform::IdNo}) {
        SCOPED_TRACE(answer);
        Recording backend;
        backend.viewerInstalled = false;
        backend.answer = answer;
        backend.OpenInViewer(file);
        ASSERT_GE(backend.boxes.size(), 1u);
        EXPECT_EQ(backend.boxes[0].caption, "PDF-Datei");
        EXPECT_EQ(backend.boxes[0].text, text);
        EXPECT_EQ(backend.boxes[0].style, platform::MbYesNo | platform::MbIconExclamation);
        std::vector<QUrl> wanted = {QUrl::fromLocalFile(file)};
        if (answer == platform::IdYes)
            wanted.push_back(QUrl::fromLocalFile(QDir::currentPath()));
        EXPECT_EQ(backend.launched, wanted);
    }
    Recording installed;
    installed.OpenInViewer(file);
    EXPECT_TRUE(installed.boxes.empty());
    EXPECT_EQ(installed.launched, std::vector<QUrl>{QUrl::fromLocalFile(file)});
}

// The ink of an image: the smallest rectangle holding every dark pixel of a band of rows.
QRect Ink(const QImage& image, int top, int bottom) {
    QRect ink;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

using DeviceContextTest = QtFixture;

TEST_F(DeviceContextTest, TopEdgeOfTheTextIsAtYInBothAlignments) {
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    DeviceContext context(image, PrinterFont(), image.width());
    QPainter painter(&image);
    context.SetPainter(&painter);
    const int height = context.GetTextMetrics().height;

    context.SetTextAlign(platform::TextAlign::LeftTop);
    context.TextOut(20, 30, "ÄHW");
    context.SetTextAlign(platform::TextAlign::RightTop);
    context.TextOut(380, 130, "HWH");
    context.DrawLine(50, 250, 32767, 250);
    context.SetPainter(nullptr);
    painter.end();

    const QRect left = Ink(image, 0, 100);
    EXPECT_GE(left.left(), 20);
    EXPECT_LE(left.left(), 23);
    EXPECT_GE(left.top(), 30); // the umlaut's dots stay inside the character height
    EXPECT_LT(left.bottom(), 30 + height);

    const QRect right = Ink(image, 100, 200);
    EXPECT_LE(right.right(), 380);
    EXPECT_GE(right.right(), 376);
    EXPECT_GE(right.top(), 130);
    EXPECT_LT(right.bottom(), 130 + height);

    const QRect rule = Ink(image, 240, 260);
    EXPECT_EQ(rule.left(), 50);
    EXPECT_EQ(rule.right(), image.width() - 1);
}

TEST_F(DeviceContextTest, WidestTextsOfThePlanColumnsStandClearOfEachOther) {
    // A page at the printer's 300 dpi with the left margin at 80: the plans' right-aligned
    // columns at 100, 225, 425, 625 and 835 beyond it, the instalment-credit amounts at 700. Every
    // text fills the width its format gives it. Each text goes on a row of its own, so the ink of
    // neighbours can be told apart.
    struct Cell {
        const char* text;
        int right; // 0: left-aligned at the margin
    };
    const std::vector<std::vector<Cell>> lines = {
        // The headings of the savings plan and of the schedule.
        {{"Jahr", 180}, {"Monat", 305}, {"Zins DM", 505}, {"Rate DM", 705}, {"Guthaben", 915}},
        {{"Jahr", 180}, {"Monat", 305}, {"Zins DM", 505}, {"Rate DM", 705}, {"Restschuld", 915}},
        // A row of a 19,000,000 DM loan, every figure as wide as its format.
        {{"2024", 180},
         {"  12", 305},
         {"831250.00", 505},
         {"926250.00", 705},
         {"18835585.39", 915}},
        // The totals: figures of the format's width, and sums grown beyond it.
        {{"**Summen**", 305}, {"106421.13", 505}, {"206421.13", 705}, {"99999999.99", 915}},
        {{"**Summen**", 305}, {"24365821.50", 505}, {"27787500.00", 705}, {"17911418.06", 915}},
        // The widest line of the instalment-credit page.
        {{"999.999 % Zins p.M. = DM: ", 0}, {"99999999.99", 780}},
    };
    constexpr int DotsPerMetre = 11811;
    constexpr int Margin = 80;
    const QFont font = PrinterFont();
    ASSERT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    for (const auto& line : lines) {
        SCOPED_TRACE(line.back().text);
        QImage image(1000, 100 * static_cast<int>(line.size()), QImage::Format_RGB32);
        image.setDotsPerMeterX(DotsPerMetre);
        image.setDotsPerMeterY(DotsPerMetre);
        image.fill(Qt::white);
        DeviceContext context(image, font, image.width());
        QPainter painter(&image);
        context.SetPainter(&painter);
        // 10 pt at 300 dpi is 41 2/3 units.
        EXPECT_GE(context.GetTextMetrics().height, 41);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const bool left = line[i].right == 0;
            context.SetTextAlign(left ? platform::TextAlign::LeftTop
                                      : platform::TextAlign::RightTop);
            context.TextOut(left ? Margin : line[i].right, 20 + 100 * static_cast<int>(i),
                            line[i].text);
        }
        const int advance = painter.fontMetrics().horizontalAdvance(QLatin1Char('0'));
        context.SetPainter(nullptr);
        painter.end();

        std::vector<QRect> ink;
        for (std::size_t i = 0; i < line.size(); ++i)
            ink.push_back(Ink(image, 100 * static_cast<int>(i), 100 * static_cast<int>(i) + 100));
        EXPECT_GE(ink.front().left(), Margin) << line.front().text << " reaches into the margin";
        // White space of at least a whole character between neighbours.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i].right != 0) {
                EXPECT_LE(ink[i].right(), line[i].right);
            }
            EXPECT_LT(ink[i].right() + advance, ink[i + 1].left())
                << line[i].text << " comes too close to " << line[i + 1].text << " in "
                << QFontInfo(font).family().toStdString();
        }
    }
}

} // namespace
} // namespace finvista::qt
