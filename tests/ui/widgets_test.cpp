/*
 * Drives the game's small custom widgets with synthetic Qt events and checks both the state they
 * report and the pixels they paint. Events go through QCoreApplication::sendEvent or QTest, which
 * deliver them at once, so each effect can be checked on the next line without running an event
 * loop. The pixel checks grab a widget into an image and read single points. Each picture is one
 * solid colour, so a colour shows which picture or which part of a strip was drawn. The Picture
 * tests write real PNG files into a temporary folder to observe when a file is decoded and whether
 * its pixmap is shared.
 */
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "gauge_strip.h"
#include "hover_label.h"
#include "hover_picture_button.h"
#include "overlay_button.h"
#include "picture.h"
#include "temp_dir.h"

namespace kremnedol {
namespace {

// Local, scene and global positions are all (5, 5), a point inside every widget here. The event is
// delivered at once, so the widget's enter handler has run before the caller checks anything.
void sendEnter(QWidget& widget) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&widget, &enter);
}

// A plain QEvent::Leave is enough to reach a widget's leave handler.
void sendLeave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// The pixmap is as wide as a gauge strip and 18 pixels high, so row 9 lies inside it, and it fits
// the hover button as well.
QPixmap filled(QColor colour) {
    QPixmap pixmap(GaugeStrip::kLength, 18);
    pixmap.fill(colour);
    return pixmap;
}

// The three pictures are red, green and blue, so a grabbed pixel shows which face was drawn last.
TEST(HoverPictureButton, ShowsHoverWhileUnderTheMouseAndPressedWhileHeld) {
    HoverPictureButton button;
    button.setPictures(filled(Qt::red), filled(Qt::green), filled(Qt::blue));
    button.show();
    int hovers = 0, leaves = 0, clicks = 0;
    QObject::connect(&button, &HoverPictureButton::hovered, [&] { ++hovers; });
    QObject::connect(&button, &HoverPictureButton::left, [&] { ++leaves; });
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });

    sendEnter(button);
    EXPECT_EQ(button.face(), HoverPictureButton::Face::Hover);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(button.face(), HoverPictureButton::Face::Pressed);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.face(), HoverPictureButton::Face::Normal);
    EXPECT_EQ(clicks, 1);

    sendEnter(button);
    sendLeave(button);
    EXPECT_EQ(button.face(), HoverPictureButton::Face::Normal);
    // Each sendEnter counts as a hover, including the one before the press, which gives 2. Only
    // one leave was sent.
    EXPECT_EQ(hovers, 2);
    EXPECT_EQ(leaves, 1);
    // After the leave the button paints its normal (red) picture again.
    EXPECT_EQ(button.grab().toImage().pixelColor(3, 3), QColor(Qt::red));
}

TEST(HoverLabel, ReportsTheMouse) {
    HoverLabel label("Защита");
    label.show();
    int entered = 0, left = 0, doubleClicks = 0;
    QObject::connect(&label, &HoverLabel::entered, [&] { ++entered; });
    QObject::connect(&label, &HoverLabel::left, [&] { ++left; });
    QObject::connect(&label, &HoverLabel::doubleClicked, [&] { ++doubleClicks; });
    sendEnter(label);
    QTest::mouseDClick(&label, Qt::LeftButton);
    sendLeave(label);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(left, 1);
}

TEST(GaugeStrip, LightsTheStripUpToTheFillAndCoversTheRest) {
    struct Case {
        int fill;
        int lit;
    };
    // Each pair is {fill, expected lit length}. A negative fill lights nothing, and 530 lights no
    // more than 369, so the cases check both ends of the clamp.
    const Case cases[] = {{-20, 0}, {0, 0}, {1, 1}, {184, 184}, {369, 369}, {530, 369}};
    GaugeStrip gauge;
    gauge.setPictures(filled(Qt::green), filled(Qt::black));
    gauge.resize(gauge.sizeHint());
    ASSERT_EQ(gauge.width(), GaugeStrip::kLength);
    for (const Case& c : cases) {
        gauge.setFill(c.fill);
        EXPECT_EQ(gauge.litLength(), c.lit) << c.fill;
        const QImage image = gauge.grab().toImage();
        // The check reads the last lit column and the first covered one at mid-height. It skips
        // whichever side has no column, that is nothing lit or everything lit.
        if (c.lit > 0) {
            EXPECT_EQ(image.pixelColor(c.lit - 1, 9), QColor(Qt::green)) << c.fill;
        }
        if (c.lit < GaugeStrip::kLength) {
            EXPECT_EQ(image.pixelColor(c.lit, 9), QColor(Qt::black)) << c.fill;
        }
    }
}

// The PNG is 30 by 20 pixels in one colour. A failed save fails the test but still returns the
// path.
QString savedPicture(const testing::TempDir& folder, const char* name, QColor colour) {
    QPixmap pixmap(30, 20);
    pixmap.fill(colour);
    const QString file = QFile::decodeName((folder / name).c_str());
    EXPECT_TRUE(pixmap.save(file));
    return file;
}

TEST(Picture, IsDecodedWhenFirstDrawnAndSharedByEveryPictureOfItsFile) {
    testing::TempDir folder;
    const QString normal = savedPicture(folder, "normal.png", Qt::red);
    const QString hover = savedPicture(folder, "hover.png", Qt::green);
    HoverPictureButton button;
    button.setPictures(Picture::fromFile(normal), Picture::fromFile(hover),
                       Picture::fromFile(hover));
    // The size is known before any pixel data is decoded.
    EXPECT_EQ(button.sizeHint(), QSize(30, 20)) << "the size comes from the file's header";
    EXPECT_FALSE(Picture::isFileDecoded(normal));

    // Grabbing paints only the normal face, so only the normal file gets decoded.
    button.resize(button.sizeHint());
    EXPECT_EQ(button.grab().toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(Picture::isFileDecoded(normal));
    EXPECT_FALSE(Picture::isFileDecoded(hover)) << "the hover picture has not been drawn yet";

    const Picture again = Picture::fromFile(normal);
    // Two fromFile calls for the same path give equal cache keys, so they share one pixmap rather
    // than decoding the file twice.
    EXPECT_EQ(again.pixmap().cacheKey(), Picture::fromFile(normal).pixmap().cacheKey());
}

TEST(Picture, AMissingFileIsAnEmptyPicture) {
    testing::TempDir folder;
    // A missing file gives a null, zero-sized picture whose pixmap and icon are empty. Nothing
    // throws or fails.
    const Picture missing = Picture::fromFile(QFile::decodeName((folder / "gone.png").c_str()));
    EXPECT_TRUE(missing.isNull());
    EXPECT_EQ(missing.size(), QSize(0, 0));
    EXPECT_TRUE(missing.pixmap().isNull());
    EXPECT_TRUE(missing.icon().pixmap(16, 16).isNull());
}

// The button lies over a label: without a caption the label's text must show through whole.
TEST(OverlayButton, LeavesTheLabelBeneathReadableUntilItHasACaption) {
    QWidget panel;
    panel.resize(200, 30);
    panel.setStyleSheet("background: black; color: white;");
    auto* label = new QLabel("Norton Antivirus", &panel);
    label->setGeometry(0, 0, 200, 30);
    auto* button = new OverlayButton(&panel);
    button->setGeometry(40, 2, 150, 26);
    panel.show();
    // The whole panel is grabbed and then cropped to the button's rectangle. A hidden and a shown
    // button therefore compare over exactly the same pixels of the label.
    const auto inside = [&] { return panel.grab().toImage().copy(button->geometry()); };

    button->hide();
    const QImage labelAlone = inside();
    button->show();
    // Equal pixels mean that a button without a caption paints no background or frame of its own.
    EXPECT_EQ(inside(), labelAlone);

    button->setText("Антивирус");
    EXPECT_NE(inside(), labelAlone) << "the caption is drawn over the label";
}

}  // namespace
}  // namespace kremnedol
