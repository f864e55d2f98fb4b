#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim/simulation.h"
#include "sim_run.h"
#include "temp_dir.h"

namespace kremnedol::sim {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The text less its lines that start with `start`.
std::string withoutLine(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    std::string kept, line;
    while (std::getline(in, line)) {
        if (!line.starts_with(start)) kept += line + '\n';
    }
    return kept;
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The autoplay acts only through lines a script could hold: its script, replayed on the same
// seed, says and leaves exactly what the autoplay did, down to the saved file.
TEST(Autoplay, ItsScriptReplaysTheGameByteForByte) {
    for (const char* policy : {"bold", "cautious"}) {
        for (const char* seed : {"3", "8"}) {
            SCOPED_TRACE(std::string(policy) + " seed " + seed);
            testing::TempDir dir;
            const std::string d = dir.path().string();
            const std::string script = d + "/game.script";
            const SimRun played =
                simulate({"autoplay", "--seed", seed, "--policy", policy, "--days", "75", "--dir",
                          d, "--emit-script", script, "--save", d + "/played.gcf", "--dump"});
            ASSERT_EQ(played.status, 0) << played.err;
            const SimRun replayed =
                simulate({"--seed", seed, "--name", "Автоигрок", "--script", script, "--dir", d,
                          "--save", d + "/replayed.gcf", "--dump"});
            ASSERT_EQ(replayed.status, 0) << replayed.err;
            EXPECT_EQ(withoutLine(played.out, "choose: "), withoutLine(replayed.out, "choose: "));
            EXPECT_EQ(readAll(d + "/played.gcf"), readAll(d + "/replayed.gcf"));
            EXPECT_GT(occurrences(readAll(script), "\n"), 100);
        }
    }
}

// The record of a game counts what the game said, and its days follow the date panel.
TEST(Autoplay, TheRecordCountsWhatTheGameSaid) {
    testing::TempDir dir;
    const std::string d = dir.path().string();
    const auto policy = findPolicy("bold");
    ASSERT_NE(policy, nullptr);
    const auto options = [&] {
        SimOptions o;
        o.mode = SimOptions::Mode::Autoplay;
        o.seed = 4;
        o.name = "Автоигрок";
        o.days = 160;
        o.dir = d;
        return o;
    }();
    std::ostringstream out, err;
    const AutoplayResult result = autoplay(options, *policy, out, err);
    ASSERT_EQ(result.status, 0) << err.str();
    const GameRecord& r = result.record;
    const std::string said = out.str();
    EXPECT_EQ(r.days, 160);
    EXPECT_EQ(r.outcome, GameRecord::Outcome::OutOfTime);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_EQ(r.arrests, occurrences(said, "notice: Вас словили и отправили в тюрьму"));
    EXPECT_EQ(r.policeCatches, occurrences(said, "notice: Тебя словили, оштрафовали"));
    EXPECT_EQ(r.virusAttacks, occurrences(said, "window: TForm6\n"));
    EXPECT_EQ(r.brokenDrives, occurrences(said, "notice: Сидюшник полетел"));
    EXPECT_GT(r.virusAttacks, 0);
    ASSERT_FALSE(r.samples.empty());
    EXPECT_EQ(r.samples.front().day, 0);
    EXPECT_EQ(r.samples.back().day, 160);
    EXPECT_TRUE(r.moneyAtRank.contains("Чайник"));
}

// A game that reaches 4000 experience is won on the day the completion window comes, and the
// player leaves it through that window.
TEST(Autoplay, AWonGameEndsAtTheCompletionWindow) {
    testing::TempDir dir;
    const std::string d = dir.path().string();
    const SimRun run = simulate({"autoplay", "--seed", "2", "--days", "900", "--dir", d, "--dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(occurrences(run.out, "window: TForm21\n"), 1);
    const auto experience = run.out.find("\nexperience=");
    ASSERT_NE(experience, std::string::npos);
    EXPECT_GE(std::stoi(run.out.substr(experience + 12)), 4000);
    EXPECT_NE(run.out.find("\nend: quit\n"), std::string::npos);
    EXPECT_TRUE(readAll(d + "/Finished.txt").ends_with("\r\n"));
}

}  // namespace
}  // namespace kremnedol::sim
