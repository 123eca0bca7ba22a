// A device context that records what a printout draws, page by page, and a page
// loop that runs a printout the way the printer does, for tests of printouts
// without a backend.
#pragma once

#include "platform/device_context.h"
#include "platform/printout.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace finvista::testing_print {

struct Op {
    enum class Kind { Text, Line, Chart } kind = Kind::Text;
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    bool right = false; // text right-aligned at x
    // Text: the text; Chart: the chart's title, drawn from (x, y) to (x2, y2).
    std::string text;

    bool operator==(const Op&) const = default;
};

inline Op Text(int x, int y, std::string text) {
    return {Op::Kind::Text, x, y, 0, 0, false, text};
}
inline Op RightText(int x, int y, std::string text) {
    return {Op::Kind::Text, x, y, 0, 0, true, text};
}
inline Op Rule(int x1, int y, int x2) {
    return {Op::Kind::Line, x1, y, x2, y, false, {}};
}

inline std::ostream& operator<<(std::ostream& out, const Op& op) {
    if (op.kind == Op::Kind::Chart)
        return out << "chart " << op.x << "," << op.y << " " << op.x2 << "," << op.y2 << " \""
                   << op.text << "\"";
    if (op.kind == Op::Kind::Line)
        return out << "line " << op.x << "," << op.y << " " << op.x2 << "," << op.y2;
    return out << (op.right ? "right " : "left ") << op.x << "," << op.y << " \"" << op.text
               << "\"";
}

using Page = std::vector<Op>;

// Character height 50 and external leading 0 as the headless printer has them.
class RecordingDevice : public platform::DeviceContext {
public:
    explicit RecordingDevice(int height = 50, int externalLeading = 0)
        : metrics{height, externalLeading} {}

    platform::TextMetrics GetTextMetrics() const override { return metrics; }
    void SetTextAlign(platform::TextAlign a) override { align = a; }
    void TextOut(int x, int y, const std::string& text) override {
        pages.back().push_back(
            {Op::Kind::Text, x, y, 0, 0, align == platform::TextAlign::RightTop, text});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        pages.back().push_back({Op::Kind::Line, x1, y1, x2, y2, false, {}});
    }
    void DrawChart(int x, int y, int width, int height, const platform::Chart& chart) override {
        pages.back().push_back({Op::Kind::Chart, x, y, x + width, y + height, false, chart.title});
        charts.push_back(chart);
    }

    std::vector<Page> pages;
    std::vector<platform::Chart> charts; // every chart drawn, in order

private:
    platform::TextMetrics metrics;
    platform::TextAlign align = platform::TextAlign::LeftTop;
};

// The printer's sequence: print parameters, dialog-info query, then pages from
// 1 while the next-page query agrees, up to page 32767.
inline std::vector<Page> PrintAll(platform::Printout& printout, RecordingDevice& device,
                                  int width = 2400, int height = 3300) {
    printout.SetPrintParams(device, width, height);
    int pageCount = -1;
    bool dialog = printout.GetDialogInfo(pageCount);
    if (dialog || pageCount != 0)
        return {};
    printout.BeginPrinting();
    printout.BeginDocument();
    for (int page = 1; page <= 32767; ++page) {
        device.pages.emplace_back();
        printout.PrintPage(page);
        if (!printout.HasPage(page + 1))
            break;
    }
    printout.EndDocument();
    printout.EndPrinting();
    return device.pages;
}

// The same on a page of 2400 by 3300 units and a device of the headless printer's metrics.
inline std::vector<Page> PrintAll(platform::Printout& printout) {
    RecordingDevice device;
    return PrintAll(printout, device);
}

// The first n operations of a page, or all of them when it has fewer.
inline Page Head(const Page& page, std::size_t n) {
    return Page(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(std::min(n, page.size())));
}

} // namespace finvista::testing_print
