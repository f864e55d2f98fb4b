/*
 * Runs the BBS terminal as a chain of timers. onShow starts the dial timer, whose ticks test the
 * modem, dial, test the line and connect; a busy line waits for Y or N before redialling. A
 * transfer first grows the window with the grow timer, unless it is already tall enough. The
 * transfer timer then fills the bar with random bps readings, and the end methods settle disk,
 * experience, money and energy. Last, the shrink timer restores the height and transferFinished
 * turns the menu back on. uploadDone_ and downloadDone_ let the menu offer each transfer once per
 * visit.
 */
#include "bbs_model.h"

#include <algorithm>
#include <array>

#include "bbs_messages.h"
#include "rounding.h"

namespace kremnedol {

namespace {

constexpr const char* kDialCommand = "ATDP 223322223";
// Used until setTransferSpeed sets a per-level interval; for a level outside 1..5 the timer keeps
// whatever interval it had last.
constexpr int kFirstTransferMs = 150;
// The transfer timer's interval for processors of levels 1 to 5; faster ones keep the last.
constexpr std::array<int, 5> kTransferMs{220, 190, 170, 150, 130};
constexpr int kSafeModemLevel = 4;
// Experience needed before a download can turn up the masking program.
constexpr int kMaskingExperience = 200;
// Disk space the BBS antivirus takes, in diskUsed's units; it replaces the old antivirus's size.
constexpr int kBbsAntivirusSize = 15;

}  // namespace

BbsModel::BbsModel(Game& game)
    : WindowModel("TForm7"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state),
      dialTimer_(game.timers, "Timer1", kDialMs, [this] { dialTick(); }),
      growTimer_(game.timers, "Timer2", kResizeMs, [this] { growTick(); }),
      transferTimer_(game.timers, "Timer3", kFirstTransferMs, [this] { transferTick(); }),
      shrinkTimer_(game.timers, "Timer4", kResizeMs, [this] { shrinkTick(); }) {
    bindControls();
    // Every key goes through pressKey, which checks the same enabled flags the buttons show.
    bindKeys([this](char32_t key) { pressKey(key); });
}

void BbsModel::bindControls() {
    const auto button = [this](const char* name, const char* caption, bool BbsModel::*enabled,
                               void (BbsModel::*command)()) {
        bind({.name = name,
              .view = [this, caption,
                       enabled] { return ControlView{.text = caption, .enabled = this->*enabled}; },
              .click = [this, command] { (this->*command)(); }});
    };
    button("sbfiles", "Файлы", &BbsModel::filesEnabled_, &BbsModel::openFiles);
    button("sbmes", "Месаджи", &BbsModel::messagesEnabled_, &BbsModel::openMessages);
    button("sbzabr", "Скачать", &BbsModel::downloadEnabled_, &BbsModel::download);
    button("sbzal", "Залить", &BbsModel::uploadEnabled_, &BbsModel::upload);
    bindButton("sbdisc", "Расконнект", [this] { game_.navigator.close(windowName()); });
    bind({.name = "binc",
          .view =
              [this] {
                  return ControlView{.text = "Увеличить размер окна!!!!!!!!!!!!!!!!!!!!!!",
                                     .visible = enlargeVisible_};
              },
          .click = [this] { height_ = kEnlargedHeight; }});
    // The console: black on white while dialling, yellow on black once connected.
    bind({.name = "Memo1", .view = [this] {
              return ControlView{.checked = connected_,
                                 .items = console_,
                                 .textColour = connected_ ? 0xFFFF00u : 0x000000u};
          }});
    bindText("Label1", [this] { return label1_; });
    bind({.name = "pb1", .view = [this] { return ControlView{.position = progress_}; }});
}

void BbsModel::revealEnlargeButton() {
    enlargeVisible_ = true;
    changed();
}

// Every per-visit flag is reset here, so each visit dials from scratch and offers one download and
// one upload.
void BbsModel::onShow() {
    label1_.clear();
    connected_ = false;
    waitingRedial_ = false;
    uploadDone_ = false;
    downloadDone_ = false;
    // Set on each visit, so a processor changed since the last visit takes effect.
    setTransferSpeed();
    bbsPoints_ = 0;
    bpsTotal_ = 0;
    transferTicks_ = 0;
    dialStep_ = 0;
    progress_ = 0;
    caption_ = "BBS - Connecting...";
    height_ = kHeight;
    filesEnabled_ = messagesEnabled_ = downloadEnabled_ = uploadEnabled_ = false;
    showScreen({"Initializing modem..."});
    dialTimer_.start();
}

void BbsModel::stopActivity() {
    stopTimers();
    waitingRedial_ = false;
}

void BbsModel::onClose() {
    // Storing today's date makes testLine answer busy for the rest of the day.
    s_.bbsDate = s_.currentDate;
}

void BbsModel::stopTimers() {
    for (Timer* timer : {&dialTimer_, &growTimer_, &transferTimer_, &shrinkTimer_}) timer->stop();
}

void BbsModel::setTransferSpeed() {
    if (s_.cpuLevel >= 1 && s_.cpuLevel <= static_cast<int>(kTransferMs.size()))
        transferTimer_.setInterval(kTransferMs[static_cast<std::size_t>(s_.cpuLevel - 1)]);
}

void BbsModel::pressKey(char32_t key) {
    // Files and messages need the dial timer stopped as well as their flags; download, upload and
    // the redial answer check only their own flags.
    const bool dialling = dialTimer_.isRunning();
    switch (key) {
        case U'f':
            if (filesEnabled_ && !dialling) openFiles();
            break;
        case U'm':
            if (messagesEnabled_ && !dialling) openMessages();
            break;
        case U'd':
            if (downloadEnabled_) download();
            break;
        case U'u':
            if (uploadEnabled_) upload();
            break;
        case U'y':
        case U'n':
            if (waitingRedial_) answerRedial(key == U'y');
            break;
        default:
            break;
    }
}

void BbsModel::dialTick() {
    ++dialStep_;
    // dialStep_ counts 2-second ticks: 1 tests the modem, 2 dials, 4 tests the line, 6 connects,
    // and 3 and 5 only wait.
    switch (dialStep_) {
        case 1:
            testModem();
            break;
        case 2:
            add(kDialCommand);
            break;
        case 4:
            testLine();
            break;
        case 6:
            connect();
            break;
        default:
            break;
    }
    changed();
}

void BbsModel::testModem() {
    for (;;) {
        // Any nonzero draw out of osLevel + modemLevel + 1 passes, so better hardware passes more
        // often. A zero draw is retried only below kSafeModemLevel and only when Random(2) gives
        // 1; otherwise the modem burns.
        if (random_.Random(s_.osLevel + s_.modemLevel + 1) != 0) {
            // The last console line is "Initializing modem...", so the result is appended to it.
            console_.back() += " OK";
            add("Dialing...");
            return;
        }
        if (s_.modemLevel >= kSafeModemLevel || random_.Random(2) != 1) break;
    }
    // The modem is burnt: it is cleared from the game state, noted in the journal, and the window
    // closes.
    console_.back() += " Failed";
    dialTimer_.stop();
    changed();
    game_.notices.message("Момед сгорел!!! :(((");
    game_.journal.report(JournalEvent::ModemBurnt, s_.modemText + ", пока звонил на BBS");
    s_.modemText = kNone;
    s_.modemSpeed = 0;
    game_.navigator.close(windowName());
}

void BbsModel::testLine() {
    // Busy 1 in 7: the draw 0.
    const bool lineFree = random_.Random(7) != 0;
    // Even a free line reads busy when the BBS was already called today.
    if (lineFree && s_.bbsDate != s_.currentDate) {
        add("Connect " + std::to_string(s_.modemSpeed) + "/V.34/LAP-M/V.42bis");
        return;
    }
    add("Busy...");
    dialTimer_.stop();
    add("Redial (Y/N)?");
    // With the dial timer stopped, nothing moves until pressKey passes Y or N to answerRedial.
    waitingRedial_ = true;
}

void BbsModel::answerRedial(bool yes) {
    waitingRedial_ = false;
    if (!yes) {
        game_.navigator.close(windowName());
        return;
    }
    // Restarting at step 2 makes the next tick step 3, so the modem is not tested again and the
    // line test comes two ticks later, at step 4.
    dialStep_ = 2;
    add(kDialCommand);
    dialTimer_.start();
    changed();
}

void BbsModel::connect() {
    dialTimer_.stop();
    connected_ = true;
    filesEnabled_ = messagesEnabled_ = true;
    showScreen(
        {"Welcome to GAME BBS!!!", " ", "Choose the area:", "(F)iles area", "(M)essages area"});
    caption_ = "GAME BBS";
}

void BbsModel::openFiles() {
    showScreen({"Files area", " ", "(U)pload", "(D)ownload", "Jump to (m)essages area"});
    // Each direction stays enabled only until it has been used once this visit.
    uploadEnabled_ = !uploadDone_;
    downloadEnabled_ = !downloadDone_;
    changed();
}

void BbsModel::openMessages() {
    uploadEnabled_ = downloadEnabled_ = false;
    showScreen({"Messages area", " "});
    // The + 1 turns the draw into bbsJoke's 1-based numbering.
    for (const std::string& line : bbsJoke(random_.Random(kBbsJokes) + 1)) add(line);
    changed();
}

void BbsModel::startTransfer(Transfer transfer) {
    random_.reseed();
    transfer_ = transfer;
    const bool down = transfer == Transfer::Download;
    (down ? downloadDone_ : uploadDone_) = true;
    label1_ = down ? "Downloading..." : "Uploading...";
    add(down ? "Downloading files at:" : "Uploading files at: ");
    // Every menu button is off during the transfer; transferFinished turns them back on.
    filesEnabled_ = messagesEnabled_ = downloadEnabled_ = uploadEnabled_ = false;
    transferTicks_ = 0;
    bpsTotal_ = 0;
    // A window already tall enough (the enlargement aid) shows the bar without growing.
    grew_ = height_ < kGrownHeight;
    if (grew_) {
        // The window grows from kHeight to kGrownHeight one unit per 55 ms tick, 22 ticks before
        // the transfer starts.
        height_ = kHeight;
        growTimer_.start();
    } else {
        transferTimer_.start();
    }
    changed();
}

void BbsModel::growTick() {
    if (++height_ >= kGrownHeight) {
        growTimer_.stop();
        transferTimer_.start();
    }
    changed();
}

void BbsModel::transferTick() {
    ++transferTicks_;
    // A short save reads its processor level as 0; it counts as the slowest processor.
    const int cpu = std::max(s_.cpuLevel, 1);
    // Example: a 28800 modem on processor level 2 reads 28800 minus Random(14400) minus 1; a
    // faster processor shrinks the dip.
    const int bps = s_.modemSpeed - random_.Random(Round(s_.modemSpeed / double(cpu))) - 1;
    bpsTotal_ += bps;
    const bool down = transfer_ == Transfer::Download;
    console_.back() = (down ? "Downloading files at: " : "Uploading files at: ") +
                      std::to_string(bps) + " bps...";
    // The bar moves a random amount per tick and is clamped at kFullTransfer, so transfers take a
    // varying number of ticks.
    progress_ = std::min(progress_ + random_.Random(5) + 1, kFullTransfer);
    if (progress_ >= kFullTransfer) {
        transferTimer_.stop();
        // Average bps over the transfer, divided by 1024; transferTicks_ is at least 1 because
        // this tick incremented it.
        const double kilobytesPerTick = double(bpsTotal_) / transferTicks_ / 1024;
        const int amount = random_.Random(Round(kilobytesPerTick)) + 1;
        // amount is in tens of kilobytes, as the "0 Kb" the end messages append shows.
        down ? endDownload(amount) : endUpload(amount);
    }
    changed();
}

void BbsModel::endDownload(int amount) {
    // A download never takes more than the free disk space.
    amount = std::min(amount, s_.hddSize - s_.diskUsed);
    add("You have downloaded " + std::to_string(amount) + "0 Kb of cool soft!!!");
    changed();
    // A download sets no bbsPoints_, so transferFinished does not take energy a second time for
    // it.
    s_.energy -= 2;
    s_.diskUsed += amount;
    findMaskingProgram();
    offerAntivirus();
    shrinkTimer_.start();
}

void BbsModel::findMaskingProgram() {
    // 1 in 4: the draw 2.
    if (s_.experience < kMaskingExperience || random_.Random(4) != 2) return;
    // Only the first find counts; a player who already has the program gets nothing more.
    if (s_.maskingProgram != 0) return;
    game_.notices.message(
        "Среди добытого софта ты нашёл хакерскую прогу для маскировки хакерских атак!");
    s_.maskingProgram = 1;
}

void BbsModel::offerAntivirus() {
    if (random_.Random(2) != 1) return;
    const int level = random_.Random(3) + 1;
    // Offered only when the drawn level beats the current antivirus, and the player can still
    // refuse.
    if (s_.antivirusLevel >= level) return;
    if (!game_.notices.ask("Крутой антивирус!", "Скопировать себе новый антивирус?")) return;
    s_.antivirusText = "ББСовский";
    s_.antivirusLevel = level;
    // Frees the old antivirus's space and takes the new one's, keeping diskUsed in step with
    // antivirusSize.
    s_.diskUsed = s_.diskUsed - s_.antivirusSize + kBbsAntivirusSize;
    s_.antivirusSize = kBbsAntivirusSize;
}

void BbsModel::endUpload(int amount) {
    // Sending is capped at what the disk holds.
    amount = std::min(amount, s_.diskUsed);
    add("You have sent " + std::to_string(amount) + "0 Kb of cool soft!!!");
    s_.bbsScore += amount;
    // Example: 8 units sent give Random(6) + 1 points, paid later by transferFinished.
    bbsPoints_ = random_.Random(Round(3 * amount / 4.0)) + 1;
    add(bbsStatusLine(s_.bbsScore));
    add("Uploaded soft: " + std::to_string(s_.bbsScore) + "0 Kb");
    changed();
    // Owning a program pays it out, then draws the points again from a reseeded stream, replacing
    // the first draw.
    if (s_.ownProgram != 0) {
        payOwnProgram();
        random_.reseed();
        bbsPoints_ = random_.Random(Round(3 * amount / 4.0)) + 1;
    }
    spreadViruses();
    shrinkTimer_.start();
}

void BbsModel::payOwnProgram() {
    random_.reseed();
    const int points = random_.Random(s_.ownProgramLevel + 3) + 2;
    // Cash grows with points: at program level 2 it is (Random(2) + 4) times the points.
    const int cash = (random_.Random(s_.ownProgramLevel) + 4) * points;
    s_.ownProgram -= 1;
    game_.notices.message("За закачку своей модной проги ты получил " + std::to_string(points) +
                          " е.о. и $" + std::to_string(cash));
    s_.experience += points;
    s_.money += cash;
}

void BbsModel::spreadViruses() {
    // 1 in 3: the draw 2.
    if (s_.pendingVirusCount == 0 || random_.Random(3) != 2) return;
    // The penalty grows with the number of pending viruses.
    const int penalty = random_.Random(2 * s_.pendingVirusCount) + 1;
    game_.notices.message("Ты закачал на ББС вирус и сисоп убавил твой опыт на " +
                          std::to_string(penalty));
    s_.experience -= penalty;
}

void BbsModel::shrinkTick() {
    if (grew_ && height_ > kHeight) --height_;
    // When the window never grew, grew_ is false and the first shrink tick ends the transfer at
    // once.
    if (!grew_ || height_ <= kHeight) {
        shrinkTimer_.stop();
        transferFinished();
    }
    changed();
}

void BbsModel::transferFinished() {
    label1_.clear();
    progress_ = 0;
    uploadEnabled_ = !uploadDone_;
    downloadEnabled_ = !downloadDone_;
    // Only an upload leaves points here; paying them shows a message and costs 2 energy.
    if (bbsPoints_ != 0) {
        changed();
        game_.notices.message("За закачку модного софта ты получил " + std::to_string(bbsPoints_) +
                              " е.о.!");
        s_.experience += bbsPoints_;
        s_.energy -= 2;
        bbsPoints_ = 0;
    }
    filesEnabled_ = messagesEnabled_ = true;
    add(" ");
    add("(M)essages area");
}

}  // namespace kremnedol
