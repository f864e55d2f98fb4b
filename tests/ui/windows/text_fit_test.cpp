#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "game_look.h"
#include "hardware_catalogue.h"
#include "housing_catalogue.h"
#include "job_catalogue.h"
#include "mission_scripts.h"
#include "pictures.h"
#include "provider_catalogue.h"
#include "session_windows.h"
#include "software_catalogue.h"
#include "system_date.h"

namespace kremnedol {
namespace {

using Texts = std::vector<std::string>;

// The windows in the font, palette and style sheet of the game, as the player sees them; the
// application's own look comes back afterwards for the other tests.
struct GameLookWindows : testing::SessionWindows {
    GameLookWindows() { applyGameLook(*qApp); }
    ~GameLookWindows() override {
        qApp->setStyleSheet(styleSheet);
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    }

    QWidget& window(const char* name) {
        QWidget& found = std::string_view(name) == "TForm1" ? mainWindow : view(name);
        found.ensurePolished();
        return found;
    }

    const QString styleSheet = qApp->styleSheet();
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
};

// The width a text needs in a control and the width the control has, both in the control's own
// font, frame, padding and indent.
struct Fit {
    int needed;
    int room;
};

// A caption may stand in lines one under another; its widest line must fit.
Fit buttonFit(QAbstractButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, button.fontMetrics().horizontalAdvance(line));
    }
    return {widest, contents.width()};
}

Fit fitOf(QWidget& control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
        return {label->sizeHint().width(), label->width()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) return buttonFit(*button, text);
    ADD_FAILURE() << control.objectName().toStdString() << " shows no text";
    return {};
}

// A list holds all its entries at once; more than its height takes grow a scroll bar, which
// the entries then share the width with.
Fit listFit(QListWidget& list, const Texts& entries) {
    list.clear();
    for (const std::string& entry : entries) list.addItem(QString::fromStdString(entry));
    int room = list.contentsRect().width();
    if (list.sizeHintForRow(0) * list.count() > list.contentsRect().height()) {
        room -= list.verticalScrollBar()->sizeHint().width();
    }
    return {list.sizeHintForColumn(0), room};
}

Texts furnitureNames(const FurnitureCategory& category) {
    Texts names{GameState{}.*category.name};
    for (const char* item : category.items) names.push_back(ExtrNamenPrice(item).name);
    return names;
}

// What a row of the main window's computer panel can name: the part a new game starts with or
// any part of its group.
Texts installedParts(std::string GameState::*field) {
    Texts names{GameState{}.*field};
    for (const HardwarePart& part : hardwareCatalogue()) {
        if (part.category->installed == field) names.emplace_back(part.caption);
    }
    return names;
}

Texts titles(SoftwareGroup group, Texts more = {}) {
    for (const SoftwareTitle& title : softwareList(group).titles) more.emplace_back(title.name);
    return more;
}

template <typename Entry>
Texts each(std::span<const Entry> entries, std::function<std::string(const Entry&)> text) {
    Texts texts;
    for (const Entry& entry : entries) texts.push_back(text(entry));
    return texts;
}

Texts jobTexts(const char* Job::*field, Texts more = {}) {
    for (const Job& job : jobCatalogue()) more.emplace_back(job.*field);
    return more;
}

// Dates of the game's century whose digits are widest, and a last day of the year.
Texts attackDays() {
    Texts days;
    for (const CivilDate date : {CivilDate{2088, 8, 28}, CivilDate{2099, 12, 30}}) {
        days.push_back("День атаки вирусов: " + shortDate(fromCivil(date)));
    }
    return days;
}

struct ShownText {
    const char* window;
    std::string control;
    Texts texts;
};

std::vector<ShownText> catalogueTexts() {
    std::vector<ShownText> shown;
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        shown.push_back({"Thouses", category.row, furnitureNames(category)});
    }
    Texts housePrices;
    for (int tier = 1; tier <= kHouseTiers; ++tier) {
        housePrices.push_back("$" + std::to_string(housePrice(tier)));
    }
    shown.push_back({"Thouses", "stprice", housePrices});
    for (const auto& [control, field] :
         {std::pair{"pro", &GameState::cpuText}, std::pair{"ram", &GameState::ramText},
          std::pair{"cd", &GameState::cdText}, std::pair{"modem", &GameState::modemText},
          std::pair{"hdd", &GameState::hddText}, std::pair{"multi", &GameState::multimediaText}}) {
        shown.push_back({"TForm1", control, installedParts(field)});
    }
    shown.push_back({"TForm1", "os", titles(SoftwareGroup::System, {"Dos 5.0", "Installing..."})});
    shown.push_back(
        {"TForm1", "anti", titles(SoftwareGroup::Antivirus, {kNone, "Хакерский", "ББСовский"})});
    shown.push_back({"TForm1", "prog", titles(SoftwareGroup::Language, {kNone})});
    shown.push_back({"TForm1", "lbjobname", jobTexts(&Job::title, {"Безработный"})});
    shown.push_back({"TForm1", "lbmpd", jobTexts(&Job::payText)});
    shown.push_back(
        {"TForm1", "lbstatus", {"Ламер", "Чайник", "Юзер", "Сисадмин", "Програмер", "Хакер"}});
    shown.push_back(
        {"TForm1", "lbprn", each<ProviderEntry>(kProviders, [](const ProviderEntry& provider) {
             return std::string("Провайдер - ") + provider.caption;
         })});
    shown.push_back({"TForm1", "lbankind", {"фиговый :)", "так себе", "нормальный", "хороший"}});
    shown.push_back(
        {"TForm1", "lbdate", {systemShortDate(fromCivil({2088, 12, 28})).toStdString()}});
    for (const SoftwareList& list : softwareLists()) {
        shown.push_back({"TForm3", list.list, titles(list.group)});
    }
    shown.push_back({"TForm3", "Label9", {"$-5", "$9999"}});
    shown.push_back({"TForm3", "stssp", {"1000 Mb"}});
    shown.push_back({"TForm3", "stfree", {"30000 Mb"}});
    shown.push_back({"TForm4", "list", titles(SoftwareGroup::System, {"Dos 5.0"})});
    for (const HardwarePart& part : hardwareCatalogue()) {
        shown.push_back({"TForm5", part.button, {part.caption}});
    }
    const auto jobs = jobCatalogue();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string row = std::to_string(i + 1);
        shown.push_back({"TForm2", jobs[i].button, {jobs[i].caption}});
        shown.push_back({"TForm2", "lbreq" + row, {jobs[i].requirement}});
        shown.push_back({"TForm2", "lbpay" + row, {jobs[i].hoverText}});
    }
    shown.push_back({"TForm9", "lb3", attackDays()});
    shown.push_back({"TForm9", "lb4", {"Время атаки вирусов: 23 часов"}});
    shown.push_back({"TForm9", "lb1", {"Вирусов вылечено: 5"}});
    shown.push_back({"TForm15", "lbrep", {"Имеется 9999 скопированных CD"}});
    shown.push_back({"TForm15", "lbrep1", {"Скопировано 9999 CD"}});
    shown.push_back({"TForm15", "lb2", {"Copying from HDD to CD..."}});
    for (const ProviderEntry& provider : kProviders) {
        shown.push_back({"TForm17", provider.button, {provider.caption}});
        shown.push_back({"TForm17", provider.feeLabel, {"39 $/месяц"}});
    }
    shown.push_back(
        {"TForm18", "sbadd", each<MissionScript>(missionScripts(), [](const MissionScript& script) {
             return script.acceptCaption;
         })});
    return shown;
}

// Every text a control takes from a catalogue or a formatted value shows whole: no letter or
// digit is cut off or elided.
TEST_F(GameLookWindows, EveryCatalogueTextFitsItsControl) {
    for (const ShownText& shown : catalogueTexts()) {
        QWidget* control =
            window(shown.window).findChild<QWidget*>(QString::fromStdString(shown.control));
        ASSERT_NE(control, nullptr) << shown.window << " " << shown.control;
        if (auto* list = qobject_cast<QListWidget*>(control)) {
            const Fit fit = listFit(*list, shown.texts);
            EXPECT_LE(fit.needed, fit.room) << shown.window << "." << shown.control;
            continue;
        }
        for (const std::string& text : shown.texts) {
            const Fit fit = fitOf(*control, QString::fromStdString(text));
            EXPECT_LE(fit.needed, fit.room)
                << shown.window << "." << shown.control << " cuts \"" << text << "\"";
        }
    }
}

// What a control shows as it stands, or nothing for controls without text of their own.
std::optional<Fit> shownFit(QWidget& control) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap()) return std::nullopt;
        return Fit{label->sizeHint().width(), label->width()};
    }
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (!button || button->text().isEmpty()) return std::nullopt;
    Fit fit = buttonFit(*button, button->text());
    if (!button->icon().isNull()) fit.needed += button->iconSize().width() + 4;
    return fit;
}

// Whatever each window shows on opening, at whatever scale the screen has (the test runs at 1
// and at 2): no text of a label or a button is cut off.
TEST_F(GameLookWindows, EveryTextShownOnOpeningFitsItsControl) {
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        ASSERT_EQ(qApp->devicePixelRatio(), scale.toDouble());
    }
    for (const WindowModel* model : session.windows()) {
        const std::string& name = model->windowName();
        if (!windows.view(name)) continue;  // shown only as a notice
        QWidget& shown = window(name.c_str());
        for (QWidget* control : shown.findChildren<QWidget*>()) {
            const std::optional<Fit> fit = shownFit(*control);
            if (!fit) continue;
            EXPECT_LE(fit->needed, fit->room)
                << name << "." << control->objectName().toStdString() << " cuts \""
                << (qobject_cast<QLabel*>(control)
                        ? qobject_cast<QLabel*>(control)->text()
                        : qobject_cast<QAbstractButton*>(control)->text())
                       .toStdString()
                << "\"";
        }
    }
}

// A picture drawn at twice its size beside the usual one is the one a scaled screen gets, in the
// same room; an unscaled screen keeps the usual one.
TEST_F(GameLookWindows, ScaledScreensGetThePicturesDrawnAtTwiceTheSize) {
    for (const auto& [file, side] : {std::pair{"sharp.png", 10}, std::pair{"sharp@2x.png", 20}}) {
        QPixmap picture(side, side);
        picture.fill(Qt::darkBlue);
        ASSERT_TRUE(picture.save(QFile::decodeName((folder / file).c_str())));
    }
    const Picture sharp = loadPicture(folder.path(), "sharp.png");
    const qreal scaled = qApp->devicePixelRatio() > 1 ? 2 : 1;
    EXPECT_EQ(sharp.pixmap().devicePixelRatio(), scaled);
    EXPECT_EQ(sharp.pixmap().width(), 10 * scaled);
    EXPECT_EQ(sharp.size(), QSize(10, 10));
}

}  // namespace
}  // namespace kremnedol
