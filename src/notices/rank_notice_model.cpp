/*
 * Runs the window announcing a new rank. Label1 shows a message built on each show from the
 * state's statusText. Label2 and Label3 are fixed, and the button closes the window.
 */
#include "rank_notice_model.h"

namespace kremnedol {

RankNoticeModel::RankNoticeModel(const GameState& state, Navigator& navigator)
    : WindowModel("TForm20"), state_(state) {
    bindText("Label1", [this] { return message_; });
    bindText("Label2", [] { return "Cool!!!"; });
    bindText("Label3", [] { return "Yeah!!!"; });
    bindButton("SpeedButton1", "Yes!", [this, &navigator] { navigator.close(windowName()); });
}

void RankNoticeModel::onShow() {
    // statusText is read once per showing, so a change while the window is open is not shown.
    message_ = "Ура! Ты теперь - " + state_.statusText + "!";
}

}  // namespace kremnedol
