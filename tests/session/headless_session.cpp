/*
 * Builds the screenless session the session tests drive, plus the text views and save/load steps
 * those tests compare. The constructor puts every window of the session into the navigator, then
 * shows the main window. stateText and controlsText render game fields and window controls one per
 * line, so two sessions can be diffed line by line. saveAs and load hand the file path through
 * notices.files just before calling the session's save or load command.
 */
#include "headless_session.h"

#include <sstream>

#include "game_state_fields.h"

namespace kremnedol::testing {

HeadlessSession::HeadlessSession() {
    for (WindowModel* window : session.windows()) navigator.add(*window);
    session.main.show();
}

std::string HeadlessSession::stateText() const {
    std::string text;
    for (const FieldInfo& field : gameStateFields()) {
        text += std::string(field.name) + '=' + formatField(session.game.state, field) + '\n';
    }
    return text;
}

std::string HeadlessSession::controlsText(const WindowModel& window) const {
    std::ostringstream text;
    text << window.windowName() << ": " << window.caption() << '\n';
    for (const ControlBinding& control : window.controls()) {
        // A control without a view callback has nothing to show, so it is left out of the text.
        if (!control.view) continue;
        const ControlView v = control.view();
        text << control.name << " text=" << v.text << " enabled=" << v.enabled
             << " visible=" << v.visible << " checked=" << v.checked << " position=" << v.position
             << " items=";
        // Each item is followed by '|', so an empty list prints nothing while a list of one empty
        // item prints '|'.
        for (const std::string& item : v.items) text << item << '|';
        text << '\n';
    }
    return text.str();
}

std::filesystem::path HeadlessSession::saveAs(const std::string& name) {
    // The file goes in the session's temporary folder, which the constructor also made its program
    // folder.
    const std::filesystem::path file = folder.path() / name;
    notices.files.push_back(file);
    session.saveLoad.save();
    return file;
}

bool HeadlessSession::load(const std::filesystem::path& file) {
    notices.files.push_back(file);
    return session.saveLoad.load();
}

// Only the listed fields change; every other field keeps whatever the state already held.
void makeSeasoned(GameState& s) {
    s.money = 50000;
    s.experience = 2500;
    s.reputation = 40;
    s.cpuLevel = 6;
    s.ramSize = 64;
    s.hddSize = 4000;
    s.diskUsed = 400;
    s.modemSpeed = 33;
    s.cdSpeed = 8;
    s.houseLevel = 3;
    s.pirateCds = 20;
    s.ownedOsTitles = {"Dos 5.0", "Windows 3.11", "Windows 95", "Windows 98"};
    s.languageLevel = 3;
    s.languageName = s.languageText = "TP 7.0";
    s.languageSize = 15;
    s.antivirusLevel = 2;
    s.antivirusName = s.antivirusText = "DrWeb 4.03";
    s.antivirusSize = 5;
    s.cdText = "CD-RW";
    s.cdWriter = true;
    s.modemText = "33.6 Kbps";
    s.modemLevel = 4;
    s.providerName = "Glas-Net";
    s.chairsLevel = s.tableLevel = s.bedLevel = 2;
}

}  // namespace kremnedol::testing
