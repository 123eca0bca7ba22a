/*
 * Lays out one page with a chart and its summary. PrintPage prints the letterhead, then hands the
 * room between the cursor and the bottom limit to DrawChartBody. That function wraps the summary
 * first, because the number of its lines decides how high the chart may be.
 */
#include "plans/chart_printout.h"

#include <algorithm>
#include <utility>

namespace finvista {

namespace {

// The width of a printed line in characters that the letterhead's narrow margins leave room for.
constexpr int LineCharacters = 80;

} // namespace

std::vector<std::string> WrappedLines(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        // The 1 is the blank before the word. With width 10, "ab cdefgh" has 2 + 1 + 6 = 9
        // characters and stays whole; a following "ij" would make 12 and starts a new line.
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(std::move(line));
            // A moved-from string has no specified content, and the next statement relies on an
            // empty line.
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

void DrawChartBody(platform::DeviceContext& dc, const platform::Chart& chart, int leftMargin,
                   int pageWidth, int top, int bottomLimit, int lineStep) {
    const std::vector<std::string> summary = WrappedLines(chart.summary, LineCharacters);
    const int width = std::max(0, pageWidth - 2 * leftMargin);
    // Room for an empty line and the summary under the chart.
    const int room = bottomLimit - top - (static_cast<int>(summary.size()) + 2) * lineStep;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With
    // three summary lines and a step of 40, 200 are kept free: the lines start 80, 120 and 160
    // below the chart.
    const int height = std::clamp(width * 3 / 4, 0, std::max(0, room));
    if (width > 0 && height > 0)
        dc.DrawChart(leftMargin, top, width, height, chart);
    dc.SetTextAlign(platform::TextAlign::LeftTop);
    int y = top + height + lineStep;
    for (const std::string& line : summary) {
        y += lineStep;
        dc.TextOut(leftMargin, y, line);
    }
}

ChartPrintout::ChartPrintout(std::string title, platform::Chart chart, const Letterhead& letterhead,
                             const Presentation& presentation)
    : ResultPrintout(std::move(title), letterhead, presentation), chart(std::move(chart)) {
}

void ChartPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    DrawChartBody(*dc, chart, Layout().leftMargin, pageWidth, cursorY + lineStep, bottomLimit,
                  lineStep);
}

} // namespace finvista
