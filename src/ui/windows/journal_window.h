#pragma once

#include <memory>
#include <vector>

#include "game_dialog.h"
#include "journal_model.h"

namespace kremnedol {

class JournalPlot;

// TJournal on screen: the events in a list on the left, the three plots stacked on the right.
// Qt Charts comes to life only when the window first shows.
class JournalWindow : public GameDialog {
    Q_OBJECT
public:
    JournalWindow(JournalModel& model, const std::filesystem::path& programDir);
    ~JournalWindow() override;

protected:
    void buildControls() override;

private:
    JournalModel& model_;
    std::vector<std::unique_ptr<JournalPlot>> plots_;
};

}  // namespace kremnedol
