#pragma once

#include <QColor>

class QApplication;
class QLabel;

namespace kremnedol {

// The look every window of the game shares: light text on the dark navy pictures, values in
// phosphor green, headings in amber, framed translucent panels and bevelled buttons.
namespace look {
inline const QColor kText{0xd8, 0xe4, 0xff};
inline const QColor kValue{0x3c, 0xff, 0x7a};
inline const QColor kHeading{0xff, 0xb2, 0x3c};
inline const QColor kDisabledText{0x6b, 0x7a, 0x93};
}  // namespace look

// Every window of the program takes the look from the application.
void applyGameLook(QApplication& app);
// A value the game fills in: green, in the terminal font.
void lookLikeValue(QLabel& label, int pointSize = 9);
// A heading inside a panel: amber and bold.
void lookLikeHeading(QLabel& label, int pointSize = 10);

}  // namespace kremnedol
