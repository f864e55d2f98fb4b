// The six houses of the housing window, one per tier, drawn as the same evening street seen from
// the same place: a room in a run-down hostel, a flat, a small wooden house, a brick house, a
// big family house and a white villa with a pool. Each is bigger, brighter and better kept than
// the one before, and the sky clears as the player rises.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "backdrop_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

constexpr QSize kSize{360, 240};
constexpr qreal kGround = 190;  // where the houses stand

const QColor kLitWindow{255, 214, 120};
const QColor kDarkWindow{28, 36, 58};

struct Sky {
    QColor top;
    QColor horizon;
    int stars;
    bool moon;
};

void paintSky(QPainter& p, const Sky& sky, Dice& dice) {
    // The sky gradient runs from the top down to kGround = 190. Below that, paintGround covers the
    // last 50 px of the 240 px image.
    QLinearGradient fall(0, 0, 0, kGround);
    fall.setColorAt(0, sky.top);
    fall.setColorAt(1, sky.horizon);
    p.fillRect(QRectF(0, 0, kSize.width(), kGround), fall);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < sky.stars; ++i) {
        // Stars are placed using dice.below(width) and dice.below(130), since kGround - 60 = 130.
        const QPointF at(dice.below(kSize.width()), dice.below(static_cast<int>(kGround) - 60));
        p.setBrush(withAlpha(Qt::white, 90 + dice.below(150)));
        p.drawEllipse(at, 0.8, 0.8);
    }
    if (sky.moon) {
        // The moon always sits at (300, 40): a 40 px halo fading to nothing, then a 13 px disc
        // drawn over it.
        QRadialGradient halo(QPointF(300, 40), 40);
        halo.setColorAt(0, withAlpha(palette::beigeLight, 90));
        halo.setColorAt(1, withAlpha(palette::beigeLight, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(300, 40), 40, 40);
        p.setBrush(palette::beigeLight);
        p.drawEllipse(QPointF(300, 40), 13, 13);
    }
}

void paintGround(QPainter& p, const QColor& near, const QColor& far) {
    // The gradient goes from far at the horizon to near at the bottom edge, the reverse of the
    // parameter order. Callers pass the darker colour as near.
    QLinearGradient ground(0, kGround, 0, kSize.height());
    ground.setColorAt(0, far);
    ground.setColorAt(1, near);
    p.fillRect(QRectF(0, kGround, kSize.width(), kSize.height() - kGround), ground);
}

// A grid of windows, `lit` of every 10 of them shining.
void paintWindows(QPainter& p, const QRectF& wall, int columns, int rows, QSizeF pane, int lit,
                  Dice& dice) {
    // The wall is split into equal cells, and each pane is centred in its cell. In the hostel the
    // area is 268 x 112 with 10 x 5 windows, so cells are 26.8 x 22.4.
    const qreal stepX = wall.width() / columns;
    const qreal stepY = wall.height() / rows;
    p.setPen(QPen(withAlpha(palette::ink, 160), 1));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF centre(wall.left() + stepX * (column + 0.5),
                                 wall.top() + stepY * (row + 0.5));
            // The dice is read once per window in row-major order. A window shines when the value
            // is below `lit`.
            p.setBrush(dice.below(10) < lit ? kLitWindow : kDarkWindow);
            p.drawRect(QRectF(centre - QPointF(pane.width() / 2, pane.height() / 2), pane));
        }
    }
}

void paintWall(QPainter& p, const QRectF& wall, const QColor& colour) {
    // The horizontal gradient lights the left of every wall and darkens the right, so all houses
    // look lit from the same side.
    QLinearGradient light(wall.topLeft(), wall.topRight());
    light.setColorAt(0, colour.lighter(112));
    light.setColorAt(1, colour.darker(118));
    p.setPen(QPen(withAlpha(palette::ink, 180), 1));
    p.setBrush(light);
    p.drawRect(wall);
}

void paintRoof(QPainter& p, const QRectF& wall, qreal height, qreal overhang,
               const QColor& colour) {
    // The roof is a triangle. Its base sticks out `overhang` past both sides of the wall, and its
    // apex stands `height` above the middle of the wall's top.
    const QPolygonF roof({QPointF(wall.left() - overhang, wall.top()),
                          QPointF(wall.center().x(), wall.top() - height),
                          QPointF(wall.right() + overhang, wall.top())});
    p.setPen(QPen(withAlpha(palette::ink, 200), 1));
    p.setBrush(colour);
    p.drawPolygon(roof);
}

void paintDoor(QPainter& p, const QRectF& door, const QColor& colour) {
    p.setPen(QPen(withAlpha(palette::ink, 200), 1));
    p.setBrush(colour);
    p.drawRect(door);
    p.setBrush(palette::amber);
    p.drawEllipse(QPointF(door.right() - 4, door.center().y()), 1.5, 1.5);
}

void paintTree(QPainter& p, QPointF foot, qreal height, const QColor& leaves) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 48, 30));
    // The trunk is the lower 40% of the height. The crown is centred at 62%, with radii of 0.3 and
    // 0.34 of the height. For height 60 that is a 24 px trunk and a crown centre 37.2 px above the
    // foot.
    p.drawRect(QRectF(foot.x() - 3, foot.y() - height * 0.4, 6, height * 0.4));
    p.setBrush(leaves);
    p.drawEllipse(QPointF(foot.x(), foot.y() - height * 0.62), height * 0.3, height * 0.34);
    p.setBrush(leaves.lighter(125));
    p.drawEllipse(QPointF(foot.x() - height * 0.08, foot.y() - height * 0.7), height * 0.14,
                  height * 0.14);
}

void paintPalm(QPainter& p, QPointF foot, qreal height) {
    QPainterPath trunk;
    trunk.moveTo(foot);
    // The control point bends the trunk out to the right before its top comes back to 6 px right
    // of the foot.
    trunk.quadTo(foot + QPointF(10, -height * 0.5), foot + QPointF(6, -height));
    p.setPen(QPen(QColor(120, 86, 50), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    const QPointF top = foot + QPointF(6, -height);
    p.setPen(QPen(QColor(46, 140, 70), 4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF& tip :
         {QPointF(-28, 10), QPointF(28, 12), QPointF(-18, -8), QPointF(20, -10), QPointF(0, -14)}) {
        QPainterPath leaf;
        leaf.moveTo(top);
        // Each frond's control point lies halfway out and 10 px above, so the fronds arch up
        // before they fall to their tips.
        leaf.quadTo(top + QPointF(tip.x() / 2, tip.y() - 10), top + tip);
        p.drawPath(leaf);
    }
}

void paintFence(QPainter& p, qreal left, qreal right, const QColor& colour) {
    p.setPen(QPen(colour, 2));
    // Pickets stand every 8 px from left to right inclusive, between kGround and 14 px below it,
    // so they sit on the front lawn. The rail runs 4 px below the ground line.
    for (qreal x = left; x <= right; x += 8)
        p.drawLine(QPointF(x, kGround + 14), QPointF(x, kGround));
    p.drawLine(QPointF(left, kGround + 4), QPointF(right, kGround + 4));
}

void paintCar(QPainter& p, QPointF at, const QColor& body) {
    p.setPen(QPen(withAlpha(palette::ink, 200), 1));
    p.setBrush(body);
    QPainterPath car;
    car.addRoundedRect(QRectF(at.x(), at.y() - 14, 58, 12), 4, 4);
    car.addRoundedRect(QRectF(at.x() + 12, at.y() - 24, 32, 12), 5, 5);
    // simplified() joins the body and the cabin into one outline, so no seam shows where they
    // overlap.
    p.drawPath(car.simplified());
    p.setBrush(palette::cyan.lighter(130));
    p.drawRect(QRectF(at.x() + 16, at.y() - 21, 11, 7));
    p.drawRect(QRectF(at.x() + 30, at.y() - 21, 11, 7));
    p.setBrush(palette::ink);
    p.drawEllipse(QPointF(at.x() + 13, at.y() - 2), 5, 5);
    p.drawEllipse(QPointF(at.x() + 45, at.y() - 2), 5, 5);
    p.setBrush(kLitWindow);
    // The headlight is at the right end, so the car faces right. The wheels reach 3 px below `at`.
    p.drawEllipse(QPointF(at.x() + 56, at.y() - 9), 2, 2);
}

void paintLantern(QPainter& p, QPointF foot) {
    p.setPen(QPen(palette::steelDark, 2));
    // The pole is 34 px tall, and the glow and bulb are centred 36 px above the foot, just over
    // its top.
    p.drawLine(foot, foot - QPointF(0, 34));
    QRadialGradient glow(foot - QPointF(0, 36), 18);
    glow.setColorAt(0, withAlpha(kLitWindow, 160));
    glow.setColorAt(1, withAlpha(kLitWindow, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(foot - QPointF(0, 36), 18, 18);
    p.setBrush(kLitWindow);
    p.drawEllipse(foot - QPointF(0, 36), 3, 3);
}

// Marks the player's own window in a building full of others.
void paintYouAreHere(QPainter& p, QPointF window) {
    p.setPen(QPen(palette::phosphor, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(window - QPointF(7, 8), QSizeF(14, 16)));
    // The long stroke and the two 8 px strokes meet at (12, -12), which makes an arrowhead
    // pointing down-left at the framed window.
    p.drawLine(window + QPointF(12, -12), window + QPointF(30, -30));
    p.drawLine(window + QPointF(12, -12), window + QPointF(20, -12));
    p.drawLine(window + QPointF(12, -12), window + QPointF(12, -20));
}

// 1: a room in a grey hostel block, under a low, starless sky.
void hostel(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(34, 36, 44), QColor(62, 62, 68), 0, false}, dice);
    paintGround(p, QColor(40, 38, 36), QColor(64, 60, 56));
    const QRectF block(40, 40, 280, kGround - 40);
    paintWall(p, block, QColor(104, 104, 100));
    paintWindows(p, block.adjusted(6, 8, -6, -30), 10, 5, {12, 14}, 1, dice);
    p.setPen(QPen(withAlpha(palette::ink, 150), 1));
    // Two jagged polylines draw cracks on the hostel wall.
    p.drawPolyline(QPolygonF({{120, 60}, {126, 80}, {121, 96}, {129, 120}}));
    p.drawPolyline(QPolygonF({{262, 110}, {256, 132}, {264, 150}}));
    paintDoor(p, QRectF(165, kGround - 28, 22, 28), QColor(70, 60, 52));
    // This repeats paintWindows' grid: (width - 12) / 10 and (height - 38) / 5 match adjusted(6,
    // 8, -6, -30). Centre 6.5 is column 6, and 1.5 is row 1. That gives (220.2, 81.6), where the
    // 12 x 14 pane is redrawn lit whatever the dice chose.
    const QPointF mine(block.left() + 6 + (block.width() - 12) / 10 * 6.5,
                       block.top() + 8 + (block.height() - 38) / 5 * 1.5);
    p.setBrush(kLitWindow);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(mine - QPointF(6, 7), QSizeF(12, 14)));
    paintYouAreHere(p, mine);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(90, 100, 120), 120));
    // A translucent flat ellipse lies on the ground in front of the block.
    p.drawEllipse(QRectF(70, 206, 90, 12));
}

// 2: a flat in a tidy three-storey brick house with balconies.
void flat(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(18, 26, 52), QColor(54, 62, 96), 12, false}, dice);
    paintGround(p, QColor(36, 40, 36), QColor(58, 66, 56));
    const QRectF house(70, 76, 220, kGround - 76);
    paintWall(p, house, QColor(150, 84, 62));
    paintRoof(p, house, 22, 8, QColor(70, 60, 64));
    paintWindows(p, house.adjusted(8, 8, -8, -34), 6, 3, {16, 18}, 4, dice);
    // Same grid as above: width - 16 and height - 42 match adjusted(8, 8, -8, -34) for 6 columns
    // and 3 rows. Column 3 and row 1 give (197, 120).
    const QPointF mine(house.left() + 8 + (house.width() - 16) / 6 * 3.5,
                       house.top() + 8 + (house.height() - 42) / 3 * 1.5);
    p.setPen(QPen(palette::silver, 1.5));
    p.setBrush(Qt::NoBrush);
    // The balcony rail starts 10 px below the window centre, just under the 18 px pane, so the two
    // do not overlap.
    p.drawRect(QRectF(mine.x() - 16, mine.y() + 10, 32, 10));
    p.setBrush(kLitWindow);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(mine - QPointF(8, 9), QSizeF(16, 18)));
    paintYouAreHere(p, mine);
    paintDoor(p, QRectF(170, kGround - 30, 22, 30), QColor(90, 66, 44));
    paintTree(p, QPointF(36, kGround + 4), 60, QColor(40, 80, 46));
}

// 3: a small wooden house of its own, with a fence and an apple tree.
void woodenHouse(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(14, 24, 60), QColor(70, 84, 130), 30, true}, dice);
    paintGround(p, QColor(30, 58, 34), QColor(52, 86, 50));
    const QRectF house(110, 110, 140, kGround - 110);
    paintWall(p, house, QColor(150, 104, 62));
    p.setPen(QPen(withAlpha(palette::ink, 90), 1));
    // Board lines every 8 px from the top of the wall give the wooden cladding.
    for (qreal y = house.top() + 8; y < house.bottom(); y += 8) {
        p.drawLine(QPointF(house.left(), y), QPointF(house.right(), y));
    }
    paintRoof(p, house, 46, 12, QColor(120, 50, 40));
    // `lit` is 10 for this single row of two 20 x 22 panes.
    paintWindows(p, QRectF(house.left() + 8, house.top() + 14, 60, 36), 2, 1, {20, 22}, 10, dice);
    paintDoor(p, QRectF(house.right() - 42, kGround - 40, 24, 40), QColor(96, 62, 34));
    paintFence(p, 20, 96, QColor(150, 120, 80));
    paintFence(p, 262, 340, QColor(150, 120, 80));
    paintTree(p, QPointF(300, kGround + 2), 80, QColor(44, 104, 52));
    p.setBrush(palette::red);
    p.setPen(Qt::NoPen);
    // The apples fall inside the crown of the height-80 tree, which is centred near (300, 142)
    // with radii 24 and 27.2.
    for (const QPointF& apple : {QPointF(292, 140), QPointF(308, 150), QPointF(298, 128)}) {
        p.drawEllipse(apple, 2.5, 2.5);
    }
}

// 4: a two-storey brick house with a garage and a chimney.
void brickHouse(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(20, 30, 80), QColor(110, 100, 150), 40, true}, dice);
    paintGround(p, QColor(34, 70, 36), QColor(64, 108, 56));
    const QRectF house(70, 86, 170, kGround - 86);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 44));
    // The chimney is drawn before the wall and roof, so the roof slope (about y = 67 at x = 208)
    // hides its base and only the top shows.
    p.drawRect(QRectF(200, 42, 16, 30));
    paintWall(p, house, QColor(176, 90, 62));
    paintRoof(p, house, 40, 14, QColor(60, 66, 84));
    paintWindows(p, house.adjusted(10, 10, -10, -44), 4, 2, {22, 20}, 7, dice);
    paintDoor(p, QRectF(house.center().x() - 12, kGround - 36, 24, 36), QColor(110, 40, 36));
    const QRectF garage(240, 136, 76, kGround - 136);
    paintWall(p, garage, QColor(160, 150, 136));
    p.setBrush(QColor(200, 196, 186));
    // The garage door is inset 10 px at the sides and 14 px at the top. Its ribs every 6 px start
    // 20 px down.
    p.drawRect(garage.adjusted(10, 14, -10, 0));
    p.setPen(QPen(withAlpha(palette::ink, 80), 1));
    for (qreal y = garage.top() + 20; y < garage.bottom(); y += 6) {
        p.drawLine(QPointF(garage.left() + 10, y), QPointF(garage.right() - 10, y));
    }
    paintTree(p, QPointF(34, kGround + 6), 90, QColor(42, 110, 54));
    paintTree(p, QPointF(336, kGround + 8), 70, QColor(36, 96, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 140, 120));
    // The path widens from 24 px at the door to 52 px at the bottom edge (y = 240), so it looks as
    // if it comes towards the viewer.
    p.drawPolygon(QPolygonF({{house.center().x() - 12, kGround},
                             {house.center().x() + 12, kGround},
                             {house.center().x() + 26, 240},
                             {house.center().x() - 26, 240}}));
}

// 5: a large family house with a terrace, lanterns and a car by the door.
void familyHouse(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(30, 40, 110), QColor(190, 120, 130), 50, true}, dice);
    paintGround(p, QColor(40, 96, 44), QColor(76, 134, 64));
    const QRectF main(40, 80, 190, kGround - 80);
    // The wing begins at x = 230, where the main wall ends, so the two walls meet without a gap.
    const QRectF wing(230, 112, 100, kGround - 112);
    paintWall(p, main, QColor(226, 206, 170));
    paintRoof(p, main, 44, 14, QColor(140, 56, 44));
    paintWall(p, wing, QColor(214, 194, 160));
    paintRoof(p, wing, 30, 10, QColor(130, 52, 42));
    paintWindows(p, main.adjusted(10, 10, -10, -48), 5, 2, {24, 24}, 8, dice);
    paintWindows(p, wing.adjusted(10, 10, -10, -20), 2, 1, {34, 30}, 10, dice);
    paintDoor(p, QRectF(120, kGround - 40, 30, 40), QColor(120, 70, 40));
    p.setPen(QPen(palette::beigeLight, 2));
    p.drawLine(QPointF(main.left(), 150), QPointF(main.right(), 150));
    // Posts every 10 px rise 8 px above the terrace rail at y = 150 along the whole main wall.
    for (qreal x = main.left() + 6; x < main.right(); x += 10) {
        p.drawLine(QPointF(x, 150), QPointF(x, 142));
    }
    paintLantern(p, QPointF(20, kGround + 8));
    paintLantern(p, QPointF(344, kGround + 8));
    // At y = 220 the car's wheels reach 223, inside the ground band.
    paintCar(p, QPointF(240, kGround + 30), QColor(40, 80, 170));
    paintTree(p, QPointF(340, 150), 70, QColor(46, 120, 56));
}

// 6: a white villa with a flat roof, glass walls, palms and a lit pool.
void villa(QPainter& p, Dice& dice) {
    paintSky(p, {QColor(50, 60, 150), QColor(250, 150, 100), 20, false}, dice);
    // The sun's glow is painted before the ground, so the ground from y = 190 cuts off its lower
    // part, like a low sun at the horizon.
    QRadialGradient sun(QPointF(60, kGround - 10), 60);
    sun.setColorAt(0, QColor(255, 210, 120, 220));
    sun.setColorAt(1, QColor(255, 150, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(60, kGround - 10), 60, 60);
    paintGround(p, QColor(60, 130, 60), QColor(96, 168, 80));
    const QRectF lower(70, 112, 250, kGround - 112);
    const QRectF upper(130, 66, 160, 46);
    paintWall(p, lower, QColor(246, 244, 236));
    paintWall(p, upper, QColor(250, 250, 244));
    p.setBrush(QColor(120, 200, 230, 220));
    p.setPen(QPen(palette::silver, 1));
    // The lower panes are 38 px wide at a 46 px pitch from x = 82; the upper ones are 40 px wide
    // at a 48 px pitch from x = 142.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(82 + i * 46, 124, 38, 52));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(142 + i * 48, 74, 40, 30));
    p.setPen(QPen(palette::silver, 2));
    p.drawLine(QPointF(120, 112), QPointF(300, 112));
    p.setBrush(kLitWindow);
    p.setPen(Qt::NoPen);
    // A lit 10 px strip lies along the bottom of each lower pane.
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(82 + i * 46, 166, 38, 10));
    QLinearGradient water(0, 200, 0, 230);
    water.setColorAt(0, QColor(90, 220, 240));
    water.setColorAt(1, QColor(30, 130, 200));
    p.setBrush(water);
    p.setPen(QPen(palette::beigeLight, 3));
    p.drawRoundedRect(QRectF(120, 200, 170, 28), 6, 6);
    p.setPen(QPen(withAlpha(Qt::white, 140), 1.2));
    for (int i = 0; i < 5; ++i) {
        const qreal x = 140 + i * 30;
        // The five highlights alternate between y = 210 and 216 on the water.
        p.drawLine(QPointF(x, 210 + (i % 2) * 6), QPointF(x + 14, 210 + (i % 2) * 6));
    }
    // Both palm feet sit below the ground line, so the palms stand in the garden in front of the
    // villa.
    paintPalm(p, QPointF(40, kGround + 20), 110);
    paintPalm(p, QPointF(330, kGround + 24), 96);
    paintLantern(p, QPointF(104, kGround + 10));
    paintLantern(p, QPointF(306, kGround + 10));
    drawSparkle(p, QPointF(290, 40), 5, withAlpha(Qt::white, 180));
}

using Scene = void (*)(QPainter&, Dice&);
// The index in this array is the tier minus one. It decides both the file name and the dice seed
// in housePictures.
constexpr std::array<Scene, 6> kHouses{hostel, flat, woodenHouse, brickHouse, familyHouse, villa};

}  // namespace

PictureSet housePictures() {
    PictureSet set;
    for (std::size_t i = 0; i < kHouses.size(); ++i) {
        QImage image = canvas(kSize, QImage::Format_RGB32);
        // The seed is 40 + i, so each house always gets the same seed: 40 for the hostel, up to 45
        // for the villa.
        Dice dice(40 + static_cast<unsigned>(i));
        {
            // The inner scope ends the painter before addGrain touches the image.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            kHouses[i](painter, dice);
        }
        addGrain(image, dice, 2);
        // Files are named house1.jpg to house6.jpg, in the order of kHouses.
        set.push_back({QString("house%1.jpg").arg(i + 1), image});
    }
    return set;
}

}  // namespace pictures
