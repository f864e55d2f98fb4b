#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "gauge_strip.h"
#include "hover_label.h"
#include "hover_picture_button.h"
#include "model_binder.h"

namespace kremnedol {
namespace {

// A window model with one control of each kind, whose state the test sets directly.
class TinyModel : public WindowModel {
public:
    TinyModel() : WindowModel("TFormTiny") {
        bindText("lbname", [this] { return name; });
        bind({.name = "bgo",
              .view =
                  [this] {
                      return ControlView{
                          .text = "Go", .enabled = goEnabled, .textColour = goColour};
                  },
              .click =
                  [this] {
                      ++clicks;
                      name = "clicked";
                  }});
        bind({.name = "bhidden",
              .view = [this] { return ControlView{.text = "Hidden", .visible = hiddenShown}; }});
        bind({.name = "pb", .view = [this] { return ControlView{.position = level}; }});
        bind({.name = "gauge", .view = [this] { return ControlView{.position = level * 4}; }});
        bindText("grp", [this] { return name + " group"; });
        bind({.name = "speed",
              .view = [this] { return ControlView{.position = level}; },
              .select = [this](int value) { level = value; }});
        bind({.name = "lbhint",
              .view = [] { return ControlView{.text = "hint"}; },
              .doubleClick = [this] { ++doubleClicks; }});
        bind({.name = "pic", .view = [this] {
                  return ControlView{.text = "no text on pictures", .enabled = goEnabled};
              }});
    }

    std::string caption() const override { return captionText; }
    void poke() { changed(); }

    std::string name = "Вася";
    std::string captionText = "Крошечное окно";
    bool goEnabled = true;
    bool hiddenShown = false;
    std::optional<std::uint32_t> goColour;
    int level = 30;
    int clicks = 0;
    int doubleClicks = 0;
};

template <typename W>
W* add(QWidget& parent, const char* name) {
    auto* widget = new W(&parent);
    widget->setObjectName(name);
    widget->setGeometry(0, 0, 80, 20);
    return widget;
}

struct BinderFixture : ::testing::Test {
    BinderFixture()
        : label(add<QLabel>(view, "lbname")),
          go(add<QPushButton>(view, "bgo")),
          hidden(add<QPushButton>(view, "bhidden")),
          bar(add<QProgressBar>(view, "pb")),
          gauge(add<GaugeStrip>(view, "gauge")),
          group(add<QGroupBox>(view, "grp")),
          picture(add<HoverPictureButton>(view, "pic")),
          slider(add<QSlider>(view, "speed")),
          hint(add<HoverLabel>(view, "lbhint")),
          binder(model, view) {
        view.show();
    }

    TinyModel model;
    QWidget view;
    QLabel* label;
    QPushButton* go;
    QPushButton* hidden;
    QProgressBar* bar;
    GaugeStrip* gauge;
    QGroupBox* group;
    HoverPictureButton* picture;
    QSlider* slider;
    HoverLabel* hint;
    ModelBinder binder;
};

TEST_F(BinderFixture, WidgetsShowTheModelAndFollowItsChanges) {
    EXPECT_EQ(label->text(), "Вася");
    EXPECT_EQ(go->text(), "Go");
    EXPECT_EQ(bar->value(), 30);
    EXPECT_EQ(gauge->fill(), 120);
    EXPECT_EQ(group->title(), "Вася group");
    EXPECT_EQ(view.windowTitle(), "Крошечное окно");
    EXPECT_TRUE(picture->text().isEmpty());

    model.name = "Петя";
    model.level = 75;
    model.captionText = "Другое окно";
    EXPECT_EQ(label->text(), "Вася") << "nothing moves before the model reports a change";
    model.poke();
    EXPECT_EQ(label->text(), "Петя");
    EXPECT_EQ(bar->value(), 75);
    EXPECT_EQ(gauge->fill(), 300);
    EXPECT_EQ(group->title(), "Петя group");
    EXPECT_EQ(view.windowTitle(), "Другое окно");
}

TEST_F(BinderFixture, AModelWithoutCaptionLeavesTheTitleAlone) {
    model.captionText.clear();
    view.setWindowTitle("Своё");
    model.poke();
    EXPECT_EQ(view.windowTitle(), "Своё");
}

TEST_F(BinderFixture, AClickRunsTheModelsCommandAndRedraws) {
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(model.clicks, 1);
    EXPECT_EQ(label->text(), "clicked");
}

TEST_F(BinderFixture, SlidersAndDoubleClicksReachTheModel) {
    EXPECT_EQ(slider->value(), 30);
    slider->setValue(42);
    EXPECT_EQ(model.level, 42);
    EXPECT_EQ(bar->value(), 42) << "the change is shown everywhere";
    QTest::mouseDClick(hint, Qt::LeftButton);
    EXPECT_EQ(model.doubleClicks, 1);
}

TEST_F(BinderFixture, ADisabledButtonCannotBeClicked) {
    model.goEnabled = false;
    model.poke();
    EXPECT_FALSE(go->isEnabled());
    EXPECT_FALSE(picture->isEnabled());
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(model.clicks, 0);
}

TEST_F(BinderFixture, HiddenControlsAreHidden) {
    EXPECT_FALSE(hidden->isVisible());
    model.hiddenShown = true;
    model.poke();
    EXPECT_TRUE(hidden->isVisible());
}

TEST_F(BinderFixture, TextColourComesAndGoes) {
    const QColor usual = go->palette().color(QPalette::Active, QPalette::ButtonText);
    model.goColour = 0x00FF00;
    model.poke();
    EXPECT_EQ(go->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 255, 0));
    model.goColour = 0xFF0000;
    model.poke();
    EXPECT_EQ(go->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_NE(go->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 0, 0))
        << "a disabled button keeps its greyed text";
    model.goColour.reset();
    model.poke();
    EXPECT_EQ(go->palette().color(QPalette::Active, QPalette::ButtonText), usual);
}

TEST_F(BinderFixture, AViewMayShowAControlItsOwnWay) {
    QLabel extra(&view);
    binder.showWith("lbname", [this](const ControlView& v) {
        label->setText(QString::fromStdString("<" + v.text + ">"));
    });
    binder.alsoShow("pb", [&extra](const ControlView& v) { extra.setNum(v.position); });
    EXPECT_EQ(label->text(), "<Вася>");
    EXPECT_EQ(extra.text(), "30");
    EXPECT_EQ(bar->value(), 30) << "the widget's own way stays";
}

TEST_F(BinderFixture, TheModelShowsAndClosesWithItsView) {
    EXPECT_TRUE(model.isShowing());
    view.close();
    EXPECT_FALSE(model.isShowing());
    view.show();
    EXPECT_TRUE(model.isShowing());
}

}  // namespace
}  // namespace kremnedol
