#pragma once

#include "game_dialog.h"
#include "rank_notice_model.h"

namespace kremnedol {

// TForm20 on screen: the new rank, cheered on from both sides.
class RankNotice : public GameDialog {
    Q_OBJECT
public:
    RankNotice(RankNoticeModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
