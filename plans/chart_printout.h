// The chart of a plan on paper: the page body of a chart under the letterhead, and a printout of
// that one page.
#pragma once

#include "platform/chart.h"
#include "platform/device_context.h"
#include "print/result_printout.h"

#include <string>
#include <vector>

namespace finvista {

// Draws a chart's page body from top down to bottomLimit: the chart, which carries its title,
// across the width between the left margins, at most three quarters of that width high so it
// keeps the proportions of the window, and below it the summary in lines at the left margin.
void DrawChartBody(platform::DeviceContext& dc, const platform::Chart& chart, int leftMargin,
                   int pageWidth, int top, int bottomLimit, int lineStep);

// One page: the page frame and the chart's body.
class ChartPrintout : public ResultPrintout {
public:
    ChartPrintout(std::string title, platform::Chart chart, const Letterhead& letterhead,
                  const Presentation& presentation = {});

    void PrintPage(int pageNumber) override;

private:
    platform::Chart chart;
};

// text cut into lines of at most width characters at its blanks; a word longer than width
// stands on a line of its own.
std::vector<std::string> WrappedLines(const std::string& text, int width);

} // namespace finvista
