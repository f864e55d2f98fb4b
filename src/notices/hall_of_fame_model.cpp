/*
 * Shows the start of the finished list in ten labels, st1 to st10, each bound to one slot of
 * entries_. refresh resets every slot to the placeholder and then copies in as many lines as the
 * file has, up to ten. It runs once in the constructor and again on every show.
 */
#include "hall_of_fame_model.h"

#include <algorithm>
#include <system_error>

#include "finished_list.h"
#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

HallOfFameModel::HallOfFameModel(GamePaths paths, Notices& notices, Navigator& navigator)
    : WindowModel("Thiform"), paths_(std::move(paths)), notices_(notices) {
    bindText("StaticText1", [] { return "Прохождения игры"; });
    for (std::size_t i = 0; i < kEntries; ++i) {
        // i is captured by value, so each label keeps reading its own slot. Indices 0 to 9 give
        // the names st1 to st10.
        bindText("st" + std::to_string(i + 1), [this, i] { return entries_[i]; });
    }
    bindButton("SpeedButton1", "Ура!", [this, &navigator] { navigator.close(windowName()); });
    refresh();
}

void HallOfFameModel::refresh() {
    // The reset comes first, so slots that a shorter or missing file does not reach show the
    // placeholder.
    entries_.fill("Пусто!!! :(((");
    const auto list = finishedListPath(paths_);
    std::error_code ignored;
    // A missing file is not reported; the error_code overload does not throw. Every entry simply
    // stays at the placeholder.
    if (!std::filesystem::exists(list, ignored)) return;
    const auto lines = readLines(list);
    if (!lines) {
        notices_.message(cannotReadMessage(list));
        return;
    }
    // A file of 3 lines fills st1 to st3. A file of 25 lines fills only the ten slots.
    const std::size_t shown = std::min(lines->size(), kEntries);
    std::copy_n(lines->begin(), shown, entries_.begin());
}

}  // namespace kremnedol
