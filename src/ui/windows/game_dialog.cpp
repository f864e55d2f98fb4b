#include "game_dialog.h"

#include <QCloseEvent>

#include "backdrop.h"
#include "pictures.h"

namespace kremnedol {

GameDialog::GameDialog(WindowModel& model, const std::filesystem::path& programDir,
                       const Look& look)
    : model_(model) {
    setObjectName(QString::fromStdString(model.windowName()));
    if (look.frame == Frame::Borderless) setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (look.frame == Frame::Resizable) {
        resize(look.size);
        setMinimumSize(look.size / 2);
    } else {
        setFixedSize(look.size);
    }
    new Backdrop(*this, loadPicture(programDir, look.picture), look.pictureName);
}

GameDialog::~GameDialog() = default;

ModelBinder& GameDialog::bindModel() {
    binder_ = std::make_unique<ModelBinder>(model_, *this);
    return *binder_;
}

void GameDialog::closeEvent(QCloseEvent* event) {
    model_.requestClose();
    if (model_.isShowing()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void GameDialog::reject() {
    model_.requestClose();
    if (!model_.isShowing()) QDialog::reject();
}

}  // namespace kremnedol
