/*
 * Builds the journal window from game_.journal.record(): the event list newest first, a note on
 * the journal's state, and one summary line per plot. plot() turns a plot's control name into
 * day/value points for charting. Nothing is cached, so each draw reads the record afresh. The
 * listener registered in the constructor asks for a redraw only while the window is showing.
 */
#include "journal_model.h"

#include <algorithm>

#include "calendar.h"

namespace kremnedol {

// Each row gives a control name, a title, the DaySample member to follow and the text placed
// before and after the value. For example, money of 1234 shows as "$1234" and mood of 75 as "75%".
const JournalModel::Plot JournalModel::kPlots[3] = {
    {"chmoney", "Деньги", &DaySample::money, "$", ""},
    {"chexp", "Опыт", &DaySample::experience, "", " е.о."},
    {"chmood", "Настроение", &DaySample::mood, "", "%"},
};

namespace {

std::string momentText(const GameMoment& when) {
    // The hour is not zero-padded, so hour 9 gives "<date> 9:00".
    return shortDate(when.day) + " " + std::to_string(when.hour) + ":00";
}

std::string eventLine(const JournalEntry& entry) {
    std::string line = momentText(entry.when) + "  " + journalEventText(entry.kind).title;
    // The colon and detail are added only when there is a detail.
    if (!entry.detail.empty()) line += ": " + entry.detail;
    return line;
}

}  // namespace

JournalModel::JournalModel(Game& game) : WindowModel("TJournal"), game_(game) {
    bindText("lbnote", [this] { return note(); });
    bind({.name = "lbevents",
          .view = [this] { return ControlView{.position = -1, .items = eventLines()}; }});
    // plot refers to an element of the static array, so capturing it by reference stays valid for
    // the model's lifetime.
    for (const Plot& plot : kPlots) bindText(plot.name, [this, &plot] { return summary(plot); });
    bindButton("bclose", "Закрыть", [this] { game_.navigator.close(windowName()); });
    game_.journal.setChangedListener([this] {
        if (isShowing()) changed();
    });
}

std::vector<std::string> JournalModel::eventLines() const {
    const auto& events = game_.journal.record().events;
    std::vector<std::string> lines;
    lines.reserve(events.size());
    // The events are walked backwards, so the last one stored becomes the first line.
    std::transform(events.rbegin(), events.rend(), std::back_inserter(lines), eventLine);
    return lines;
}

std::vector<PlotPoint> JournalModel::plot(const std::string& name) const {
    const auto* plot = std::find_if(std::begin(kPlots), std::end(kPlots),
                                    [&](const Plot& p) { return p.name == name; });
    std::vector<PlotPoint> points;
    // An unknown name gives an empty list rather than an error.
    if (plot == std::end(kPlots)) return points;
    for (const DaySample& day : game_.journal.record().days)
        points.push_back({day.day, day.*(plot->value)});
    return points;
}

std::string JournalModel::note() const {
    const JournalRecord& record = game_.journal.record();
    // Only the first matching case is shown: a journal lost on load comes before forgotten events,
    // which come before an empty journal.
    if (game_.journal.lostOnLoad()) return "Журнал из записи повреждён, так что он начат заново.";
    if (record.forgottenEvents > 0)
        return "Самые давние события (" + std::to_string(record.forgottenEvents) +
               ") в журнал уже не влезли.";
    if (record.events.empty() && record.days.empty())
        return "Пока ничего не случилось. Первый день ляжет в журнал в полночь.";
    return "Всё, что с тобой было, — от свежего к давнему.";
}

std::string JournalModel::summary(const Plot& plot) const {
    const auto& days = game_.journal.record().days;
    // With no days there is no last value, minimum or maximum, so only the title is reported.
    if (days.empty()) return std::string(plot.title) + ": пока ни одного дня";
    // The lambda compares only the followed member, so each plot gets its own minimum and maximum
    // day.
    const auto [low, high] = std::minmax_element(
        days.begin(), days.end(),
        [&](const DaySample& a, const DaySample& b) { return a.*(plot.value) < b.*(plot.value); });
    const auto shown = [&](int value) {
        return plot.unitBefore + std::to_string(value) + plot.unitAfter;
    };
    // For money of 100, 50 and 300, the last being 300, this gives "Деньги: $300 на <date>, от $50
    // до $300".
    return std::string(plot.title) + ": " + shown(days.back().*(plot.value)) + " на " +
           shortDate(days.back().day) + ", от " + shown((*low).*(plot.value)) + " до " +
           shown((*high).*(plot.value));
}

}  // namespace kremnedol
