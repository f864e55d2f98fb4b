#pragma once

#include <string>

#include "game.h"
#include "software_catalogue.h"

namespace kremnedol {

// The title the player selected, with its price and size as they were at the selection.
struct SoftwareOffer {
    const SoftwareList* list = nullptr;
    int position = 0;
    int price = 0;
    int size = 0;

    const SoftwareTitle& title() const { return list->titles[position]; }
    SoftwareGroup group() const { return list->group; }
};

// "Покупаю!": every requirement is checked in a fixed order and each refusal has its message.
// An antivirus or a language replaces the installed one at once; a system is only added to
// the titles the installation window offers and takes its disk space when it is installed.
class SoftwarePurchase {
public:
    // `random` is the shop window's chance.
    SoftwarePurchase(Game& game, RandomSource& random)
        : game_(game), random_(random), s_(game.state) {}

    // True when the title was bought.
    bool buy(SoftwareOffer offer);

private:
    bool keepsBetterAntivirus(const SoftwareOffer& offer);
    bool refusedForLanguage(const SoftwareTitle& title);
    bool alreadyInstalled(const SoftwareTitle& title);
    bool refusedForSpaceOwnedOrMoney(const SoftwareOffer& offer);
    bool refusedForWindowsOnly(const SoftwareTitle& title);
    void take(SoftwareOffer& offer);
    bool refusedForProtection(const SoftwareOffer& offer);
    void countPack(int size);
    void say(const std::string& text) { game_.notices.message(text); }

    Game& game_;
    RandomSource& random_;
    GameState& s_;
};

}  // namespace kremnedol
