/*
 * Runs the CD copying laboratory. Start begins the animation and the read timer, which fills pb1
 * and then hands over to the write timer, which fills pb2 and finishes one copy. Copies are
 * counted in copiesMade_ and join the game's pirate CDs only when the window closes; the stock
 * label shows both together. Each tick first checks that the writer is still there and cancels the
 * copy if not. The drive may fail after reading and after each copy, and the write speed is drawn
 * once per opening from processor level and RAM size.
 */
#include "laboratory_model.h"

namespace kremnedol {

namespace {

// The slower of the two writers reads more carefully.
constexpr const char* kCarefulReader = "ASUS 24x (CD-W)";
// Read interval for kCarefulReader; every other drive reads at kReadMs.
constexpr int kCarefulReadMs = 150;
constexpr int kReadMs = 110;
// The write interval drawn in onShow is kept between these two bounds, inclusive.
constexpr int kFastestWriteMs = 55;
constexpr int kSlowestWriteMs = 170;

}  // namespace

LaboratoryModel::LaboratoryModel(Game& game)
    : WindowModel("TForm15"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state),
      readTimer_(game.timers, "Timer", kReadMs, [this] { readTick(); }),
      writeTimer_(game.timers, "Timer1", kSlowestWriteMs, [this] { writeTick(); }),
      animation_(game.timers, "Animate1", kFrameMs, [this] { animationTick(); }) {
    bindControls();
}

void LaboratoryModel::bindControls() {
    bind({.name = "sbstart",
          .view =
              [this] { return ControlView{.text = "Старт", .enabled = !copying_ && s_.cdWriter}; },
          .click = [this] { start(); }});
    bind({.name = "sbstop",
          .view = [this] { return ControlView{.text = "Стоп", .enabled = copying_}; },
          .click = [this] { stop(); }});
    bindButton("SpeedButton1", "Выход", [this] { game_.navigator.close(windowName()); });
    bindText("lb1", [this] { return lb1_; });
    bindText("lb2", [this] { return lb2_; });
    bind({.name = "pb1", .view = [this] { return ControlView{.position = pb1_}; }});
    bind({.name = "pb2", .view = [this] { return ControlView{.position = pb2_}; }});
    bindText("rep", [] { return " Отчёт "; });
    bindText("lbrep", [this] { return stockText(); });
    bindText("lbrep1", [this] { return lbrep1_; });
    bind({.name = "Animate1", .view = [this] {
              return ControlView{.checked = animation_.isRunning(), .position = frame_};
          }});
}

void LaboratoryModel::onShow() {
    lbrep1_.clear();
    readTimer_.setInterval(s_.cdText == kCarefulReader ? kCarefulReadMs : kReadMs);
    int interval = 0;
    do {
        // Example: cpu 3 and ram 32 give 170 minus Random(30) minus Random(32), and a result
        // outside 55..170 is drawn again.
        const int processorGain = random_.Random(10 * s_.cpuLevel);
        interval = kSlowestWriteMs - processorGain - random_.Random(s_.ramSize);
    } while (interval < kFastestWriteMs || interval > kSlowestWriteMs);
    writeTimer_.setInterval(interval);
    // Reopening starts clean: no copy in progress, empty bars and no unsaved copies.
    copying_ = false;
    clearPhases();
    stopAnimation();
    copiesMade_ = 0;
}

void LaboratoryModel::stopActivity() {
    copying_ = false;
    readTimer_.stop();
    writeTimer_.stop();
    stopAnimation();
    clearPhases();
}

// Copies made so far go to the shelf only when the window closes in the game that made them;
// a loaded game's window starts from none.
void LaboratoryModel::onClose() {
    s_.pirateCds += copiesMade_;
    copiesMade_ = 0;
}

// Copying needs a writer, whatever the menu showed when the window opened.
void LaboratoryModel::start() {
    if (!s_.cdWriter) return;
    // The disk has to be at least 1000 in size, checked before anything starts.
    if (s_.hddSize < 1000) {
        game_.notices.message("Винт маловат!");
        return;
    }
    startAnimation();
    copying_ = true;
    readTimer_.start();
}

void LaboratoryModel::stop() {
    stopActivity();
    changed();
    game_.notices.message("Копирование прервано!");
}

// The writer can go while a copy runs; the copy goes with it.
bool LaboratoryModel::writerGone() {
    if (s_.cdWriter) return false;
    stopActivity();
    changed();
    return true;
}

void LaboratoryModel::readTick() {
    // Checking on every tick catches a writer taken away elsewhere while a copy runs.
    if (writerGone()) return;
    lb1_ = "Copying from CD to HDD...";
    pb1_ += kBarStep;
    if (pb1_ >= kFullBar) {
        readTimer_.stop();
        writeTimer_.start();
        // The first wear test comes between reading and writing; if the drive fails, testDriveWear
        // stops the write timer just started.
        testDriveWear();
    }
    changed();
}

void LaboratoryModel::writeTick() {
    if (writerGone()) return;
    lb1_.clear();
    // The read bar is cleared on the first write tick, not when reading ends, so it shows full
    // until then.
    pb1_ = 0;
    lb2_ = "Copying from HDD to CD...";
    pb2_ += kBarStep;
    if (pb2_ >= kFullBar) finishCopy();
    changed();
}

void LaboratoryModel::finishCopy() {
    writeTimer_.stop();
    pb2_ = 0;
    lb2_.clear();
    // stockText adds copiesMade_ to the saved count until onClose moves it over.
    ++copiesMade_;
    stopAnimation();
    lbrep1_ = "Скопировано " + std::to_string(copiesMade_) + " CD";
    copying_ = false;
    // Each finished copy costs 2 energy.
    s_.energy -= 2;
    testDriveWear();
}

void LaboratoryModel::testDriveWear() {
    const int wear = random_.Random(s_.cpuLevel + 12);
    // The drive fails when two separate draws match; a faster processor widens the first draw's
    // range.
    if (wear != random_.Random(4)) return;
    writeTimer_.stop();
    changed();
    game_.notices.message("Сидюшник полетел... Вот и за горизонтом скрылся! ;)");
    game_.journal.report(JournalEvent::DriveBurnt, s_.cdText + ", пока писал диск");
    s_.cdText = kNone;
    s_.cdSpeed = 0;
    s_.cdWriter = false;
    // With cdWriter false, start() refuses to copy until a writer is back.
    game_.navigator.close(windowName());
}

void LaboratoryModel::startAnimation() {
    frame_ = 1;
    framesShown_ = 1;
    animation_.start();
}

void LaboratoryModel::stopAnimation() {
    animation_.stop();
    frame_ = 0;
}

void LaboratoryModel::animationTick() {
    // The animation stops after kFrames * kAnimationRounds frames, even if the copy is still
    // running.
    if (++framesShown_ > kFrames * kAnimationRounds) {
        animation_.stop();
    } else {
        // Cycles frame_ through 1..kFrames, wrapping from kFrames back to 1.
        frame_ = frame_ % kFrames + 1;
    }
    changed();
}

void LaboratoryModel::clearPhases() {
    pb1_ = 0;
    pb2_ = 0;
    lb1_.clear();
    lb2_.clear();
}

std::string LaboratoryModel::stockText() const {
    // The saved count plus this window's copies not yet moved to the shelf.
    return "Имеется " + std::to_string(s_.pirateCds + copiesMade_) + " скопированных CD";
}

}  // namespace kremnedol
