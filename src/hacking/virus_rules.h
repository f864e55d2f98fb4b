#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game_state.h"
#include "ports/notices.h"
#include "ports/random_source.h"

namespace kremnedol {

// How the viruses of an attack fare against the installed antivirus, and what the survivors do
// to the player's software. Reusable wherever viruses strike.

struct VirusCounts {
    int cured = 0;
    int remaining = 0;
};

// A virus of level L is cured by an antivirus of level L or higher.
VirusCounts countCured(const GameState& s);
// "Был обнаружен 1 вирус!!!" and its plural forms, with their Latin look-alike letters.
std::string virusCountText(int count);

enum class Component { Antivirus = 1, Language = 2, Os = 3 };

struct VirusStrikeResult {
    VirusCounts counts;
    int damage = 0;
    std::string resultText;         // stres
    bool gameOver = false;          // nothing was left to eat: the main window is closed
    std::vector<std::string> lost;  // the programs and software the viruses took, in order
};

// One run of "Изничтожить!!!": the cure, the damage, lost programs, destroyed components and
// damaged files, in that order.
class VirusStrike {
public:
    struct Hooks {
        std::function<void()> closeProgrammingWindow;
        std::function<void()> endGame;  // closes the main window
    };

    VirusStrike(GameState& state, RandomSource& random, Notices& notices, Hooks hooks);

    VirusStrikeResult run();

    bool destroyed(Component component) const;

private:
    static constexpr int kNone = -1;

    void rollDamage();
    void endGameIfNothingLeft();
    void killPrograms();
    void hitComponents();
    void followUpDestruction();
    void damageFiles();
    void destroy(Component component);
    void damageFilesOf(Component component);
    void lose(const std::string& what) { lost_.push_back(what); }

    bool installed(Component component) const;
    int size(Component component) const;
    int installedSizes() const;

    GameState& s_;
    RandomSource& random_;
    Notices& notices_;
    Hooks hooks_;
    VirusCounts counts_;
    int damage_ = 0;
    int leftover_ = kNone;
    bool destroyed_[3] = {false, false, false};
    std::vector<std::string> lost_;
};

}  // namespace kremnedol
