// The chart module, loaded when the first chart is shown or printed: the program starts without
// Qt Charts, and a run that draws no chart never loads it.
#pragma once

#include "platform/chart.h"
#include "platform/qt/charts/chart_module.h"

#include <functional>
#include <memory>

#include <QLibrary>
#include <QString>

class QPainter;
class QRect;
class QRectF;
class QWidget;

namespace finvista::qt {

class ChartModule {
public:
    // The module beside the program's folder, where the build and the installation put it.
    ChartModule();

    // Loads the module at the first call; false when it is missing or lacks its functions.
    bool Load();
    // Why Load failed.
    QString Error() const { return library.errorString(); }

    // The chart window (see chart_module.h); nullptr when the module cannot be loaded.
    QWidget* OpenWindow(QWidget* parent, const platform::Chart& chart, std::function<void()> print);
    // false when the module cannot be loaded.
    bool Paint(QPainter& painter, const QRectF& target, const platform::Chart& chart);

private:
    QLibrary library;
    FinvistaOpenChartWindow openWindow = nullptr;
    FinvistaPaintChart paint = nullptr;
};

// Draws chart into target on a page with the module loaded on demand into charts; without the
// module the rectangle is framed and names the chart.
void PaintChartOnPage(std::unique_ptr<ChartModule>& charts, QPainter& painter, const QRect& target,
                      const platform::Chart& chart);

} // namespace finvista::qt
