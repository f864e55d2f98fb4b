#pragma once

#include <QWidget>
#include <map>
#include <set>
#include <string>

#include "ports/navigator.h"

namespace kremnedol {

// Finds the view of a window by its window name; a window without a view is skipped, once with a
// warning.
class QtNavigator : public Navigator {
public:
    void registerView(const std::string& window, QWidget& view);

    void show(std::string_view window, Modality modality) override;
    void close(std::string_view window) override;

private:
    QWidget* find(std::string_view window) const;
    void warnOnce(std::string_view window);

    std::map<std::string, QWidget*, std::less<>> views_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace kremnedol
