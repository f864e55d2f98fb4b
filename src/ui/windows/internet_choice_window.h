#pragma once

#include "game_dialog.h"
#include "internet_choice_model.h"

namespace kremnedol {

// TForm19 on screen: where the "Интернет" button leads.
class InternetChoiceWindow : public GameDialog {
    Q_OBJECT
public:
    InternetChoiceWindow(InternetChoiceModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
