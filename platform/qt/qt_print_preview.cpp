/*
 * Records each page as a QPicture in the printer's 300 dpi pixels, then shows all of them scaled
 * down in a modal window. A page passes through StartPage, the drawing calls and EndPage, which
 * adds the finished picture to the list that EndDocument replays. The drawing calls share one
 * painter and do nothing while no page is open. Nothing is printed here: the user's answer is only
 * kept for PrintRequested.
 */
#include "platform/qt/qt_print_preview.h"

#include "platform/qt/qt_chart_module.h"
#include "platform/qt/qt_fonts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPdfWriter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace finvista::qt {

namespace {

constexpr int Resolution = 300;
// An x coordinate with this value stands for the right edge of the printable area; DrawLine puts
// the page width in its place.
constexpr int RightEdge = 32767;

} // namespace

PreviewDevice::PreviewDevice(QWidget* parent, const QPageLayout& layout) : parent(parent) {
    const QRect printable = layout.paintRectPixels(Resolution);
    pageWidth = printable.width();
    pageHeight = printable.height();
    // The font's metrics are those of the printer's device; the pages are recorded in its
    // pixels, with the font given in pixels, so the recording does not depend on the screen.
    QPdfWriter device(QStringLiteral("/dev/null"));
    device.setResolution(Resolution);
    device.setPageLayout(layout);
    const QFont printerFont(PrinterFont(), &device);
    const QFontMetrics printerMetrics(printerFont, &device);
    // A font can report a negative leading; 0 is the least that is passed on to the line layout.
    metrics = {printerMetrics.height(), std::max(0, printerMetrics.leading())};
    font = PrinterFont();
    // Turns the point size into pixels of the 300 dpi device: a 12 point font, for example,
    // becomes 12 × 300 / 72 = 50 pixels.
    font.setPixelSize(QFontInfo(printerFont).pixelSize());
}

// Defined here and not in the header, which only declares ChartModule: the unique_ptr needs the
// full type to delete it.
PreviewDevice::~PreviewDevice() {
    if (painter.isActive())
        painter.end();
}

platform::PrintError PreviewDevice::StartDocument(const std::string& documentTitle) {
    title = documentTitle;
    pages.clear();
    return platform::PrintError::None;
}

platform::PrintError PreviewDevice::StartPage() {
    // A fresh picture for each page; the one before it lives on as the copy in pages.
    current = QPicture();
    current.setBoundingRect(QRect(0, 0, pageWidth, pageHeight));
    if (!painter.begin(&current))
        return platform::PrintError::General;
    // begin() resets the painter's state, so font and pen are set again for each page.
    painter.setFont(font);
    QPen pen(Qt::black);
    pen.setWidth(1);
    painter.setPen(pen);
    return platform::PrintError::None;
}

void PreviewDevice::EndPicture() {
    if (painter.isActive())
        painter.end();
}

platform::PrintError PreviewDevice::EndPage() {
    // The recording is complete only once the painter has ended, so this comes before the picture
    // is copied into the list.
    EndPicture();
    pages.push_back(current);
    return platform::PrintError::None;
}

platform::PrintError PreviewDevice::EndDocument() {
    EndPicture();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Druckvorschau: %1").arg(QString::fromStdString(title)));
    dialog.setObjectName(QStringLiteral("printPreview"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* scroll = new QScrollArea(&dialog);
    auto* sheets = new QWidget(scroll);
    sheets->setObjectName(QStringLiteral("pages"));
    auto* sheetLayout = new QVBoxLayout(sheets);
    // The pages one under the other, each on white paper with the printable area's border, at a
    // quarter of the printer's resolution.
    constexpr qreal Scale = 0.25;
    for (const QPicture& page : pages) {
        // A printable width of 2400 pixels gives an image 600 pixels wide, and the painter's scale
        // shrinks the recorded coordinates to match.
        QImage image(QSize(qRound(pageWidth * Scale), qRound(pageHeight * Scale)),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter replay(&image);
        replay.setRenderHint(QPainter::Antialiasing);
        replay.setRenderHint(QPainter::TextAntialiasing);
        replay.scale(Scale, Scale);
        replay.drawPicture(0, 0, page);
        replay.end();
        auto* sheet = new QLabel(sheets);
        sheet->setObjectName(QStringLiteral("page"));
        sheet->setPixmap(QPixmap::fromImage(image));
        sheet->setFrameShape(QFrame::Box);
        sheetLayout->addWidget(sheet, 0, Qt::AlignHCenter);
    }
    // Set only after the sheets have their layout and labels, because the scroll area takes the
    // widget's size from that layout.
    scroll->setWidget(sheets);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* print =
        buttons->addButton(QStringLiteral("&Drucken"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (parent)
        dialog.setWindowModality(Qt::WindowModal);
    // A page wide and as tall as the screen leaves room for, frame and buttons included.
    QSize size(qRound(pageWidth * Scale) + 80, 900);
    // Without a parent window the primary screen sets the limit. A 600 pixel page asks for 680 ×
    // 900; on a screen with 1366 × 728 available the height is cut to 668.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        size = size.boundedTo(QSize(room.width() - 40, room.height() - 60));
    }
    dialog.resize(size);
    // exec() blocks until the window is answered; closing it by its frame counts as a rejection
    // and leaves the request false.
    printRequested = dialog.exec() == QDialog::Accepted;
    return platform::PrintError::None;
}

void PreviewDevice::AbortDocument(platform::PrintError /*reason*/) {
    EndPicture();
    pages.clear();
}

// The values come from the constructor, so the layout can ask for them before any page is started.
platform::TextMetrics PreviewDevice::GetTextMetrics() const {
    return metrics;
}

void PreviewDevice::TextOut(int x, int y, const std::string& text) {
    if (!painter.isActive())
        return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics fontMetrics = painter.fontMetrics();
    // Right-aligned text ends at x: with x 1000 and a text 300 wide it starts at 700. The y passed
    // in is the top of the line while drawText expects the baseline, hence the added ascent.
    const int left =
        align == platform::TextAlign::RightTop ? x - fontMetrics.horizontalAdvance(line) : x;
    painter.drawText(left, y + fontMetrics.ascent(), line);
}

void PreviewDevice::DrawLine(int x1, int y1, int x2, int y2) {
    if (!painter.isActive())
        return;
    // Only the exact value is replaced, and only in x; y coordinates pass through unchanged.
    painter.drawLine(x1 == RightEdge ? pageWidth : x1, y1, x2 == RightEdge ? pageWidth : x2, y2);
}

void PreviewDevice::DrawChart(int x, int y, int width, int height, const platform::Chart& chart) {
    if (painter.isActive())
        PaintChartOnPage(charts, painter, QRect(x, y, width, height), chart);
}

} // namespace finvista::qt
