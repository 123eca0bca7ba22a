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
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

ChartPrintout::ChartPrintout(std::string title, platform::Chart chart, const Letterhead& letterhead)
    : ResultPrintout(std::move(title), letterhead), chart(std::move(chart)) {
}

void ChartPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    const std::vector<std::string> summary = WrappedLines(chart.summary, LineCharacters);
    // The chart, which carries its title, takes the room between the letterhead and the summary,
    // at most three quarters of its width high, so it keeps the proportions of the window.
    const int left = Layout().leftMargin;
    const int width = std::max(0, pageWidth - 2 * left);
    const int top = cursorY + lineStep;
    const int room = bottomLimit - top - (static_cast<int>(summary.size()) + 2) * lineStep;
    const int height = std::clamp(width * 3 / 4, 0, std::max(0, room));
    if (width > 0 && height > 0)
        dc->DrawChart(left, top, width, height, chart);
    cursorY = static_cast<std::int16_t>(top + height);
    Advance(1);
    for (const std::string& line : summary)
        PrintLine(line);
}

PlanWithChartPrintout::PlanWithChartPrintout(ResultPrintout& plan, platform::Chart chart,
                                             const Letterhead& letterhead)
    : ResultPrintout(plan.Title(), letterhead), plan(plan),
      chartPage(plan.Title(), std::move(chart), letterhead) {
}

void PlanWithChartPrintout::SetPrintParams(platform::DeviceContext& context, int width,
                                           int height) {
    ResultPrintout::SetPrintParams(context, width, height);
    plan.SetPrintParams(context, width, height);
    chartPage.SetPrintParams(context, width, height);
}

bool PlanWithChartPrintout::HasPage(int pageNumber) {
    if (chartPageNumber != 0)
        return false;
    if (!plan.HasPage(pageNumber))
        chartPageNumber = pageNumber;
    return true;
}

void PlanWithChartPrintout::PrintPage(int pageNumber) {
    if (pageNumber == chartPageNumber)
        chartPage.PrintPage(pageNumber);
    else
        plan.PrintPage(pageNumber);
}

void PlanWithChartPrintout::Rewind() {
    plan.Rewind();
    chartPageNumber = 0;
}

} // namespace finvista
