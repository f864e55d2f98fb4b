/*
 * Base of the game's windows. The constructor names the dialog after its model's window and fixes
 * its frame and size, while the backdrop and controls wait until the first show. The close box and
 * Escape both go through requestClose, and the window stays open while the model still reports it
 * showing. Activation is reported to the model.
 */
#include "game_dialog.h"

#include <QCloseEvent>

#include "backdrop.h"
#include "pictures.h"

namespace kremnedol {

GameDialog::GameDialog(WindowModel& model, const std::filesystem::path& programDir,
                       const Look& look)
    : model_(model), programDir_(programDir), look_(look) {
    setObjectName(QString::fromStdString(model.windowName()));
    if (look.frame == Frame::Borderless) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (look.frame == Frame::Resizable) {
        resize(look.size);
        // A resizable window starts at look.size and may shrink to half of it, for instance
        // 520×400 down to 260×200.
        setMinimumSize(look.size / 2);
    } else {
        setFixedSize(look.size);
    }
}

GameDialog::~GameDialog() = default;

void GameDialog::ensureBuilt() {
    if (built_) return;
    // The flag is set before building, so a nested call made during buildControls returns at once.
    built_ = true;
    // The backdrop is made first, so every control built afterwards stacks above it; the window
    // owns it as its child.
    new Backdrop(*this, loadPicture(programDir_, look_.picture), look_.pictureName);
    buildControls();
}

// Built before the window shows, so that the binder sees the show and the first paint has it all.
void GameDialog::setVisible(bool visible) {
    if (visible) ensureBuilt();
    QDialog::setVisible(visible);
}

ModelBinder& GameDialog::bindModel() {
    // Calling again replaces the binder and destroys the previous one.
    binder_ = std::make_unique<ModelBinder>(model_, *this);
    return *binder_;
}

void GameDialog::closeEvent(QCloseEvent* event) {
    model_.requestClose();
    // After the request the model decides: if it still reports the window showing, the close event
    // is ignored and the window stays.
    if (model_.isShowing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool GameDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) model_.activate();
    return QDialog::event(event);
}

void GameDialog::reject() {
    model_.requestClose();
    if (!model_.isShowing()) QDialog::reject();
}

}  // namespace kremnedol
