/*
 * Maps each journal event to a fixed save code and a shown title through one table, searched
 * linearly in both directions. journalEventText dereferences its search result without a check, so
 * every enumerator needs a row in kTexts. journalEventByCode returns nullopt for an unknown code,
 * and the journal reader then refuses the line.
 */
#include "journal/journal_events.h"

#include <algorithm>
#include <array>

namespace kremnedol {

namespace {

// The codes hold no spaces because event lines are split on spaces. Saves store these codes, so
// renaming one makes the events of older saves unreadable, and with them the whole history.
constexpr std::array<JournalEventText, 16> kTexts{{
    {JournalEvent::VirusAttack, "virus", "Вирусная атака"},
    {JournalEvent::HackersRepelled, "hackers-repelled", "Злобные хакеры обломались"},
    {JournalEvent::HackersRobbed, "hackers-robbed", "Злобные хакеры ограбили"},
    {JournalEvent::HackersCutOff, "hackers-cut-off", "Хакеры отключили от Инета"},
    {JournalEvent::PoliceCatch, "police", "Попался милиции"},
    {JournalEvent::ProcessorBurnt, "cpu-burnt", "Сгорел процессор"},
    {JournalEvent::ModemBurnt, "modem-burnt", "Сгорел модем"},
    {JournalEvent::DriveBurnt, "drive-burnt", "Полетел сидюк"},
    {JournalEvent::RankReached, "rank", "Новое звание"},
    {JournalEvent::JobTaken, "job", "Новая работа"},
    {JournalEvent::Raise, "raise", "Прибавка к зарплате"},
    {JournalEvent::HouseBought, "house", "Куплен дом"},
    {JournalEvent::SystemBought, "system", "Куплена операционка"},
    {JournalEvent::PartBought, "part", "Куплено железо"},
    {JournalEvent::MissionDone, "mission-done", "Задание выполнено"},
    {JournalEvent::MissionFailed, "mission-failed", "Задание провалено"},
}};

}  // namespace

const JournalEventText& journalEventText(JournalEvent kind) {
    return *std::find_if(kTexts.begin(), kTexts.end(),
                         [kind](const JournalEventText& text) { return text.kind == kind; });
}

std::optional<JournalEvent> journalEventByCode(std::string_view code) {
    const auto it =
        std::find_if(kTexts.begin(), kTexts.end(),
                     [code](const JournalEventText& text) { return text.code == code; });
    if (it == kTexts.end()) return std::nullopt;
    return it->kind;
}

}  // namespace kremnedol
