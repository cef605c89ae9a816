// Test support: drives forms and controls as the user would, through the toolkit's own
// mouse, key and close events, so that the events fire in the order a user causes them.
#pragma once

#include "platform/control.h"

#include <string>

namespace platform {

class Form;

// A left click at (x, y) of the control, its centre by default: press (focus moves here,
// the control left fires its exit) and release.
void simulate_click(Control& control, int x = -1, int y = -1);
void simulate_double_click(Control& control, int x = -1, int y = -1);

enum class MouseAction { press, move, release };
void simulate_mouse(Control& control, MouseAction action, MouseButton button, ShiftState shift,
                    int x, int y);

// Types CP932 text into the focused part of the control, character by character.
void simulate_typing(Control& control, const std::string& text);

// Presses a key: 13 Enter, 27 Escape, 9 Tab, 8 Backspace, 37..40 the arrow keys.
void simulate_key(Control& control, int key);

// Presses the window's close box.
void simulate_close_box(Form& form);

}  // namespace platform
