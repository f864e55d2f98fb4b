/*
 * Keeps a window's named control bindings and routes player actions to them. Every action first
 * asks usable(), which refuses a control that is missing, disabled or hidden, or whose holding
 * pop-up is unusable, checking up the chain recursively. A refused action returns false and
 * reports no change. Accepted actions and lifecycle steps end with changed(), so the view redraws.
 */
#include "model/window_model.h"

#include <algorithm>

namespace kremnedol {

const ControlBinding* WindowModel::find(std::string_view name) const {
    // A linear search; with duplicate names, the first binding wins.
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const ControlBinding& c) { return c.name == name; });
    return it == controls_.end() ? nullptr : &*it;
}

std::optional<ControlView> WindowModel::control(std::string_view name) const {
    // The window name is checked first, so a binding with the same name is never reached here.
    if (name == windowName_) return ControlView{.text = caption()};
    const ControlBinding* binding = find(name);
    if (!binding || !binding->view) return std::nullopt;
    return binding->view();
}

const ControlBinding* WindowModel::usable(std::string_view name) const {
    const ControlBinding* binding = find(name);
    if (!binding) return nullptr;
    if (!binding->within.empty() && !usable(binding->within)) return nullptr;
    // A binding with no view counts as enabled and visible.
    if (!binding->view) return binding;
    const ControlView view = binding->view();
    return view.enabled && view.visible ? binding : nullptr;
}

bool WindowModel::click(std::string_view name) {
    const ControlBinding* binding = usable(name);
    if (!binding || !binding->click) return false;
    binding->click();
    changed();
    return true;
}

bool WindowModel::edit(std::string_view name, const std::string& text) {
    const ControlBinding* binding = usable(name);
    if (!binding || !binding->edit) return false;
    binding->edit(text);
    changed();
    return true;
}

bool WindowModel::select(std::string_view name, int row) {
    const ControlBinding* binding = usable(name);
    if (!binding || !binding->select) return false;
    binding->select(row);
    changed();
    return true;
}

bool WindowModel::doubleClick(std::string_view name) {
    const ControlBinding* binding = usable(name);
    if (!binding || !binding->doubleClick) return false;
    binding->doubleClick();
    changed();
    return true;
}

bool WindowModel::key(char32_t key) {
    if (!keys_) return false;
    keys_(key);
    changed();
    return true;
}

void WindowModel::show() {
    showing_ = true;
    onShow();
    changed();
}

void WindowModel::close() {
    // A second close does nothing; activity stops before the onClose hook runs.
    if (!showing_) return;
    showing_ = false;
    stopActivity();
    onClose();
    changed();
}

void WindowModel::gameLoaded() {
    // A closed window gets only onGameLoaded, with no stop and no re-show.
    if (showing_) {
        stopActivity();
        onShow();
    }
    onGameLoaded();
    changed();
}

void WindowModel::activate() {
    if (!showing_) return;
    onActivate();
    changed();
}

void WindowModel::changed() const {
    if (changed_) changed_();
}

void WindowModel::placeWithin(std::string_view popup,
                              std::initializer_list<std::string_view> entries) {
    for (ControlBinding& binding : controls_) {
        if (std::find(entries.begin(), entries.end(), binding.name) != entries.end()) {
            binding.within = popup;
        }
    }
}

void WindowModel::bindText(std::string name, std::function<std::string()> text) {
    bind({.name = std::move(name),
          .view = [text = std::move(text)] { return ControlView{.text = text()}; }});
}

void WindowModel::bindButton(std::string name, std::string caption, std::function<void()> click) {
    bind({.name = std::move(name),
          .view = [caption = std::move(caption)] { return ControlView{.text = caption}; },
          .click = std::move(click)});
}

}  // namespace kremnedol
