/*
 * Builds the market window's widgets and hands them to its model through the binder. The
 * constructor passes only the background picture, size and frame to GameDialog, and buildControls
 * lays out labels, a grid of disc sprites, one sprite per person, a speech bubble, a button panel
 * and the price box. Disc and people sprites are collected with the names they are given, and
 * after bindModel each name gets a sync in showWith. Discs and the bubble only appear or
 * disappear, while people also slide along x to the position their control reports.
 */
#include "market_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <array>

#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"
#include "sprites.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

// Every person stands at this y; placeSideways later changes only x and keeps picture.y().
constexpr int kPeopleTop = 122;
constexpr QSize kPersonSize{96, 190};
constexpr int kDiscColumns = 7;
// Indexed by person, so entry n becomes sprite im(n+1); the array length follows
// MarketModel::kPeople.
const std::array<const char*, MarketModel::kPeople> kPeoplePictures{"buyer1.png", "buyer2.png",
                                                                    "buyer3.png", "policeman.png"};

constexpr const char* kBubble = R"(
QLabel {
    background: #fffbe8;
    color: #1a1408;
    border: 2px solid #1a1408;
    border-radius: 14px;
    font: bold 13pt "DejaVu Sans";
}
)";

// The box takes digits only, as many as a price may have.
void addPriceBox(QWidget& parent) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName("edprice");
    box->setGeometry(240, 362, 56, 28);
    box->setMaxLength(MarketModel::kPriceDigits);
    box->setAlignment(Qt::AlignCenter);
    // The pattern accepts zero up to kPriceDigits digits, so an empty box is valid while typing;
    // were kPriceDigits 3, it would read \d{0,3}.
    const QRegularExpression digits(QStringLiteral("\\d{0,%1}").arg(MarketModel::kPriceDigits));
    box->setValidator(new QRegularExpressionValidator(digits, box));
}

}  // namespace

MarketWindow::MarketWindow(MarketModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"market.jpg", {600, 420}, Frame::Captioned}) {}

void MarketWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {24, 18, 360, 26}, "Label2"), 13);

    // The disc picture is loaded once here and passed to every disc sprite, not loaded per disc.
    const Picture discPicture = loadPicture(programDir(), "disc.png");
    std::vector<std::pair<std::string, QWidget*>> pictures;
    for (int disc = 0; disc < MarketModel::kDiscPictures; ++disc) {
        const std::string name = "cd" + std::to_string(disc + 1);
        // Discs fill rows of kDiscColumns, 38 px apart across and 30 px down: index 7 wraps to
        // column 0 of row 1, at (138, 292).
        const QRect place(138 + 38 * (disc % kDiscColumns), 262 + 30 * (disc / kDiscColumns), 30,
                          30);
        auto* picture = new Sprite(*this, discPicture, place);
        picture->setObjectName(QString::fromStdString(name));
        pictures.emplace_back(name, picture);
    }
    std::vector<std::pair<std::string, QWidget*>> people;
    for (int person = 0; person < MarketModel::kPeople; ++person) {
        const std::string name = "im" + std::to_string(person + 1);
        // Each person starts at x MarketModel::kOffStage; the model's position then brings it on.
        auto* picture = new Sprite(
            *this, loadPicture(programDir(), kPeoplePictures[person]),
            {MarketModel::kOffStage, kPeopleTop, kPersonSize.width(), kPersonSize.height()});
        picture->setObjectName(QString::fromStdString(name));
        people.emplace_back(name, picture);
    }
    QLabel* bubble = addLabel(*this, {}, {290, 58, 150, 52}, "bubble");
    bubble->setStyleSheet(kBubble);
    // The text is a child of the bubble, so it moves and hides with it; the bubble's QLabel style
    // also reaches this child, hence the transparent, borderless override.
    QLabel* words = addLabel(*bubble, {}, {0, 0, 150, 52}, "Label1");
    words->setAlignment(Qt::AlignCenter);
    words->setStyleSheet("background: transparent; border: none;");

    addPanel(*this, {14, 350, 572, 54});
    lookLikeValue(*addLabel(*this, {}, {28, 364, 150, 24}, "lb4"), 11);
    addLabel(*this, "Цена, $", {182, 364, 56, 24});
    addButton(*this, "Button1", {}, {310, 360, 120, 32})->setDefault(true);
    addButton(*this, "SpeedButton1", {}, {454, 360, 120, 32});

    addPriceBox(*this);
    // Syncs can be added only once bindModel has returned the binder, so the name and widget pairs
    // are kept until here.
    ModelBinder& binder = bindModel();
    for (const auto& [name, picture] : pictures) binder.showWith(name, showOrHide(*picture));
    for (const auto& [name, picture] : people) binder.showWith(name, placeSideways(*picture));
    binder.showWith("bubble", showOrHide(*bubble));
}

}  // namespace kremnedol
