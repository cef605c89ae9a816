// The placement editor's program-wide state (input storey, selected storeys, kind, spacing,
// the Shift change and a drag under way) as at program start, for every test that opens the
// editor, directly or through the main window.
#pragma once

#include "input/placement_window_link.h"

#include <algorithm>

namespace vk_test {

inline void reset_placement_editor_state() {
    input_storey = 0;
    std::fill(storey_selected, storey_selected + 4, 0);
    placement_kind = 0;
    equal_spacing_flag = 0;
    shift_change_flag = 0;
    plan_drag_state = {};
}

}  // namespace vk_test
