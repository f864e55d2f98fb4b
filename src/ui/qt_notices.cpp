#include "qt_notices.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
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

std::optional<std::filesystem::path> chooseFile(const FileChoice& choice,
                                                QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), qt(choice.title),
                       QFile::decodeName(choice.folder.c_str()), qtFileFilter(choice.filter));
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
    QMessageBox box(QMessageBox::NoIcon, kGameTitle, qt(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtNotices::ask(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Question, qt(caption), qt(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Нет", QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Closing the box, or the program closing it, answers no.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<std::string> QtNotices::input(const std::string& title, const std::string& prompt,
                                            const std::string& initial) {
    QInputDialog dialog(QApplication::activeWindow());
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
