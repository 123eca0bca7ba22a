/*
 * Fetches the chart functions from a shared library on demand and calls them through two pointers.
 * OpenWindow and Paint go through Load first, and PaintChartOnPage builds on Paint with a plain
 * substitute for when it fails.
 */
#include "platform/qt/qt_chart_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QRect>

#include <utility>

namespace finvista::qt {

ChartModule::ChartModule()
    : library(QDir(QCoreApplication::applicationDirPath())
                  .filePath(QStringLiteral(FINVISTA_CHART_MODULE))) {
}

bool ChartModule::Load() {
    // Both pointers are needed to count as loaded; after a failure the next call tries again.
    if (openWindow && paint)
        return true;
    if (!library.load())
        return false;
    openWindow =
        reinterpret_cast<FinvistaOpenChartWindow>(library.resolve(FinvistaOpenChartWindowName));
    paint = reinterpret_cast<FinvistaPaintChart>(library.resolve(FinvistaPaintChartName));
    return openWindow && paint;
}

QWidget* ChartModule::OpenWindow(QWidget* parent, const platform::Chart& chart,
                                 std::function<void()> print) {
    if (!Load())
        return nullptr;
    return openWindow(parent, chart, std::move(print));
}

bool ChartModule::Paint(QPainter& painter, const QRectF& target, const platform::Chart& chart) {
    if (!Load())
        return false;
    paint(painter, target, chart);
    return true;
}

void PaintChartOnPage(std::unique_ptr<ChartModule>& charts, QPainter& painter, const QRect& target,
                      const platform::Chart& chart) {
    if (!charts)
        charts = std::make_unique<ChartModule>();
    // The module may change pen, font or transform; restoring before the substitute is drawn keeps
    // that out of it and of the rest of the page.
    painter.save();
    const bool drawn = charts->Paint(painter, QRectF(target), chart);
    painter.restore();
    if (drawn)
        return;
    painter.drawRect(target);
    painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(chart.title));
}

} // namespace finvista::qt
