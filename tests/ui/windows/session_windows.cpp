/*
 * Implements the fixture's helpers for finding a window's view, reading and clicking its controls,
 * reactivating it and counting recorded notices. Each window lookup goes through view, which fails
 * the test softly when the window set has no view and builds a game dialog's controls first so
 * that findChild can see them.
 */
#include "session_windows.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "game_dialog.h"

namespace kremnedol::testing {

QWidget& SessionWindows::view(const char* window) {
    QWidget* found = windows.view(window);
    if (!found) {
        ADD_FAILURE() << "no view for " << window;
        // Returning the main window keeps callers from dereferencing null, while the recorded
        // failure still marks the test failed.
        return mainWindow;
    }
    // The tests look at a window's controls also before it is first shown.
    if (auto* dialog = qobject_cast<GameDialog*>(found)) dialog->ensureBuilt();
    return *found;
}

QString SessionWindows::shownText(const char* window, const char* name) {
    QObject* widget = view(window).findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    ADD_FAILURE() << window << " has no label or button " << name;
    return {};
}

// Near the left edge: check boxes only answer on their box and caption.
void SessionWindows::click(const char* window, const char* name) {
    auto* button = control<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr) << window << " " << name;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void SessionWindows::activate(const char* window) {
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&view(window), &activated);
}

bool SessionWindows::sawNotice(const std::string& text) const {
    return timesSeen(text) > 0;
}

int SessionWindows::timesSeen(const std::string& text) const {
    // Counts exact matches among the shown notices, so a notice recorded twice counts 2 and a
    // notice never shown counts 0.
    return static_cast<int>(std::count(notices.shown.begin(), notices.shown.end(), text));
}

}  // namespace kremnedol::testing
