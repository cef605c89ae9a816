/*
 * Turns the segment between the first two input points into registered points of the current
 * storey, and removes the marked ones. Both registering functions check that a segment exists, add
 * its ends if ticked, then add the points between. Every addition goes through register_point,
 * which appends to the storey's fixed table. They stop with -1 at the first append that fails, and
 * points added before that stay in the table.
 */
#include "roof/registered_points.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "roof/division_points.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <vector>

namespace roof {

namespace {

constexpr double same_point_distance = 0.05;  // mm
constexpr double smallest_pitch = 10.0;       // mm

enum class closeness { checked, unchecked };

// Compares in plan only: a point with the same x and y at another height counts as registered. A
// gap of 0.04 mm matches, 0.06 mm does not.
bool near_registered_point(const roof_storey& slot, const model_point& p) {
    for (int i = 0; i < used_points(slot); ++i)
        if (point_distance_xy(plan_of(assist_point_position(slot.points[i])), plan_of(p)) <
            same_point_distance)
            return true;
    return false;
}

// Appends the point; false when the table is full (after the message).
bool register_point(const model_point& p, closeness test) {
    roof_storey& slot = roof_store[editor.current_storey];
    // A duplicate counts as success so that the callers carry on. Tested before the capacity, it
    // raises no message even on a full table.
    if (test == closeness::checked && near_registered_point(slot, p)) return true;
    const int used = used_points(slot);
    if (used >= assist_point_capacity) {
        show_confirm_box("入力補助点のデータ数が最大数に達しました");
        return false;
    }
    assist_point& point = slot.points[used];
    point = assist_point{};
    set_assist_point_position(point, p);
    slot.point_count = used + 1;
    return true;
}

// The && stops after a failed first end, so a full table shows its message once.
bool register_ends(bool wanted) {
    return !wanted || (register_point(editor.input_points[0], closeness::checked) &&
                       register_point(editor.input_points[1], closeness::checked));
}

bool segment_input() {
    return is_roof_slot(editor.current_storey) && Form1 && editor.input_point_count >= 2;
}

// The distance between the division points: 0 when neither option is chosen.
double division_pitch(double length) {
    const TForm1& f = *Form1;
    if (f.RadioButton2.checked()) return typed_number_or_zero(f.Edit10.text());
    // The count is raised to at least 1, so a typed 0 cannot divide by zero. 6000 mm in 4 parts
    // gives 1500.
    if (f.RadioButton1.checked())
        return length / std::max(typed_number_or_zero(f.Edit9.text()), 1.0);
    return 0.0;
}

}  // namespace

int register_mid_points() {
    if (!segment_input()) return 0;
    const TForm1& f = *Form1;
    if (f.RadioButton2.checked() && !boxes_hold_numbers({&f.Edit10})) return -1;
    if (f.RadioButton1.checked() && !boxes_hold_numbers({&f.Edit9})) return -1;
    if (!register_ends(Form1->CheckBox15.checked())) return -1;
    const model_point& start = editor.input_points[0];
    const model_point& end = editor.input_points[1];
    const double length = point_distance_xy(plan_of(start), plan_of(end));
    const double pitch = division_pitch(length);
    // Also keeps the loop below finite: a pitch of 0, as when neither option is chosen, would
    // never reach the length. Ticked ends are already registered by now and stay.
    if (pitch < smallest_pitch) {
        show_confirm_box("分割ピッチが小さすぎます");
        return -1;
    }
    // Only points short of the end are made: 6000 mm at a pitch of 2500 gives 2500 and 5000.
    for (int k = 1; k * pitch < length; ++k) {
        plane_point at;
        point_at_distance(plan_of(start), plan_of(end), k * pitch, at);
        if (!register_point({at.x, at.y, 0.0}, closeness::checked)) return -1;
    }
    return 0;
}

int register_intersection_points() {
    if (!segment_input()) return 0;
    if (!register_ends(Form1->CheckBox18.checked())) return -1;
    std::vector<model_point> points;
    const int n = find_division_points(crossing_registration, editor.current_storey,
                                       {editor.input_points[0], editor.input_points[1]}, points);
    // The results are read from index 1 to n, not from 0.
    for (int k = 1; k <= n; ++k)
        if (!register_point(points[k], closeness::unchecked)) return -1;
    return 0;
}

int delete_selected_registered_points() {
    if (!is_roof_slot(editor.current_storey)) return 0;
    roof_storey& slot = roof_store[editor.current_storey];
    const int used = used_points(slot);
    assist_point* kept_end =
        std::remove_if(slot.points, slot.points + used,
                       [](const assist_point& p) { return assist_point_mark(p) == 1; });
    // remove_if leaves stale entries behind the kept ones. With 2 of 5 points marked, entries 3
    // and 4 are cleared and the count becomes 3.
    std::fill(kept_end, slot.points + used, assist_point{});
    slot.point_count = int(kept_end - slot.points);
    return 0;
}

}  // namespace roof
