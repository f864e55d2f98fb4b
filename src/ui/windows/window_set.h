#pragma once

#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "game_session.h"
#include "qt_navigator.h"

namespace kremnedol {

// The views of a session's windows. They are made in the start-up order behind the splash,
// which is shown first and counts them, and each is known to the navigator by its window name.
class WindowSet {
public:
    WindowSet(GameSession& session, QtNavigator& navigator, QWidget& mainWindow);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    QWidget* view(std::string_view window) const;

private:
    QWidget& add(std::unique_ptr<QWidget> view);

    QtNavigator& navigator_;
    std::vector<std::unique_ptr<QWidget>> views_;
};

}  // namespace kremnedol
