/*
 * Checks the balance statistics against six hand-made game records: percentile interpolation, the
 * per-day spread, the days-to-win histogram, and the report written with and without plots. The
 * expected figures below are worked out by hand from `playedGames`.
 */
#include "sim/autoplay/balance_report.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <fstream>
#include <sstream>

#include "sim/autoplay/balance_figures.h"
#include "sim/autoplay/percentile.h"
#include "temp_dir.h"

namespace kremnedol::sim {
namespace {

namespace fs = std::filesystem;
using Outcome = GameRecord::Outcome;

// A won game's win day is its length. `money` gives one sample per day from day 1; each sample's
// second field is day × 10 × seed, so every game differs.
GameRecord game(std::uint32_t seed, Outcome outcome, std::string reason, int days,
                std::vector<int> money = {}) {
    GameRecord record{.seed = seed,
                      .policy = "bold",
                      .outcome = outcome,
                      .reason = std::move(reason),
                      .days = days};
    if (outcome == Outcome::Won) record.winDay = days;
    for (std::size_t day = 0; day < money.size(); ++day) {
        const int played = static_cast<int>(day) + 1;
        record.samples.push_back({played, played * 10 * static_cast<int>(seed), money[day]});
    }
    return record;
}

// Three wins on days 10, 20 and 30, two deaths of hunger, one game out of time.
std::vector<GameRecord> playedGames() {
    std::vector<GameRecord> games{
        game(1, Outcome::Won, "", 10, {100, 200}),
        game(2, Outcome::Won, "", 20, {50}),
        game(3, Outcome::Won, "", 30),
        game(4, Outcome::Died, "голод", 15, {50, 20, 0, -5}),
        game(5, Outcome::OutOfTime, "нет модема", 40, {10, 30}),
        game(6, Outcome::Died, "голод", 8, {0, 0}),
    };
    games[0].moneyAtRank = {{"Чайник", 100}, {"Юзер", 300}};
    games[1].moneyAtRank = {{"Чайник", 200}};
    games[2].moneyAtRank = {{"Чайник", 600}, {"Юзер", 500}};
    games[3].arrests = 2;
    games[4].virusMegabytes = 7;
    return games;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Interpolated at rank percent/100 × (n − 1): for {10, 20, 30} at 10% the rank is 0.2, giving 10 +
// 0.2 × 10 = 12. An empty set gives no value.
TEST(Percentile, InterpolatesBetweenTheNearestRanks) {
    struct Case {
        std::vector<double> values;
        double percent;
        double expected;
    };
    for (const Case& c : std::vector<Case>{{{5, 1, 4, 2, 3}, 50, 3},
                                           {{4, 1, 3, 2}, 50, 2.5},
                                           {{10, 20, 30}, 10, 12},
                                           {{10, 20, 30}, 90, 28},
                                           {{10, 20, 30}, 0, 10},
                                           {{10, 20, 30}, 100, 30},
                                           {{7}, 90, 7}}) {
        EXPECT_DOUBLE_EQ(*percentile(c.values, c.percent), c.expected) << c.percent;
    }
    EXPECT_FALSE(percentile({}, 50));
}

// Game 3 has no samples, so day 1 sorts to 0, 10, 50, 50, 100. The 10th percentile falls at rank
// 0.4, giving 4, and the 90th at rank 3.6, giving 50 + 0.6 × 50 = 80. There are four days because
// the longest money list has four entries.
TEST(BalanceFigures, SpreadsEachDayOverTheGamesStillPlayed) {
    const std::vector<BandPoint> money = spreadByDay(playedGames(), &DaySample::money);
    ASSERT_EQ(money.size(), 4u);
    // Day 1: 100, 50, 50, 10, 0.
    EXPECT_EQ(money[0].day, 1);
    EXPECT_DOUBLE_EQ(money[0].low, 4);
    EXPECT_DOUBLE_EQ(money[0].median, 50);
    EXPECT_DOUBLE_EQ(money[0].high, 80);
    // Day 4: only the starved game.
    EXPECT_DOUBLE_EQ(money[3].median, -5);
}

// The win days 10, 20 and 30 fall in bins five wide, and the empty bins between them are kept.
// With no wins there are no bins at all.
TEST(BalanceFigures, BinsTheDaysToWinInRoundWidths) {
    const std::vector<Bar> bins = daysToWinHistogram(playedGames());
    const std::vector<std::pair<std::string, int>> expected{
        {"10–14", 1}, {"15–19", 0}, {"20–24", 1}, {"25–29", 0}, {"30–34", 1}};
    ASSERT_EQ(bins.size(), expected.size());
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(bins[i].label, expected[i].first);
        EXPECT_EQ(bins[i].count, expected[i].second);
    }
    EXPECT_TRUE(daysToWinHistogram({game(9, Outcome::Died, "тоска", 3)}).empty());
}

// Each test gets a fresh temporary directory.
class BalanceReport : public ::testing::Test {
protected:
    testing::TempDir dir;
};

TEST_F(BalanceReport, TablesTheFiguresOfThePlayedGames) {
    // A plotter that returns no value stands for plots that could not be drawn: only the table is
    // written, noting that they are missing.
    const auto noPlots = [](const BalancePlots&) { return std::optional<std::vector<fs::path>>(); };
    const std::vector<fs::path> files =
        writeBalanceReport(playedGames(), "bold", dir.path(), noPlots);
    ASSERT_EQ(files, std::vector<fs::path>{dir / "balance-bold.md"});
    const std::string report = contents(files[0]);
    // Wins 3 of 6 is 50%. The win-day percentiles 12 and 28 use the interpolation above. Hunger is
    // 2 of 6, 33.3%. Arrests 2 and megabytes 7 average 0.3 and 1.2 over six games. Чайник is
    // reached in 3 games with 100, 200 and 600, giving 200; Юзер in 2 games with 300 and 500,
    // giving 400; a rank nobody reached shows a dash.
    for (const char* line : {
             "| Сыграно игр / games played | 6 |",
             "| Побед / won | 3 (50%) |",
             "| Дней до победы, медиана / days to win, median | 20 |",
             "| Дней до победы, 10-й перцентиль / 10th percentile | 12 |",
             "| Дней до победы, 90-й перцентиль / 90th percentile | 28 |",
             "| смерть / died | голод | 2 | 33.3% |",
             "| нет времени / out of time | нет модема | 1 | 16.7% |",
             "| Аресты на рынке / arrests | 2 | 0.3 |",
             "| Съедено вирусами, Мб / megabytes eaten | 7 | 1.2 |",
             "| Чайник | 3 | 200 |",
             "| Юзер | 2 | 400 |",
             "| Хакер | 0 | — |",
             "| 4 | смерть / died | голод | 15 | 2 |",
             "| 5 | нет времени / out of time | нет модема | 40 | — |",
             "| 6 | смерть / died | голод | 8 | 0 |",
             "plots missing",
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(report.find("| 1 | победа"), std::string::npos) << "a won game is not listed as lost";
}

TEST_F(BalanceReport, DrawsThePlotsAsPicturesBesideTheTable) {
    // The default plotter writes four PNGs, each returned after the table.
    const std::vector<fs::path> files = writeBalanceReport(playedGames(), "bold", dir.path());
    const std::vector<fs::path> expected{dir / "balance-bold.md", dir / "bold-experience.png",
                                         dir / "bold-money.png", dir / "bold-days-to-win.png",
                                         dir / "bold-losses.png"};
    ASSERT_EQ(files, expected);
    const std::string report = contents(files[0]);
    for (std::size_t i = 1; i < files.size(); ++i) {
        EXPECT_NE(report.find("(" + files[i].filename().string() + ")"), std::string::npos);
        const QImage image(QString::fromStdString(files[i].string()), "PNG");
        ASSERT_FALSE(image.isNull()) << files[i];
        EXPECT_EQ(image.size(), QSize(kPlotWidth, kPlotHeight));
        QSet<QRgb> colours;
        // Every fourth pixel in each direction is sampled. More than 20 distinct colours is taken
        // as a sign that a plot was really drawn and is not a blank canvas.
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        }
        EXPECT_GT(colours.size(), 20) << files[i] << " has next to nothing drawn";
    }
    EXPECT_EQ(report.find("plots missing"), std::string::npos);
}

}  // namespace
}  // namespace kremnedol::sim
