#include "about_box.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"
#include "widget_sync.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

// The credits start just below this area and leave it at the top.
const QRect kCreditsArea(10, 9, 352, AboutModel::kCreditsStart);

// The label's text is replaced and resized only when the joined lines differ, so most updates are
// just a move; view.position is the label's top inside the area, and the area clips whatever lies
// outside it.
ModelBinder::Sync scrollCredits(QLabel& credits) {
    return [&credits](const ControlView& view) {
        const QString text = joinedLines(view.items);
        if (credits.text() != text) {
            credits.setText(text);
            credits.adjustSize();
        }
        credits.move(0, view.position);
    };
}

}  // namespace

AboutBox::AboutBox(AboutModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"about.jpg", {420, 360}, Frame::Borderless}) {}

void AboutBox::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {24, 22, 250, 34}, "ProductName"), 17);
    lookLikeValue(*addLabel(*this, {}, {26, 58, 250, 20}, "Version"), 10);
    addLabel(*this, {}, {24, 94, 372, 18}, "Copyright");
    addLabel(*this, {}, {24, 113, 372, 18}, "Comments");

    // The panel is 18 taller than the area, which starts at y 9, so 9 pixels of bevel stay above
    // and below; its 372 width around the area's 352 at x 10 leaves 10 on each side.
    QFrame* frame = addPanel(*this, {24, 146, 372, kCreditsArea.height() + 18});
    frame->setObjectName("Bevel1");
    auto* area = new QWidget(frame);
    area->setGeometry(kCreditsArea);
    // The credits start at the area's bottom edge, y = kCreditsArea.height(), so they are hidden
    // until the model's position raises them.
    QLabel* credits =
        addLabel(*area, {}, {0, kCreditsArea.height(), kCreditsArea.width(), 0}, "Memo1");
    credits->setFixedWidth(kCreditsArea.width());
    credits->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    addButton(*this, "SpeedButton1", {}, {160, 288, 100, 30})->setDefault(true);
    bindModel().showWith("Memo1", scrollCredits(*credits));
}

}  // namespace kremnedol
