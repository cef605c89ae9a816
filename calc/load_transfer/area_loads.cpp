// End forces of the two-way floor strips on their members.
#include "calc/load_transfer/area_loads.h"

#include "calc/load_transfer/two_way_panels.h"
#include "calc/roof_load/member_line_loads.h"
#include "calc/roof_load/panel_transfer.h"
#include "calc/roof_load/rotations.h"
#include "geometry/plane_geometry.h"
#include "geometry/solid_geometry.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int floor_load_class = 1;
constexpr double smallest_turn = 0.0001;  // degrees
// Half-length of the vertical line drawn through each strip corner, meant to exceed any height in
// the model.
constexpr double vertical_reach = 1000000.0;

bool is_grid_number(int number) {
    return number >= 1 && number <= max_grid_lines;
}

// Fails unless all four grid numbers are in range, because they are used with 1 subtracted as
// indices into the node table.
bool strip_end_points(int storey, const joistless_strip_record& strip, model_point& start,
                       model_point& end) {
    member_grid_ends ends;
    if (!find_member_grid_ends(storey, strip.member_kind, strip.member_index, ends) ||
        !is_grid_number(ends.start_x) || !is_grid_number(ends.start_y) ||
        !is_grid_number(ends.end_x) || !is_grid_number(ends.end_y))
        return false;
    const double* s = vkcom.htbl[storey][ends.start_y - 1][ends.start_x - 1].za;
    const double* e = vkcom.htbl[storey][ends.end_y - 1][ends.end_x - 1].za;
    start = {s[0], s[1], s[2]};
    end = {e[0], e[1], e[2]};
    return true;
}

// The plan strip relative to the member start, its base running the member's way: the
// strips of the top and left sides run against it and are turned round.
std::vector<model_point> strip_from_member_start(const joistless_strip_record& strip, int n,
                                                 const model_point& start) {
    const strip_point* plan = strip.plan_strip.points;
    std::vector<int> order(n);
    for (int k = 0; k < n; ++k) order[k] = k;
    // Swaps the two base points and walks the other corners backwards, so the outline stays a
    // proper ring in the opposite sense: four points come out in the order 1, 0, 3, 2.
    if ((strip.side == 3 || strip.side == 4) && n >= 2) {
        order[0] = 1;
        order[1] = 0;
        for (int k = 2; k < n; ++k) order[k] = n + 1 - k;
    }
    // Floor strips are laid flat at height 0 whatever their plan heights; the other load classes
    // keep their height relative to the member start.
    const bool flat = strip.load_class == floor_load_class;
    std::vector<model_point> points;
    for (int k : order)
        points.push_back(
            {plan[k].x - start.x, plan[k].y - start.y, flat ? 0.0 : plan[k].z - start.z});
    return points;
}

void distribute_strip_load(int storey, joistless_strip_record& strip) {
    // Numbers of 0 or below mark a strip without a member or segment; its record stays untouched.
    if (strip.member_index <= 0 || strip.member_kind <= 0 || strip.segment_number <= 0) return;
    model_point start;
    model_point end;
    if (!strip_end_points(storey, strip, start, end)) return;
    // The member line starts at the origin, as the strip does, so one rotation about the z axis
    // serves both and keeps them in place relative to each other.
    model_point line[2] = {{0.0, 0.0, 0.0}, {end.x - start.x, end.y - start.y, end.z - start.z}};
    const double angle = direction_angle_deg(0.0, 0.0, line[1].x, line[1].y);
    const bool turned = angle > smallest_turn;
    // A member at 90 degrees is turned by a further 270, which brings it back onto the x axis. The
    // strip below has to be turned by the same angle.
    if (turned) rotate_points(2, line, 360.0 - angle, rotation_axis_z);
    // The record may state more points than its arrays hold, so the count is limited before any
    // point is read or written.
    const int n = std::min<int>(strip.plan_strip.point_count, strip_polygon_points);
    if (n <= 0) return;
    std::vector<model_point> frame = strip_from_member_start(strip, n, start);
    if (turned) rotate_points(n, frame.data(), 360.0 - angle, rotation_axis_z);
    strip.member_frame_strip.point_count = static_cast<int16_t>(n);
    for (int k = 0; k < n; ++k)
        strip.member_frame_strip.points[k] = {frame[k].x, frame[k].y, frame[k].z};
    // Starts as a copy of the frame, so each corner has a value before the vertical line through
    // it is cut with the strip polygon.
    std::vector<model_point> panel = frame;
    for (int k = 0; k < n; ++k)
        segment_polygon_hit(frame.data(), {frame[k].x, frame[k].y, -vertical_reach},
                            {frame[k].x, frame[k].y, vertical_reach}, n, panel[k]);
    set_load_transfer_context(1, 0, 0, 0);
    end_force_totals totals{};
    transfer_panel_load(panel_to_member, {line[0], line[1]}, panel, strip.load_class + 1, storey,
                        &totals, -1);
    // The results are added to the record, so a second pass over the same records would double
    // them. The shears and end moments keep their signs, while the span moment and the deflection
    // term go in as magnitudes and cannot cancel.
    strip.start_shear += totals.shears[0];
    strip.end_shear += totals.shears[1];
    strip.start_moment += totals.end_moments[0];
    strip.end_moment += totals.end_moments[1];
    strip.span_moment += std::fabs(totals.mo);
    strip.deflection_term += std::fabs(totals.dl);
}

}  // namespace

int distribute_area_loads() {
    for (int storey = 0; storey < calc_storey_count(); ++storey) {
        // The stored count is held within the table's size, so a negative count skips the storey
        // and one too large stops at the last slot.
        const int count =
            std::clamp(vkcom.joistless_strip_count[storey], 0, joistless_strips_per_storey);
        for (int k = 0; k < count; ++k)
            distribute_strip_load(storey, vkcom.joistless_floor_results[storey][k]);
    }
    return 0;
}
