/*
 * Runs the window for writing a program or a protection level. Showing the window draws a tick
 * interval for each timer from the machine's levels, then starts one of the two timers according
 * to writeMode. Each tick adds a progress dot. The result tick strains the processor and settles
 * the outcome, and the close tick shuts the window. All effects go straight into the shared
 * GameState through s_, and closing the window costs energy and sets writeMode to 2.
 */
#include "programming_model.h"

namespace kremnedol {

namespace {

// Upper bound on any drawn interval, shared by both timers; each timer keeps its own lower bound.
constexpr int kLongestMs = 700;
constexpr int kProgramShortestMs = 200;
constexpr int kProtectionShortestMs = 100;
// The processor's cool hour is set this many hours after the writing ends, wrapping to
// kEarlyCoolHour past kLastCoolingStart.
constexpr int kCoolingHours = 6;
constexpr int kLastCoolingStart = 22;
constexpr int kEarlyCoolHour = 5;
constexpr int kClosingEnergy = 3;
constexpr int kSureMood = 70;

}  // namespace

ProgrammingModel::ProgrammingModel(Game& game)
    : WindowModel("TForm10"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state),
      programTimer_(game.timers, "Timer1", 600, [this] { tick(Writing::Program); }),
      protectionTimer_(game.timers, "Timer2", 600, [this] { tick(Writing::Protection); }) {
    bindText("lbwr", [this] { return lbwr_; });
    bindText("lbprogress", [this] { return lbprogress_; });
    bindText("lbres", [this] { return lbres_; });
    bindButton("sbexit", "X", [this] { game_.navigator.close(windowName()); });
}

void ProgrammingModel::onShow() {
    s_.programmingOpen = true;
    // Cleared on every opening; it is set again only when a writing reaches its result tick.
    s_.coolHour = 0;
    protectionTries_ = 0;
    writeTicks_ = 0;
    lbprogress_.clear();
    lbres_.clear();
    lbwr_ = "Пишу...";
    programTimer_.setInterval(drawInterval(kProgramShortestMs));
    protectionTimer_.setInterval(drawInterval(kProtectionShortestMs));
    // writeMode 1 starts the protection timer; any other value starts the program timer.
    s_.writeMode == 1 ? protectionTimer_.start() : programTimer_.start();
}

void ProgrammingModel::stopActivity() {
    programTimer_.stop();
    protectionTimer_.stop();
    writeTicks_ = 0;
}

void ProgrammingModel::onClose() {
    s_.programmingOpen = false;
    s_.writeMode = 2;
    s_.energy -= kClosingEnergy;
}

// x is the sum of three draws scaled by the CPU, OS and language levels. With x=4 the interval is
// 200 ms, accepted by both timers. With x=5 it is 100 ms, accepted only by the protection timer.
// Any x giving more than 700 ms or less than the timer's minimum is drawn again.
int ProgrammingModel::drawInterval(int shortest) {
    int interval = 0;
    do {
        int x = random_.Random(s_.cpuLevel);
        x += random_.Random(s_.osLevel);
        x += random_.Random(s_.languageLevel);
        interval = 600 - 100 * x;
    } while (interval < shortest || interval > kLongestMs);
    return interval;
}

void ProgrammingModel::tick(Writing writing) {
    ++writeTicks_;
    // Dots appear on ticks 1..29, so the result tick adds none.
    if (writeTicks_ <= kDots) lbprogress_ += '.';
    // A new program writing drops the previous program at once, so a failed attempt leaves the
    // player with none.
    if (writing == Writing::Program && writeTicks_ == 1) s_.ownProgram = 0;
    if (writeTicks_ == kResultTick) {
        strainProcessor();
        writing == Writing::Program ? finishProgram() : finishProtection();
    }
    changed();
    // changed() runs before the close, so the view gets the final labels before the window goes.
    if (writeTicks_ == kCloseTick) game_.navigator.close(windowName());
}

void ProgrammingModel::strainProcessor() {
    // A cooled processor starts from zero heat. Otherwise each finished writing adds 1, and at 6
    // the processor burns.
    if (s_.cpuCooled) {
        s_.cpuHeat = 0;
    } else {
        s_.cpuHeat += 1;
    }
    if (s_.cpuHeat >= kBurnHeat) burnProcessor();
    const int coolHour = s_.hour + kCoolingHours;
    // For example, finishing at hour 15 gives a cool hour of 21, while finishing at hour 20 gives
    // 26, which is past 22, so it becomes 5.
    s_.coolHour = coolHour > kLastCoolingStart ? kEarlyCoolHour : coolHour;
    lbwr_ = "Ну, вроде написал.";
}

void ProgrammingModel::burnProcessor() {
    game_.notices.message(
        "Загонял ты процессор! Он перегрелся и сдох! Пришлось ставить тройку взад!");
    game_.journal.report(JournalEvent::ProcessorBurnt,
                         s_.cpuText + " перегрелся, на его месте 386DX-44" +
                             (s_.osLevel > 1 ? ", операционка сброшена до ДОСа" : ""));
    s_.cpuText = "386DX-44";
    s_.cpuLevel = 1;
    s_.cpuHeat = 0;
    // Only an OS above level 1 is reset to DOS, and its size is freed from diskUsed.
    if (s_.osLevel <= 1) return;
    game_.notices.message("Операционку пришлось до ДОСа сбросить!");
    s_.diskUsed -= s_.osSize;
    s_.osLevel = 1;
    s_.osText = "Dos 5.0";
}

void ProgrammingModel::finishProgram() {
    // A mood above 70 always succeeds; otherwise the draw of 0 from Random(2) succeeds.
    if (s_.mood > kSureMood || random_.Random(2) == 0) {
        lbres_ = "Успешно написал!!! Ес!";
        // The experience gain uses the old ownProgramLevel, so it must be read before the level is
        // replaced by languageLevel.
        s_.experience += random_.Random(s_.ownProgramLevel) + 1;
        s_.ownProgramLevel = s_.languageLevel;
        s_.ownProgram = 1;
    } else {
        lbres_ = "Блин, ошибся где-то! :(((";
    }
}

void ProgrammingModel::finishProtection() {
    // protectionTries_ counts failed draws, up to kProtectionTries. The first draw of 1 adds one
    // level and stops; three misses report an error.
    while (protectionTries_ < kProtectionTries) {
        if (random_.Random(2) == 1) {
            s_.protectionLevel += 1;
            lbres_ = "Создан " + std::to_string(s_.protectionLevel) + "-й уровень";
            return;
        }
        ++protectionTries_;
    }
    lbres_ = "Блин, ошибся где-то! :(((";
}

}  // namespace kremnedol
