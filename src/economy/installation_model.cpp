#include "installation_model.h"

#include "operating_systems.h"

namespace kremnedol {

namespace {
constexpr int kLanguageRulesOutDos = 4;
constexpr int kLanguageRulesOutWindows311 = 5;
constexpr int kAntivirusRulesOutDos = 3;
const std::string kLanguageRefuses = "Язык программирования не позволяет!";
}  // namespace

InstallationModel::InstallationModel(Game& game)
    : WindowModel("TForm4"),
      game_(game),
      s_(game.state),
      installTimer_(game.timers, "Timer", 100, [this] { advance(); }) {
    bind({.name = "list",
          .view = [this] { return ControlView{.position = selected_, .items = s_.ownedOsTitles}; },
          .select = [this](int row) { selectSystem(row); }});
    bind({.name = "status", .view = [this] { return ControlView{.position = gauge_}; }});
    bind({.name = "binst",
          .view = [this] { return ControlView{.text = "Ставим", .enabled = installEnabled_}; },
          .click = [this] { startInstallation(); }});
    bind({.name = "bexit",
          .view = [this] { return ControlView{.text = "Выйти", .enabled = !installing()}; },
          .click = [this] { game_.navigator.close(windowName()); }});
}

// An installation under way belongs to the game it began in.
void InstallationModel::stopActivity() {
    installTimer_.stop();
    installingSystem_.clear();
}

// No row is chosen yet: the list may have changed since the window was last open.
void InstallationModel::onShow() {
    selected_ = -1;
    s_.spareFlag5 = false;
    gauge_ = 0;
    installEnabled_ = false;
}

// While a system is being installed no other can be started: its space is reserved already.
void InstallationModel::selectSystem(int row) {
    if (row < 0 || row >= static_cast<int>(s_.ownedOsTitles.size())) return;
    selected_ = row;
    if (installing()) return;
    const bool another = s_.ownedOsTitles[row] != s_.osText;
    if (another) gauge_ = 0;
    installEnabled_ = another;
}

void InstallationModel::startInstallation() {
    installEnabled_ = false;
    if (selected_ < 0 || selected_ >= static_cast<int>(s_.ownedOsTitles.size()) || installing()) {
        return;
    }
    const std::string system = s_.ownedOsTitles[selected_];
    const std::optional<int> space = spaceNeeded(system);
    if (!space) return;
    if (s_.hddSize - s_.diskUsed < *space) {
        game_.notices.message("Места мало!!!");
        return;
    }
    s_.diskUsed += *space;
    installingSystem_ = system;
    installTimer_.start();
    s_.spareFlag5 = true;
    s_.diskUsed -= osDiskSize(s_.osText);
}

std::optional<int> InstallationModel::spaceNeeded(const std::string& system) {
    const bool languageForbidsDos = s_.languageLevel >= kLanguageRulesOutDos;
    const bool antivirusForbidsDos = s_.antivirusLevel >= kAntivirusRulesOutDos;
    if (system == "Dos 5.0" && (languageForbidsDos || antivirusForbidsDos)) {
        if (languageForbidsDos) game_.notices.message(kLanguageRefuses);
        if (antivirusForbidsDos) game_.notices.message("Антивирус не позволяет!");
        return std::nullopt;
    }
    if (system == "Windows 3.11" && s_.languageLevel >= kLanguageRulesOutWindows311) {
        game_.notices.message(kLanguageRefuses);
        return std::nullopt;
    }
    return osDiskSize(system);
}

// The system chosen at the click is the one installed, whatever is selected by then.
void InstallationModel::advance() {
    ++gauge_;
    s_.osText = "Installing...";
    if (gauge_ >= kTicks) {
        installTimer_.stop();
        s_.installedOsName = s_.osText = installingSystem_;
        // The player reads "DONE!" over a full gauge and a usable "Выйти".
        changed();
        game_.notices.message("       DONE!");
        gauge_ = 0;
    }
    changed();
}

}  // namespace kremnedol
