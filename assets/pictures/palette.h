#pragma once

#include <QColor>

// One palette for every picture of the game: late-night blue panels, beige cases, green and amber
// phosphor, and the dark green of a circuit board.
namespace pictures::palette {

inline const QColor night{5, 9, 20};
inline const QColor navy{14, 26, 56};
inline const QColor panel{20, 36, 76};
inline const QColor frame{47, 90, 138};
inline const QColor cyan{88, 200, 216};
inline const QColor phosphor{60, 255, 122};
inline const QColor phosphorDim{29, 138, 69};
inline const QColor screenDark{4, 18, 9};
inline const QColor amber{255, 178, 60};
inline const QColor red{224, 70, 58};
inline const QColor violet{170, 112, 255};
inline const QColor beigeLight{239, 232, 212};
inline const QColor beige{217, 207, 178};
inline const QColor beigeShade{169, 159, 132};
inline const QColor beigeDark{111, 104, 84};
inline const QColor steel{59, 69, 96};
inline const QColor steelDark{30, 36, 52};
inline const QColor silver{206, 211, 222};
inline const QColor trace{34, 128, 100};
inline const QColor ink{8, 10, 16};

}  // namespace pictures::palette
