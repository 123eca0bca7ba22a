/*
 * Turns top-edge text, line and chart calls into QPainter drawing. SetPainter lends the painter,
 * and without one the drawing calls do nothing, while GetTextMetrics works from the font and
 * device alone.
 */
#include "platform/qt/qt_device_context.h"

#include "platform/qt/qt_chart_module.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace finvista::qt {

namespace {

constexpr int RightEdge = 32767;

} // namespace

DeviceContext::DeviceContext(const QPaintDevice& device, const QFont& font, int pageWidth)
    : device(device), font(font), pageWidth(pageWidth) {
}

// Defined here because the header only declares ChartModule, and unique_ptr needs the full type to
// delete it.
DeviceContext::~DeviceContext() = default;

void DeviceContext::SetPainter(QPainter* newPainter) {
    painter = newPainter;
    if (!painter)
        return;
    // Tied to the device as in GetTextMetrics, so measured and drawn text agree in size.
    painter->setFont(QFont(font, &device));
    // One device pixel wide, the old platform's default pen.
    QPen pen(Qt::black);
    pen.setWidth(1);
    painter->setPen(pen);
}

platform::TextMetrics DeviceContext::GetTextMetrics() const {
    const QFontMetrics metrics(font, &device);
    // A font may report negative leading; it counts as 0.
    return {metrics.height(), std::max(0, metrics.leading())};
}

void DeviceContext::TextOut(int x, int y, const std::string& text) {
    if (!painter)
        return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics = painter->fontMetrics();
    // QPainter draws at the baseline; the device context is asked for the top edge.
    const int left =
        align == platform::TextAlign::RightTop ? x - metrics.horizontalAdvance(line) : x;
    // With x 500, y 100, a width of 120 and an ascent of 30, right-aligned text starts at 380 on
    // baseline 130.
    painter->drawText(left, y + metrics.ascent(), line);
}

void DeviceContext::DrawLine(int x1, int y1, int x2, int y2) {
    if (!painter)
        return;
    // Only exactly 32767 is replaced; other values past the page width go through unchanged.
    if (x1 == RightEdge)
        x1 = pageWidth;
    if (x2 == RightEdge)
        x2 = pageWidth;
    painter->drawLine(x1, y1, x2, y2);
}

void DeviceContext::DrawChart(int x, int y, int width, int height, const platform::Chart& chart) {
    if (painter)
        PaintChartOnPage(charts, *painter, QRect(x, y, width, height), chart);
}

} // namespace finvista::qt
