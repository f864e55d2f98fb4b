/*
 * Builds the jobs dialog with one row per catalogue job: a button, a requirement label and a
 * sunken pay line, named by row number from 1. The window filters events on its job buttons and
 * requirement labels. Entering or leaving a button is passed to the model with the row index.
 * Entering a requirement starts a single-shot timer; on timeout, the model's first item for that
 * label shows as a tooltip.
 */
#include "jobs_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

namespace {
constexpr int kTop = 52;
constexpr int kRowHeight = 34;
}  // namespace

JobsWindow::JobsWindow(JobsModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"jobs.jpg", {560, 440}, Frame::Captioned}), model_(model) {}

// Three columns: the job, what it asks for, and what it pays while the mouse is on the job.
void JobsWindow::buildControls() {
    const std::pair<const char*, int> headings[] = {
        {"Работа", 28}, {"Что нужно", 196}, {"Зарплата", 380}};
    for (const auto& [text, x] : headings)
        lookLikeHeading(*addLabel(*this, text, {x, 18, 160, 24}));
    const auto jobs = jobCatalogue();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Rows start at 52 and step by 34, so the third job (i = 2) sits at y = 120.
        const int y = kTop + static_cast<int>(i) * kRowHeight;
        QPushButton* button = addButton(*this, jobs[i].button, {}, {24, y, 156, 28});
        button->installEventFilter(this);
        jobButtons_.push_back(button);
        // Names count from 1, so row i = 0 gets "lbreq1" and "lbpay1".
        const std::string number = std::to_string(i + 1);
        QLabel* requirement = addLabel(*this, {}, {196, y, 170, 28}, ("lbreq" + number).c_str());
        requirement->setAttribute(Qt::WA_Hover);
        requirement->installEventFilter(this);
        requirements_.push_back(requirement);
        lookLikeValue(*addSunkenText(*this, ("lbpay" + number).c_str(), {380, y + 2, 156, 24}));
    }
    addButton(*this, "bget", {}, {24, 372, 156, 34});
    addButton(*this, "bexit", {}, {380, 372, 156, 34})->setDefault(true);
    // One hint per wait: another Enter restarts the timer and moves hintFor_ to the new label.
    hintTimer_.setSingleShot(true);
    connect(&hintTimer_, &QTimer::timeout, this, &JobsWindow::showHint);
    bindModel();
}

// The job buttons report the mouse to the model; the requirement captions show their hints
// after the window's own delay rather than the toolkit's.
bool JobsWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto button = std::find(jobButtons_.begin(), jobButtons_.end(), watched);
    if (button != jobButtons_.end()) {
        // The index is the button's place in jobButtons_, which follows jobCatalogue() order.
        const auto index = static_cast<std::size_t>(button - jobButtons_.begin());
        if (event->type() == QEvent::Enter) model_.mouseEntered(index);
        if (event->type() == QEvent::Leave) model_.mouseLeft(index);
    }
    const auto requirement = std::find(requirements_.begin(), requirements_.end(), watched);
    if (requirement != requirements_.end()) {
        if (event->type() == QEvent::Enter) {
            hintFor_ = *requirement;
            // The delay comes from the model, not from the toolkit's tooltip timing.
            hintTimer_.start(model_.hintDelayMs());
        }
        if (event->type() == QEvent::Leave) {
            hintTimer_.stop();
            QToolTip::hideText();
        }
    }
    // Events are passed on to the base class, so the buttons and labels still handle Enter and
    // Leave themselves.
    return GameDialog::eventFilter(watched, event);
}

void JobsWindow::showHint() {
    if (!hintFor_ || !hintFor_->isVisible()) return;  // the window closed meanwhile
    const auto hint = model_.control(hintFor_->objectName().toStdString());
    // No hint when the model has no control of that name or the control has no items.
    if (!hint || hint->items.empty()) return;
    // The tip appears 8 pixels in from the label's left edge, just below it.
    QToolTip::showText(hintFor_->mapToGlobal(QPoint(8, hintFor_->height())),
                       QString::fromStdString(hint->items.front()), hintFor_);
}

}  // namespace kremnedol
