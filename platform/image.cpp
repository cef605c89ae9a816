#include "platform/image.h"

#include "platform/canvas_surface.h"
#include "platform/control_impl.h"
#include "platform/image_impl.h"

#include <QPaintEvent>

namespace platform {
namespace {

class ImageWidget : public QWidget {
public:
    std::function<void(QPainter&)> painter;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!painter) return;
        QPainter on_widget(this);
        painter(on_widget);
    }
};

}  // namespace

Image::Image(Control* parent, const std::string& name) : Control(parent, name) {
    // The pointer's moves reach the image with no button held too, as the editors' status
    // read-outs need.
    auto* widget = new ImageWidget;
    widget->setMouseTracking(true);
    attach_widget(*this, widget);
    set_image_painter(*this, [this](QPainter& painter) {
        if (picture_) painter.drawImage(0, 0, bitmap_image(*picture_));
    });
}

Image::~Image() = default;

Bitmap& Image::picture() {
    if (!picture_) make_picture(width(), height());
    return *picture_;
}

void Image::make_picture(int width, int height) {
    picture_ = std::make_unique<Bitmap>(width, height);
    picture_->on_change = [this] { repaint(); };
    repaint();
}

bool Image::set_picture_size(int width, int height) {
    // The first picture is made white at its size at once, rather than made at the
    // control's size and whitened again: the placement editor's plan is megabytes of pixels.
    if (picture_ || !Bitmap::size_fits(width, height)) return picture().set_size(width, height);
    make_picture(width, height);
    return true;
}

void set_image_painter(Image& image, std::function<void(QPainter& painter)> painter) {
    static_cast<ImageWidget*>(widget_of(image))->painter = std::move(painter);
    image.repaint();
}

}  // namespace platform
