// The roof editor's working state and its reset.
#include "roof/roof_editor_state.h"

#include "platform/text.h"

namespace roof {

// The one instance the editor works on. Static storage starts it zeroed, so until
// reset_editor_state() runs view_scale is 0 and hit_index is 0 rather than the -1 that means none.
roof_editor_state editor;

void reset_editor_state() {
    editor.current_storey = 0;
    editor.storey_names.clear();
    editor.view_scale = initial_view_scale;
    editor.view_pan_x = 0.0;
    editor.view_pan_y = 0.0;
    editor.label_text_size = initial_label_text_size;
    editor.quit_without_saving = false;
    editor.drawing_suppressed = false;
    editor.bulk_toggle = false;
    for (model_point& point : editor.input_points) point = model_point{};
    editor.input_point_count = 0;
    editor.abandoned_point_count = 0;
    editor.polyline_active = false;
    editor.rubber_anchor = rubber_anchor_point{};
    editor.free_cursor = false;
    // Drops the record of rubber figures still on the image without erasing them.
    editor.gesture = plan_gesture_state{};
    editor.load_stage = 0;
    editor.reassign_stage = 0;
    editor.hit_index = -1;
    editor.ridge = ridge_input_state{};
    editor.ridge_cancel_all = 0;
}

// Three storeys give RF, 3F, 2F, 1F, FS; with a penthouse PHR, RF, 2F, 1F, FS, since the penthouse
// takes one of the count.
std::vector<std::string> storey_list_names(int storey_count, bool penthouse) {
    std::vector<std::string> names;
    for (int entry = 0; entry <= storey_count + 1; ++entry) {
        // Tested first so that a count of 0 with a penthouse still ends in FS: entry 1 would
        // otherwise become RF.
        if (entry == storey_count + 1)
            names.push_back("FS");
        else if (entry == 0)
            names.push_back(penthouse ? "PHR" : "RF");
        else if (entry == 1 && penthouse)
            names.push_back("RF");
        else
            names.push_back(platform::format_text("%dF", storey_count + 1 - entry));
    }
    return names;
}

}  // namespace roof
