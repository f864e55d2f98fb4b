/*
 * Implements the virus rules. These count cured and surviving viruses, word the virus count in
 * Russian, and let VirusStrike apply one attack to the game state. run() counts the viruses, rolls
 * damage from disk usage, may end the game, subtracts the damage and may kill the own and masking
 * programs. It then destroys components whose size fits the damage and deletes component files
 * until the installed sizes fit the disk. Each component lives in GameState as text, size, level
 * and name fields, with "N/A" text marking it missing. leftover_ carries the damage not used by a
 * destroyed component from one stage to the next.
 */
#include "virus_rules.h"

#include <algorithm>

#include "rounding.h"

namespace kremnedol {

namespace {

const char* const kNotInstalled = "N/A";

// A count above the list's size reads only the listed viruses, and a negative count reads none.
int attackSize(const GameState& s) {
    return std::clamp(s.pendingVirusCount, 0, static_cast<int>(s.pendingViruses.size()));
}

}  // namespace

VirusCounts countCured(const GameState& s) {
    VirusCounts counts;
    for (int i = 0; i < attackSize(s); ++i) {
        // For example, an antivirus of level 3 against viruses {2, 3, 5} gives 2 cured and 1
        // remaining.
        if (s.pendingViruses[i] <= s.antivirusLevel) {
            ++counts.cured;
        } else {
            ++counts.remaining;
        }
    }
    return counts;
}

std::string virusCountText(int count) {
    // Only the exact values are checked: 1 is singular, 2..4 take the few form, and 0 or 5 and up
    // take the many form.
    if (count == 1) return "Был обнаружен 1 вирус!!!";
    // "Былo обнаруженo" and "вирусa" carry Latin o and a.
    const std::string many = "Был\x6F обнаружен\x6F " + std::to_string(count);
    if (count >= 2 && count <= 4) return many + " вирус\x61!!!";
    return many + " вирусов!!!";
}

VirusStrike::VirusStrike(GameState& state, RandomSource& random, Notices& notices, Hooks hooks)
    : s_(state), random_(random), notices_(notices), hooks_(std::move(hooks)) {}

bool VirusStrike::destroyed(Component component) const {
    // Component values start at 1, hence the shift.
    return destroyed_[static_cast<int>(component) - 1];
}

VirusStrikeResult VirusStrike::run() {
    counts_ = countCured(s_);
    // With no survivors, the disk, programs and components are untouched.
    if (counts_.remaining == 0) {
        return {.counts = counts_, .resultText = "Всех убил!!! УБИЙЦА!!! :)))"};
    }
    rollDamage();
    // The game-over test looks at the disk before the damage is subtracted.
    const bool gameOver = s_.diskUsed <= 1 && !installed(Component::Os) &&
                          !installed(Component::Antivirus) && !installed(Component::Language);
    if (gameOver) endGameIfNothingLeft();
    s_.diskUsed -= damage_;
    killPrograms();
    VirusStrikeResult result{.counts = counts_, .damage = damage_, .gameOver = gameOver};
    result.resultText = std::to_string(counts_.cured) + " вирус(ов) вылечен(о); " +
                        std::to_string(counts_.remaining) + " вирус(ов) осталось!\n" +
                        "Оставшиеся вирус(ы) сожрал(и) " + std::to_string(damage_) + "Mb софта!!!";
    hitComponents();
    damageFiles();
    result.lost = lost_;
    return result;
}

void VirusStrike::rollDamage() {
    damage_ = 0;
    // Under 2 Mb of software, the damage stays 0.
    if (s_.diskUsed < 2) return;
    do {
        // For example, k=3 with 40 Mb used gives 12 Mb. Any k whose damage would exceed diskUsed
        // is drawn again.
        const int k = random_.Random(2 * counts_.remaining) + 1;
        damage_ = Round(k * static_cast<double>(s_.diskUsed) / 10);
    } while (damage_ > s_.diskUsed);
}

void VirusStrike::endGameIfNothingLeft() {
    const char* const lost = s_.diskUsed == 1
                                 ? "К сожалению, на вашем компе почти не осталось никакого софта!"
                                 : "К сожалению, на вашем компе не осталось никакого софта!";
    notices_.message(std::string(lost) + "\nНаверное надо было антивирус покупать!!!");
    if (hooks_.endGame) hooks_.endGame();
}

void VirusStrike::killPrograms() {
    // 1 in 3: the draw 1.
    if (s_.ownProgram != 0 && random_.Random(3) == 1) {
        notices_.message("Вирус(ы) твою прогу замочил(и)!");
        lose("своя прога");
        s_.ownProgram = 0;
    }
    // 1 in 4: the draw 1.
    if (s_.maskingProgram != 0 && random_.Random(4) == 1) {
        notices_.message("Вирус(ы) твою хакерскую прогу замочил(и)!");
        lose("хакерская прога");
        s_.maskingProgram = 0;
    }
}

void VirusStrike::hitComponents() {
    // Components are hit only when the damage covers at least the software outside them. For
    // example, with 50 Mb used, 40 of them in components, a damage of 10 or more qualifies.
    if (s_.diskUsed - installedSizes() <= damage_) {
        // A component not installed has size 0 and so is always a candidate.
        int candidates = 0;
        for (Component c : {Component::Antivirus, Component::Language, Component::Os}) {
            if (size(c) <= damage_) ++candidates;
        }
        // The pick counts in the fixed order antivirus, language, OS, not among the candidates.
        if (candidates > 0) destroy(static_cast<Component>(random_.Random(candidates) + 1));
    }
    followUpDestruction();
}

void VirusStrike::followUpDestruction() {
    for (;;) {
        // Each pass walks the OS, antivirus and language, subtracting every installed size that
        // still fits, and destroys the last one that fit. For example, with 10 left, OS 6,
        // antivirus 3 and language 4, the OS leaves 4, the antivirus leaves 1, and the antivirus
        // is destroyed. destroy() recomputes leftover_ from the whole damage. With leftover_ still
        // at -1, nothing fits.
        int left = leftover_;
        const Component* chosen = nullptr;
        static constexpr Component kOrder[] = {Component::Os, Component::Antivirus,
                                               Component::Language};
        for (const Component& c : kOrder) {
            if (installed(c) && size(c) <= left) {
                left -= size(c);
                chosen = &c;
            }
        }
        if (chosen == nullptr) return;
        destroy(*chosen);
    }
}

void VirusStrike::damageFiles() {
    // With no component destroyed, all the damage is left over.
    if (leftover_ == kNone) leftover_ = damage_;
    while (installedSizes() > s_.diskUsed &&
           (installed(Component::Os) || installed(Component::Antivirus) ||
            installed(Component::Language))) {
        // Kind 1 is the OS, 2 the antivirus and anything else the language. A kind already removed
        // does nothing, and the loop draws again.
        s_.virusDamageKind = random_.Random(3) + 1;
        damageFilesOf(s_.virusDamageKind == 1   ? Component::Os
                      : s_.virusDamageKind == 2 ? Component::Antivirus
                                                : Component::Language);
    }
    // Keeps the disk usage from going negative.
    s_.diskUsed = std::max(s_.diskUsed, 0);
}

void VirusStrike::destroy(Component component) {
    if (!installed(component)) return;
    destroyed_[static_cast<int>(component) - 1] = true;
    // The rest of the damage after this component is what the following stages may still use.
    leftover_ = damage_ - size(component);
    switch (component) {
        case Component::Antivirus:
            lose(s_.antivirusText);
            s_.antivirusText = kNotInstalled;
            s_.antivirusSize = 0;
            s_.antivirusLevel = 0;
            s_.antivirusName.clear();
            notices_.message("Вирусы замочили антивирус!!! :(((");
            break;
        case Component::Language:
            lose(s_.languageText);
            s_.languageText = kNotInstalled;
            s_.languageName.clear();
            if (s_.programmingOpen && hooks_.closeProgrammingWindow) {
                hooks_.closeProgrammingWindow();
            }
            s_.languageLevel = 0;
            s_.languageSize = 0;
            notices_.message("Вирусы уничтожили язык программирования!!! :(((");
            break;
        case Component::Os:
            // The level stays: a new copy of the same system needs no new level.
            lose(s_.osText);
            s_.osText = kNotInstalled;
            s_.osSize = 0;
            s_.installedOsName.clear();
            notices_.message("Вирусы грохнули операционку!!! :(((");
            break;
    }
}

void VirusStrike::damageFilesOf(Component component) {
    if (!installed(component)) return;
    switch (component) {
        case Component::Os:
            // Unlike destroy(), damaged OS files also drop the OS level.
            s_.osLevel = 0;
            lose(s_.osText);
            s_.osText = kNotInstalled;
            // Only the OS case changes diskUsed: its size comes off and leftover_ is added back.
            s_.diskUsed = s_.diskUsed - s_.osSize + leftover_;
            s_.osSize = 0;
            notices_.message("Файлы операционки повреждены! Пришлось удалить!");
            break;
        case Component::Antivirus:
            s_.antivirusLevel = 0;
            s_.antivirusName.clear();
            s_.antivirusSize = 0;
            lose(s_.antivirusText);
            s_.antivirusText = kNotInstalled;
            notices_.message("Файлы антивируса повреждены! Пришлось удалить!");
            break;
        case Component::Language:
            s_.languageLevel = 0;
            s_.languageSize = 0;
            s_.languageName.clear();
            lose(s_.languageText);
            s_.languageText = kNotInstalled;
            notices_.message("Файлы языка программирования повреждены! Пришлось удалить!");
            break;
    }
}

bool VirusStrike::installed(Component component) const {
    switch (component) {
        case Component::Antivirus:
            // Presence is judged by the text alone, so removing a component must set its text to
            // "N/A".
            return s_.antivirusText != kNotInstalled;
        case Component::Language:
            return s_.languageText != kNotInstalled;
        case Component::Os:
            return s_.osText != kNotInstalled;
    }
    return false;
}

int VirusStrike::size(Component component) const {
    switch (component) {
        case Component::Antivirus:
            return s_.antivirusSize;
        case Component::Language:
            return s_.languageSize;
        case Component::Os:
            return s_.osSize;
    }
    return 0;
}

// Removed components have their sizes set to 0, so they add nothing here.
int VirusStrike::installedSizes() const {
    return s_.antivirusSize + s_.languageSize + s_.osSize;
}

}  // namespace kremnedol
