/*
 * Builds one view per row of the window table, each from its model member of the session, and
 * registers it with the navigator under its object name. The main window is made elsewhere, so it
 * is registered first and never owned here. One row marks the splash, and each counted row after
 * it advances the splash bar and paints it at once. `view()` finds an owned view by that same
 * name.
 */
#include "window_set.h"

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>

#include "about_box.h"
#include "antivirus_window.h"
#include "bbs_options_window.h"
#include "bbs_window.h"
#include "completion_window.h"
#include "food_window.h"
#include "fun_window.h"
#include "hall_of_fame.h"
#include "hardware_shop_window.h"
#include "housing_window.h"
#include "info_window.h"
#include "installation_window.h"
#include "internet_choice_window.h"
#include "jobs_window.h"
#include "journal_window.h"
#include "laboratory_window.h"
#include "market_window.h"
#include "missions_window.h"
#include "options_window.h"
#include "pause_window.h"
#include "programming_window.h"
#include "progress_popup.h"
#include "providers_window.h"
#include "rank_notice.h"
#include "software_shop_window.h"
#include "splash_window.h"
#include "virus_attack_window.h"

namespace kremnedol {

namespace {

// The main window's row: the program makes its view itself.
struct NoView {};

using Build = std::unique_ptr<QWidget> (*)(GameSession&, const std::filesystem::path&);

// Made once per table row: the pointer-to-member `model` picks which session member the view's
// constructor gets, and a `NoView` row yields null, so the constructor skips it.
template <typename View, auto model>
std::unique_ptr<QWidget> build(GameSession& session, const std::filesystem::path& programDir) {
    if constexpr (std::is_same_v<View, NoView>) {
        return nullptr;
    } else {
        return std::make_unique<View>(session.*model, programDir);
    }
}

struct Step {
    Build build;
    SplashStep splash;
};

// Each table row becomes one `Step`; the trailing columns are ignored through `...`.
#define KREMNEDOL_VIEW_ROW(member, Model, View, splash, ...) \
    {build<View, &GameSession::member>, SplashStep::splash},
constexpr Step kSteps[] = {KREMNEDOL_WINDOW_TABLE(KREMNEDOL_VIEW_ROW)};
#undef KREMNEDOL_VIEW_ROW

}  // namespace

WindowSet::WindowSet(GameSession& session, QtNavigator& navigator, QWidget& mainWindow)
    : navigator_(navigator) {
    navigator.registerView(session.main.windowName(), mainWindow);
    const std::filesystem::path& programDir = session.game.paths.programDir;
    QWidget* splash = nullptr;
    for (const Step& step : kSteps) {
        std::unique_ptr<QWidget> view = step.build(session, programDir);
        // Only the `NoView` row gives null; its window was registered above.
        if (!view) continue;
        QWidget& made = add(std::move(view));
        if (step.splash == SplashStep::Shows) splash = &made;
        // A `Counted` row must come after the `Shows` row, since `splash` is dereferenced from
        // here on.
        if (step.splash != SplashStep::Counted) continue;
        // The splash shows once the bar knows how far it goes.
        if (!splash->isVisible()) splash->show();
        session.splash.advance();
        // The bar is drawn as it fills; the event loop does not run before start-up ends.
        splash->repaint();
        // User input is left queued, so no click reaches a window while start-up is still building
        // the rest.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

WindowSet::~WindowSet() = default;

QWidget& WindowSet::add(std::unique_ptr<QWidget> view) {
    // Registered before the move, because `view` is empty once it has been moved into the vector.
    navigator_.registerView(view->objectName().toStdString(), *view);
    return *views_.emplace_back(std::move(view));
}

QWidget* WindowSet::view(std::string_view window) const {
    const auto it = std::find_if(views_.begin(), views_.end(), [&](const auto& view) {
        return view->objectName().toStdString() == window;
    });
    // The main window is not in `views_`, so asking for its name gives null.
    return it == views_.end() ? nullptr : it->get();
}

}  // namespace kremnedol
