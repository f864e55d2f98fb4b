#pragma once

#include <QTimer>

#include "game_dialog.h"
#include "jobs_model.h"

class QLabel;

namespace kremnedol {

// TForm2 on screen: the nine jobs, each with its requirement and, under the mouse, its pay.
class JobsWindow : public GameDialog {
    Q_OBJECT
public:
    JobsWindow(JobsModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHint();

    JobsModel& model_;
    std::vector<QWidget*> jobButtons_;
    std::vector<QLabel*> requirements_;
    QTimer hintTimer_;
    QLabel* hintFor_ = nullptr;
};

}  // namespace kremnedol
