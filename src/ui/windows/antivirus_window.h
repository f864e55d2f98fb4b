#pragma once

#include <QPixmap>
#include <QTimer>
#include <vector>

#include "antivirus_model.h"
#include "game_dialog.h"

class QLabel;

namespace kremnedol {

// TForm9 on screen: the scan with its progress, a small looping search animation, and what it
// found.
class AntivirusWindow : public GameDialog {
    Q_OBJECT
public:
    AntivirusWindow(AntivirusModel& model, const std::filesystem::path& programDir);

    static constexpr int kFrameMs = 110;

protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;

private:
    void loadFrames();
    void animate(bool on);
    void nextFrame();

    QLabel* animation_ = nullptr;
    std::vector<QPixmap> frames_;  // decoded when the animation first plays
    int frame_ = 0;
    int shownFrames_ = 0;
    QTimer frameTimer_;
};

}  // namespace kremnedol
