#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "model/window_model.h"

namespace kremnedol {

// The letter a menu entry is reached by, kept on its QAction under this name.
inline constexpr const char* kMnemonicProperty = "mnemonic";

// `text` as a menu shows it: its own ampersands doubled, and the first `letter` (in any case)
// marked as the mnemonic when the text holds it.
QString withMnemonic(const QString& text, const QString& letter);

// A control's lines as one text, a line break between them.
QString joinedLines(const std::vector<std::string>& lines);

// How `widget` shows a control, chosen by the kind of widget; empty for kinds that show none.
std::function<void(const ControlView&)> widgetSync(QObject& widget);

// What the player does to a control, passed on to its model.
struct ControlInput {
    std::function<void()> click;
    std::function<void()> doubleClick;
    std::function<void(int)> select;
    std::function<void(const std::string&)> edit;
};

// Whether `widget` is a console: a plain text box that takes the focus, whose keys are the
// window's keys.
bool isConsole(const QObject& widget);

// A list the player chooses from takes the keyboard (Tab, then the arrows); one he only reads
// does not.
void letKeyboardChoose(QObject& widget);

// Connects `widget` to the input its kind can give: buttons, menu entries and menu titles (as the
// menu opens) click, hover labels
// double-click, sliders select a value, list boxes a row, tabs a page, edit boxes the text typed.
void forwardInput(QObject& widget, QObject& context, const ControlInput& input);

}  // namespace kremnedol
