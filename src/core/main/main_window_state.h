#pragma once

#include <array>
#include <string>

#include "game_state.h"

namespace kremnedol {

// The main window's own controls as the clock and the commands leave them: captions, enabled
// and visible flags, the info panel texts refreshed each hour and the system gauges.
struct MainWindowState {
    std::string clockText = "0:00";  // lbtime
    Date shownDate = kFirstGameDay;  // lbdate
    std::string moodCaption = "Настроение :( (0%)";

    // The info panel (" Инфо ").
    std::string antivirusKindText = "никакой";             // lbankind
    std::string protectionText = "Уровень защиты - 0/0";   // lbdefk
    std::string bbsNameText = "ББС нету";                  // lbbisname
    std::string cdCountText = "Кол-во пиратских CD - 0";   // lbcdleft
    std::string ownProgramText = "Своей проги нет";        // lbpris
    std::string autoCheckText = "Автопроверка выключена";  // lbanauto
    std::string providerText = "К Инету не подключён!";    // lbprn

    // Commands the clock enables and disables.
    bool internetEnabled = false;     // menu "Internet" and the button "Интернет"
    bool bbsEnabled = false;          // sbbbs
    bool programmingEnabled = false;  // menu "Программинг"
    bool antivirusEnabled = false;    // menu "Антивирус"
    bool laboratoryEnabled = false;   // "Лаборатория"
    bool takeMissionEnabled = false;  // "Взять задание"
    bool giveTaskEnabled = false;     // "Дать задание"
    bool wholesaleEnabled = false;
    std::string wholesaleCaption = "Продать диски оптом";
    bool coolButtonVisible = false;         // coolbut
    bool antivirusButtonVisible = false;    // sbantiact
    bool programmingButtonVisible = false;  // sbprwr

    // Gauges of the system view, in the order of its labels; each is the lit length in pixels.
    std::array<int, 8> gaugeFill{};
    bool tall = false;  // the system view is folded out
};

}  // namespace kremnedol
