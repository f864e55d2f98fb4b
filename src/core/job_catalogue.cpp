/*
 * Holds the nine jobs as a fixed table and finds the selected one by testing each job's
 * member-pointer flag on the GameState. selectedJob returns a pointer into the static table, so
 * the pointer stays valid for as long as the program runs. If several flags are set, the earliest
 * row wins. requirementHint uses only the experience and leaves out the house tier.
 */
#include "job_catalogue.h"

#include <array>

namespace kremnedol {

namespace {

using S = GameState;

// Each row follows Job's field order. Only the loader sets alwaysOpen; the other rows take the
// default false.
constexpr std::array<Job, 9> kJobs{{
    {"sbgruz", "Грузчик", &S::jobLoader, 0, 1, "0 е.о. + 1-й дом", 30, "Грузчик", "$30 в неделю",
     "30 баксов/неделя", 1, 11, true},
    {"sbof", "Оффициант", &S::jobWaiter, 50, 1, "50 е.о. + 1-й дом", 60, "Оффициант",
     "$60 в неделю", "60 баксов/неделя", 5, 9},
    {"sbprod", "Продавец", &S::jobSeller, 100, 1, "100 е.о. + 1-й дом", 80, "Продавец",
     "$80 в неделю", "80 баксов/неделя", 5, 9},
    {"sbkass", "Кассир", &S::jobCashier, 250, 1, "250 е.о. + 1-й дом", 150, "Кассир",
     "$150 в неделю", "150 баксов/неделя", 1, 6},
    {"sbclerk", "Клерк", &S::jobClerk, 500, 2, "500 е.о. + 2-й дом", 300, "Клерк", "$300 в неделю",
     "300 баксов/неделя", 1, 6},
    {"sbsekr", "Секретарь", &S::jobSecretary, 800, 2, "800 е.о. + 2-й дом", 500, "Секретарь",
     "$500 в неделю", "500 баксов/неделя", 1, 6},
    {"sbbuh", "Бухгалтер", &S::jobAccountant, 1200, 3, "1200 е.о. + 3-й дом", 800, "Бухгалтер",
     "$800 в неделю", "800 баксов/неделя", 1, 6},
    {"sbprogr", "Программер", &S::jobProgrammer, 1700, 4, "1700 е.о. + 4-й дом", 1200, "Програмер",
     "$1200 в неделю", "1200 баксов/неделя", 5, 4},
    {"sbhacker", "Хакер", &S::jobHacker, 2500, 5, "2500 е.о. + 5-й дом", 1700, "Хакер",
     "$1700 в неделю", "1700 баксов/неделя", 1, 4},
}};

}  // namespace

std::span<const Job> jobCatalogue() {
    return kJobs;
}

std::string requirementHint(const Job& job) {
    return "Требуется минимум " + std::to_string(job.experience) + " единиц опыта.";
}

const Job* selectedJob(const GameState& state) {
    for (const Job& job : kJobs) {
        if (state.*job.flag) return &job;
    }
    return nullptr;
}

}  // namespace kremnedol
