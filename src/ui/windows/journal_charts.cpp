// The module that draws the journal's plots with Qt Charts; the game loads it when the journal
// first shows.
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "chart_look.h"
#include "game_look.h"
#include "journal_plot.h"
#include "value_scale.h"

namespace kremnedol {

namespace {

// The game's day numbers count from 30 December 1899; this one is 1 January 1970.
constexpr double kEpochDay = 25569;
constexpr double kMsPerDay = 86'400'000;

// Noon, so that no time zone moves a point onto the day before.
qint64 msecsOf(Date day) {
    return static_cast<qint64>((day - kEpochDay + 0.5) * kMsPerDay);
}

class Chart : public QChart {
public:
    Chart() {
        look::styleChart(*this);
        series_->setPen(QPen(look::kValue, 2));
        addSeries(series_);
        days_->setFormat("dd.MM.yy");
        days_->setTickCount(kDayTicks);
        values_->setLabelFormat("%d");
        for (QAbstractAxis* axis :
             {static_cast<QAbstractAxis*>(days_), static_cast<QAbstractAxis*>(values_)}) {
            look::styleAxis(*axis);
        }
        addAxis(days_, Qt::AlignBottom);
        addAxis(values_, Qt::AlignLeft);
        series_->attachAxis(days_);
        series_->attachAxis(values_);
    }

    void show(const std::vector<PlotPoint>& points) {
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(points.size()));
        for (const PlotPoint& p : points) line.append(QPointF(msecsOf(p.day), p.value));
        series_->replace(line);
        // A line needs two days; a single one shows as a dot.
        series_->setPointsVisible(points.size() == 1);
        // An empty plot shows its grid only: its title says there is no day yet.
        days_->setLabelsVisible(!points.empty());
        values_->setLabelsVisible(!points.empty());
        if (points.empty()) return;
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const PlotPoint& a, const PlotPoint& b) { return a.value < b.value; });
        const double margin = std::max(1.0, (high->value - low->value) * 0.08);
        // Money, experience and mood are never below zero, nor is their axis.
        const double bottom =
            low->value >= 0 ? std::max(0.0, low->value - margin) : low->value - margin;
        const ValueScale scale = roundValueScale(bottom, high->value + margin, kValueTicks);
        values_->setRange(scale.low, scale.high);
        values_->setTickCount(scale.ticks);
        // A single day still gets a span to sit in.
        const Date first = points.front().day - 1;
        const Date last = points.back().day + 1;
        days_->setRange(QDateTime::fromMSecsSinceEpoch(msecsOf(first)),
                        QDateTime::fromMSecsSinceEpoch(msecsOf(last)));
        // Ticks at least a day apart, so that no date shows twice.
        days_->setTickCount(std::min(kDayTicks, static_cast<int>(last - first) + 1));
    }

private:
    static constexpr int kDayTicks = 5;
    static constexpr int kValueTicks = 4;

    QLineSeries* series_ = new QLineSeries(this);
    QDateTimeAxis* days_ = new QDateTimeAxis(this);
    QValueAxis* values_ = new QValueAxis(this);
};

class ChartPlot : public JournalPlot {
public:
    ChartPlot(QWidget& parent, const char* name)
        : chart_(new Chart), view_(new QChartView(chart_, &parent)) {
        view_->setObjectName(name);
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setStyleSheet("background: transparent");
        view_->setMinimumHeight(150);
    }

    QWidget& widget() override { return *view_; }

    void draw(const std::vector<PlotPoint>& points, const std::string& title) override {
        chart_->setTitle(QString::fromStdString(title));
        if (everDrawn_ && points == drawn_) return;
        everDrawn_ = true;
        drawn_ = points;
        chart_->show(points);
    }

private:
    Chart* chart_;
    QChartView* view_;
    std::vector<PlotPoint> drawn_;
    bool everDrawn_ = false;
};

}  // namespace
}  // namespace kremnedol

extern "C" __attribute__((visibility("default"))) kremnedol::JournalPlot*
kremnedol_make_journal_plot(QWidget* parent, const char* name) {
    return new kremnedol::ChartPlot(*parent, name);
}
