#include "platform/qt/qt_print_preview.h"

#include "platform/qt/qt_fonts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace finvista::qt {

namespace {

constexpr int Resolution = 300;
constexpr qreal FileMarginMillimetres = 6.35;
constexpr int RightEdge = 32767;

} // namespace

std::unique_ptr<QPrinter> DefaultPrinter(bool& toFile) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    toFile = defaultPrinter.isNull();
    std::unique_ptr<QPrinter> printer;
    if (toFile) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(FileMarginMillimetres, FileMarginMillimetres,
                                          FileMarginMillimetres, FileMarginMillimetres),
                                QPageLayout::Millimeter);
    } else {
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }
    printer->setResolution(Resolution);
    printer->setFullPage(false);
    return printer;
}

PreviewDevice::PreviewDevice(QWidget* parent) : parent(parent) {
    bool toFile = false;
    printer = DefaultPrinter(toFile);
    const QRect printable = printer->pageLayout().paintRectPixels(printer->resolution());
    pageWidth = printable.width();
    pageHeight = printable.height();
    // The pages are recorded in printer pixels: the font is given in them, so the recording does
    // not depend on the screen's resolution.
    const QFont printerFont(PrinterFont(), printer.get());
    const QFontMetrics printerMetrics(printerFont, printer.get());
    metrics = {printerMetrics.height(), std::max(0, printerMetrics.leading())};
    font = PrinterFont();
    font.setPixelSize(QFontInfo(printerFont).pixelSize());
}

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
    current = QPicture();
    current.setBoundingRect(QRect(0, 0, pageWidth, pageHeight));
    if (!painter.begin(&current))
        return platform::PrintError::General;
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
    auto* view = new QPrintPreviewWidget(printer.get(), &dialog);
    view->setObjectName(QStringLiteral("pages"));
    QObject::connect(view, &QPrintPreviewWidget::paintRequested, [this](QPrinter* target) {
        QPainter replay(target);
        const qreal scale = static_cast<qreal>(target->resolution()) / Resolution;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0)
                target->newPage();
            replay.save();
            replay.scale(scale, scale);
            replay.drawPicture(0, 0, pages[i]);
            replay.restore();
        }
    });
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* print =
        buttons->addButton(QStringLiteral("&Drucken"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole);
    print->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (parent) {
        dialog.setWindowModality(Qt::WindowModal);
        dialog.resize(std::max(600, parent->width()), std::max(700, parent->height()));
    } else {
        dialog.resize(700, 800);
    }
    view->fitInView();
    printRequested = dialog.exec() == QDialog::Accepted;
    return platform::PrintError::None;
}

void PreviewDevice::AbortDocument(platform::PrintError /*reason*/) {
    EndPicture();
    pages.clear();
}

platform::TextMetrics PreviewDevice::GetTextMetrics() const {
    return metrics;
}

void PreviewDevice::TextOut(int x, int y, const std::string& text) {
    if (!painter.isActive())
        return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics fontMetrics = painter.fontMetrics();
    const int left =
        align == platform::TextAlign::RightTop ? x - fontMetrics.horizontalAdvance(line) : x;
    painter.drawText(left, y + fontMetrics.ascent(), line);
}

void PreviewDevice::DrawLine(int x1, int y1, int x2, int y2) {
    if (!painter.isActive())
        return;
    painter.drawLine(x1 == RightEdge ? pageWidth : x1, y1, x2 == RightEdge ? pageWidth : x2, y2);
}

} // namespace finvista::qt
