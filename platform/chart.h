// A chart as data: its title, the summary a screen reader reads, the axes with their labelled
// ticks and the series drawn against the years. The Qt backend draws it on screen and on paper;
// the headless backend records it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace finvista::platform {

// A value at the end of a month (month 1..12, year with its century). The points of a bar series
// stand for whole years and carry month 0.
struct ChartPoint {
    int year = 0;
    int month = 0;
    double value = 0;

    bool operator==(const ChartPoint&) const = default;
};

// A line runs through its points in their order (two points on one month make a step). The bar
// series of a chart stack per year, in their order from the axis outwards.
enum class SeriesKind : std::uint8_t { Line, Bar };

struct ChartSeries {
    std::string name; // as the legend shows it
    SeriesKind kind = SeriesKind::Line;
    std::vector<ChartPoint> points;

    bool operator==(const ChartSeries&) const = default;
};

// A labelled mark on an axis; the label is the figure as the program formats it.
struct ChartTick {
    double value = 0;
    std::string label;

    bool operator==(const ChartTick&) const = default;
};

// A value axis: its title and its ticks, rising, the first and the last bounding the axis.
struct ChartAxis {
    std::string title;
    std::vector<ChartTick> ticks;

    bool operator==(const ChartAxis&) const = default;
};

// The years run along the bottom from firstYear to lastYear, each labelled with four digits. The
// line series are measured on lineAxis (left), the bar series on barAxis (right).
struct Chart {
    std::string title;
    std::string summary;
    std::string yearTitle;
    int firstYear = 0;
    int lastYear = 0;
    ChartAxis lineAxis;
    ChartAxis barAxis;
    std::vector<ChartSeries> series;

    bool operator==(const Chart&) const = default;
};

} // namespace finvista::platform
