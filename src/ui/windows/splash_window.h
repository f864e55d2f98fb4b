#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "model_binder.h"
#include "splash_model.h"

namespace kremnedol {

// TForm14 on screen: the picture with the start-up lines and the bar that counts the windows.
// While the model folds the splash away the window takes the model's place and size, the picture
// squeezed with it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(SplashModel& model, const std::filesystem::path& programDir);
    ~SplashWindow() override;

private:
    void followGeometry();

    SplashModel& model_;
    std::unique_ptr<ModelBinder> binder_;
    bool folding_ = false;
};

}  // namespace kremnedol
