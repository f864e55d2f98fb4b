/*
 * Lays out the board-options window and binds three views beyond the defaults. They set the name
 * group's horizontal place, the window's height, and a centring on the screen when the name is
 * confirmed. The window starts at kTallHeight, and later updates resize it from model_.height().
 */
#include "bbs_options_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "form_parts.h"

namespace kremnedol {

namespace {

constexpr int kWidth = 230;
constexpr int kNameTop = 96;

}  // namespace

BbsOptionsWindow::BbsOptionsWindow(BbsOptionsModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir,
                 {"bbs_options.jpg", {kWidth, BbsOptionsModel::kTallHeight}, Frame::Captioned}),
      model_(model) {}

void BbsOptionsWindow::buildControls() {
    QPushButton* leave = addButton(*this, "sbexit", {}, {10, 10, 28, 82});
    leave->setStyleSheet("font-weight: bold;");
    addButton(*this, "sbcall", {}, {50, 10, 168, 36});
    addButton(*this, "sbmake", {}, {50, 56, 168, 36});
    // The group starts at x kNameOut; afterwards its "bbsname" view sets x from view.position
    // while y stays kNameTop.
    QGroupBox* group = addGroup(*this, {}, {BbsOptionsModel::kNameOut, kNameTop, 176, 56});
    group->setObjectName("bbsname");
    // Enter in the name box confirms the name.
    addButton(*group, "bbok", {}, {128, 20, 40, 28})->setDefault(true);

    auto* name = new QLineEdit(group);
    name->setObjectName("Edit1");
    name->setGeometry(10, 22, 112, 24);
    ModelBinder& binder = bindModel();
    binder.alsoShow("bbsname",
                    [group](const ControlView& view) { group->move(view.position, kNameTop); });
    // A height of zero or less leaves the window's size unchanged.
    binder.alsoShow(windowName(), [this](const ControlView&) {
        if (model_.height() > 0) setFixedSize(kWidth, model_.height());
    });
    // fixed holds the previous checked state, so the window is centred only as checked turns true,
    // not on each later update while it stays true. Without a screen nothing moves.
    binder.alsoShow("bbok", [this, fixed = false](const ControlView& view) mutable {
        // Fixing the name puts the window in the middle of the screen.
        if (view.checked && !fixed && screen()) {
            // rect() is local with its top-left at 0,0, so the screen centre minus the local
            // centre is the top-left that puts the two centres together.
            move(screen()->availableGeometry().center() - rect().center());
        }
        fixed = view.checked;
    });
}

}  // namespace kremnedol
