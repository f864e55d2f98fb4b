#include <gtest/gtest.h>

#include <string>

#include "model/window_model.h"

namespace kremnedol {
namespace {

// One control that answers every kind of input, shown and enabled as the test says.
class ProbeWindow : public WindowModel {
public:
    ProbeWindow() : WindowModel("TProbe") {
        bind({.name = "c",
              .view = [this] { return ControlView{.enabled = enabled, .visible = visible}; },
              .click = [this] { log += "click "; },
              .doubleClick = [this] { log += "double "; },
              .edit = [this](const std::string& text) { log += "edit:" + text + " "; },
              .select = [this](int row) { log += "select:" + std::to_string(row) + " "; }});
    }
    // An entry of a pop-up opened by the probe control.
    void bindMenu() {
        bindButton("entry", "", [this] { log += "click "; });
        placeWithin("c", {"entry"});
    }
    void takeKeys() {
        bindKeys([this](char32_t key) { log += "key:" + std::string(1, char(key)) + " "; });
    }

    bool enabled = true;
    bool visible = true;
    std::string log;
};

std::string actOnEveryInput(ProbeWindow& window) {
    window.click("c");
    window.doubleClick("c");
    window.edit("c", "x");
    window.select("c", 2);
    return window.log;
}

// A disabled or hidden control takes no input of any kind, as its widget would not.
TEST(WindowModel, OnlyShownEnabledControlsTakeInput) {
    const struct {
        bool enabled, visible;
        const char* log;
    } cases[] = {
        {true, true, "click double edit:x select:2 "}, {false, true, ""}, {true, false, ""}};
    for (const auto& c : cases) {
        ProbeWindow window;
        window.enabled = c.enabled;
        window.visible = c.visible;
        EXPECT_EQ(actOnEveryInput(window), c.log) << c.enabled << c.visible;
    }
}

TEST(WindowModel, AnEntryIsOutOfReachWhileItsMenuIs) {
    ProbeWindow window;
    window.bindMenu();
    EXPECT_TRUE(window.click("entry"));
    window.enabled = false;
    EXPECT_FALSE(window.click("entry"));
    EXPECT_EQ(window.log, "click ");
}

TEST(WindowModel, KeysReachOnlyAWindowThatTakesThem) {
    ProbeWindow window;
    EXPECT_FALSE(window.key(U'a'));
    window.takeKeys();
    EXPECT_TRUE(window.key(U'a'));
    EXPECT_EQ(window.log, "key:a ");
}

}  // namespace
}  // namespace kremnedol
