// The roof editor's working state: which storey is shown and how (scale, pan, text size),
// the storey list, and the input in progress on the plan (points clicked so far, the
// rubber line's anchor, the stage of the current kind and the ridge input).
#pragma once

#include "geometry/geometry_types.h"

#include <string>
#include <vector>

namespace roof {

constexpr int input_point_capacity = 128;
constexpr int ridge_vertex_capacity = 127;
constexpr double initial_view_scale = 0.03;  // pixels per millimetre
constexpr int initial_label_text_size = 10;

// The point from which the rubber line is drawn: in the plan (mm) and on the image.
struct rubber_anchor_point {
    double x;
    double y;
    int screen_x;
    int screen_y;
};

struct ridge_input_state {
    // Entry 0 the current ridge point, entries 1..n the divided plane's vertices.
    model_point candidate_points[ridge_vertex_capacity + 1];
    int candidate_order[ridge_vertex_capacity];    // vertex numbers by distance
    int vertex_assignment[ridge_vertex_capacity];  // 0 free, 1 chosen, k x 100 ridge point k
    int candidate_used[ridge_vertex_capacity];
};

// The mouse gesture on the plan, from a press to the release that follows it, and the rubber
// figures it keeps on the image (pixels), so that drawing them again removes them.
struct plan_gesture_state {
    bool button_down;       // a press on the image awaits its release
    bool drag_possible;     // a button is held outside a multi-point input
    bool chord_cancel;      // a second button was pressed: the next release is not dispatched
    bool rect_drawn;
    bool line_drawn;
    bool zoom_drag;         // Shift was held at the press
    bool zoom_rect_drawn;
    int rect_corner_x, rect_corner_y;
    int line_start_x, line_start_y;
    int line_end_x, line_end_y;
    int zoom_fixed_x, zoom_fixed_y;
    int zoom_corner_x, zoom_corner_y;
    double zoom_window[4];  // press and release of a Shift drag, mm: x1, y1, x2, y2
};

struct roof_editor_state {
    // View.
    int current_storey;                 // storey slot being edited and drawn
    std::vector<std::string> storey_names;
    double view_scale;
    double view_pan_x;                  // mm added before scaling
    double view_pan_y;
    int label_text_size;
    bool quit_without_saving;           // 未保存終了 chosen: the close writes nothing
    bool drawing_suppressed;            // redraw requests are ignored while set
    bool bulk_toggle;                   // 全ON or 全OFF is changing the display boxes:
                                        // their clicks do not redraw
    // Input.
    model_point input_points[input_point_capacity];
    int input_point_count;
    int abandoned_point_count;          // points a change of mode or kind dropped: the plan
                                        // is redrawn without them
    bool polyline_active;               // a multi-point input is in progress
    rubber_anchor_point rubber_anchor;
    bool free_cursor;                   // the press point is taken as it is, not snapped
    int load_stage;                     // 荷重割当て: 0 choosing the member, 1 drawing
    int reassign_stage;                 // 荷重再割当: 0 choosing the member, 1 the polygons
    int hit_index;                      // item found under the last click; -1 none
    ridge_input_state ridge;
    int ridge_cancel_all;               // the ridge dialog closed by 全てキャンセル
    plan_gesture_state gesture;
};

extern roof_editor_state editor;

// The state of a new editor: the top storey not yet known (0), scale 0.03, no pan, text
// size 10, no input.
void reset_editor_state();

// The storey list of a building of n storeys (penthouse included): n + 2 names from the
// top, "PHR" first when there is a penthouse, then "RF", the floors, "FS".
std::vector<std::string> storey_list_names(int storey_count, bool penthouse);

}  // namespace roof
