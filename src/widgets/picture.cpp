#include "picture.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace kremnedol {

namespace {

// Decoded files by name, kept for the whole run as the windows that show them live as long.
QHash<QString, QPixmap>& decodedFiles() {
    static QHash<QString, QPixmap> files;
    return files;
}

// On a screen of more than one pixel a point, the twin drawn at twice the size ("main@2x.jpg")
// where there is one: Qt's reader gives it two pixels a point, so it fills the same room sharply.
QString fileForScreen(const QString& file) {
    if (qApp->devicePixelRatio() <= 1) return file;
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString twin = file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
    return dot > file.lastIndexOf(u'/') && QFileInfo::exists(twin) ? twin : file;
}

QPixmap decode(const QString& file) {
    auto known = decodedFiles().constFind(file);
    if (known != decodedFiles().constEnd()) return *known;
    return decodedFiles().insert(file, QPixmap(fileForScreen(file))).value();
}

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(Picture picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawPixmap(rect, picture_.pixmap());
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap& whole = picture_.pixmap();
        if (whole.isNull() || whole.size() == size) return whole;
        return whole.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return picture_.size().scaled(size, Qt::KeepAspectRatio).boundedTo(picture_.size());
    }
    QIconEngine* clone() const override { return new LazyIconEngine(picture_); }
    bool isNull() override { return picture_.isNull(); }

private:
    Picture picture_;
};

}  // namespace

Picture Picture::fromFile(const QString& file) {
    Picture picture;
    picture.file_ = file;
    return picture;
}

Picture::Picture(const QPixmap& drawn)
    : pixmap_(drawn), decoded_(true), size_(drawn.deviceIndependentSize().toSize()), sized_(true) {}

const QPixmap& Picture::pixmap() const {
    if (!decoded_) {
        pixmap_ = decode(file_);
        decoded_ = true;
    }
    return pixmap_;
}

QSize Picture::size() const {
    if (decoded_) return pixmap_.deviceIndependentSize().toSize();
    if (!sized_) {
        const QSize header = QImageReader(file_).size();
        size_ = header.isValid() ? header : QSize(0, 0);
        sized_ = true;
    }
    return size_;
}

bool Picture::isFileDecoded(const QString& file) {
    return decodedFiles().contains(file);
}

QIcon Picture::icon() const {
    return QIcon(new LazyIconEngine(*this));
}

}  // namespace kremnedol
