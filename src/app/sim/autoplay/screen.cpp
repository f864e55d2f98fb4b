/*
 * Answers a player's questions about the screen from a GameSession. Windows and control bindings
 * are looked up by name once and cached in mutable maps, so const queries can fill them. view,
 * text and position give a blank view unless the window is shown and the control visible; usable
 * also needs the window reachable and every enclosing control shown and enabled. Messages queued
 * by noticed become fresh on look.
 */
#include "sim/autoplay/screen.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace kremnedol::sim {

const WindowModel* Screen::window(std::string_view name) const {
    // Whatever the session returns, null included, is cached, so each name is asked for once.
    const auto [found, added] = windows_.try_emplace(std::string(name), nullptr);
    if (added) found->second = session_.window(name);
    return found->second;
}

const ControlBinding* Screen::binding(std::string_view name, std::string_view control) const {
    std::string key(name);
    key += '.';
    key += control;
    const auto [found, added] = bindings_.try_emplace(std::move(key), nullptr);
    if (!added) return found->second;
    const WindowModel* w = window(name);
    if (!w) return nullptr;
    const auto& all = w->controls();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ControlBinding& c) { return c.name == control; });
    // The cache keeps an address inside the window's control list, which must therefore keep its
    // elements in place.
    found->second = it == all.end() ? nullptr : &*it;
    return found->second;
}

bool Screen::showing(std::string_view name) const {
    const WindowModel* w = window(name);
    return w && w->isShowing();
}

std::string Screen::top() const {
    const WindowModel* modal = topModal_();
    return modal ? modal->windowName() : std::string();
}

bool Screen::reachable(std::string_view name) const {
    if (!showing(name)) return false;
    const WindowModel* modal = topModal_();
    return !modal || modal->windowName() == name;
}

// A window that is not open, or a control that is hidden, shows the player nothing.
ControlView Screen::view(std::string_view name, std::string_view control) const {
    const ControlView nothing{.enabled = false, .visible = false};
    if (!showing(name)) return nothing;
    const ControlBinding* found = binding(name, control);
    if (found && found->view) {
        ControlView shown = found->view();
        return shown.visible ? shown : nothing;
    }
    // A control named like its window stands for the window itself when no binding view is given.
    if (control == name) return *window(name)->control(control);
    return nothing;
}

std::string Screen::text(std::string_view name, std::string_view control) const {
    return view(name, control).text;
}

int Screen::position(std::string_view name, std::string_view control) const {
    return view(name, control).position;
}

bool Screen::usable(std::string_view name, std::string_view control) const {
    if (!reachable(name)) return false;
    // Walks from the control out through each `within` container until one has none, for example a
    // button and then the pop-up holding it.
    for (std::string_view current = control; !current.empty();) {
        const ControlBinding* found = binding(name, current);
        if (!found) return false;
        const ControlView shown = found->view ? found->view() : ControlView{};
        if (!shown.visible || !shown.enabled) return false;
        current = found->within;
    }
    return true;
}

bool Screen::saw(std::string_view part) const {
    return std::any_of(fresh_.begin(), fresh_.end(),
                       [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

long long numberIn(std::string_view text, long long fallback) {
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string_view::npos) return fallback;
    // A '-' right before the first digit makes the number negative, so "x-5y7" gives -5; a failed
    // or overflowing parse leaves the fallback.
    const std::size_t start = digit > 0 && text[digit - 1] == '-' ? digit - 1 : digit;
    long long value = fallback;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

}  // namespace kremnedol::sim
