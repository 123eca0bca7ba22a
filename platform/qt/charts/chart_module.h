// The interface of the chart module, the shared object that holds everything drawn with Qt
// Charts. The Qt backend loads it with the first chart, so the program starts without Qt Charts;
// both sides are built from this header.
#pragma once

#include "platform/chart.h"

#include <functional>

class QPainter;
class QRectF;
class QWidget;

// A window of its own (parent: the window it stands beside) showing chart: it follows its size,
// Esc closes it, "Drucken" calls print, "Kopieren" puts the chart on the clipboard as a picture.
// The window deletes itself when closed.
using FinvistaOpenChartWindow = QWidget* (*)(QWidget* parent,
                                             const finvista::platform::Chart& chart,
                                             std::function<void()> print);
// Paints chart into target on painter, every text scaled with the rectangle.
using FinvistaPaintChart = void (*)(QPainter& painter, const QRectF& target,
                                    const finvista::platform::Chart& chart);

// The exported names of the two functions.
inline constexpr char FinvistaOpenChartWindowName[] = "finvista_open_chart_window";
inline constexpr char FinvistaPaintChartName[] = "finvista_paint_chart";
