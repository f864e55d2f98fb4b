#pragma once

#include <functional>
#include <string>

#include "game.h"
#include "ports/timer.h"

namespace kremnedol {

// The developers' prompt: an access code typed into the main window (or given after a
// double-click on "Защита") and a user check unlock three test controls for the rest of the run.
class HiddenPrompt {
public:
    HiddenPrompt(Game& game, Timer& clock, std::function<void()> onChange)
        : game_(game), s_(game.state), clock_(clock), onChange_(std::move(onChange)) {}

    // A key typed while the main window itself has the focus.
    void keyTyped(char32_t key);
    void protectionLabelDoubleClicked();

    bool testControlsVisible() const { return unlocked_; }
    const std::string& buffer() const { return buffer_; }
    // A saved game carries the buffer.
    void setBuffer(std::string buffer) { buffer_ = std::move(buffer); }

    void addMoney() { s_.money += 200; }
    void addExperience() { s_.experience += 30; }
    void setClockInterval(int ms);

    static constexpr const char* kAccessCode = "glimvark";
    static constexpr int kSlowest = 1000;
    static constexpr int kFastest = 55;

private:
    void askUserByTyping();
    bool acceptUser(const std::string& name);

    Game& game_;
    GameState& s_;
    Timer& clock_;
    std::function<void()> onChange_;
    std::string buffer_;
    bool unlocked_ = false;
};

bool isTestUser(const std::string& name);

}  // namespace kremnedol
