#include "platform/qt/charts/chart_module.h"

#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace finvista::charts {

namespace {

using platform::Chart;
using platform::ChartAxis;
using platform::SeriesKind;

// The chart is laid out at this width in its own units whatever the target; the texts have pixel
// sizes in these units, so on paper they scale with the rectangle as the lines do.
constexpr qreal LayoutWidth = 1000;
constexpr int TitlePixels = 15;
constexpr int TextPixels = 12;
// Beyond this many years, a label stands for a group of years.
constexpr int MostYearLabels = 12;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The title in lines of at most TitleLineCharacters, broken after its commas, as rich text: the
// chart cuts a title that is wider than itself, but gives every line of rich text its room.
QString TitleText(const std::string& title) {
    constexpr qsizetype TitleLineCharacters = 90;
    const QStringList parts = Text(title).split(QStringLiteral(", "));
    QStringList lines;
    QString line;
    for (const QString& part : parts) {
        if (!line.isEmpty() && line.size() + 2 + part.size() > TitleLineCharacters) {
            lines.append(line + QLatin1Char(','));
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + part;
    }
    lines.append(line);
    for (QString& text : lines)
        text = text.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

QFont Pixels(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The horizontal position of the end of a month: the bars of year i stand centred on i, the year
// itself reaching from i - 0.5 to i + 0.5.
qreal MonthPosition(const Chart& chart, int year, int month) {
    return (year - chart.firstYear) - 0.5 + month / 12.0;
}

QCategoryAxis* YearAxis(const Chart& chart) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(Text(chart.yearTitle));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    const int years = chart.lastYear - chart.firstYear + 1;
    const int group = (years + MostYearLabels - 1) / MostYearLabels;
    axis->setStartValue(-0.5);
    for (int first = 0; first < years; first += group) {
        const int last = std::min(years, first + group) - 1;
        axis->append(QString::number(chart.firstYear + first), last + 0.5);
    }
    axis->setRange(-0.5, years - 0.5);
    return axis;
}

QCategoryAxis* ValueAxis(const ChartAxis& values) {
    auto* axis = new QCategoryAxis;
    axis->setTitleText(Text(values.title));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    if (values.ticks.size() < 2)
        return axis;
    const double low = values.ticks.front().value;
    const double high = values.ticks.back().value;
    // A category's label stands at its end, so the first tick ends a sliver below the axis.
    axis->setStartValue(low - (high - low) * 1e-6);
    for (const platform::ChartTick& tick : values.ticks)
        axis->append(Text(tick.label), tick.value);
    axis->setRange(low, high);
    return axis;
}

void StyleAxis(QAbstractAxis& axis) {
    axis.setLabelsFont(Pixels(TextPixels));
    axis.setTitleFont(Pixels(TextPixels, true));
}

QChart* BuildChart(const Chart& data) {
    auto* chart = new QChart;
    chart->setTitle(TitleText(data.title));
    chart->setTitleFont(Pixels(TitlePixels, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(Pixels(TextPixels));
    chart->setAnimationOptions(QChart::NoAnimation);

    QCategoryAxis* years = YearAxis(data);
    QCategoryAxis* lineAxis = ValueAxis(data.lineAxis);
    QCategoryAxis* barAxis = ValueAxis(data.barAxis);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(years), static_cast<QAbstractAxis*>(lineAxis),
          static_cast<QAbstractAxis*>(barAxis)})
        StyleAxis(*axis);
    chart->addAxis(years, Qt::AlignBottom);
    chart->addAxis(lineAxis, Qt::AlignLeft);
    chart->addAxis(barAxis, Qt::AlignRight);
    // The grid follows the left axis; a second grid at the right axis's ticks would cross it.
    barAxis->setGridLineVisible(false);

    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(0.6);
    const int yearCount = data.lastYear - data.firstYear + 1;
    for (const platform::ChartSeries& series : data.series) {
        if (series.kind != SeriesKind::Bar)
            continue;
        auto* set = new QBarSet(Text(series.name));
        QList<qreal> values(yearCount, 0.0);
        for (const platform::ChartPoint& point : series.points) {
            const int index = point.year - data.firstYear;
            if (index >= 0 && index < yearCount)
                values[index] += point.value;
        }
        set->append(values);
        bars->append(set);
    }
    chart->addSeries(bars);
    bars->attachAxis(years);
    bars->attachAxis(barAxis);

    // The lines go over the bars.
    for (const platform::ChartSeries& series : data.series) {
        if (series.kind != SeriesKind::Line)
            continue;
        auto* line = new QLineSeries;
        line->setName(Text(series.name));
        for (const platform::ChartPoint& point : series.points)
            line->append(MonthPosition(data, point.year, point.month), point.value);
        QPen pen(QColor(0xb0, 0x20, 0x30));
        pen.setWidthF(3);
        line->setPen(pen);
        chart->addSeries(line);
        line->attachAxis(years);
        line->attachAxis(lineAxis);
    }
    return chart;
}

// The chart window: the chart over a row of buttons.
class ChartWindow : public QWidget {
public:
    ChartWindow(QWidget* parent, const Chart& data, std::function<void()> print)
        : QWidget(parent, Qt::Window), print(std::move(print)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Grafik zum Plan"));
        setAccessibleName(Text(data.title));
        setAccessibleDescription(Text(data.summary));
        view = new QChartView(BuildChart(data), this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setAccessibleName(Text(data.title));
        view->setAccessibleDescription(Text(data.summary));
        view->setFocusPolicy(Qt::StrongFocus);

        auto* printButton = new QPushButton(QStringLiteral("&Drucken"), this);
        auto* copyButton = new QPushButton(QStringLiteral("&Kopieren"), this);
        auto* closeButton = new QPushButton(QStringLiteral("&Schließen"), this);
        printButton->setAccessibleDescription(
            QStringLiteral("Die Grafik unter dem Briefkopf drucken"));
        copyButton->setAccessibleDescription(
            QStringLiteral("Die Grafik als Bild in die Zwischenablage kopieren"));
        connect(printButton, &QPushButton::clicked, this, [this] { Print(); });
        connect(copyButton, &QPushButton::clicked, this, [this] { Copy(); });
        connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
        new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
        new QShortcut(QKeySequence::Print, this, this, [this] { Print(); });
        new QShortcut(QKeySequence::Copy, this, this, [this] { Copy(); });

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(printButton);
        buttons->addWidget(copyButton);
        buttons->addWidget(closeButton);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(view, 1);
        layout->addLayout(buttons);
        resize(900, 620);
        closeButton->setDefault(true);
        view->setFocus();
    }

private:
    void Print() {
        if (print)
            print();
    }

    void Copy() {
        auto* data = new QMimeData;
        data->setImageData(view->grab().toImage());
        data->setText(accessibleName() + QLatin1Char('\n') + accessibleDescription());
        QApplication::clipboard()->setMimeData(data);
    }

    std::function<void()> print;
    QChartView* view = nullptr;
};

} // namespace

} // namespace finvista::charts

extern "C" __attribute__((visibility("default"))) QWidget*
finvista_open_chart_window(QWidget* parent, const finvista::platform::Chart& chart,
                           std::function<void()> print) {
    auto* window = new finvista::charts::ChartWindow(parent, chart, std::move(print));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

extern "C" __attribute__((visibility("default"))) void
finvista_paint_chart(QPainter& painter, const QRectF& target,
                     const finvista::platform::Chart& chart) {
    QGraphicsScene scene;
    QChart* built = finvista::charts::BuildChart(chart);
    scene.addItem(built);
    const qreal height = finvista::charts::LayoutWidth * target.height() / target.width();
    const QRectF layout(0, 0, finvista::charts::LayoutWidth, height);
    built->setGeometry(layout);
    scene.setSceneRect(layout);
    // The chart lays itself out in posted events; they are done before it is painted, without
    // letting the user's input in.
    QCoreApplication::sendPostedEvents();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, layout);
    painter.restore();
}
