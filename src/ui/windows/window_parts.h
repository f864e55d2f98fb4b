#pragma once

#include <QRect>

#include "model_binder.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QTextEdit;
class QWidget;

namespace kremnedol {

// Builders for the controls the small windows share, beside those of form_parts.h.

// A text in a sunken well, as the game shows values it fills in.
QLabel* addSunkenText(QWidget& parent, const char* name, const QRect& geometry,
                      Qt::Alignment alignment = Qt::AlignCenter);
// A list box whose selected row lights up like a pressed button.
QListWidget* addListBox(QWidget& parent, const char* name, const QRect& geometry);
QCheckBox* addCheckBox(QWidget& parent, const char* name, const QRect& geometry);
// A read-only memo with its lines centred. Its position is left to the caller.
QTextEdit* addMemo(QWidget& parent, const char* name);

}  // namespace kremnedol
