/*
 * Lays out the journal dialog: the note and events list on the left, one plot per
 * JournalModel::kPlots entry on the right, above the close button. Each plot comes from
 * makeJournalPlot. Where that returns null, a plain label carrying the plot's name takes its
 * place. Only real plots get a sync, which redraws them from model_.plot with the control's text
 * as title.
 */
#include "journal_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_parts.h"
#include "game_look.h"
#include "journal_plot.h"
#include "window_parts.h"

namespace kremnedol {

JournalWindow::JournalWindow(JournalModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"info.jpg", {960, 640}, Frame::Resizable}), model_(model) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

// Defined here because the header only forward-declares JournalPlot, and unique_ptr needs the
// complete type to delete it.
JournalWindow::~JournalWindow() = default;

void JournalWindow::buildControls() {
    QLabel* note = addLabel(*this, {}, {}, "lbnote");
    lookLikeHeading(*note, 10);
    note->setWordWrap(true);
    QListWidget* events = addListBox(*this, "lbevents", {});
    events->setWordWrap(true);
    events->setSelectionMode(QAbstractItemView::NoSelection);
    QPushButton* close = addButton(*this, "bclose", {}, {});
    close->setFixedSize(120, 30);
    close->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(note);
    left->addWidget(events, 1);
    auto* right = new QVBoxLayout;
    for (const JournalModel::Plot& plot : JournalModel::kPlots) {
        plots_.push_back(makeJournalPlot(*this, plot.name));
        // Without its module a plot is told by its line of figures alone.
        QWidget* shown =
            plots_.back() ? &plots_.back()->widget() : addLabel(*this, {}, {}, plot.name);
        right->addWidget(shown, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(14);
    // With stretch 5 to 6, the right column takes 6/11 of the width left after margins and
    // spacing.
    layout->addLayout(left, 5);
    layout->addLayout(right, 6);

    ModelBinder& binder = bindModel();
    for (std::size_t i = 0; i < plots_.size(); ++i) {
        // Null entries stand for label fallbacks, which keep the binder's own handling by name.
        if (!plots_[i]) continue;
        const std::string name = JournalModel::kPlots[i].name;
        binder.showWith(name, [this, i, name](const ControlView& view) {
            plots_[i]->draw(model_.plot(name), view.text);
        });
    }
}

}  // namespace kremnedol
