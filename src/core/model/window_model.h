#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kremnedol {

// What one control shows. Fields a control does not use keep their defaults.
struct ControlView {
    std::string text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int position = 0;
    std::vector<std::string> items;
    std::optional<std::uint32_t> textColour;  // 0xRRGGBB; none: the usual colour
};

// A control by its name: what it shows and, where the player can act on it, what that does.
struct ControlBinding {
    std::string name;
    std::function<ControlView()> view;
    std::function<void()> click;
    std::function<void()> doubleClick;
    std::function<void(const std::string&)> edit;  // edit boxes: the player typed this text
    std::function<void(int)> select;               // list boxes: the player chose this row
    // The menu or button whose pop-up holds this entry: while that is disabled or hidden the
    // entry cannot be reached.
    std::string within;
};

// Base of every window's rules object. A view binds its widgets to controls() by objectName and
// redraws whenever the model reports a change; tests and the headless runner use the same names.
class WindowModel {
public:
    explicit WindowModel(std::string windowName) : windowName_(std::move(windowName)) {}
    virtual ~WindowModel() = default;
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    const std::string& windowName() const { return windowName_; }
    const std::vector<ControlBinding>& controls() const { return controls_; }
    std::optional<ControlView> control(std::string_view name) const;
    // Runs the control's command; false when there is no such control or it is disabled.
    bool click(std::string_view name);
    bool edit(std::string_view name, const std::string& text);
    bool select(std::string_view name, int row);
    bool doubleClick(std::string_view name);
    // A key typed while the window itself has the focus; false when the window takes no keys.
    bool key(char32_t key);
    bool takesKeys() const { return static_cast<bool>(keys_); }

    // The window's own caption; the window name doubles as its control name.
    virtual std::string caption() const { return {}; }

    void show();
    void close();
    // The player closes the window by its title bar; a window may ask first or refuse.
    virtual void requestClose() { close(); }
    bool isShowing() const { return showing_; }
    // A saved game has replaced the one this window showed. An open window drops what it had
    // under way, with no effect on either game, and shows the loaded game as on opening.
    void gameLoaded();
    // The window has become the active one again, e.g. after a modal window over it closed.
    void activate();

    void setChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

protected:
    virtual void onShow() {}
    // What closing does to the game; the window's activity has stopped already.
    virtual void onClose() {}
    // Stops the window's timers and scripts and sets its counters back, changing no game state:
    // on closing, and when a loaded game replaces the one the window showed.
    virtual void stopActivity() {}
    // What the window keeps while closed and must take afresh from a loaded game.
    virtual void onGameLoaded() {}
    virtual void onActivate() {}
    void changed() const;
    void bind(ControlBinding binding) { controls_.push_back(std::move(binding)); }
    void bindText(std::string name, std::function<std::string()> text);
    void bindButton(std::string name, std::string caption, std::function<void()> click);
    void bindKeys(std::function<void(char32_t)> typed) { keys_ = std::move(typed); }
    void placeWithin(std::string_view popup, std::initializer_list<std::string_view> entries);

private:
    const ControlBinding* find(std::string_view name) const;
    // The control the player can act on now, or null when it or the pop-up holding it is
    // missing, disabled or hidden.
    const ControlBinding* usable(std::string_view name) const;

    std::string windowName_;
    std::vector<ControlBinding> controls_;
    std::function<void()> changed_;
    std::function<void(char32_t)> keys_;
    bool showing_ = false;
};

}  // namespace kremnedol
