/*
 * Gathers wall rigidities with their coordinates into running sums, from which the centre of
 * rigidity follows as moment / sum. Walls on the lines of the loading direction enter line by line
 * through their strength; walls of the crossing direction enter one by one, and only if they
 * slant. sum_line_rigidities joins both sources for each direction and stores the results in the
 * storey's record. It counts storeys from 1, whereas the walking functions take the index from 0.
 */
#include "calc/member_design/line_rigidities.h"

#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>

namespace {

// Wall ends are stored from 1; this must hold before 1 is subtracted to index the node grid.
bool valid_node(int x, int y) {
    return x >= 1 && y >= 1 && x <= node_grid_size && y <= node_grid_size;
}

}  // namespace

double wall_rigidity(double strength) {
    const double unit = vkcom.wall_capacity_per_multiplier;
    return unit != 0 ? strength / unit : 0.0;
}

// The caller picks which strength field is summed by passing its accessor, so the same walk serves
// different strengths.
void add_wall_lines(storey_result_record& r, int d,
                    float& (*strength)(storey_result_record&, int, int), rigidity_sums& sums) {
    for (int line = 0; line < vkcom.spnmax[1 - d] && line < result_line_rows; ++line)
        if (line_wall_flag(r, d, line) != 0)
            sums.add(wall_rigidity(strength(r, d, line)), line_coordinate(r, d, line));
}

void walk_inclined_walls(int storey, int d, bool flagged_lines_only,
                         const std::function<void(const inclined_wall&)>& found) {
    storey_result_record& r = vkcom.kcal[storey];
    const int cross = 1 - d;
    const int lines = std::min(vkcom.spnmax[d], result_line_rows);
    const int nodes = std::min(vkcom.spnmax[cross], node_grid_size);
    // Lines of the crossing direction: for X loading the X grid lines, walked along Y.
    for (int line = 0; line < lines; ++line) {
        if (flagged_lines_only && line_wall_flag(r, cross, line) == 0) continue;
        for (int along = 0; along < nodes; ++along) {
            const int x = d == 0 ? line : along, y = d == 0 ? along : line;
            const bearing_wall_record* wall =
                live_bearing_wall(storey, vkcom.htbl[storey][y][x].tw[cross]);
            if (wall == nullptr) continue;
            if (!valid_node(wall->start_x, wall->start_y) || !valid_node(wall->end_x, wall->end_y))
                continue;
            const double* a = vkcom.htbl[storey][wall->start_y - 1][wall->start_x - 1].za;
            const double* b = vkcom.htbl[storey][wall->end_y - 1][wall->end_x - 1].za;
            const double dx = std::fabs(b[0] - a[0]) * 0.001, dy = std::fabs(b[1] - a[1]) * 0.001;
            double extent = d == 0 ? dx : dy;
            // A wall running exactly along its own line has no extent in the loading direction and
            // gives no rigidity there.
            if (extent < 0.00001) continue;
            const double length = std::sqrt(dx * dx + dy * dy);
            // The extent is reduced by the slope, extent / length: with dx 3 m and dy 4 m the
            // length is 5 m and the effective extent for X loading 9 / 5 = 1.8 m, so bai 2 gives a
            // rigidity of 3.6.
            if (length > 0.000001) extent = extent * extent / length;
            // The factor 0.0005 halves the sum of the ends and turns mm into m: 2000 and 4000 give
            // 3 m.
            found({line, wall->bai * extent, (a[cross] + b[cross]) * 0.0005});
        }
    }
}

void add_inclined_walls(int storey, int d, bool flagged_lines_only, rigidity_sums& sums) {
    walk_inclined_walls(storey, d, flagged_lines_only, [&sums](const inclined_wall& wall) {
        sums.add(wall.rigidity, wall.coordinate);
    });
}

int sum_line_rigidities(int storey) {
    const int s = storey - 1;
    if (s < 0 || s >= storey_result_slots) return 0;
    storey_result_record& r = vkcom.kcal[s];
    for (int d = 1; d >= 0; --d) {
        rigidity_sums sums;
        add_wall_lines(r, d, line_strength, sums);
        add_inclined_walls(s, d, true, sums);
        // Rigidity 4 at 0 m and 2 at 6 m put the centre at 12 / 6 = 2 m. It is stored before the
        // snow value, which copies it.
        rigidity_centre_2(r, d) = static_cast<float>(sums.centre());
        rigidity_centre_snow(r, d) =
            vkcom.general_items.heavy_snow_flag != 0 ? rigidity_centre_2(r, d) : 0.0f;
        line_rigidity_sum(r, d) = static_cast<float>(sums.sum);
        line_rigidity_moment(r, d) = static_cast<float>(sums.moment);
        line_rigidity_moment_2nd(r, d) = static_cast<float>(sums.moment_2nd);
    }
    return 0;
}
