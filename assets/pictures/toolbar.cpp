// The four toolbar buttons in their three states, and the arrows of the "System" button.
// A button is a dark steel key; under the mouse its rim lights up cyan and the icon glows,
// pressed it sinks in and the icon moves one pixel down and right.
#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

const QSize kButtonSize(40, 40);
// The 2.5 margin around the 35 face leaves room for the 4 wide hover halo, which reaches 2 pixels
// past the face outline.
const QRectF kFace(2.5, 2.5, 35, 35);
constexpr qreal kRound = 6;

enum class Look { normal, hover, down };

using IconPainter = void (*)(QPainter&);

// A sunk face swaps the gradient stops, putting steelDark at the top and a lighter steelDark at
// the bottom. Hover only lightens the top colour.
void paintFace(QPainter& p, Look look) {
    const bool sunk = look == Look::down;
    QLinearGradient face(kFace.topLeft(), kFace.bottomLeft());
    const QColor top = look == Look::hover ? palette::steel.lighter(135) : palette::steel;
    face.setColorAt(sunk ? 1 : 0, sunk ? palette::steelDark.lighter(120) : top);
    face.setColorAt(sunk ? 0 : 1, palette::steelDark);
    // The halo is drawn before the face, so the face covers the inner half of its 4 pixel pen.
    if (look == Look::hover) {
        p.setPen(QPen(withAlpha(palette::cyan, 70), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kFace, kRound, kRound);
    }
    p.setPen(
        QPen(look == Look::normal ? palette::ink : palette::cyan.darker(sunk ? 160 : 100), 1.2));
    p.setBrush(face);
    p.drawRoundedRect(kFace, kRound, kRound);
    // The bevel runs 1.5 inside the rim and fades to clear at its middle. It is light at the
    // top-left and dark at the bottom-right when raised, and reversed when sunk.
    QLinearGradient bevel(kFace.topLeft(), kFace.bottomRight());
    bevel.setColorAt(0, sunk ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 80));
    bevel.setColorAt(0.5, QColor(0, 0, 0, 0));
    bevel.setColorAt(1, sunk ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 110));
    p.setPen(QPen(QBrush(bevel), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kFace.adjusted(1.5, 1.5, -1.5, -1.5), kRound - 1.5, kRound - 1.5);
}

void saveIcon(QPainter& p) {
    // 22 by 22 at 9,9, which centres the floppy on the 40 by 40 button.
    drawFloppy(p, QRectF(9, 9, 22, 22), QColor(64, 108, 214));
}

void loadIcon(QPainter& p) {
    const QColor folder = palette::amber;
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(folder.darker(150));
    QPainterPath back(QPointF(7, 31));
    back.lineTo(7, 13);
    back.lineTo(15, 13);
    back.lineTo(17, 15.5);
    back.lineTo(31, 15.5);
    back.lineTo(31, 31);
    back.closeSubpath();
    p.drawPath(back);
    // The floppy is tilted 14 degrees about (19,17) between the folder back and the front flap, so
    // it seems to sit inside the folder. Restore keeps that rotation off the flap.
    p.save();
    p.translate(19, 17);
    p.rotate(-14);
    drawFloppy(p, QRectF(-7, -9, 15, 15), QColor(64, 108, 214));
    p.restore();
    QLinearGradient flap(0, 20, 0, 31);
    flap.setColorAt(0, folder.lighter(115));
    flap.setColorAt(1, folder.darker(115));
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(flap);
    p.drawPolygon(QPolygonF({{10, 20}, {34, 20}, {31, 31}, {7, 31}}));
}

void pauseIcon(QPainter& p) {
    QLinearGradient bar(0, 10, 0, 30);
    bar.setColorAt(0, palette::phosphor.lighter(120));
    bar.setColorAt(1, palette::phosphorDim);
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(bar);
    // The bars span 12.5 to 18.5 and 21.5 to 27.5, centred on x = 20.
    p.drawRoundedRect(QRectF(12.5, 10.5, 6, 19), 1.5, 1.5);
    p.drawRoundedRect(QRectF(21.5, 10.5, 6, 19), 1.5, 1.5);
}

void exitIcon(QPainter& p) {
    const QRectF ring(11, 12, 18, 18);
    // Each stroke is drawn twice, wide ink first and then narrower red, which leaves a dark
    // outline around the red.
    for (const auto& [colour, width] :
         std::array<std::pair<QColor, qreal>, 2>{{{palette::ink, 5.0}, {palette::red, 3.0}}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree. The arc starts at 125 and sweeps 290 to 55,
        // leaving a 70 degree gap centred on the top, where the stem drops in at x = 20.
        p.drawArc(ring, 125 * 16, 290 * 16);
        p.drawLine(QPointF(20, 9), QPointF(20, 20));
    }
}

// The icon goes on its own clear layer, so the hover glow works from the icon alone and never from
// the face. A pressed icon shifts 1 pixel right and down.
QImage iconLayer(IconPainter icon, Look look) {
    QImage layer = blankLayer(kButtonSize);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (look == Look::down) p.translate(1, 1);
    icon(p);
    return layer;
}

QImage paintButton(IconPainter icon, Look look) {
    QImage image = blankLayer(kButtonSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintFace(p, look);
    const QImage layer = iconLayer(icon, look);
    if (look == Look::hover)
        paintGlow(p, layer, 2, 1);
    else
        p.drawImage(0, 0, layer);
    return image;
}

// Two stacked chevrons, green on a clear ground so they sit on any button face.
QImage paintArrow(bool down) {
    QImage image = blankLayer(QSize(24, 24));
    QImage layer = blankLayer(QSize(24, 24));
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        // The up arrow is the down chevrons mirrored about the 24 pixel height.
        if (!down) {
            p.translate(0, 24);
            p.scale(1, -1);
        }
        for (const auto& [colour, width] : std::array<std::pair<QColor, qreal>, 2>{
                 {{palette::ink, 5.0}, {palette::phosphor, 2.6}}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const qreal y : {6.0, 12.0})
                p.drawPolyline(QPolygonF({{6, y}, {12, y + 6}, {18, y}}));
        }
    }
    QPainter p(&image);
    paintGlow(p, layer, 1, 1);
    return image;
}

}  // namespace

PictureSet toolbarPictures() {
    const std::array<std::pair<QString, IconPainter>, 4> buttons{{
        {"tb_save", saveIcon},
        {"tb_load", loadIcon},
        {"tb_pause", pauseIcon},
        {"tb_exit", exitIcon},
    }};
    const std::array<std::pair<QString, Look>, 3> looks{{
        {".png", Look::normal},
        {"_hover.png", Look::hover},
        {"_down.png", Look::down},
    }};
    PictureSet set;
    // 4 buttons times 3 looks gives 12 images named as name plus suffix, such as
    // "tb_save_hover.png". The two arrows bring the set to 14.
    for (const auto& [name, icon] : buttons)
        for (const auto& [suffix, look] : looks)
            set.push_back({name + suffix, paintButton(icon, look)});
    set.push_back({"arrow_down.png", paintArrow(true)});
    set.push_back({"arrow_up.png", paintArrow(false)});
    return set;
}

}  // namespace pictures
