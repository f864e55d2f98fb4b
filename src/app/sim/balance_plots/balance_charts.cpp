// The module that draws the balance report's plots with Qt Charts; the simulation runner loads it
// only when it writes a report, so that it needs neither Qt nor a display otherwise.
#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "chart_look.h"
#include "game_look.h"
#include "sim/autoplay/balance_plots.h"

namespace kremnedol::sim {

namespace {

// A file has no picture behind it, so the plot brings the game's navy with it.
const QColor kBackdrop{0x14, 0x1c, 0x30};
// The fourth component is alpha, so the band is see-through and the median line shows over it.
const QColor kBand{0x3c, 0xff, 0x7a, 0x50};

// A report is written from a program without Qt, which needs an application for the plots'
// fonts; offscreen unless the caller asked for a platform, so that no display is needed.
std::unique_ptr<QApplication> applicationIfNone() {
    // An application that already exists is left alone; the null pointer keeps the caller from
    // deleting it.
    if (QCoreApplication::instance()) return nullptr;
    // The last argument 0 keeps a platform the caller already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because QApplication keeps using argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "kremnedol-sim";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

std::unique_ptr<QChart> chartTitled(const std::string& title) {
    auto chart = std::make_unique<QChart>();
    look::styleChart(*chart);
    chart->setBackgroundVisible(true);
    chart->setBackgroundBrush(kBackdrop);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(12, 8, 16, 8));
    chart->setTitle(QString::fromStdString(title));
    return chart;
}

void addAxis(QChart& chart, QAbstractAxis* axis, Qt::Alignment side, const char* title) {
    look::styleAxis(*axis);
    axis->setTitleText(title);
    axis->setTitleBrush(look::kDisabledText);
    QFont font = axis->titleFont();
    font.setPointSize(8);
    axis->setTitleFont(font);
    chart.addAxis(axis, side);
    // The axis is attached only to series already on the chart, so series must be added before
    // their axes.
    for (QAbstractSeries* series : chart.series()) series->attachAxis(axis);
}

QValueAxis* valueAxis(double low, double high) {
    auto* axis = new QValueAxis;
    // An empty or flat range is widened to one unit, so least 0 and most 0 give 0..1;
    // applyNiceNumbers may then widen it to round ticks.
    axis->setRange(low, std::max(high, low + 1));
    axis->applyNiceNumbers();
    axis->setLabelFormat("%d");
    return axis;
}

std::unique_ptr<QChart> bandChart(const BandPlot& plot) {
    auto chart = chartTitled(plot.title);
    // No parent: the chart takes the median over when it is added.
    auto* median = new QLineSeries;
    // The area does not own its edges.
    auto* low = new QLineSeries(chart.get());
    auto* high = new QLineSeries(chart.get());
    for (const BandPoint& point : plot.points) {
        median->append(point.day, point.median);
        low->append(point.day, point.low);
        high->append(point.day, point.high);
    }
    // Upper edge first and lower edge second, as QAreaSeries takes them.
    auto* band = new QAreaSeries(high, low);
    band->setName("10–90 %");
    band->setBrush(kBand);
    band->setPen(Qt::NoPen);
    median->setName("медиана / median");
    median->setPen(QPen(look::kValue, 2));
    chart->addSeries(band);
    chart->addSeries(median);

    // On an empty list both iterators are the end, so they are read only behind `any`.
    const auto [first, last] =
        std::minmax_element(plot.points.begin(), plot.points.end(),
                            [](const BandPoint& a, const BandPoint& b) { return a.day < b.day; });
    // Both start at 0, so the value axis always includes zero.
    double least = 0;
    double most = 0;
    for (const BandPoint& point : plot.points) {
        least = std::min(least, point.low);
        most = std::max(most, point.high);
    }
    const bool any = !plot.points.empty();
    addAxis(*chart, valueAxis(any ? first->day : 0, any ? last->day : 1), Qt::AlignBottom,
            "игровые дни / game days");
    addAxis(*chart, valueAxis(least, most), Qt::AlignLeft, "");
    chart->legend()->show();
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setLabelColor(look::kText);
    return chart;
}

std::unique_ptr<QChart> barChart(const BarPlot& plot) {
    auto chart = chartTitled(plot.title);
    auto* counts = new QBarSet("игр / games");
    counts->setColor(look::kValue);
    counts->setBorderColor(look::kValue);
    auto* categories = new QBarCategoryAxis;
    int most = 0;
    for (const Bar& bar : plot.bars) {
        counts->append(bar.count);
        categories->append(QString::fromStdString(bar.label));
        most = std::max(most, bar.count);
    }
    QAbstractBarSeries* series =
        plot.sideways ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
    series->append(counts);
    chart->addSeries(series);
    addAxis(*chart, categories, plot.sideways ? Qt::AlignLeft : Qt::AlignBottom, "");
    auto* games = new QValueAxis;
    games->setRange(0, std::max(most, 1));
    games->setTickType(QValueAxis::TicksDynamic);
    games->setTickAnchor(0);
    // About five ticks, at least one game apart: 12 games gives an interval of (12+4)/5 = 3.
    games->setTickInterval(std::max(1, (most + 4) / 5));
    games->setLabelFormat("%d");
    addAxis(*chart, games, plot.sideways ? Qt::AlignBottom : Qt::AlignLeft, "игр / games");
    return chart;
}

bool save(std::unique_ptr<QChart> chart, const std::filesystem::path& file) {
    const QRectF area(0, 0, kPlotWidth, kPlotHeight);
    QGraphicsScene scene(area);
    // The scene takes the chart and deletes it when the scene goes out of scope at return.
    QChart* drawn = chart.release();
    scene.addItem(drawn);
    drawn->setGeometry(area);
    // Lets the chart lay itself out at the new geometry before it is painted.
    QCoreApplication::processEvents();
    QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, area, area);
    // The painter is ended before the image is saved, so the drawing is complete.
    painter.end();
    return image.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace
}  // namespace kremnedol::sim

// C linkage and default visibility let the runner find this function by name in the loaded module.
extern "C" __attribute__((visibility("default"))) void kremnedol_draw_balance_plots(
    const kremnedol::sim::BalancePlots* plots, std::vector<std::filesystem::path>* written) {
    using namespace kremnedol::sim;
    // Declared before the loops, so an application created here outlives every chart; all the
    // charts are drawn and destroyed inside save.
    const std::unique_ptr<QApplication> application = applicationIfNone();
    for (const BandPlot& plot : plots->bands) {
        // Only files actually written are listed for the caller.
        if (save(bandChart(plot), plot.file)) written->push_back(plot.file);
    }
    for (const BarPlot& plot : plots->bars) {
        if (save(barChart(plot), plot.file)) written->push_back(plot.file);
    }
}
