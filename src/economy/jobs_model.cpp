/*
 * Builds the job window: for each catalogue job, by its index, a button, a requirement caption
 * with a hint, and a pay label. It keeps only window state: which jobs are open, which button the
 * mouse is over, and whether "Устроиться" may be pressed. The open flags are recomputed on each
 * show and activation from experience and house tier. Pressing a job writes its flag into
 * GameState, and takeJob takes whichever job selectedJob finds from those flags.
 */
#include "jobs_model.h"

namespace kremnedol {

namespace {
constexpr const char* kChoose = " - выбирай!";
}

JobsModel::JobsModel(Game& game) : WindowModel("TForm2"), game_(game), s_(game.state) {
    // open_ holds nine entries and is indexed by catalogue position.
    for (std::size_t i = 0; i < jobCatalogue().size(); ++i) bindJob(i);
    bind({.name = "bget",
          .view = [this] { return ControlView{.text = "Устроиться", .enabled = takeEnabled_}; },
          .click = [this] { takeJob(); }});
    bindButton("bexit", "Выход", [this] { game_.navigator.close(windowName()); });
}

// A job is a button, its requirement caption with a hint (the caption's one list entry), and its
// pay label.
void JobsModel::bindJob(std::size_t index) {
    const Job& job = jobCatalogue()[index];
    // Labels are numbered from 1: job 0 binds lbreq1 and lbpay1.
    const std::string number = std::to_string(index + 1);
    bind({.name = job.button,
          .view =
              [this, index, &job] {
                  // The caption turns lime while hovered; the pay label below is empty unless this
                  // job is hovered.
                  return ControlView{.text = job.caption,
                                     .enabled = open_[index],
                                     .textColour = hovered_ == index ? kHoverColour : kRestColour};
              },
          .click = [this, &job] { selectJob(job); }});
    bind({.name = "lbreq" + number, .view = [&job] {
              return ControlView{.text = job.requirement, .items = {requirementHint(job)}};
          }});
    bindText("lbpay" + number,
             [this, index, &job] { return hovered_ == index ? job.hoverText : std::string(); });
}

bool JobsModel::opens(const Job& job) const {
    // alwaysOpen bypasses both thresholds; otherwise both must be met, with equality enough.
    return job.alwaysOpen || (s_.experience >= job.experience && s_.houseLevel >= job.houseLevel);
}

void JobsModel::onShow() {
    onActivate();
}

void JobsModel::onActivate() {
    caption_ = s_.jobText + kChoose;
    // The hint shows sooner while this window is active, and onClose restores the usual delay.
    hintDelayMs_ = kOpenHintDelayMs;
    takeEnabled_ = false;
    for (std::size_t i = 0; i < open_.size(); ++i) open_[i] = opens(jobCatalogue()[i]);
}

void JobsModel::onClose() {
    hintDelayMs_ = kUsualHintDelayMs;
    takeEnabled_ = false;
    hovered_.reset();
}

void JobsModel::mouseEntered(std::size_t index) {
    hovered_ = index;
    changed();
}

void JobsModel::mouseLeft(std::size_t index) {
    // A leave for a button that is no longer hovered is ignored, so entering the next button
    // before leaving the last keeps the new hover.
    if (hovered_ != index) return;
    hovered_.reset();
    changed();
}

// The flags follow the last pressed button even when the player leaves without taking the job.
void JobsModel::selectJob(const Job& job) {
    // Every flag is cleared first, so only the last pressed job's flag stays set.
    for (const Job& other : jobCatalogue()) s_.*other.flag = false;
    s_.*job.flag = true;
    takeEnabled_ = true;
}

void JobsModel::takeJob() {
    const Job* job = selectedJob(s_);
    // With no job flag set, nothing changes.
    if (!job) return;
    s_.salary = job->salary;
    s_.payText = job->payText;
    s_.jobText = job->title;
    // The bonus is paid only when the player had no job; changing from one job to another adds no
    // experience.
    if (!s_.employed) s_.experience += job->firstJobBonus;
    s_.employed = true;
    game_.journal.report(JournalEvent::JobTaken, s_.jobText + ", " + s_.payText);
    takeEnabled_ = false;
    // The caption is rebuilt from the new title, because onActivate set it from the old one.
    caption_ = s_.jobText + kChoose;
}

}  // namespace kremnedol
