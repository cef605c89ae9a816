/*
 * Keeps a picture in memory behind a canvas, and reports changes to it through on_change. Drawing
 * goes from the canvas to the surface, which opens a painter on the pixels for a step and closes
 * it afterwards. White pixels come from one shared spare slot when it holds the right size, and
 * otherwise from fresh memory; a dying bitmap offers its pixels to that slot.
 */
#include "platform/bitmap.h"

#include "platform/canvas_surface.h"
#include "platform/files.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <mutex>
#include <optional>

namespace platform {
namespace {

int side_in_range(int side) {
    return std::clamp(side, 1, Bitmap::max_side);
}

// The pixels of the last large picture let go, for the next picture of its size: an editor's
// plan is tens of megabytes, and a plan made again takes them back (whitened) rather than
// fresh memory the system hands out page by page.
constexpr qsizetype large_picture_pixels = 1024 * 1024;

struct SparePixels {
    std::mutex guard;
    QImage pixels;
};

// Every Bitmap constructor passes through here before it finishes, so the slot is built before,
// and destroyed after, any bitmap of static lifetime.
SparePixels& spare_pixels() {
    static SparePixels spare;
    return spare;
}

// Keeps one picture at most; a newer large one replaces it. 1200 x 900 = 1,080,000 pixels is kept,
// while 1000 x 1000 falls below the limit of 1,048,576 and leaves the slot as it was.
void keep_as_spare(QImage&& pixels) {
    if (qsizetype(pixels.width()) * pixels.height() < large_picture_pixels) return;
    SparePixels& spare = spare_pixels();
    const std::lock_guard<std::mutex> lock(spare.guard);
    spare.pixels = std::move(pixels);
}

QImage spare_of_size(int width, int height) {
    SparePixels& spare = spare_pixels();
    const std::lock_guard<std::mutex> lock(spare.guard);
    if (spare.pixels.size() != QSize(width, height) ||
        spare.pixels.format() != QImage::Format_RGB32)
        return {};
    // Moving the image out empties the slot, so two bitmaps can't get the same pixels.
    return std::move(spare.pixels);
}

QImage white_image(int width, int height) {
    QImage image = spare_of_size(width, height);
    if (image.isNull()) image = QImage(width, height, QImage::Format_RGB32);
    // Needed in both cases: spare pixels still show the old picture, and a new QImage is
    // uninitialised.
    image.fill(Qt::white);
    return image;
}

}  // namespace

struct Bitmap::Surface : CanvasSurface {
    explicit Surface(Bitmap& owner, QImage image) : owner(owner), pixels(std::move(image)) {}

    QPainter* begin_painting() override {
        painter.emplace(&pixels);
        return &*painter;
    }
    void end_painting() override {
        // The painter is closed first, so the handler finds a finished picture with no painter
        // active on it.
        painter.reset();
        if (owner.on_change) owner.on_change();
    }
    QImage* image() override { return &pixels; }
    int width() const override { return pixels.width(); }
    int height() const override { return pixels.height(); }
    int pixels_per_inch() const override { return screen_pixels_per_inch; }

    Bitmap& owner;
    QImage pixels;
    // Declared after `pixels`, so it is destroyed before the image it paints on.
    std::optional<QPainter> painter;
};

struct BitmapPixels {
    static const QImage& of(const Bitmap& bitmap) { return bitmap.surface_->pixels; }
};

const QImage& bitmap_image(const Bitmap& bitmap) {
    return BitmapPixels::of(bitmap);
}

// surface_ is declared before canvas_ and is therefore ready when the canvas takes its reference.
// set_size swaps only the pixels inside the surface, which keeps that reference valid.
Bitmap::Bitmap(int width, int height)
    : surface_(std::make_unique<Surface>(*this,
                                         white_image(side_in_range(width), side_in_range(height)))),
      canvas_(*surface_) {}

Bitmap::~Bitmap() {
    keep_as_spare(std::move(surface_->pixels));
}

int Bitmap::width() const {
    return surface_->pixels.width();
}
int Bitmap::height() const {
    return surface_->pixels.height();
}

bool Bitmap::size_fits(int width, int height) {
    return width == side_in_range(width) && height == side_in_range(height);
}

bool Bitmap::set_size(int width, int height) {
    if (!size_fits(width, height)) return false;
    // A picture of the same size is whitened where it lies rather than replaced.
    if (width == this->width() && height == this->height())
        surface_->pixels.fill(Qt::white);
    else
        surface_->pixels = white_image(width, height);
    if (on_change) on_change();
    return true;
}

Bitmap::RowBand Bitmap::drawn_rows() const {
    const QImage& pixels = surface_->pixels;
    const auto drawn = [&pixels](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // The mask leaves out the top byte, which carries no colour in this format.
        return std::any_of(row, row + pixels.width(),
                           [](QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; });
    };
    RowBand band;
    int first = 0;
    while (first < pixels.height() && !drawn(first)) ++first;
    if (first == pixels.height()) return band;
    // A drawn row is known to exist by now, so the upward scan needs no bound. With marks on rows
    // 10 to 19 the band is 10 to 20.
    int end = pixels.height();
    while (!drawn(end - 1)) --end;
    band.first = first;
    band.end = end;
    return band;
}

bool Bitmap::save_png(const std::string& cp932_path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding to memory first means a failed encoding never touches the file.
    if (!surface_->pixels.save(&buffer, "PNG")) return false;
    return write_file_atomically(cp932_path, std::string(bytes.constData(), bytes.size()));
}

}  // namespace platform
