#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>

#include "model/window_model.h"
#include "model_binder.h"

namespace kremnedol {

// A small window of the game: a dialog named for its window, so that the navigator can show it
// modally, drawn over its picture from the program folder. Closing it closes its model.
// Every window is made at start-up, most are shown much later or never: the picture and the
// controls are built when the window is first shown, bound to the model as it is then.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    ~GameDialog() override;

    // Builds the picture and the controls now, unless they are built already.
    void ensureBuilt();
    void setVisible(bool visible) override;

protected:
    enum class Frame {
        Borderless,  // no frame and no title bar
        Captioned,   // the usual frame, fixed size
        Resizable,   // the usual frame; `size` is where it starts
    };
    struct Look {
        const char* picture;  // file in the program folder, kept until the window first shows
        QSize size;
        Frame frame;
        const char* pictureName = nullptr;  // where the picture is a control of its own
    };

    GameDialog(WindowModel& model, const std::filesystem::path& programDir, const Look& look);

    // Builds the view's controls over its picture, once, and binds them with bindModel().
    virtual void buildControls() = 0;
    // Binds the controls built so far; each view calls it once, after building them.
    ModelBinder& bindModel();
    const std::filesystem::path& programDir() const { return programDir_; }
    const std::string& windowName() const { return model_.windowName(); }
    // The close box and Escape ask the model, which may refuse.
    void closeEvent(QCloseEvent* event) override;
    // Becoming the active window again is the model's to handle.
    bool event(QEvent* event) override;
    void reject() override;

private:
    WindowModel& model_;
    std::filesystem::path programDir_;
    Look look_;
    bool built_ = false;
    std::unique_ptr<ModelBinder> binder_;
};

}  // namespace kremnedol
