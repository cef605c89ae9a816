// Private to platform/*.cpp: how the image control paints its picture.
#pragma once

#include "platform/image.h"

#include <QPainter>
#include <functional>

namespace platform {

// Sets what the image paints on each repaint (its picture); an image without a painter
// shows its background.
void set_image_painter(Image& image, std::function<void(QPainter& painter)> painter);

}  // namespace platform
