/*
 * Checks ModelBinder, which ties the child widgets of a view to a WindowModel's bound controls by
 * object name. Each fixture builds a model and a plain QWidget whose children are named after the
 * bindings, then constructs the binder last. The binder fills each widget from its control's view
 * and forwards clicks, selections, edits, double clicks and keys to the model's callbacks. It
 * redraws the widgets when the model calls changed(), which the tests trigger by editing public
 * fields and calling poke().
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <optional>

#include "gauge_strip.h"
#include "hover_label.h"
#include "hover_picture_button.h"
#include "model_binder.h"

namespace kremnedol {
namespace {

// A window model with one control of each kind, whose state the test sets directly.
class TinyModel : public WindowModel {
public:
    // Each view lambda runs on every redraw and reads the fields below. The click on bgo also
    // changes name, so a click test sees the label redraw too.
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
        // The gauge shows four times the level, so the default 30 gives a fill of 120 and 75 gives
        // 300.
        bind({.name = "gauge", .view = [this] { return ControlView{.position = level * 4}; }});
        bindText("grp", [this] { return name + " group"; });
        bind({.name = "speed",
              .view = [this] { return ControlView{.position = level}; },
              .select = [this](int value) { level = value; }});
        bind({.name = "lbhint",
              .view = [] { return ControlView{.text = "hint"}; },
              .doubleClick = [this] { ++doubleClicks; }});
        // A picture button takes enabled from its view but not the text, which the first test
        // checks stays empty.
        bind({.name = "pic", .view = [this] {
                  return ControlView{.text = "no text on pictures", .enabled = goEnabled};
              }});
    }

    // An empty caption leaves the view's title untouched, as
    // AModelWithoutCaptionLeavesTheTitleAlone checks.
    std::string caption() const override { return captionText; }
    // Lets tests call changed() after they edit fields.
    void poke() { changed(); }

    std::string name = "Вася";
    std::string captionText = "Крошечное окно";
    bool goEnabled = true;
    bool hiddenShown = false;
    // Empty means the button keeps its usual text colour. A set value is 0xRRGGBB, so 0x00FF00
    // shows as (0, 255, 0).
    std::optional<std::uint32_t> goColour;
    int level = 30;
    int clicks = 0;
    int doubleClicks = 0;
};

// Creates a named child at a fixed 80 by 20 geometry; the parent widget deletes it.
template <typename W>
W* add(QWidget& parent, const char* name) {
    auto* widget = new W(&parent);
    widget->setObjectName(name);
    widget->setGeometry(0, 0, 80, 20);
    return widget;
}

struct BinderFixture : ::testing::Test {
    // Members are built in declaration order: model, then view, then the widgets, and the binder
    // last so the named children already exist. Destruction runs in reverse, so the binder goes
    // before the view and the model.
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
        // Showing the view makes isVisible meaningful and lets mouse clicks reach the widgets.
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

// The first values appear as soon as the binder is constructed; after that, widgets change only
// when the model reports a change.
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
    // The click runs the command and then redraws, so the label shows the new name without a poke.
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(model.clicks, 1);
    EXPECT_EQ(label->text(), "clicked");
}

TEST_F(BinderFixture, SlidersAndDoubleClicksReachTheModel) {
    EXPECT_EQ(slider->value(), 30);
    // The select callback updates the level, and the redraw that follows moves the progress bar
    // bound to the same field.
    slider->setValue(42);
    EXPECT_EQ(model.level, 42);
    EXPECT_EQ(bar->value(), 42) << "the change is shown everywhere";
    QTest::mouseDClick(hint, Qt::LeftButton);
    EXPECT_EQ(model.doubleClicks, 1);
}

// Once the view disables the button, the mouse click is dropped and the count stays zero.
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

// Only the Active ButtonText colour is replaced, and the Disabled role is left alone. Resetting
// goColour brings back the colour captured at the start.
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

// showWith replaces the default rendering of lbname, and alsoShow adds a second renderer beside
// the default for pb. Both take effect when registered, since the checks pass with no poke.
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

// isShowing follows the view's show and close.
TEST_F(BinderFixture, TheModelShowsAndClosesWithItsView) {
    EXPECT_TRUE(model.isShowing());
    view.close();
    EXPECT_FALSE(model.isShowing());
    view.show();
    EXPECT_TRUE(model.isShowing());
}

// A window with the controls that hold text: an edit box, pages, a memo, a log that never takes
// the focus, and a console that takes the window's keys.
class TextModel : public WindowModel {
public:
    TextModel() : WindowModel("TFormText") {
        // The edit callback receives the whole text each time the box changes.
        bind({.name = "edname",
              .view = [this] { return ControlView{.text = name, .enabled = nameEnabled}; },
              .edit = [this](const std::string& text) { name = text; }});
        bind({.name = "pages",
              .view = [this] { return ControlView{.position = page}; },
              .select = [this](int chosen) { page = chosen; }});
        // The three list controls share one lines vector, so all of them show the same lines.
        for (const char* text : {"memo", "log", "console"}) {
            bind({.name = text, .view = [this] { return ControlView{.items = lines}; }});
        }
        // Each key is narrowed to char, which is enough for the ASCII keys these tests type.
        bindKeys([this](char32_t key) { keys += static_cast<char>(key); });
    }
    void poke() { changed(); }

    std::string name = "Вася";
    bool nameEnabled = true;
    int page = 1;
    std::vector<std::string> lines{"первая", "вторая"};
    std::string keys;
};

struct TextFixture : ::testing::Test {
    // The binder sits in an optional so it is constructed only after the tabs, focus policy,
    // read-only flag and sizes below are in place.
    TextFixture()
        : box(add<QLineEdit>(view, "edname")),
          pages(add<QTabWidget>(view, "pages")),
          memo(add<QTextEdit>(view, "memo")),
          log(add<QPlainTextEdit>(view, "log")),
          console(add<QPlainTextEdit>(view, "console")) {
        // Two tabs, so the model's starting page index of 1 is valid.
        pages->addTab(new QWidget, "one");
        pages->addTab(new QWidget, "two");
        // The log refuses the focus and the console is read only; the tests below rely on these
        // settings.
        log->setFocusPolicy(Qt::NoFocus);
        console->setReadOnly(true);
        // Forty pixels high, so forty-two lines overflow and the console's scroll bar gets a
        // maximum above zero.
        for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{log, console})
            area->setGeometry(0, 0, 80, 40);
        binder.emplace(model, view);
        view.show();
    }

    TextModel model;
    QWidget view;
    QLineEdit* box;
    QTabWidget* pages;
    QTextEdit* memo;
    QPlainTextEdit* log;
    QPlainTextEdit* console;
    std::optional<ModelBinder> binder;
};

TEST_F(TextFixture, AnEditBoxShowsTheModelsTextAndPassesOnWhatIsTyped) {
    EXPECT_EQ(box->text(), "Вася");
    box->clear();
    // Each typed key reaches the model through the edit callback, so the model holds Nora after
    // the last one.
    QTest::keyClicks(box, "Nora");
    EXPECT_EQ(model.name, "Nora");
    model.name = "Петя";
    model.poke();
    EXPECT_EQ(box->text(), "Петя");
}

// The box takes the focus only on the redraw where it turns from disabled to enabled. A later
// poke, with the box already enabled, leaves the focus where the test put it.
TEST_F(TextFixture, AnEditBoxTakesTheFocusWhenItBecomesUsable) {
    model.nameEnabled = false;
    model.poke();
    console->setFocus();
    EXPECT_FALSE(box->isEnabled());
    model.nameEnabled = true;
    model.poke();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(view.focusWidget(), box);
    console->setFocus();
    model.poke();
    EXPECT_EQ(view.focusWidget(), console) << "only its arrival takes the focus";
}

// Choosing a tab reports through select, and a change in the model moves the tab back.
TEST_F(TextFixture, PagesFollowTheModelAndReportThePlayersChoice) {
    EXPECT_EQ(pages->currentIndex(), 1);
    pages->setCurrentIndex(0);
    EXPECT_EQ(model.page, 0);
    model.page = 1;
    model.poke();
    EXPECT_EQ(pages->currentIndex(), 1);
}

// Forty extra lines overflow the 40-pixel console. After the poke, its scroll bar sits at the
// maximum, so the newest line stays in view.
TEST_F(TextFixture, MemosAndConsolesShowTheLinesAndAConsoleKeepsTheNewestInView) {
    EXPECT_EQ(memo->toPlainText(), "первая\nвторая");
    EXPECT_EQ(log->toPlainText(), "первая\nвторая");
    for (int i = 0; i < 40; ++i) model.lines.push_back("строка " + std::to_string(i));
    model.poke();
    EXPECT_GT(console->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(console->verticalScrollBar()->value(), console->verticalScrollBar()->maximum());
    EXPECT_TRUE(console->toPlainText().endsWith("строка 39"));
}

// Keys typed into the console reach the key handler once, and the console text does not change.
// Keys typed on the view itself reach the same handler.
TEST_F(TextFixture, KeysTypedIntoAConsoleReachTheModelOnce) {
    QTest::keyClicks(console, "fd");
    EXPECT_EQ(model.keys, "fd") << "the window does not get them a second time";
    EXPECT_TRUE(console->toPlainText().startsWith("первая")) << "the console itself types nothing";
    QTest::keyClicks(&view, "u");
    EXPECT_EQ(model.keys, "fdu") << "keys typed into the window itself";
}

// The window must be active for the focus to move. Tab then leaves the console and is not passed
// to the model as a key.
TEST_F(TextFixture, TabLeavesAConsole) {
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    console->setFocus();
    QTest::keyClick(console, Qt::Key_Tab);
    EXPECT_NE(view.focusWidget(), console);
    EXPECT_EQ(model.keys, "");
}

}  // namespace
}  // namespace kremnedol
