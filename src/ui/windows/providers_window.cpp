/*
 * Builds the providers window as one row per kProviders entry, each a button, a fee field and a
 * tick label, followed by the connection controls and a close button. The tick picture is loaded
 * in the constructor but put into the labels only in showEvent, and only into labels still without
 * a picture. The binder keeps the tick visibility and the heading text in step with the model. The
 * close button gets an empty sync, and its text is set to a cross here.
 */
#include "providers_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"
#include "window_parts.h"

namespace kremnedol {

ProvidersWindow::ProvidersWindow(ProvidersModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"providers.jpg", {420, 300}, Frame::Borderless}),
      tick_(loadPicture(programDir, "tick.png")) {}

void ProvidersWindow::buildControls() {
    QLabel* heading = addLabel(*this, {}, {26, 14, 300, 28});
    lookLikeHeading(*heading, 14);
    for (int i = 0; i < static_cast<int>(kProviders.size()); ++i) {
        const ProviderEntry& entry = kProviders[i];
        // Rows are 40 px apart: the third provider (i = 2) sits at y 136.
        const int y = 56 + 40 * i;
        addButton(*this, entry.button, {}, {30, y, 150, 30});
        addSunkenText(*this, entry.feeLabel, {192, y + 2, 120, 26});
        addLabel(*this, {}, {324, y + 3, 24, 24}, entry.tick);
    }
    QLabel* to = addLabel(*this, {}, {30, 224, 20, 26}, "Label3");
    to->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lookLikeValue(*addLabel(*this, {}, {56, 224, 130, 26}, "lbto"), 10);
    addButton(*this, "sbcon", {}, {200, 222, 150, 30});
    addButton(*this, "sbotkl", {}, {200, 258, 150, 30});
    QPushButton* close = addButton(*this, "SpeedButton1", {}, {386, 10, 24, 24});
    close->setToolTip(QStringLiteral("Close — закрыть окно (Esc)"));
    close->setDefault(true);
    ModelBinder& binder = bindModel();
    // The ticks are pictures: only their visibility follows the model.
    for (const ProviderEntry& entry : kProviders) {
        // The label is looked up by the name it was created with above.
        QLabel* mark = findChild<QLabel*>(entry.tick);
        binder.showWith(entry.tick,
                        [mark](const ControlView& view) { mark->setVisible(view.visible); });
    }
    // The close button has no caption of its own, only its cross.
    binder.showWith("SpeedButton1", [](const ControlView&) {});
    close->setText(QStringLiteral("×"));
    binder.alsoShow(windowName(), [heading](const ControlView& window) {
        heading->setText(QString::fromStdString(window.text));
    });
}

void ProvidersWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    for (const ProviderEntry& entry : kProviders) {
        QLabel* mark = findChild<QLabel*>(entry.tick);
        // Only labels still without a pixmap get the tick, so later shows skip the assignment.
        if (mark->pixmap().isNull()) mark->setPixmap(tick_);
    }
}

}  // namespace kremnedol
