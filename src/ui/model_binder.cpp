/*
 * Connects a window model to its Qt view. The constructor finds each control's widget by
 * objectName and keeps that widget's syncs under the control's name. It also routes the widget's
 * signals to the model's commands and subscribes to the model's changes. refresh asks the model
 * for the current view of each bound name and runs that name's syncs in the order they were added.
 * The event filter, set on the view and on consoles, turns key presses into model keys and turns
 * the view's non-spontaneous show and hide into the model's show and close. The destructor clears
 * the listener, so later model changes no longer reach the destroyed binder.
 */
#include "model_binder.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>

#include "widget_sync.h"

namespace kremnedol {

namespace {

bool movesFocusOrCloses(const QKeyEvent& key) {
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
}

}  // namespace

// Controls without a widget do not stop construction: their names are gathered and reported in one
// warning, and every other control is still bound.
ModelBinder::ModelBinder(WindowModel& model, QWidget& view) : model_(model), view_(view) {
    QStringList missing;
    for (const ControlBinding& control : model_.controls()) {
        if (!bindControl(control)) missing << QString::fromStdString(control.name);
    }
    if (!missing.isEmpty()) {
        qWarning("%s has no widgets for %s", model_.windowName().c_str(),
                 qPrintable(missing.join(", ")));
    }
    // The window's own name gets a binding as well, so each refresh drives the caption from the
    // model's view of that name.
    binding(model_.windowName()).syncs.push_back([this](const ControlView& window) {
        // A model without a caption leaves the view's own title alone.
        if (!window.text.empty()) view_.setWindowTitle(QString::fromStdString(window.text));
    });
    view_.installEventFilter(this);
    // The listener is set before the first refresh, so the view starts in step with the model and
    // then follows every change it reports.
    model_.setChangedListener([this] { refresh(); });
    refresh();
}

ModelBinder::~ModelBinder() {
    model_.setChangedListener(nullptr);
}

bool ModelBinder::bindControl(const ControlBinding& control) {
    // findChild searches the view's children recursively by objectName and returns the first match
    // it finds.
    QObject* widget = view_.findChild<QObject*>(QString::fromStdString(control.name));
    if (!widget) return false;
    // A widget of a kind with no sync gets an empty Sync, which is not stored, but its input is
    // still forwarded below.
    if (Sync sync = widgetSync(*widget)) binding(control.name).syncs.push_back(std::move(sync));
    // Each lambda below captures its own copy of this string, so the callbacks do not depend on
    // the lifetime of `control`.
    const std::string& name = control.name;
    forwardInput(*widget, *this,
                 {.click = [this, name] { model_.click(name); },
                  .doubleClick = [this, name] { model_.doubleClick(name); },
                  .select = [this, name](int value) { model_.select(name, value); },
                  .edit = [this, name](const std::string& text) { model_.edit(name, text); }});
    if (control.select) letKeyboardChoose(*widget);
    if (isConsole(*widget)) widget->installEventFilter(this);
    return true;
}

// A linear search by name; a name not seen before gets an empty binding appended, so refresh runs
// bindings in order of first use. The returned reference holds only until the next new name is
// appended, because the vector may reallocate.
ModelBinder::Binding& ModelBinder::binding(const std::string& name) {
    auto it = std::find_if(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.name == name; });
    if (it == bindings_.end()) it = bindings_.insert(bindings_.end(), Binding{name, {}});
    return *it;
}

void ModelBinder::showWith(const std::string& name, Sync sync) {
    // Replaces every sync gathered so far for the name, the widget's own included, then redraws at
    // once.
    binding(name).syncs = {std::move(sync)};
    refresh();
}

void ModelBinder::alsoShow(const std::string& name, Sync sync) {
    binding(name).syncs.push_back(std::move(sync));
    refresh();
}

void ModelBinder::refresh() {
    for (const Binding& b : bindings_) {
        const std::optional<ControlView> view = model_.control(b.name);
        // A name the model does not report at present is skipped, and its widgets keep whatever
        // they showed.
        if (!view) continue;
        for (const Sync& sync : b.syncs) sync(*view);
    }
}

bool ModelBinder::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window itself when it has the focus or when the focused control ignores
    // them; a console keeps every key typed into it, as a terminal does, but those that move the
    // focus or close the window.
    if (event->type() == QEvent::KeyPress && model_.takesKeys()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // On the window itself the key goes to the model and is still delivered as usual, since
        // the base filter is reached below.
        if (watched == &view_) {
            typeKeys(key);
        } else if (!movesFocusOrCloses(key)) {
            typeKeys(key);
            return true;
        }
    }
    // Spontaneous show and hide events only mean the window was minimised or restored.
    if (watched == &view_ && !event->spontaneous()) {
        // Show starts the model only when it is not already showing, so a model that already shows
        // is not shown a second time.
        if (event->type() == QEvent::Show && !model_.isShowing()) model_.show();
        if (event->type() == QEvent::Hide) model_.close();
    }
    return QObject::eventFilter(watched, event);
}

void ModelBinder::typeKeys(const QKeyEvent& event) {
    // A key press may carry several characters or none (arrows, modifiers); each UCS-4 code point
    // is a separate model key, so a text of two characters gives two calls.
    for (const char32_t key : event.text().toUcs4()) model_.key(key);
}

}  // namespace kremnedol
