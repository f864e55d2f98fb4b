#include <algorithm>
#include <array>

#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

struct Job {
    const char* button;
    const char* title;
    int experience;  // the job window's requirement, as its captions say
};

// Best paid first.
constexpr std::array<Job, 9> kJobs = {{{"sbhacker", "Хакер", 2500},
                                       {"sbprogr", "Програмер", 1700},
                                       {"sbbuh", "Бухгалтер", 1200},
                                       {"sbsekr", "Секретарь", 800},
                                       {"sbclerk", "Клерк", 500},
                                       {"sbkass", "Кассир", 250},
                                       {"sbprod", "Продавец", 100},
                                       {"sbof", "Оффициант", 50},
                                       {"sbgruz", "Грузчик", 0}}};

class TakeBestJob : public Activity {
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!s.showing("TForm2")) {
            if (opened_) return;
            opened_ = true;
            seat.memory.jobCheckedAt = seat.status.experience;
            seat.memory.houseCheckedAt = seat.memory.houseLevel;
            click("TForm1", "sbjob");
            return;
        }
        const auto best = std::find_if(kJobs.begin(), kJobs.end(),
                                       [&](const Job& j) { return s.usable("TForm2", j.button); });
        if (!chosen_ && best != kJobs.end() && seat.status.job != best->title) {
            chosen_ = true;
            click("TForm2", best->button);
            click("TForm2", "bget");
        }
        click("TForm2", "bexit");
    }

    bool opened_ = false;
    bool chosen_ = false;
};

// The house a job calls for, by experience.
struct HouseStep {
    int experience;
    int tier;
    int price;
};
constexpr std::array<HouseStep, 4> kHouses = {
    {{2500, 5, 5000}, {1700, 4, 2000}, {1200, 3, 900}, {500, 2, 500}}};

// The price of the house the next job calls for, while the player does not live in it yet.
int nextHousePrice(const Seat& seat) {
    for (const HouseStep& step : kHouses) {
        if (seat.status.experience >= step.experience && seat.memory.houseLevel < step.tier) {
            return step.price;
        }
    }
    return 0;
}

int houseWanted(const Seat& seat, const PolicySettings& policy) {
    for (const HouseStep& step : kHouses) {
        if (seat.status.experience >= step.experience && seat.memory.houseLevel < step.tier &&
            seat.status.money - step.price >= policy.reserve * 3) {
            return step.tier;
        }
    }
    return 0;
}

struct Category {
    const char* row;     // the "Твой дом" field that names what stands there
    const char* prefix;  // its menu items are prefix1..prefix6
    std::array<int, 6> prices;
};
constexpr std::array<Category, 6> kFurniture = {{
    {"stools", "s", {30, 50, 100, 200, 300, 500}},
    {"table", "t", {40, 70, 150, 270, 400, 600}},
    {"kitch", "k", {50, 100, 280, 400, 580, 800}},
    {"bed", "b", {10, 40, 100, 200, 500, 1000}},
    {"bath", "ba", {20, 50, 100, 200, 400, 800}},
    {"ent", "e", {10, 50, 100, 200, 400, 800}},
}};

// The comfort bar wants furniture when it sags and the money is there.
bool furnitureWanted(const Seat& seat, const PolicySettings& policy) {
    return seat.status.comfort < 80 && seat.status.money > policy.reserve * 4 &&
           seat.memory.furnitureVisit != seat.status.date;
}

class ImproveHome : public Activity {
public:
    explicit ImproveHome(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!s.showing("Thouses")) {
            if (opened_) return;
            opened_ = true;
            seat.memory.furnitureVisit = seat.status.date;
            click("TForm1", "sbbuy");
            click("TForm1", "phouse");
            return;
        }
        seat.memory.houseLevel = s.position("Thouses", "curim");
        if (const int tier = houseWanted(seat, policy_); tier > 0 && !houseTried_) {
            if (s.position("Thouses", "imav") != tier) {
                click("Thouses", "sbnext");
                return;
            }
            houseTried_ = true;
            click("Thouses", "sbbuyhouse");
            return;
        }
        if (s.saw("Денег мало!") || !buyFurniture(seat)) click("Thouses", "bclose");
    }

    // One grade up in the poorest category, while the money lasts.
    bool buyFurniture(const Seat& seat) {
        const Screen& s = seat.screen;
        int poorest = -1;
        int lowest = 7;
        for (std::size_t i = 0; i < kFurniture.size(); ++i) {
            const int grade = gradeOf(s, kFurniture[i]);
            if (grade < lowest) lowest = grade, poorest = static_cast<int>(i);
        }
        if (poorest < 0 || lowest >= 6 || bought_ >= 6) return false;
        const Category& category = kFurniture[static_cast<std::size_t>(poorest)];
        const int price = category.prices[static_cast<std::size_t>(lowest)];
        if (seat.status.money - spent_ - price < policy_.reserve * 3) return false;
        spent_ += price;
        ++bought_;
        click("Thouses", category.prefix + std::to_string(lowest + 1));
        return true;
    }

    // The grade of what stands in the row: the position of its name among the menu's items.
    static int gradeOf(const Screen& s, const Category& category) {
        const std::string owned = s.text("Thouses", category.row);
        for (int grade = 1; grade <= 6; ++grade) {
            const std::string item = s.text("Thouses", category.prefix + std::to_string(grade));
            if (!owned.empty() && item.starts_with(owned + " - ")) return grade;
        }
        return 0;
    }

    const PolicySettings& policy_;
    bool opened_ = false;
    bool houseTried_ = false;
    int spent_ = 0;
    int bought_ = 0;
};

}  // namespace

bool betterJobMayBeOpen(const Seat& seat) {
    const Memory& m = seat.memory;
    if (m.jobCheckedAt < 0 || m.houseCheckedAt != m.houseLevel) return true;
    return std::any_of(kJobs.begin(), kJobs.end(), [&](const Job& j) {
        return m.jobCheckedAt < j.experience && seat.status.experience >= j.experience;
    });
}

ActivityPtr takeBestJob() {
    return std::make_unique<TakeBestJob>();
}

int savingGoal(const Seat& seat) {
    return nextHousePrice(seat);
}

bool homeWanted(const Seat& seat, const PolicySettings& policy) {
    return houseWanted(seat, policy) > 0 || furnitureWanted(seat, policy);
}

ActivityPtr improveHome(const PolicySettings& policy) {
    return std::make_unique<ImproveHome>(policy);
}

}  // namespace kremnedol::sim
