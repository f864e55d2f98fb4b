/*
 * Drives the headless simulation through simulate() with argument lists as a process would get
 * them, and checks its exit status, printed lines and dump. Plain runs must repeat their output
 * for the same arguments, answer bad arguments with usage and status 2, print their reason when
 * they end early, and load, decode and encode saves through the same entry point. The ScriptedPlay
 * group writes a script into a fresh temporary folder and plays it, checking the error that names
 * the first line that cannot be played, queued draws, own streams per window, standard input and
 * modal windows. Small helpers pull the last line or one dump field out of the printed text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "sim/simulation.h"
#include "sim_run.h"
#include "temp_dir.h"

namespace kremnedol::sim {
namespace {

// For "a\nb\n", end is 2 and start is 1, giving substr(2, 1) = "b"; with no newline at all start
// is npos, so the start becomes 0 and end - npos wraps to end + 1, the whole text.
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
    // Changing only the seed from 5 to 6 must change the output, so the output is not the same
    // whatever the seed.
    EXPECT_NE(first.out, simulate({"--seed", "6", "--name", "Вася", "--hours", "700", "--dir",
                                   dir.path(), "--dump"})
                             .out);
}

TEST(Simulation, BadArgumentsPrintUsageAndExitWithTwo) {
    // The "--script -" that works without --hours below is refused beside it, and balance is
    // refused without --out, with a falling --seeds range, or with --seed in place of --seeds;
    // each case must print nothing on standard output.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--seed", "1", "--name", "x"},
        {"--seed", "x", "--name", "x", "--hours", "3"},
        {"--seed", "1", "--name", "x", "--hours", "-3"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--answer", "maybe"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--bogus", "1"},
        {"--seed", "1", "--name", "x", "--hours"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--script", "-"},
        {"autoplay"},
        {"autoplay", "--seed", "1", "--policy", "reckless"},
        {"autoplay", "--seed", "1", "--hours", "3"},
        {"autoplay", "--seed", "1", "--days", "0"},
        {"--seed", "1", "--name", "x", "--hours", "3", "--policy", "bold"},
        {"balance", "--seeds", "1..3"},
        {"balance", "--seeds", "3..1", "--out", "x"},
        {"balance", "--seeds", "1..3", "--out", "x", "--policy", "reckless"},
        {"balance", "--seed", "1", "--out", "x"}};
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
    // The first printed line echoes the name prompt with the given name; dump fields are searched
    // with a newline on each side, so a field whose name ends another's, or whose value only
    // begins the same way, cannot match.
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
    // spareText has an empty value and must be the very last line, so the dump ends the output.
    EXPECT_EQ(lastLine(run.out), "spareText=");
}

TEST(Simulation, EndsEarlyWithItsReason) {
    testing::TempDir dir;
    // An exit.x file in the run's folder ends the run early with that file's name as the reason;
    // it is removed so that the idle run below is not ended by it too.
    std::ofstream(dir / "exit.x") << "";
    EXPECT_EQ(
        lastLine(simulate({"--seed", "1", "--name", "a", "--hours", "9", "--dir", dir.path()}).out),
        "end: exit.x");
    std::filesystem::remove(dir / "exit.x");
    // Nobody fights the viruses of an idle game: their window keeps the clock stopped for good,
    // long before hunger would end it.
    const SimRun idle =
        simulate({"--seed", "2", "--name", "a", "--hours", "5000", "--dir", dir.path(), "--dump"});
    EXPECT_NE(idle.out.find("\nwindow: TForm6\n"), std::string::npos);
    EXPECT_NE(idle.out.find("\nvirusAttackActive=true\n"), std::string::npos);
    EXPECT_EQ(lastLine(idle.out), "end: clock stopped");
}

TEST(Simulation, GreetsTheTeasedNickname) {
    testing::TempDir dir;
    const SimRun run =
        simulate({"--seed", "1", "--name", "Lamerok", "--hours", "3", "--dir", dir.path()});
    // The whole output is these two lines: three hours pass with no dump and nothing else printed.
    EXPECT_EQ(run.out,
              "input: Инфо о юзере: Да введи же своё имя, о играющий! -> Lamerok\n"
              "notice: О, я знаю, что Lamerok большой идиот и предурок!!!!! :))))))\n");
}

// Returns the value of one dump line, or "<missing>" when there is none. The value starts
// name.size() + 2 past the match, after the leading newline and the '=': for "\nhour=1\n" and
// "hour" that is six characters on, and it runs to the next newline.
std::string field(const std::string& dump, const std::string& name) {
    const auto at = dump.find("\n" + name + "=");
    if (at == std::string::npos) return "<missing>";
    const auto start = at + name.size() + 2;
    return dump.substr(start, dump.find('\n', start) - start);
}

TEST(Simulation, SavedGameLoadsBackInANewRun) {
    testing::TempDir dir;
    const std::string save = (dir / "game.gcf").string();
    const SimRun first = simulate({"--seed", "4", "--name", "Вася", "--hours", "150", "--dir",
                                   dir.path(), "--dump", "--save", save});
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(field(first.out, "hintBaseDate"), field(first.out, "currentDate"));
    const SimRun second =
        simulate({"--seed", "8", "--hours", "0", "--dir", dir.path(), "--dump", "--load", save});
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.out.find("input:"), std::string::npos);
    for (const char* name : {"playerName", "money", "experience", "hour", "currentDate", "satiety",
                             "energy", "mood", "pendingVirusCount", "pendingViruses",
                             "virusAttackDate", "ownedOsTitles", "osPrices", "weekdayText"}) {
        EXPECT_EQ(field(second.out, name), field(first.out, name)) << name;
    }
}

TEST(Simulation, RefusedSaveEndsWithStatusOne) {
    testing::TempDir dir;
    std::ofstream(dir / "bad.gcf") << "not a saved game";
    const SimRun run = simulate(
        {"--seed", "1", "--hours", "3", "--dir", dir.path(), "--load", (dir / "bad.gcf").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lastLine(run.out), "notice: Неверный файл записи!!!");
}

TEST(Simulation, DecodesAndEncodesSavedGames) {
    testing::TempDir dir;
    const std::string save = (dir / "game.gcf").string();
    ASSERT_EQ(simulate({"--seed", "4", "--name", "Петя", "--hours", "5", "--dir", dir.path(),
                        "--save", save})
                  .status,
              0);
    const std::string plain = (dir / "plain.gsf").string();
    ASSERT_EQ(simulate({"decode", save, plain}).status, 0);
    std::ifstream in(plain, std::ios::binary);
    std::string first;
    // getline stops at '\n' only, so the line keeps the '\r' of the file's CRLF ending.
    std::getline(in, first);
    EXPECT_EQ(first, "\xCB\xE0\xEC\xE5\xF0\r");  // "Ламер" in Windows-1251
    const std::string again = (dir / "again.gcf").string();
    ASSERT_EQ(simulate({"encode", plain, again}).status, 0);
    const SimRun loaded =
        simulate({"--seed", "1", "--hours", "0", "--dir", dir.path(), "--dump", "--load", again});
    EXPECT_EQ(field(loaded.out, "playerName"), "Петя");
    // Decoding a file that is already plain fails with 1, while decode without an output path is a
    // usage error with 2.
    EXPECT_EQ(simulate({"decode", plain, (dir / "x.gsf").string()}).status, 1);
    EXPECT_EQ(simulate({"decode", save}).status, 2);
}

// Seed and name are fixed and no --hours is given, so time passes only as the script's own lines
// make it.
SimRun playScript(const testing::TempDir& dir, const std::string& script) {
    std::ofstream(dir / "play.script") << script;
    return simulate({"--seed", "1", "--name", "Тестер", "--dir", dir.path().string(), "--script",
                     (dir / "play.script").string()});
}

// Every line that cannot be played stops the run there, names its line and exits with 2; what
// came before it has been played and printed.
TEST(ScriptedPlay, StopsAtALineThatCannotBePlayed) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"hours 1\njump TForm1\n", "script:2: unknown action 'jump'"},
        {"click TForm99 sbbuy\n", "script:1: unknown window 'TForm99'"},
        {"click TForm1 nosuch\n", "script:1: TForm1 has no control 'nosuch'"},
        {"text TForm1 nosuch\n", "script:1: TForm1 has no control 'nosuch'"},
        {"click TForm1 lbmoney\n", "script:1: TForm1.lbmoney cannot be clicked"},
        {"click TForm1 mmission\n", "script:1: TForm1.mmission is disabled"},
        {"click TForm1 bmoney\n", "script:1: TForm1.bmoney is hidden"},
        {"click TForm1 mprovider\n",
         "script:1: TForm1.mprovider is out of reach: minternet is disabled"},
        {"select TForm1 tb 55\n", "script:1: TForm1.tb is hidden"},
        {"doubleclick TForm1 lbmoney\n", "script:1: TForm1.lbmoney cannot be double-clicked"},
        {"type TForm1 lbmoney 5\n", "script:1: TForm1.lbmoney cannot be typed into"},
        {"click Tpauseform SpeedButton1\n", "script:1: Tpauseform is not open"},
        {"# comment\n\nclick TForm1 speedbutton3\nkey Tpauseform x\n",
         "script:4: Tpauseform takes no keys"},
        {"click TForm1 speedbutton3\nclick TForm1 msave\n",
         "script:2: TForm1 is behind the modal window Tpauseform"},
        {"wait soon\n", "script:1: 'soon' is not a number"},
        {"hours -1\n", "script:1: -1 is less than 0"},
        {"answer maybe\n", "script:1: expected: answer yes|no"},
        {"click TForm1\n", "script:1: expected: click WINDOW CONTROL"},
        {"showing TForm1 now\n", "script:1: expected: showing WINDOW"},
        {"choose\n", "script:1: expected: choose PATH"},
        {"draws 2, x\n", "script:1: 'x' is not a number"},
        {"draws 5\nhours 1\n", "script:2: the queued draw 5 does not fit Random(4)"},
        {"draws 1\n", "script:1: 1 queued draw(s) were never taken"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        const SimRun run = playScript(dir, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_EQ(run.err, std::string(c.error) + "\n") << c.script;
    }
}

// A field of the state as the dump prints it.
int dumped(const std::string& out, const std::string& field) {
    const auto at = out.find("\n" + field + "=");
    // Returns -1 when the field is missing; std::stoi reads the digits after the '=' and stops at
    // the newline that ends the value.
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + field.size() + 2));
}

// Queued draws come first, whoever asks: the hour's first draws decide whether it tires and
// hungers one point more.
TEST(ScriptedPlay, QueuedDrawsDecideTheNextChances) {
    testing::TempDir dir;
    // Draws may be separated by spaces or by commas; each script must take every draw it queues,
    // or the run would end with status 2 instead of the 0 asserted below.
    const SimRun spared = playScript(dir, "draws 0 0\nhours 1\ndump\n");
    const SimRun struck = playScript(dir, "draws 2, 1, 2, 1\nhours 1\ndump\n");
    ASSERT_EQ(spared.status, 0) << spared.err;
    ASSERT_EQ(struck.status, 0) << struck.err;
    EXPECT_EQ(dumped(struck.out, "energy"), dumped(spared.out, "energy") - 1);
    EXPECT_EQ(dumped(struck.out, "satiety"), dumped(spared.out, "satiety") - 1);
}

// The fees the provider window offers when it opens, after the player may have eaten first.
std::string offeredFees(bool eatFirst, const std::string& streams) {
    testing::TempDir dir;
    const std::string meal =
        "click TForm1 sbbuy\nclick TForm1 peda\nclick Tedaform bstol\n"
        "click Tedaform bexit\n";
    std::ofstream(dir / "play.script")
        << (eatFirst ? meal : "") +
               "hours 1\nclick TForm20 SpeedButton1\nclick TForm1 sbint\n"
               "click TForm19 SpeedButton1\ntext TForm17 glas\ntext TForm17 lucky\n"
               "text TForm17 adam\ntext TForm17 relcom\n";
    // The run starts from a saved game with the seed fixed at 2, so the meal and the streams flag
    // are the only things that differ between the four calls.
    std::vector<std::string> args = {"--seed",   "2",
                                     "--load",   std::string(KREMNEDOL_SCRIPT_SAVES) + "/modem.gcf",
                                     "--dir",    dir.path().string(),
                                     "--script", (dir / "play.script").string()};
    // The flag is added only when given, so the one-stream runs carry no extra argument.
    if (!streams.empty()) args.push_back(streams);
    const SimRun run = simulate(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // Only the output from the first glas line on is returned, so the meal's own printed lines
    // cannot make two runs differ.
    return run.out.substr(run.out.find("text: TForm17.glas"));
}

// On one stream the meal's draw shifts the fees; with own streams the provider window draws the
// same fees whatever the food window drew before.
TEST(ScriptedPlay, OwnStreamsKeepAWindowsChancesFromTheOthersDraws) {
    EXPECT_NE(offeredFees(true, ""), offeredFees(false, ""));
    EXPECT_EQ(offeredFees(true, "--own-streams"), offeredFees(false, "--own-streams"));
}

TEST(ScriptedPlay, ReadsTheScriptFromStandardInput) {
    testing::TempDir dir;
    std::istringstream script("hours 3\ntext TForm1 lbtime\n");
    // std::cin reads the script's buffer for this one run and is set back right after, before the
    // istringstream it points to goes away at the end of the test.
    std::streambuf* const keyboard = std::cin.rdbuf(script.rdbuf());
    const SimRun run =
        simulate({"--seed", "1", "--name", "x", "--dir", dir.path().string(), "--script", "-"});
    std::cin.rdbuf(keyboard);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(lastLine(run.out), "text: TForm1.lbtime=3:00");
}

TEST(ScriptedPlay, AnUnreadableScriptIsRefused) {
    testing::TempDir dir;
    const SimRun run =
        simulate({"--seed", "1", "--name", "x", "--script", (dir / "none.script").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "cannot read the script " + (dir / "none.script").string() + "\n");
}

// A modal window plays on in its own loop: the lines after the click that opened it run while
// the click is still going on, and the clock stands still until the window closes.
TEST(ScriptedPlay, ModalWindowKeepsTheScriptUntilItCloses) {
    testing::TempDir dir;
    // "wait 3000" runs while Tpauseform is open, yet the clock label reads 2:00 after "hours 2",
    // so only the hours played after SpeedButton1 closed the window counted.
    const SimRun run = playScript(dir,
                                  "click TForm1 speedbutton3\n"
                                  "wait 3000\n"
                                  "showing Tpauseform\n"
                                  "click Tpauseform SpeedButton1\n"
                                  "hours 2\n"
                                  "text TForm1 lbtime\n"
                                  "showing Tpauseform\n"
                                  "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("window: Tpauseform\n"
                           "showing: Tpauseform=true\n"
                           "text: TForm1.lbtime=2:00\n"
                           "showing: Tpauseform=false\n"
                           "hour=2\n"),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace kremnedol::sim
