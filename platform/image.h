// The image control: a picture of a given size on a form, with the mouse events of the
// placement editor, the monitor and the result pages.
#pragma once

#include "platform/control.h"

namespace platform {

class Image : public Control {
public:
    Image(Control* parent, const std::string& name);
    ~Image() override;
};

}  // namespace platform
