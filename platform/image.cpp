#include "platform/image.h"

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
    attach_widget(*this, new ImageWidget);
}

Image::~Image() = default;

void set_image_painter(Image& image, std::function<void(QPainter& painter)> painter) {
    static_cast<ImageWidget*>(widget_of(image))->painter = std::move(painter);
    image.repaint();
}

}  // namespace platform
