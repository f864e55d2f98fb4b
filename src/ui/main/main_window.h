#pragma once

#include <QIcon>
#include <QWidget>
#include <memory>
#include <optional>

#include "game.h"
#include "main/main_window_menus.h"
#include "main/main_window_model.h"
#include "main/main_window_panels.h"
#include "model_binder.h"
#include "picture.h"

namespace kremnedol {

// TForm1 on screen: the menu row and the panels of the main window over its model. All it shows
// comes from the model; the mouse, the keys typed into it and closing it go to the model.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Game& game, MainWindowModel& model, QWidget* parent = nullptr);
    ~MainWindow() override;

    static constexpr int kWidth = 800;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form {
        bool tall;
        bool resizable;
        bool operator==(const Form&) const = default;
    };

    void bindToModel();
    void showNeedsUnderThePointer();
    void popUpBuyMenuOnClick();
    void popUpBuyMenu();
    void watchTheMouse();
    void showForm();

    MainWindowModel& model_;
    Picture background_;
    QIcon foldOut_;
    QIcon foldIn_;
    MainWindowWidgets widgets_;
    MainWindowMenus menus_;
    QWidget* antivirusButton_;
    QWidget* programmingButton_;
    std::optional<Form> shownForm_;
    std::unique_ptr<ModelBinder> binder_;
};

}  // namespace kremnedol
