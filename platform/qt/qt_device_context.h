// A device context on a QPainter: the printer's default font, text in two alignments, lines.
#pragma once

#include "platform/device_context.h"

#include <memory>
#include <string>

#include <QFont>

class QPaintDevice;
class QPainter;

namespace finvista::qt {

class ChartModule;

// Coordinates are the paint device's pixels with the origin at the painter's origin.
class DeviceContext : public platform::DeviceContext {
public:
    // pageWidth: where a line to x = 32767 ends.
    DeviceContext(const QPaintDevice& device, const QFont& font, int pageWidth);
    ~DeviceContext() override;

    // Drawing goes to painter from here on (nullptr: nowhere). The metrics hold without one.
    void SetPainter(QPainter* painter);

    platform::TextMetrics GetTextMetrics() const override;
    void SetTextAlign(platform::TextAlign newAlign) override { align = newAlign; }
    void TextOut(int x, int y, const std::string& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    // Loads the chart module at the first chart (PaintChartOnPage).
    void DrawChart(int x, int y, int width, int height, const platform::Chart& chart) override;

private:
    const QPaintDevice& device;
    QFont font;
    int pageWidth;
    QPainter* painter = nullptr;
    platform::TextAlign align = platform::TextAlign::LeftTop;
    std::unique_ptr<ChartModule> charts;
};

} // namespace finvista::qt
