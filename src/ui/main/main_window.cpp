#include "main/main_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "need.h"
#include "pictures.h"
#include "system_date.h"

namespace kremnedol {

MainWindow::MainWindow(Game& game, MainWindowModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      background_(loadPicture(game.paths.programDir, "main.jpg")),
      foldOut_(loadPicture(game.paths.programDir, "arrow_down.png").icon()),
      foldIn_(loadPicture(game.paths.programDir, "arrow_up.png").icon()) {
    setObjectName(QString::fromStdString(model.windowName()));
    // The hidden prompt listens to keys typed into the window itself.
    setFocusPolicy(Qt::StrongFocus);
    widgets_ = buildMainWindowPanels(*this, game.paths.programDir);
    menus_ = buildMainWindowMenus(*this, game.paths.programDir);
    antivirusButton_ = findChild<QWidget*>("sbantiact");
    programmingButton_ = findChild<QWidget*>("sbprwr");
    watchTheMouse();
    bindToModel();
    popUpBuyMenuOnClick();
}

MainWindow::~MainWindow() = default;

void MainWindow::bindToModel() {
    binder_ = std::make_unique<ModelBinder>(model_, *this);
    binder_->showWith("lbdate", [this](const ControlView&) {
        widgets_.date->setText(systemShortDate(model_.view().shownDate));
    });
    binder_->alsoShow("nastr", [this](const ControlView& mood) {
        widgets_.mood->setTitle(QString::fromStdString(mood.text));
    });
    binder_->alsoShow(model_.windowName(), [this](const ControlView&) { showForm(); });
    showNeedsUnderThePointer();
}

// The bars show no figures, so the pointer resting on one tells its value.
void MainWindow::showNeedsUnderThePointer() {
    const std::pair<const char*, const char*> kBars[] = {
        {"nastr", "Настроение"}, {"eda", "Сытость"}, {"ustal", "Бодрость"}, {"dom", "Обстановка"}};
    for (const auto& [name, caption] : kBars) {
        QWidget* bar = findChild<QWidget*>(name);
        binder_->alsoShow(
            name, [bar, caption = QString::fromUtf8(caption)](const ControlView& need) {
                bar->setToolTip(
                    QStringLiteral("%1: %2 из %3").arg(caption).arg(need.position).arg(Need::kMax));
            });
    }
}

// "Купить" pops up its menu once the model has played the click.
void MainWindow::popUpBuyMenuOnClick() {
    auto* buy = findChild<QAbstractButton*>("sbbuy");
    connect(buy, &QAbstractButton::clicked, this, &MainWindow::popUpBuyMenu);
}

void MainWindow::popUpBuyMenu() {
    menus_.buy->popup(QCursor::pos() - QPoint(0, 30));
}

// The captionless panel buttons show their caption when the mouse comes to them from the
// window, its panels or the "System" button.
void MainWindow::watchTheMouse() {
    QList<QWidget*> watched{widgets_.systemButton, antivirusButton_, programmingButton_};
    for (QGroupBox* group : findChildren<QGroupBox*>()) watched << group;
    setMouseTracking(true);
    for (QWidget* widget : watched) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    antivirusButton_->setAttribute(Qt::WA_NoMousePropagation);
    programmingButton_->setAttribute(Qt::WA_NoMousePropagation);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == antivirusButton_) {
            model_.mouseOverAntivirusButton();
        } else if (watched == programmingButton_) {
            model_.mouseOverProgrammingButton();
        } else {
            model_.mouseOverWindow();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    model_.mouseOverWindow();
    QWidget::mouseMoveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    menus_.bar->setGeometry(0, 0, width(), kMenuBarHeight);
    QWidget::resizeEvent(event);
}

// The window folds out to show the system view below its panels, and the developer aid lets it
// be resized freely.
void MainWindow::showForm() {
    const Form form{model_.view().tall, model_.resizable()};
    if (shownForm_ == form) return;
    const bool folded = shownForm_ && shownForm_->tall != form.tall;
    if (!shownForm_ || folded) {
        widgets_.systemView->setVisible(form.tall);
        widgets_.systemButton->setIcon(form.tall ? foldIn_ : foldOut_);
    }
    if (folded) move(x(), model_.commands().windowTop());
    if (form.resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (folded) resize(width(), model_.height());
    } else {
        setFixedSize(kWidth, model_.height());
    }
    shownForm_ = form;
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x0a, 0x12, 0x2a));
    painter.drawPixmap(0, 0, background_.pixmap());
}

// The model decides: it asks the player, unless the game is ending already.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (model_.isShowing()) model_.requestClose();
    event->setAccepted(!model_.isShowing());
}

}  // namespace kremnedol
