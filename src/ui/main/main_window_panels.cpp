/*
 * Lays out every control of the main window at fixed window coordinates: a strip under the menu
 * row, three columns of panels and, further down, the system view. Controls are found later by
 * their objectName; only four widgets are handed back. passTheMouseThroughTexts runs last because
 * it only reaches labels that already exist.
 */
#include "main/main_window_panels.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <string>

#include "caption_label.h"
#include "form_parts.h"
#include "game_look.h"
#include "gauge_strip.h"
#include "hover_label.h"
#include "hover_picture_button.h"
#include "main/hidden_prompt.h"
#include "main/main_window_menus.h"
#include "need.h"
#include "overlay_button.h"
#include "pictures.h"

namespace kremnedol {

namespace {

// Under the menu row a strip with the toolbar, the status and the clock, and under it three
// columns of panels that end a little above the compact window's lower edge.
constexpr int kColumnA = 12;
// Each column starts 10 pixels after the one before: 12 + 280 + 10 = 302, then 592, and 592 + 196
// = 788 leaves 12 pixels of the 800-wide window.
constexpr int kColumnB = 302;
constexpr int kColumnC = 592;
constexpr int kWideColumn = 280;
constexpr int kNarrowColumn = 196;
constexpr int kStripTop = kMenuBarHeight + 6;
constexpr int kStripHeight = 48;
// With the 24-pixel menu row the strip spans 30 to 78 and the panels start at 84.
constexpr int kBodyTop = kStripTop + kStripHeight + 6;
constexpr int kBodyBottom = 477;
constexpr int kGap = 8;
constexpr int kRowHeight = 20;
constexpr int kFirstRow = 26;
// Heights of the stacked panels: the left column, then the middle one.
constexpr int kComputerHeight = 150;
constexpr int kSoftwareHeight = 112;
// Traced: software starts at 84 + 150 + 8 = 242, the job panel at 242 + 112 + 8 = 362 and runs
// down to 477, 115 pixels.
constexpr int kSoftwareTop = kBodyTop + kComputerHeight + kGap;
constexpr int kJobTop = kSoftwareTop + kSoftwareHeight + kGap;
constexpr int kMoneyHeight = 62;
constexpr int kMoodHeight = 130;
// In the middle column mood starts at 84 + 62 + 8 = 154 and the info panel at 154 + 130 + 8 = 292.
constexpr int kMoodTop = kBodyTop + kMoneyHeight + kGap;
constexpr int kInfoTop = kMoodTop + kMoodHeight + kGap;

struct Row {
    const char* caption;
    const char* name;
};

// The toolbar shows pictures only, so each says what it does, and its key, under the pointer.
struct ToolbarButton {
    const char* name;
    const char* picture;
    const char* toolTip;
    const char* shortcut;  // none where the menu entry of the same command has the key
};

struct Gauge {
    const char* name;
    const char* captionName;  // the captions that answer a double-click have names
    const char* caption;
    const char* picture;
};

QLabel* addValue(QWidget& parent, const char* name, const QRect& geometry) {
    QLabel* label = addLabel(parent, {}, geometry, name);
    lookLikeValue(*label);
    return label;
}

// Where the value of row `row` stands, right of its caption.
QRect valueRect(int row, int captionWidth) {
    // The value fills the rest of the wide column but 10 pixels on each side; for row 1 with a
    // 118-pixel caption that is x 128, y 46, 142 wide.
    return {10 + captionWidth, kFirstRow + row * kRowHeight, kWideColumn - 20 - captionWidth,
            kRowHeight};
}

// Caption and value side by side, one row under the other.
void addRows(QWidget& panel, std::initializer_list<Row> rows, int captionWidth) {
    int row = 0;
    for (const Row& entry : rows) {
        auto* caption = new CaptionLabel(entry.caption, &panel);
        caption->setGeometry(10, kFirstRow + row * kRowHeight, captionWidth, kRowHeight);
        // The value sits right after its caption; controls that must cover a value call valueRect
        // with the same row and caption width.
        addValue(panel, entry.name, valueRect(row++, captionWidth));
    }
}

// A captionless button over a whole value: the name beneath reads as panel text.
void addOverlayButton(QWidget& panel, const char* name, const QRect& geometry,
                      const char* toolTip) {
    // Created after the rows, so among its siblings it stacks above the value label it covers.
    auto* button = new OverlayButton(&panel);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(QString::fromUtf8(toolTip));
}

// Plain texts let the mouse through to their panel, which reports it to the window: a panel
// button's caption goes as soon as the mouse leaves the button. Texts that answer a double-click
// keep the mouse.
void passTheMouseThroughTexts(QWidget& window) {
    // findChildren searches the whole tree, so caption and value labels inside the panels are
    // covered too, CaptionLabel among them.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!qobject_cast<HoverLabel*>(label)) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
}

void addToolbar(QWidget& window, const std::filesystem::path& pictures) {
    static const ToolbarButton kButtons[] = {
        {"SpeedButton1", "tb_save", "Сохранить игру (Ctrl+S)", nullptr},
        {"Speedbutton2", "tb_load", "Загрузить игру (Ctrl+O)", nullptr},
        {"speedbutton3", "tb_pause", "Пауза (Ctrl+P)", "Ctrl+P"},
        {"sbexit", "tb_exit", "Выход из игры (Ctrl+Q)", nullptr}};
    addPanel(window, {kColumnA, kStripTop, kWideColumn, kStripHeight});
    // Buttons step 68 pixels from x 30: 30, 98, 166 and 234, so the last, 40 wide, ends at 274
    // inside the panel's edge at 292.
    int x = kColumnA + 18;
    for (const ToolbarButton& b : kButtons) {
        const std::string base = b.picture;
        // Parented to the window rather than to the panel made just before, which is only a
        // backdrop they stack above.
        auto* button = new HoverPictureButton(&window);
        button->setObjectName(b.name);
        button->setPictures(loadPicture(pictures, (base + ".png").c_str()),
                            loadPicture(pictures, (base + "_hover.png").c_str()),
                            loadPicture(pictures, (base + "_down.png").c_str()));
        button->setGeometry(x, kStripTop + 4, 40, 40);
        button->setToolTip(QString::fromUtf8(b.toolTip));
        if (b.shortcut) button->setShortcut(QKeySequence(b.shortcut));
        x += 68;
    }
}

void addStatus(QWidget& window) {
    QGroupBox* group =
        addGroup(window, " Твой статус ", {kColumnB, kStripTop, kWideColumn, kStripHeight});
    QLabel* status = addValue(*group, "lbstatus", {10, 21, 130, 22});
    lookLikeValue(*status, 11);
    QLabel* points = addValue(*group, "lbpoints", {140, 21, 100, 22});
    points->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPushButton* experience = addButton(*group, "Button1", {}, {246, 21, 24, 22});
    experience->setToolTip("Тест: +30 е.о. опыта");
    experience->hide();
}

QLabel* addClock(QWidget& window) {
    QWidget* panel = addPanel(window, {kColumnC, kStripTop, kNarrowColumn, kStripHeight});
    // The weekday takes the place of the panel's caption "Часы".
    lookLikeHeading(*addLabel(*panel, "Часы", {10, 4, 110, 20}, "Label1"));
    // Left in the ordinary text colour, not as a value; MainWindow fills it with the shown date
    // through the returned pointer.
    QLabel* date = addLabel(*panel, {}, {10, 25, 110, 18}, "lbdate");
    QLabel* time = addValue(*panel, "lbtime", {104, 4, 82, 40});
    lookLikeValue(*time, 16);
    time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return date;
}

void addComputer(QWidget& window) {
    QGroupBox* group =
        addGroup(window, "  Твой компутер  ", {kColumnA, kBodyTop, kWideColumn, kComputerHeight});
    addRows(*group,
            {{"Процессор  - ", "pro"},
             {"Оперативка- ", "ram"},
             {"Сидюк          - ", "cd"},
             {"Модем         - ", "modem"},
             {"Винт             - ", "hdd"},
             {"Разное        - ", "multi"}},
            108);
    // From x 252 to 268 on the first row, the button sits over the right end of the processor
    // value, whose box runs from 118 to 270.
    addButton(*group, "coolbut", {}, {252, kFirstRow + 2, 16, 16})
        ->setToolTip("Остудить проц: нагрев на ноль");
}

void addSoftware(QWidget& window) {
    QGroupBox* group =
        addGroup(window, "  Софтяра  ", {kColumnA, kSoftwareTop, kWideColumn, kSoftwareHeight});
    constexpr int kCaptionWidth = 118;
    addRows(*group,
            {{"Операционка  - ", "os"},
             {"Антивирус       - ", "anti"},
             {"Софт                 - ", "softl"},
             {"Программ-е     - ", "prog"}},
            kCaptionWidth);
    // Both cover exactly the value of their row, rows 1 and 3, and their names are the ones
    // MainWindow looks up to report the pointer over them.
    addOverlayButton(*group, "sbantiact", valueRect(1, kCaptionWidth), "Проверить комп на вирусы");
    addOverlayButton(*group, "sbprwr", valueRect(3, kCaptionWidth), "Написать прогу");
}

void addJob(QWidget& window) {
    QGroupBox* group =
        addGroup(window, "  Работа  ", {kColumnA, kJobTop, kWideColumn, kBodyBottom - kJobTop});
    // A double-click on the job name is a developer aid.
    auto* job = new HoverLabel(group);
    job->setObjectName("lbjobname");
    job->setGeometry(10, kFirstRow, 260, kRowHeight);
    lookLikeValue(*job);
    addValue(*group, "lbmpd", {10, kFirstRow + kRowHeight + 2, 260, kRowHeight});
    addButton(*group, "sbjob", "Устроиться", {10, 74, 140, 32});
}

void addMoney(QWidget& window) {
    QGroupBox* group =
        addGroup(window, " Финансы ", {kColumnB, kBodyTop, kWideColumn, kMoneyHeight});
    lookLikeValue(*addValue(*group, "lbmoney", {10, 21, 150, 36}), 18);
    // The test controls of the hidden prompt wait here until they are unlocked.
    QPushButton* money = addButton(*group, "bmoney", {}, {160, 28, 24, 24});
    money->setToolTip("Тест: +$200");
    money->hide();
    auto* speed = new QSlider(Qt::Horizontal, group);
    speed->setObjectName("tb");
    // The range comes from HiddenPrompt's two bounds, in milliseconds per game hour as the tool
    // tip says.
    speed->setRange(HiddenPrompt::kFastest, HiddenPrompt::kSlowest);
    speed->setGeometry(190, 30, 80, 20);
    // Neither a click nor Tab gives it the keyboard, so keys typed into the window are not taken
    // by the slider.
    speed->setFocusPolicy(Qt::NoFocus);
    speed->setToolTip(QStringLiteral("Тест: скорость часов, от %1 до %2 мс на игровой час")
                          .arg(HiddenPrompt::kFastest)
                          .arg(HiddenPrompt::kSlowest));
    speed->hide();
}

QGroupBox* addMood(QWidget& window) {
    QGroupBox* group =
        addGroup(window, " Настроение ", {kColumnB, kMoodTop, kWideColumn, kMoodHeight});
    auto* mood = new QProgressBar(group);
    mood->setObjectName("nastr");
    mood->setGeometry(10, 30, 260, 16);
    // Rows sit at y 56, 80 and 104, each bar 3 pixels below its caption; the last caption ends at
    // 122 inside the 130-high box.
    int y = 56;
    for (const Row& row :
         {Row{"Сытость:", "eda"}, Row{"Бодрость:", "ustal"}, Row{"Обстановка:", "dom"}}) {
        addLabel(*group, row.caption, {10, y, 88, 18});
        auto* bar = new QProgressBar(group);
        bar->setObjectName(row.name);
        bar->setGeometry(100, y + 3, 170, 12);
        y += 24;
    }
    // Catches the mood bar as well as the three from the loop, so all four share the Need range
    // and show no figure; MainWindow gives the value in a tool tip.
    for (QProgressBar* bar : group->findChildren<QProgressBar*>()) {
        bar->setRange(Need::kMin, Need::kMax);
        bar->setTextVisible(false);
    }
    return group;
}

void addInfo(QWidget& window) {
    QGroupBox* group =
        addGroup(window, " Инфо ", {kColumnB, kInfoTop, kWideColumn, kBodyBottom - kInfoTop});
    int y = kFirstRow;
    // Six unstyled rows 22 pixels apart from y 26; afterwards y is 26 + 6 × 22 = 158, where the
    // antivirus type row goes, ending inside the 185-high box.
    for (const char* name : {"lbprn", "lbanauto", "lbpris", "lbcdleft", "lbbisname", "lbdefk"}) {
        addLabel(*group, {}, {10, y, 260, kRowHeight}, name);
        y += 22;
    }
    addLabel(*group, "Тип антивируса -", {10, y, 116, kRowHeight});
    addValue(*group, "lbankind", {128, y, 142, kRowHeight});
}

QPushButton* addCommands(QWidget& window) {
    QWidget* panel = addPanel(window, {kColumnC, kBodyTop, kNarrowColumn, kBodyBottom - kBodyTop});
    const std::pair<const char*, const char*> commands[] = {
        {"sbupg", "Апгрейдить"}, {"sbbbs", "BBS"},          {"sbsoft", "Установить"},
        {"sbbuy", "Купить"},     {"sbint", "Интернет"},     {"brazvl", "Развлечься"},
        {"bdom", "Дом"},         {"SpeedButton4", "System"}};
    // Eight buttons 47 pixels apart: the last starts at 12 + 7 × 47 = 341 and ends at 379, inside
    // the 393-high panel.
    int y = 12;
    QPushButton* last = nullptr;
    for (const auto& [name, text] : commands) {
        last = addButton(*panel, name, text, {12, y, 172, 38});
        y += 47;
    }
    last->setIconSize({24, 24});
    return last;
}

QGroupBox* addSystemView(QWidget& window, const std::filesystem::path& pictures) {
    static const Gauge kGauges[] = {
        {"gcpu", "lbgcpu", "Процессор", "gauge_cpu.png"},
        {"gmodem", nullptr, "Модем", "gauge_modem.png"},
        {"gos", nullptr, "Операционка", "gauge_os.png"},
        {"gsoft", nullptr, "Софт", "gauge_soft.png"},
        {"ganti", nullptr, "Антивирус", "gauge_antivirus.png"},
        {"gram", nullptr, "Оперативка", "gauge_ram.png"},
        {"gprotection", "lbgprotection", "Защита", "gauge_protection.png"},
        {"gheat", nullptr, "Нагрев проца", "gauge_heat.png"},
    };
    // Starts at y 494, below the panels' bottom at 477, so it lies outside the compact window; it
    // stays hidden until MainWindow shows it when the window folds out.
    QGroupBox* group = addGroup(window, " Система ", {20, 494, 760, 226});
    const Picture cover = loadPicture(pictures, "gauge_cover.png");
    int y = 28;
    for (const Gauge& g : kGauges) {
        auto* caption = new HoverLabel(g.caption, group);
        caption->setGeometry(127, y, 130, 18);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only captions that answer a double-click get a name; all are HoverLabels, so all keep
        // the mouse.
        if (g.captionName) caption->setObjectName(g.captionName);
        auto* gauge = new GaugeStrip(group);
        gauge->setObjectName(g.name);
        gauge->setPictures(loadPicture(pictures, g.picture), cover);
        gauge->setGeometry(263, y, GaugeStrip::kLength, 18);
        y += 24;
    }
    group->hide();
    return group;
}

}  // namespace

MainWindowWidgets buildMainWindowPanels(QWidget& window, const std::filesystem::path& pictures) {
    MainWindowWidgets widgets{};
    addToolbar(window, pictures);
    addStatus(window);
    widgets.date = addClock(window);
    addComputer(window);
    addSoftware(window);
    addJob(window);
    addMoney(window);
    widgets.mood = addMood(window);
    addInfo(window);
    widgets.systemButton = addCommands(window);
    widgets.systemView = addSystemView(window, pictures);
    // Must stay last: labels created after it would still catch the mouse.
    passTheMouseThroughTexts(window);
    return widgets;
}

}  // namespace kremnedol
