/*
 * Builds the rank notice: a centred bold message, two italic bold cheers in different colours on
 * opposite sides, and a default button, then binds them. The GameDialog options name the
 * background picture "Shape1".
 */
#include "rank_notice.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"

namespace kremnedol {

namespace {

QLabel* addCheer(QWidget& parent, const char* name, const QRect& geometry, const QColor& colour) {
    QLabel* cheer = addLabel(parent, {}, geometry, name);
    QFont font("DejaVu Sans", 15, QFont::Bold);
    font.setItalic(true);
    cheer->setFont(font);
    // Only the WindowText role of the label's own palette changes, so the other roles keep what
    // the label already had.
    QPalette palette = cheer->palette();
    palette.setColor(QPalette::WindowText, colour);
    cheer->setPalette(palette);
    return cheer;
}

}  // namespace

// The picture itself is the background shape.
RankNotice::RankNotice(RankNoticeModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"rank.jpg", {400, 220}, Frame::Borderless, "Shape1"}) {}

void RankNotice::buildControls() {
    QLabel* message = addLabel(*this, {}, {35, 76, 330, 44}, "Label1");
    message->setAlignment(Qt::AlignCenter);
    message->setFont(QFont("DejaVu Sans", 13, QFont::Bold));
    addCheer(*this, "Label2", {86, 30, 150, 30}, look::kHeading);
    addCheer(*this, "Label3", {252, 128, 120, 30}, look::kValue);
    addButton(*this, "SpeedButton1", {}, {150, 172, 100, 30})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
