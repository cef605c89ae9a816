// A pop-up item that hides and shows a control; its caption says what choosing it does next.
#pragma once

#include "platform/control.h"
#include "platform/menus.h"

inline void toggle_from_item(platform::Control& control, platform::MenuItem& item,
                             const char* show_caption, const char* hide_caption) {
    control.set_visible(!control.visible());
    item.set_caption(control.visible() ? hide_caption : show_caption);
}
