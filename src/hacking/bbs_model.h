/*
 * Declares the BBS window model. Public commands (keys, menu areas, transfers, the enlargement
 * button) serve the view, and read-only accessors expose the console, height, progress and timers.
 * Private timer handlers share the per-visit and per-transfer flags. The height constants are the
 * window's three height states: normal, grown during a transfer, and enlarged by the aid.
 */
#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm7, the BBS: a text-mode terminal that dials, connects unless the line is busy, and offers
// the files area (one download and one upload per visit) and the messages area.
class BbsModel : public WindowModel {
public:
    static constexpr int kDialMs = 2000;
    // One tick per unit of height, both when growing and when shrinking.
    static constexpr int kResizeMs = 55;
    static constexpr int kHeight = 200;
    // kGrownHeight - kHeight is 22, so a grow or a shrink takes 22 ticks, about 1.2 s at
    // kResizeMs.
    static constexpr int kGrownHeight = 222;
    // Above kGrownHeight, so startTransfer neither grows nor shrinks a window enlarged this way.
    static constexpr int kEnlargedHeight = 270;
    static constexpr int kFullTransfer = 100;  // the transfer bar's end

    explicit BbsModel(Game& game);

    std::string caption() const override { return caption_; }

    void pressKey(char32_t key);
    void openFiles();
    void openMessages();
    void download() { startTransfer(Transfer::Download); }
    void upload() { startTransfer(Transfer::Upload); }
    // The developer aid of the main window shows the enlargement button.
    void revealEnlargeButton();

    const std::vector<std::string>& console() const { return console_; }
    int height() const { return height_; }
    int progress() const { return progress_; }
    const Timer& dialTimer() const { return dialTimer_; }
    const Timer& transferTimer() const { return transferTimer_; }
    // True during either resize; the transfer timer runs only between them.
    bool resizing() const { return growTimer_.isRunning() || shrinkTimer_.isRunning(); }

private:
    enum class Transfer { Download, Upload };

    void onShow() override;
    void onClose() override;
    void stopActivity() override;
    void bindControls();
    void setTransferSpeed();
    void dialTick();
    void testModem();
    void testLine();
    void connect();
    void answerRedial(bool yes);
    void startTransfer(Transfer transfer);
    void growTick();
    void transferTick();
    void endDownload(int amount);
    void findMaskingProgram();
    void offerAntivirus();
    void endUpload(int amount);
    void payOwnProgram();
    void spreadViruses();
    void shrinkTick();
    void transferFinished();
    // add appends one line, while showScreen replaces the whole console the way a new screen does.
    void add(std::string line) { console_.push_back(std::move(line)); }
    void showScreen(std::vector<std::string> lines) { console_ = std::move(lines); }
    void stopTimers();

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    std::string caption_;
    std::vector<std::string> console_;
    bool connected_ = false;
    bool waitingRedial_ = false;
    std::string label1_;
    int height_ = kHeight;
    // Set for each transfer, so shrinkTick undoes only a growth that actually happened.
    bool grew_ = false;
    bool enlargeVisible_ = false;
    bool filesEnabled_ = false;
    bool messagesEnabled_ = false;
    bool downloadEnabled_ = false;
    bool uploadEnabled_ = false;
    // Set when a transfer starts and cleared only by onShow, so each direction can be used once
    // per visit.
    bool uploadDone_ = false;
    bool downloadDone_ = false;
    Transfer transfer_ = Transfer::Download;
    int dialStep_ = 0;
    int transferTicks_ = 0;
    int bpsTotal_ = 0;
    // Points an upload earned, held until transferFinished pays them after the shrink.
    int bbsPoints_ = 0;
    int progress_ = 0;
    Timer dialTimer_;
    Timer growTimer_;
    Timer transferTimer_;
    Timer shrinkTimer_;
};

}  // namespace kremnedol
