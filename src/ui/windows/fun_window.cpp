/*
 * Lays out the outing window: four outing buttons, a label and a progress bar for the outing under
 * way, and a default exit button, all tied to the model by bindModel.
 */
#include "fun_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"

namespace kremnedol {

FunWindow::FunWindow(FunModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"fun.jpg", {460, 320}, Frame::Captioned}) {}

void FunWindow::buildControls() {
    const char* outings[] = {"sbbar", "sbkino", "sbclub", "sbdisco"};
    // Buttons 32 tall and 42 apart stand at tops 22, 64, 106 and 148.
    for (int i = 0; i < 4; ++i) addButton(*this, outings[i], {}, {26, 22 + 42 * i, 262, 32});
    QLabel* activity = addLabel(*this, {}, {26, 196, 262, 24}, "Label1");
    lookLikeValue(*activity, 10);
    auto* bar = new QProgressBar(this);
    bar->setObjectName("ProgressBar1");
    bar->setGeometry(26, 222, 408, 18);
    // The bar counts from 0 to kActivityTicks and shows no percentage text.
    bar->setRange(0, FunModel::kActivityTicks);
    bar->setTextVisible(false);
    addButton(*this, "sbexit", {}, {26, 262, 140, 32})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
