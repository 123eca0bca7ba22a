// The chart of a plan on paper: a page under the letterhead with the chart's title, the chart
// and its summary; and a plan printout that ends with that page.
#pragma once

#include "platform/chart.h"
#include "print/result_printout.h"

#include <string>
#include <vector>

namespace finvista {

// One page: the letterhead, the chart with its title across the width between the left margins,
// and below it the summary.
class ChartPrintout : public ResultPrintout {
public:
    ChartPrintout(std::string title, platform::Chart chart, const Letterhead& letterhead);

    void PrintPage(int pageNumber) override;

private:
    platform::Chart chart;
};

// The pages of a plan printout, then the chart's page. The chart's page is the one after the
// plan printout's last page, so it carries the page number that follows.
class PlanWithChartPrintout : public ResultPrintout {
public:
    // plan outlives this printout.
    PlanWithChartPrintout(ResultPrintout& plan, platform::Chart chart,
                          const Letterhead& letterhead);

    void SetPrintParams(platform::DeviceContext& context, int width, int height) override;
    bool HasPage(int pageNumber) override;
    void PrintPage(int pageNumber) override;
    void Rewind() override;

private:
    ResultPrintout& plan;
    ChartPrintout chartPage;
    int chartPageNumber = 0; // 0 while the plan's pages last
};

// text cut into lines of at most width characters at its blanks; a word longer than width
// stands on a line of its own.
std::vector<std::string> WrappedLines(const std::string& text, int width);

} // namespace finvista
