#include "splash_window.h"

#include <QLabel>
#include <QProgressBar>

#include "backdrop.h"
#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"

namespace kremnedol {

namespace {

// The lines sit on the dark front of the desk, below everything the picture shows.
constexpr int kLinesLeft = 18;
constexpr int kFirstLineTop = 410;
constexpr int kLineHeight = 17;

}  // namespace

SplashWindow::SplashWindow(SplashModel& model, const std::filesystem::path& programDir)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      model_(model) {
    setObjectName(QString::fromStdString(model.windowName()));
    new Backdrop(*this, loadPicture(programDir, "splash.jpg"), "Image1");
    const char* lines[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        const QRect place(kLinesLeft, kFirstLineTop + i * kLineHeight, 360, kLineHeight);
        QLabel* line = addLabel(*this, {}, place, lines[i]);
        if (i == 0) lookLikeHeading(*line, 9);
    }
    auto* bar = new QProgressBar(this);
    bar->setObjectName("pb1");
    bar->setRange(0, model.countedWindows());
    bar->setTextVisible(false);
    bar->setGeometry(kLinesLeft, kFirstLineTop + 3 * kLineHeight + 6, SplashModel::kWidth - 36, 8);

    binder_ = std::make_unique<ModelBinder>(model_, *this);
    binder_->alsoShow(model_.windowName(), [this](const ControlView&) { followGeometry(); });
}

SplashWindow::~SplashWindow() = default;

// The main window has just been shown when the folding starts: the splash goes back on top by
// hand too, as without a window manager nothing else keeps it there.
void SplashWindow::followGeometry() {
    const SplashGeometry& place = model_.geometry();
    const QRect wanted(place.left, place.top, place.width, place.height);
    if (geometry() == wanted) return;
    setGeometry(wanted);
    if (isVisible() && !folding_) raise();
    folding_ = isVisible();
}

}  // namespace kremnedol
