// A printer's device context: text metrics, text output, straight lines and charts in device
// units.
#pragma once

#include "platform/chart.h"

#include <string>

namespace finvista::platform {

enum class TextAlign { LeftTop, RightTop };

struct TextMetrics {
    int height = 0;          // character height of the default font
    int externalLeading = 0; // extra space the font asks for between lines
};

// Origin at the top left of the printable area, x to the right, y downwards.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;
    virtual TextMetrics GetTextMetrics() const = 0;
    virtual void SetTextAlign(TextAlign align) = 0;
    // Draws text in the default font; with LeftTop, (x, y) is its top left corner, with RightTop
    // its top right corner.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // A straight line; x = 32767 ends at the right edge of the page.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    // The chart filling the rectangle with its top left corner at (x, y): axes, series, legend
    // and title, scaled to the rectangle.
    virtual void DrawChart(int x, int y, int width, int height, const Chart& chart) = 0;
};

// Takes the drawing of pages that are laid out but not printed: counted before printing, or
// outside the pages chosen to print. Its metrics are those of the device it stands in for.
class DiscardingDeviceContext : public DeviceContext {
public:
    explicit DiscardingDeviceContext(TextMetrics metrics) : metrics(metrics) {}
    TextMetrics GetTextMetrics() const override { return metrics; }
    void SetTextAlign(TextAlign) override {}
    void TextOut(int, int, const std::string&) override {}
    void DrawLine(int, int, int, int) override {}
    void DrawChart(int, int, int, int, const Chart&) override {}

private:
    TextMetrics metrics;
};

} // namespace finvista::platform
