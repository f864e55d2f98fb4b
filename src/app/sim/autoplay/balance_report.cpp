/*
 * Writes a balance report for one policy from the recorded games: a Markdown file of tables
 * (summary, unwon games by cause, event totals, money at each rank, each unwon game) and then the
 * plots. writeBalanceReport tallies the losses once and shares them between the loss table and the
 * loss plot. It asks the drawer for the PNGs before writing any Markdown, and links only the plots
 * the drawer reports as written. Numbers pass through number(), and a dash stands wherever a
 * figure cannot be computed.
 */
#include "sim/autoplay/balance_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "sim/autoplay/balance_figures.h"
#include "sim/autoplay/percentile.h"

namespace kremnedol::sim {

namespace {

namespace fs = std::filesystem;
using Outcome = GameRecord::Outcome;

// Looked up by exact name in each game's moneyAtRank. The table rows follow this order.
constexpr const char* kRanks[] = {"Чайник", "Юзер", "Сисадмин", "Програмер", "Хакер"};

struct EventRow {
    const char* label;
    int GameRecord::*count;
};
// Each row names a GameRecord counter through a member pointer, so a new event needs only a new
// row here.
constexpr EventRow kEvents[] = {
    {"Аресты на рынке / arrests", &GameRecord::arrests},
    {"Поймала полиция / police catches", &GameRecord::policeCatches},
    {"Вирусные атаки / virus attacks", &GameRecord::virusAttacks},
    {"Съедено вирусами, Мб / megabytes eaten", &GameRecord::virusMegabytes},
    {"Кражи денег / hacker thefts", &GameRecord::hackerThefts},
    {"Украдены логины / stolen logins", &GameRecord::hackerLogins},
    {"Сгорели процессоры / burnt processors", &GameRecord::burntCpus},
    {"Сгорели модемы / burnt modems", &GameRecord::burntModems},
    {"Сломаны сидюки / broken CD drives", &GameRecord::brokenDrives},
};

// Whole numbers as they are, others to one decimal.
std::string number(double value) {
    char text[32];
    // 12.0 prints as "12.0" and drops ".0" to give "12", and 3.46 gives "3.5". A small negative
    // such as -0.04 gives "-0.0", then "-0", then "0".
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string shown = text;
    if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
    return shown == "-0" ? "0" : shown;
}

std::string figure(std::optional<double> value) {
    return value ? number(*value) : "—";
}

std::string share(int part, int whole) {
    // With no games this gives a dash instead of dividing by zero; 3 of 8 gives 37.5%.
    return whole == 0 ? "—" : number(100.0 * part / whole) + "%";
}

std::string reasonOf(const std::string& reason) {
    // An empty reason shows as ?, so the cell is never blank.
    return reason.empty() ? "?" : reason;
}

std::vector<double> winDays(const std::vector<GameRecord>& games) {
    std::vector<double> days;
    for (const GameRecord& game : games) {
        if (game.outcome == Outcome::Won) days.push_back(game.winDay);
    }
    return days;
}

void writeSummary(std::ostream& out, const std::vector<GameRecord>& games) {
    const std::vector<double> days = winDays(games);
    const int played = static_cast<int>(games.size());
    const int won = static_cast<int>(days.size());
    out << "| Показатель / figure | Значение / value |\n|---|---|\n"
        << "| Сыграно игр / games played | " << played << " |\n"
        << "| Побед / won | " << won << " (" << share(won, played) << ") |\n"
        << "| Дней до победы, медиана / days to win, median | " << figure(percentile(days, 50))
        << " |\n"
        << "| Дней до победы, 10-й перцентиль / 10th percentile | " << figure(percentile(days, 10))
        << " |\n"
        << "| Дней до победы, 90-й перцентиль / 90th percentile | " << figure(percentile(days, 90))
        << " |\n\n";
}

void writeLosses(std::ostream& out, const std::vector<LossCount>& losses, int played) {
    out << "## Без победы / Not won\n\n";
    if (losses.empty()) {
        out << "Нет игр без победы / no game went unwon.\n\n";
        return;
    }
    out << "| Исход / end | Причина / reason | Игр / games | Доля / share |\n|---|---|---|---|\n";
    for (const LossCount& loss : losses) {
        out << "| " << outcomeName(loss.outcome) << " | " << reasonOf(loss.reason) << " | "
            << loss.games << " | " << share(loss.games, played) << " |\n";
    }
    out << '\n';
}

void writeEvents(std::ostream& out, const std::vector<GameRecord>& games) {
    out << "## События / Events\n\n"
        << "| Событие / event | Всего / total | На игру / per game |\n|---|---|---|\n";
    for (const EventRow& event : kEvents) {
        long total = 0;
        for (const GameRecord& game : games) total += game.*event.count;
        // The mean divides by the number of games, so with no games it shows a dash.
        const std::optional<double> perGame =
            games.empty() ? std::nullopt
                          : std::optional<double>(static_cast<double>(total) /
                                                  static_cast<double>(games.size()));
        out << "| " << event.label << " | " << total << " | " << figure(perGame) << " |\n";
    }
    out << '\n';
}

void writeMoneyAtRank(std::ostream& out, const std::vector<GameRecord>& games) {
    out << "## Деньги на звании / Money at rank\n\n"
        << "| Звание / rank | Игр дошло / games reached | Медиана денег / median money |\n"
        << "|---|---|---|\n";
    for (const char* rank : kRanks) {
        std::vector<double> money;
        for (const GameRecord& game : games) {
            const auto reached = game.moneyAtRank.find(rank);
            // Only games that reached the rank add to the median, which is a dash when none did.
            if (reached != game.moneyAtRank.end()) money.push_back(reached->second);
        }
        out << "| " << rank << " | " << money.size() << " | " << figure(percentile(money, 50))
            << " |\n";
    }
    out << '\n';
}

void writeGamesNotWon(std::ostream& out, const std::vector<GameRecord>& games) {
    out << "## Игры без победы / Games not won\n\n"
        << "| Сид / seed | Исход / end | Причина / reason | День / day "
        << "| Деньги > 0 до дня / money last positive |\n|---|---|---|---|---|\n";
    for (const GameRecord& game : games) {
        if (game.outcome == Outcome::Won) continue;
        // A dash when the game ended with money above zero or has no samples.
        const std::optional<int> moneyDay = lastDayWithMoney(game);
        out << "| " << game.seed << " | " << outcomeName(game.outcome) << " | "
            << reasonOf(game.reason) << " | " << game.days << " | "
            << (moneyDay ? std::to_string(*moneyDay) : "—") << " |\n";
    }
    out << '\n';
}

std::vector<Bar> lossBars(const std::vector<LossCount>& losses) {
    std::vector<Bar> bars;
    for (const LossCount& loss : losses) {
        // A reason can be counted under more than one outcome, so the out-of-time bars get a
        // prefix that keeps their labels apart.
        const std::string prefix = loss.outcome == Outcome::OutOfTime ? "время: " : "";
        bars.push_back({prefix + reasonOf(loss.reason), loss.games});
    }
    return bars;
}

BalancePlots plotsOf(const std::vector<GameRecord>& games, const std::vector<LossCount>& losses,
                     const std::string& policy, const fs::path& outDir) {
    // Each plot lands beside the Markdown as <policy>-<name>.png. These paths are what the drawer
    // reports back and what writePlot matches against.
    const auto file = [&](const char* name) { return outDir / (policy + "-" + name + ".png"); };
    return {
        .bands = {{"Опыт по дням / experience by game day",
                   spreadByDay(games, &DaySample::experience), file("experience")},
                  {"Деньги по дням / money by game day", spreadByDay(games, &DaySample::money),
                   file("money")}},
        .bars = {{"Дни до победы / days to win", daysToWinHistogram(games), file("days-to-win")},
                 {"Причины поражений / causes of loss", lossBars(losses), file("losses"), true}},
    };
}

bool contains(const std::vector<fs::path>& files, const fs::path& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

void writePlot(std::ostream& out, const std::string& title, const fs::path& file,
               const std::vector<fs::path>& drawn) {
    // Matches whole paths, so a plot is linked only if the drawer returned exactly the path it was
    // given. The link uses the bare file name because the PNG sits in the Markdown's folder.
    if (contains(drawn, file)) {
        out << "![" << title << "](" << file.filename().string() << ")\n\n";
    } else {
        out << "- " << title << ": не нарисован / not drawn\n";
    }
}

void writePlots(std::ostream& out, const BalancePlots& plots,
                const std::optional<std::vector<fs::path>>& drawn) {
    out << "## Графики / Plots\n\n";
    // No list at all means the module never loaded. That differs from a list that leaves some
    // plots out, which writePlot reports plot by plot.
    if (!drawn) {
        out << "Графиков нет: модуль kremnedol_balance_plots не загрузился / "
               "plots missing: the kremnedol_balance_plots module could not be loaded.\n";
        return;
    }
    for (const BandPlot& plot : plots.bands) writePlot(out, plot.title, plot.file, *drawn);
    for (const BarPlot& plot : plots.bars) writePlot(out, plot.title, plot.file, *drawn);
}

}  // namespace

std::vector<fs::path> writeBalanceReport(const std::vector<GameRecord>& games,
                                         const std::string& policy, const fs::path& outDir,
                                         const PlotDrawer& draw) {
    // The folder must exist before the drawer writes PNGs into it and before the Markdown is
    // opened.
    fs::create_directories(outDir);
    const std::vector<LossCount> losses = tallyLosses(games);
    const BalancePlots plots = plotsOf(games, losses, policy, outDir);
    // Drawn before the Markdown so the plot section knows which files exist.
    const std::optional<std::vector<fs::path>> drawn = draw(plots);

    const fs::path markdown = outDir / ("balance-" + policy + ".md");
    std::ofstream out(markdown);
    out << "# Баланс / Balance: " << policy << "\n\n";
    writeSummary(out, games);
    writeLosses(out, losses, static_cast<int>(games.size()));
    writeEvents(out, games);
    writeMoneyAtRank(out, games);
    // Losses are empty only when every game was won or there were no games, and then the per-game
    // list is left out.
    if (!losses.empty()) writeGamesNotWon(out, games);
    writePlots(out, plots, drawn);
    // Closing flushes the stream, so the check below catches a failed write and not only a failed
    // open.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + markdown.string());

    std::vector<fs::path> written{markdown};
    // The Markdown stays first, followed by the plots in the drawer's order.
    if (drawn) written.insert(written.end(), drawn->begin(), drawn->end());
    return written;
}

}  // namespace kremnedol::sim
