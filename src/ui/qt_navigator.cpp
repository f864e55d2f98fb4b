/*
 * Shows and closes registered views by window name in three ways. A modal window runs a dialog's
 * exec, or else a local event loop until the window hides. A modeless window is shown, raised and
 * activated. A non-blocking modal window is made application-modal and then shown the modeless
 * way. Names with no view are skipped with a warning, once per name.
 */
#include "qt_navigator.h"

#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>

namespace kremnedol {

namespace {

// Ends a local event loop when the watched window is hidden, however that happens.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_.installEventFilter(this);
    }
    ~HideWatcher() override { window_.removeEventFilter(this); }

    // Returns false, so the hide still reaches the window; the watcher only ends the loop.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QWidget& window_;
    QEventLoop& loop_;
};

void showModal(QWidget& view) {
    if (auto* dialog = qobject_cast<QDialog*>(&view)) {
        dialog->exec();
        return;
    }
    // A window already on screen is only raised, and no second nested loop is started for it.
    if (view.isVisible()) {
        view.raise();
        return;
    }
    // Modality is set before show. The watcher is installed before show, so no hide is missed, and
    // it is removed when this function returns.
    view.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(view, loop);
    view.show();
    loop.exec();
}

void showModeless(QWidget& view) {
    view.show();
    view.raise();
    view.activateWindow();
}

// The newest application-modal window is the one that takes the input, whatever was modal
// before it; the caller does not wait for it.
void showModalNonBlocking(QWidget& view) {
    // Modality is changed only while the window is hidden, because Qt applies a window's modality
    // when the window is shown.
    if (!view.isVisible()) view.setWindowModality(Qt::ApplicationModal);
    showModeless(view);
}

}  // namespace

void QtNavigator::registerView(const std::string& window, QWidget& view) {
    views_[window] = &view;
}

void QtNavigator::show(std::string_view window, Modality modality) {
    QWidget* view = find(window);
    if (!view) {
        warnOnce(window);
        return;
    }
    switch (modality) {
        case Modality::Modal:
            showModal(*view);
            break;
        case Modality::Modeless:
            showModeless(*view);
            break;
        case Modality::ModalNonBlocking:
            showModalNonBlocking(*view);
            break;
    }
}

void QtNavigator::close(std::string_view window) {
    if (QWidget* view = find(window)) {
        view->close();
    } else {
        warnOnce(window);
    }
}

QWidget* QtNavigator::find(std::string_view window) const {
    const auto it = views_.find(window);
    return it == views_.end() ? nullptr : it->second;
}

void QtNavigator::warnOnce(std::string_view window) {
    // emplace reports whether the name was new, so each missing window is warned about at most
    // once.
    if (warned_.emplace(window).second) {
        qWarning("No view for window %s yet", std::string(window).c_str());
    }
}

}  // namespace kremnedol
