/*
 * Carries out a shop purchase on the game state. buy runs the refusal checks in a fixed order,
 * each with its own message, then take applies the title and charges the price. The protection
 * check comes after paying, so refusing it refunds a fixed sum. Soft packs then add experience and
 * a pack count, and the offer's size is added to diskUsed. Messages go through say to the game's
 * notices, and the antivirus question goes through notices.ask.
 */
#include "software_purchase.h"

#include <array>

#include "rounding.h"

namespace kremnedol {

namespace {

constexpr int kProtectionRefund = 20;
// Each unit of Round(experience / 150) allows one more protection level.
constexpr int kExperiencePerProtectionLevel = 150;

// The experience of a soft pack goes by its size, so the protection counts as a small pack.
struct PackBonus {
    int size;
    int range;
    // A member pointer into GameState, applied to s_ in countPack to pick the counter to
    // increment.
    int GameState::*count;
};
constexpr std::array<PackBonus, 4> kPackBonuses{{{10, 4, &GameState::softPacksSmall},
                                                 {30, 5, &GameState::softPacksSome},
                                                 {80, 5, &GameState::softPacksNormal},
                                                 {200, 7, &GameState::softPacksLarge}}};

// Ordered so that systemsRefused 1 tests only the first entry and 2 tests both.
constexpr const char* kOldSystems[] = {"Dos 5.0", "Windows 3.11"};

}  // namespace

bool SoftwarePurchase::buy(SoftwareOffer offer) {
    const SoftwareTitle& title = offer.title();
    // Short-circuits left to right, so the first refusing check ends the purchase.
    // refusedForSpaceOwnedOrMoney alone can show up to three messages.
    if (keepsBetterAntivirus(offer) || refusedForLanguage(title) || alreadyInstalled(title) ||
        refusedForSpaceOwnedOrMoney(offer) || refusedForWindowsOnly(title)) {
        return false;
    }
    take(offer);
    // Runs after take, so the price is already charged. A refusal gives back only
    // kProtectionRefund, whatever protectionPrice was.
    if (refusedForProtection(offer)) return false;
    if (offer.group() == SoftwareGroup::Pack) countPack(offer.size);
    say("Купил!!! :)))");
    // take has zeroed offer.size for a system, so only antivirus, languages and packs use space
    // here. Antivirus and language had their old size subtracted in take.
    s_.diskUsed += offer.size;
    return true;
}

bool SoftwarePurchase::keepsBetterAntivirus(const SoftwareOffer& offer) {
    if (offer.group() != SoftwareGroup::Antivirus) return false;
    // A strictly higher level passes silently. An equal or lower level asks, and declining refuses
    // the purchase.
    if (s_.antivirusLevel < offer.title().level) return false;
    return !game_.notices.ask("Question",
                              "Установленный антивирус лучше или такой же, как этот! Купить этот?");
}

bool SoftwarePurchase::refusedForLanguage(const SoftwareTitle& title) {
    for (int i = 0; i < title.systemsRefused; ++i) {
        if (s_.osText == kOldSystems[i]) {
            say("Операционка не подходит!!!");
            return true;
        }
    }
    // Only titles that ask for experience check it: negative experience buys an antivirus too.
    if (title.minExperience == 0 || s_.experience >= title.minExperience) return false;
    say("Опыта маловато!!!");
    return true;
}

bool SoftwarePurchase::alreadyInstalled(const SoftwareTitle& title) {
    // Compared for every group: a title whose offerName matches either the installed antivirus or
    // the installed language counts as installed.
    if (title.offerName != s_.antivirusName && title.offerName != s_.languageName) return false;
    say("Сейчас установлено!!!");
    return true;
}

bool SoftwarePurchase::refusedForSpaceOwnedOrMoney(const SoftwareOffer& offer) {
    // Free space is hddSize minus diskUsed: a 500 Mb disk with 480 used refuses a 30 Mb pack.
    const bool noSpace = s_.hddSize - s_.diskUsed < offer.size;
    // osOwned is indexed by list position, the title's position in the systems list.
    const bool owned = offer.group() == SoftwareGroup::System && s_.osOwned[offer.position] == 1;
    const bool poor = s_.money < offer.price;
    // Every failing condition is reported, not only the first.
    if (noSpace) say("Места на винте не хватает!!!");
    if (owned) say("Есть уже!!!");
    if (poor) say("Денег мало!!!");
    return noSpace || owned || poor;
}

bool SoftwarePurchase::refusedForWindowsOnly(const SoftwareTitle& title) {
    if (!title.windowsOnly) return false;
    if (s_.osText == "Dos 5.0") {
        say("This programme requires Microsoft Windows!");
        return true;
    }
    // Checked by the CPU's display text, and only after the system check has passed.
    if (s_.cpuText == "386DX-44") {
        say("Машина не потянет!");
        return true;
    }
    return false;
}

void SoftwarePurchase::take(SoftwareOffer& offer) {
    const SoftwareTitle& title = offer.title();
    switch (offer.group()) {
        case SoftwareGroup::System:
            s_.ownedOsTitles.push_back(title.name);
            s_.osOwned[offer.position] = 1;
            game_.journal.report(JournalEvent::SystemBought,
                                 title.name + std::string(" за $") + std::to_string(offer.price));
            // Zeroing the copy keeps buy from adding disk use for a system.
            offer.size = 0;  // the installation takes the space
            break;
        case SoftwareGroup::Antivirus:
            s_.antivirusText = s_.antivirusName = title.offerName;
            s_.antivirusLevel = title.level;
            // Releases the old antivirus's space before recording the new size. Since buy then
            // adds offer.size, diskUsed changes by the difference.
            s_.diskUsed -= s_.antivirusSize;
            s_.antivirusSize = offer.size;
            break;
        case SoftwareGroup::Language:
            s_.languageText = s_.languageName = title.offerName;
            s_.languageLevel = title.level;
            s_.diskUsed -= s_.languageSize;
            s_.languageSize = offer.size;
            break;
        case SoftwareGroup::Pack:
            break;
    }
    s_.money -= offer.price;
}

// Protection above what the experience allows is refused after paying, with a fixed $20 back.
bool SoftwarePurchase::refusedForProtection(const SoftwareOffer& offer) {
    if (offer.title().offerName != std::string("Защита от хакеров")) return false;
    // With experience 150 the quotient is exactly 1, so level 0 rises to 1 but a level of 1 is
    // refused.
    if (s_.protectionLevel < Round(s_.experience / double(kExperiencePerProtectionLevel))) {
        ++s_.protectionLevel;
        return false;
    }
    // The price stays charged; only the fixed refund comes back.
    s_.money += kProtectionRefund;
    say("Пока нельзя установить больший уровень защиты!");
    return true;
}

void SoftwarePurchase::countPack(int size) {
    for (const PackBonus& bonus : kPackBonuses) {
        // The four sizes are distinct, so at most one entry matches; a size with no match changes
        // nothing.
        if (bonus.size != size) continue;
        s_.experience += random_.Random(bonus.range) + 2;
        s_.*bonus.count += 1;
    }
}

}  // namespace kremnedol
