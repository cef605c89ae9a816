// What the calculation reaches of the calculation window: its two logs. The window fills
// the members when it is created and clears them when it is freed; a null member means the
// window does not exist.
#pragma once

namespace platform {
class RichEdit;
}

struct calc_window_link {
    platform::RichEdit* message_log = nullptr;  // "計算メッセージ"
    platform::RichEdit* warning_log = nullptr;  // "警告メッセージ"
};

inline calc_window_link calc_window;
