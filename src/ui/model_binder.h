#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/window_model.h"

class QKeyEvent;

namespace kremnedol {

// Keeps a window's widgets in step with its model. Every control of the model drives the child
// of the view whose objectName is the control's name; the window's own name drives its caption.
// The player's clicks, double-clicks and slider moves run the model's commands, the model's show
// and close follow the view's, and every change the model reports redraws all controls.
//
// What a control drives, by the kind of its widget: a label its text; a button its text (not
// for picture buttons), enabled, visible, checked and text colour; a progress bar, a slider and
// a gauge their position; a list box its entries, its selected row (position), enabled and
// visible; a group box its title; a menu entry its text, enabled, visible and checked; a memo or
// a console its lines (a console keeps the newest in view); an edit box its text, enabled and
// visible; tabs their page (position). Keys typed into the window, or into a console (a plain
// text box that takes the focus), go to the model when it takes keys.
// The view owns its binder; the model outlives both.
class ModelBinder : public QObject {
public:
    using Sync = std::function<void(const ControlView&)>;

    ModelBinder(WindowModel& model, QWidget& view);
    ~ModelBinder() override;

    // Shows control `name` with `sync` instead of the usual way of its widget.
    void showWith(const std::string& name, Sync sync);
    // Shows control `name` on something besides its widget, such as a title over a bar.
    void alsoShow(const std::string& name, Sync sync);
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        std::string name;
        std::vector<Sync> syncs;
    };
    bool bindControl(const ControlBinding& control);  // false when the view lacks it
    void typeKeys(const QKeyEvent& event);
    Binding& binding(const std::string& name);

    WindowModel& model_;
    QWidget& view_;
    std::vector<Binding> bindings_;
};

}  // namespace kremnedol
