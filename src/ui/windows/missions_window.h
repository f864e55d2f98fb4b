#pragma once

#include <QTimer>

#include "game_dialog.h"
#include "missions_model.h"

class QPlainTextEdit;

namespace kremnedol {

// TForm18 on screen: the hackers' site as a terminal, green on black, lines arriving one by one
// under a blinking cursor.
class MissionsWindow : public GameDialog {
    Q_OBJECT
public:
    MissionsWindow(MissionsModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showConsole();

    QPlainTextEdit* terminal_ = nullptr;
    QString text_;
    bool cursorOn_ = true;
    QTimer cursorBlink_;
};

}  // namespace kremnedol
