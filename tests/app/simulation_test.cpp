#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim/simulation.h"
#include "temp_dir.h"

namespace kremnedol::sim {
namespace {

struct SimRun {
    int status;
    std::string out;
    std::string err;
};

SimRun simulate(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = runSimulation(args, out, err);
    return {status, out.str(), err.str()};
}

std::string lastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(Simulation, SameArgumentsGiveTheSameOutput) {
    testing::TempDir dir;
    const std::vector<std::string> args = {"--seed", "5",     "--name",   "Вася",  "--hours",
                                           "700",    "--dir", dir.path(), "--dump"};
    const SimRun first = simulate(args);
    const SimRun second = simulate(args);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, simulate({"--seed", "6", "--name", "Вася", "--hours", "700", "--dir",
                                   dir.path(), "--dump"})
                             .out);
}

TEST(Simulation, BadArgumentsPrintUsageAndExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--seed", "1", "--name", "x"},
        {"--seed", "x", "--name", "x", "--hours", "3"},
        {"--seed", "1", "--name", "x", "--hours", "-3"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--answer", "maybe"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--bogus", "1"},
        {"--seed", "1", "--name", "x", "--hours"}};
    for (const auto& args : bad) {
        const SimRun run = simulate(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("usage: kremnedol-sim"), std::string::npos);
    }
}

TEST(Simulation, PrintsTheNamePromptAndDumpsEveryField) {
    testing::TempDir dir;
    const SimRun run =
        simulate({"--seed", "1", "--name", "Петя", "--hours", "25", "--dir", dir.path(), "--dump"});
    std::istringstream lines(run.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "input: Инфо о юзере: Да введи же своё имя, о играющий! -> Петя");
    EXPECT_NE(run.out.find("\nhour=1\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nweekdayText=Вторник\n"), std::string::npos);
    EXPECT_NE(run.out.find("\ncurrentDate=36162\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nplayerName=Петя\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nownedOsTitles=Dos 5.0\n"), std::string::npos);
    EXPECT_NE(run.out.find("\nlanguagePrices=-5,15,35,60,70,80\n"), std::string::npos);
    EXPECT_EQ(lastLine(run.out), "spareText=");
}

TEST(Simulation, EndsEarlyWithItsReason) {
    testing::TempDir dir;
    std::ofstream(dir / "exit.x") << "";
    EXPECT_EQ(
        lastLine(simulate({"--seed", "1", "--name", "a", "--hours", "9", "--dir", dir.path()}).out),
        "end: exit.x");
    std::filesystem::remove(dir / "exit.x");
    const SimRun starved =
        simulate({"--seed", "2", "--name", "a", "--hours", "5000", "--dir", dir.path(), "--dump"});
    EXPECT_NE(starved.out.find("notice: Обидно сдыхать от голода! А придётся!\n"),
              std::string::npos);
    EXPECT_EQ(lastLine(starved.out), "end: hunger");
    EXPECT_NE(starved.out.find("\nsatiety=0\n"), std::string::npos);
}

TEST(Simulation, GreetsTheTeasedNickname) {
    testing::TempDir dir;
    const SimRun run =
        simulate({"--seed", "1", "--name", "Lamerok", "--hours", "3", "--dir", dir.path()});
    EXPECT_EQ(run.out,
              "input: Инфо о юзере: Да введи же своё имя, о играющий! -> Lamerok\n"
              "notice: О, я знаю, что Lamerok большой идиот и предурок!!!!! :))))))\n");
}

}  // namespace
}  // namespace kremnedol::sim
