#include "window_set.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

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

using Build = std::unique_ptr<QWidget> (*)(GameSession&, const std::filesystem::path&);

template <typename View, auto model>
std::unique_ptr<QWidget> build(GameSession& session, const std::filesystem::path& programDir) {
    return std::make_unique<View>(session.*model, programDir);
}

struct Step {
    const char* window;
    Build build;
};

// The windows the splash counts, in the order they are made; the activity windows join this
// list (between the pause window and the Internet choice) as they are built.
constexpr std::array<Step, 22> kCountedSteps{{
    {"Toptform", build<OptionsWindow, &GameSession::optionsWindow>},
    {"Thiform", build<HallOfFame, &GameSession::hallOfFame>},
    {"Tpauseform", build<PauseWindow, &GameSession::pause>},
    {"TForm2", build<JobsWindow, &GameSession::jobs>},
    {"TForm3", build<SoftwareShopWindow, &GameSession::softwareShop>},
    {"TForm4", build<InstallationWindow, &GameSession::installation>},
    {"TForm5", build<HardwareShopWindow, &GameSession::hardwareShop>},
    {"TForm6", build<VirusAttackWindow, &GameSession::virusAttack>},
    {"TForm7", build<BbsWindow, &GameSession::bbs>},
    {"TForm8", build<BbsOptionsWindow, &GameSession::bbsOptions>},
    {"TForm9", build<AntivirusWindow, &GameSession::antivirus>},
    {"TForm10", build<ProgrammingWindow, &GameSession::programming>},
    {"TForm15", build<LaboratoryWindow, &GameSession::laboratory>},
    {"TForm16", build<MarketWindow, &GameSession::market>},
    {"TForm17", build<ProvidersWindow, &GameSession::providers>},
    {"TForm18", build<MissionsWindow, &GameSession::missions>},
    {"TForm19", build<InternetChoiceWindow, &GameSession::internetChoice>},
    {"TForm20", build<RankNotice, &GameSession::rankNotice>},
    {"TForm21", build<CompletionWindow, &GameSession::completion>},
    {"TForm22", build<ProgressPopup, &GameSession::progress>},
    {"TAboutBox", build<AboutBox, &GameSession::about>},
    {"TForm23", build<InfoWindow, &GameSession::info>},
}};

}  // namespace

WindowSet::WindowSet(GameSession& session, QtNavigator& navigator, QWidget& mainWindow)
    : navigator_(navigator) {
    navigator.registerView(session.main.windowName(), mainWindow);
    const std::filesystem::path& programDir = session.game.paths.programDir;
    QWidget& splash = add(std::make_unique<SplashWindow>(session.splash, programDir));
    // These come before the bar knows how far it goes, so they do not advance it.
    add(std::make_unique<HousingWindow>(session.houses, programDir));
    add(std::make_unique<FoodWindow>(session.food, programDir));
    add(std::make_unique<FunWindow>(session.fun, programDir));
    add(std::make_unique<JournalWindow>(session.journal, programDir));
    splash.show();
    splash.repaint();
    for (const Step& step : kCountedSteps) {
        add(step.build(session, programDir));
        session.splash.advance();
        // The bar is drawn as it fills; the event loop does not run before start-up ends.
        splash.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

WindowSet::~WindowSet() = default;

QWidget& WindowSet::add(std::unique_ptr<QWidget> view) {
    navigator_.registerView(view->objectName().toStdString(), *view);
    return *views_.emplace_back(std::move(view));
}

QWidget* WindowSet::view(std::string_view window) const {
    const auto it = std::find_if(views_.begin(), views_.end(), [&](const auto& view) {
        return view->objectName().toStdString() == window;
    });
    return it == views_.end() ? nullptr : it->get();
}

}  // namespace kremnedol
