#pragma once

#include <QRect>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kremnedol {

// Builders for the game's windows, whose controls sit at fixed positions like on the original
// forms. A name given becomes the control's objectName, the name its model knows it by.
QGroupBox* addGroup(QWidget& parent, const QString& title, const QRect& geometry);
// A framed panel without a caption.
QFrame* addPanel(QWidget& parent, const QRect& geometry);
QLabel* addLabel(QWidget& parent, const QString& text, const QRect& geometry,
                 const char* name = nullptr);
QPushButton* addButton(QWidget& parent, const char* name, const QString& text,
                       const QRect& geometry);

}  // namespace kremnedol
