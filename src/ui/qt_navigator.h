#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ports/navigator.h"

namespace kremnedol {

// Finds the view of a window by its window name. A window without a view yet may have a
// stand-in that says what it would have shown.
class QtNavigator : public Navigator {
public:
    void registerView(const std::string& window, QWidget& view);
    void registerFallback(const std::string& window, std::function<void()> show);

    void show(std::string_view window, Modality modality) override;
    void close(std::string_view window) override;

private:
    QWidget* find(std::string_view window) const;
    void warnOnce(std::string_view window);

    std::map<std::string, QWidget*, std::less<>> views_;
    std::map<std::string, std::function<void()>, std::less<>> fallbacks_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace kremnedol
