#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kremnedol {

// A picture file, decoded only when it is first drawn: every window is made at start-up, most
// are shown much later or never. All pictures of one file share one decoded copy. A missing or
// unreadable file gives an empty picture.
class Picture {
public:
    Picture() = default;
    static Picture fromFile(const QString& file);
    // A picture already in memory, for pictures drawn by the program itself.
    Picture(const QPixmap& drawn);

    const QPixmap& pixmap() const;
    // In points, read from the file's header without decoding it.
    QSize size() const;
    int height() const { return size().height(); }
    bool isNull() const { return size().isEmpty(); }
    // An icon that decodes the file when it is first painted.
    QIcon icon() const;
    // Code that needs a pixmap gets one, decoded at that moment.
    operator const QPixmap&() const { return pixmap(); }

    // Whether some picture of this file has been decoded in this run.
    static bool isFileDecoded(const QString& file);

private:
    QString file_;
    mutable QPixmap pixmap_;
    mutable bool decoded_ = false;
    mutable QSize size_;
    mutable bool sized_ = false;
};

}  // namespace kremnedol
