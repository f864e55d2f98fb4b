#include <algorithm>
#include <array>

#include "housing_catalogue.h"
#include "job_catalogue.h"
#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

class TakeBestJob : public Activity {
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            seat.memory.jobCheckedAt = seat.status.experience;
            seat.memory.houseCheckedAt = seat.memory.houseLevel;
            click("TForm1", "sbjob");
        };
        if (!inWindow(s, "TForm2", open)) return;
        // The window lists the jobs the worst paid first: the best one open is the last.
        const auto jobs = jobCatalogue();
        const auto best = std::find_if(jobs.rbegin(), jobs.rend(),
                                       [&](const Job& j) { return s.usable("TForm2", j.button); });
        if (!chosen_ && best != jobs.rend() && seat.status.job != best->title) {
            chosen_ = true;
            click("TForm2", best->button);
            click("TForm2", "bget");
        }
        click("TForm2", "bexit");
    }

    bool chosen_ = false;
};

// A house beyond the first that a job open by experience calls for, while the player does not
// live in one that good yet.
bool callsForHouse(const Seat& seat, const Job& job) {
    return job.houseLevel > 1 && seat.status.experience >= job.experience &&
           seat.memory.houseLevel < job.houseLevel;
}

// The price of the house the best such job calls for.
int nextHousePrice(const Seat& seat) {
    const auto jobs = jobCatalogue();
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (callsForHouse(seat, *job)) return housePrice(job->houseLevel);
    }
    return 0;
}

// The best such house the money allows, keeping a reserve.
int houseWanted(const Seat& seat, const PolicySettings& policy) {
    const auto jobs = jobCatalogue();
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (callsForHouse(seat, *job) &&
            seat.status.money - housePrice(job->houseLevel) >= policy.reserve * 3) {
            return job->houseLevel;
        }
    }
    return 0;
}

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
        const auto open = [&] {
            seat.memory.furnitureVisit = seat.status.date;
            click("TForm1", "sbbuy");
            click("TForm1", "phouse");
        };
        if (!inWindow(s, "Thouses", open)) return;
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
        const FurnitureCategory* poorest = nullptr;
        int lowest = kGrades + 1;
        for (const FurnitureCategory& category : furnitureCatalogue()) {
            const int grade = gradeOf(s, category);
            if (grade < lowest) lowest = grade, poorest = &category;
        }
        if (!poorest || lowest >= kGrades || bought_ >= kMostBuysAVisit) return false;
        const std::string next = item(*poorest, lowest + 1);
        const auto price =
            static_cast<int>(numberIn(ExtrNamenPrice(s.text("Thouses", next)).price));
        if (seat.status.money - spent_ - price < policy_.reserve * 3) return false;
        spent_ += price;
        ++bought_;
        click("Thouses", next);
        return true;
    }

    // The grade of what stands in the row: the position of its name among the menu's items.
    static int gradeOf(const Screen& s, const FurnitureCategory& category) {
        const std::string owned = s.text("Thouses", category.row);
        for (int grade = 1; grade <= kGrades; ++grade) {
            if (!owned.empty() &&
                s.text("Thouses", item(category, grade)).starts_with(owned + " - ")) {
                return grade;
            }
        }
        return 0;
    }

    // The menu entry of `grade` (1 the cheapest) in `category`.
    static std::string item(const FurnitureCategory& category, int grade) {
        return category.itemPrefix + std::to_string(grade);
    }

    static constexpr int kGrades = std::tuple_size_v<decltype(FurnitureCategory::items)>;
    static constexpr int kMostBuysAVisit = 6;

    const PolicySettings& policy_;
    bool houseTried_ = false;
    int spent_ = 0;
    int bought_ = 0;
};

}  // namespace

bool betterJobMayBeOpen(const Seat& seat) {
    const Memory& m = seat.memory;
    if (m.jobCheckedAt < 0 || m.houseCheckedAt != m.houseLevel) return true;
    const auto jobs = jobCatalogue();
    return std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) {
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
