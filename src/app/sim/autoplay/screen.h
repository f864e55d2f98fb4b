#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game_session.h"

namespace kremnedol::sim {

// What a player sees: which windows are open, which one is on top, what each control shows and
// whether it can be used, and the messages that popped up. Nothing else of the game is in reach.
class Screen {
public:
    Screen(GameSession& session, std::function<const WindowModel*()> topModal)
        : session_(session), topModal_(std::move(topModal)) {}

    bool showing(std::string_view window) const;
    // The modal window that takes the input now; empty when none is open.
    std::string top() const;
    // Open and not behind a modal window.
    bool reachable(std::string_view window) const;

    // What the control shows; an invisible, disabled and empty view when the window is not open
    // or has no such control, or the control is hidden.
    ControlView view(std::string_view window, std::string_view control) const;
    std::string text(std::string_view window, std::string_view control) const;
    int position(std::string_view window, std::string_view control) const;
    // The player can press it now: the window is reachable, the control and the pop-up that
    // holds it are shown and enabled.
    bool usable(std::string_view window, std::string_view control) const;

    // A message or question popped up.
    void noticed(const std::string& text) { pending_.push_back(text); }
    // The player looks at the screen before his next action: the messages shown since the last
    // look become the fresh ones.
    void look() { fresh_ = std::exchange(pending_, {}); }
    const std::vector<std::string>& fresh() const { return fresh_; }
    // Whether a fresh message contains `part`.
    bool saw(std::string_view part) const;

private:
    const WindowModel* window(std::string_view name) const;
    // The control's binding, looked up once: a player knows where things are on his screen.
    const ControlBinding* binding(std::string_view window, std::string_view control) const;

    GameSession& session_;
    std::function<const WindowModel*()> topModal_;
    mutable std::unordered_map<std::string, const ControlBinding*> bindings_;
    mutable std::unordered_map<std::string, const WindowModel*> windows_;
    std::vector<std::string> pending_;
    std::vector<std::string> fresh_;
};

// The first whole number in the text, with its minus sign; `fallback` when there is none.
long long numberIn(std::string_view text, long long fallback = 0);

}  // namespace kremnedol::sim
