#include "qt_notices.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "main/player_name.h"
#include "qt_file_filter.h"

namespace kremnedol {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// A notice belongs to the window that takes the input now, so that it opens above that window,
// even above the virus attack that stays on top of everything.
QWidget* noticeParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// Room the window manager takes beside the title for its icon and buttons.
constexpr int kTitleBarControls = 110;

// A message box sizes itself to its text, and a short text would cut its title short: the box
// is made at least as wide as its title in the title bar's font, which is bold as a rule.
void fitTitle(QMessageBox& box) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarControls;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

std::optional<std::filesystem::path> chooseFile(const FileChoice& choice,
                                                QFileDialog::AcceptMode mode) {
    QFileDialog dialog(noticeParent(), qt(choice.title), QFile::decodeName(choice.folder.c_str()),
                       qtFileFilter(choice.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    QString suffix = qt(choice.defaultExtension);
    if (suffix.startsWith(u'.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace

void QtNotices::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kGameTitle, qt(text), QMessageBox::Ok, noticeParent());
    fitTitle(box);
    box.exec();
}

bool QtNotices::ask(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, qt(caption), qt(text), QMessageBox::NoButton,
                    noticeParent());
    QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Нет", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Closing the box, or the program closing it, answers no.
    box.setEscapeButton(no);
    fitTitle(box);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<std::string> QtNotices::input(const std::string& title, const std::string& prompt,
                                            const std::string& initial) {
    QInputDialog dialog(noticeParent());
    dialog.setWindowTitle(qt(title));
    dialog.setLabelText(qt(prompt));
    dialog.setTextValue(qt(initial));
    dialog.setCancelButtonText("Отмена");
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

std::optional<std::filesystem::path> QtNotices::chooseOpenFile(const FileChoice& choice) {
    return chooseFile(choice, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> QtNotices::chooseSaveFile(const FileChoice& choice) {
    return chooseFile(choice, QFileDialog::AcceptSave);
}

void QtNotices::beep() {
    QApplication::beep();
}

}  // namespace kremnedol
