/*
 * Walks the grid lines of each calculated storey node by node and adds up the bearing walls
 * starting there, split into X and Y parts. walk_line collects one line in a line_sums, rewrites
 * the line's row in vkcom.kcal after each wall and at the end adds the line to the storey sums of
 * the working record. A storey is cleared first, and its strengths are formed only after both
 * directions, because a skew wall on an X line also adds to the Y sums.
 */
#include "calc/wall_quantity/line_wall_quantities.h"

#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>

namespace {

// Brace multipliers by brace entry 1-7: the value without a loading sense and its
// changes for the two senses.
constexpr int brace_entries = 7;
// Entry 3, for example, gives 1.5 + 0.5 = 2.0 in one sense and 1.5 - 0.5 = 1.0 in the other.
constexpr float brace_base[brace_entries] = {1.0f, 1.0f, 1.5f, 2.0f, 3.0f, 0.0f, 0.0f};
constexpr float brace_delta_a[brace_entries] = {-1.0f, 0.0f, 0.5f, 0.5f, 2.0f, 0.0f, 0.0f};
constexpr float brace_delta_b[brace_entries] = {1.0f, 0.0f, -0.5f, -0.5f, -2.0f, 0.0f, 0.0f};

constexpr int one_way_left = 1;
constexpr int one_way_right = 2;
constexpr int crossed = 3;

// The X and Y parts of the quantities of one grid line, as the walls add up along it.
struct line_sums {
    double reduced[2] = {};
    double unreduced[2] = {};
    double brace_reduced[2] = {};
    double brace_unreduced[2] = {};
};

// The node table takes the Y line as its first index, so an X line fixes the first index and a Y
// line the second.
const node_record& line_node(int storey, int direction, int line, int position) {
    return direction == 0 ? vkcom.htbl[storey][line][position] : vkcom.htbl[storey][position][line];
}

// Resets only these columns and the two flags; other columns of the row keep their earlier values.
void clear_line_row(storey_result_record& r, int direction, int line) {
    float* row = r.spfv[direction][line];
    std::fill(row + 1, row + 13, 0.0f);
    std::fill(row + 70, row + 73, 0.0f);
    line_flags(r, direction, line)[0] = 0;
    line_flags(r, direction, line)[1] = 0;
}

void clear_storey(wall_step_work& work, int storey) {
    for (int direction = 0; direction < 2; ++direction)
        for (int line = 0; line < vkcom.spnmax[1 - direction]; ++line)
            clear_line_row(vkcom.kcal[storey], direction, line);
    for (double* sum :
         {work.qx_red, work.qy_red, work.qx, work.qy, work.bx_red, work.by_red, work.bx, work.by})
        sum[storey] = 0;
}

// One wall of the line from node `position`: adds its lengths and strengths to the sums
// and marks it. False when its end lies outside the node grid (nothing is added then).
bool add_wall(int storey, int direction, int line, int position, bearing_wall_record& wall,
              int wall_index, line_sums& sums, float* histogram) {
    const int span = direction == 0 ? wall.end_x - wall.start_x : wall.end_y - wall.start_y;
    const int end = position + span;
    // The span is signed, so the end may lie before the start. Leaving here, ahead of the first
    // write, keeps the sums, the histogram and the wall's marks untouched.
    if (end < 0 || end >= node_grid_size) return false;
    const node_record& a = line_node(storey, direction, line, position);
    const node_record& b = line_node(storey, direction, line, end);
    const double dx = std::fabs(b.za[0] - a.za[0]) * 0.001;
    const double dy = std::fabs(b.za[1] - a.za[1]) * 0.001;
    const double length = std::sqrt(dx * dx + dy * dy);
    double parts[2] = {dx, dy};  // L cos²θ and L sin²θ
    if (length > 0.000001) {
        // A wall with dx = 3 m and dy = 4 m is 5 m long and gives 9/5 = 1.8 in X and 16/5 = 3.2 in
        // Y, which add up to its length. The length test above avoids dividing by zero.
        parts[0] = dx * dx / length;
        parts[1] = dy * dy / length;
    }
    const double own = parts[direction];
    wall.effective_length = static_cast<float>(own);
    wall.wall_storey = static_cast<int16_t>(storey);
    wall.counted = 1;

    // The truncated tenths of the multiplier pick the slot: 2.5 gives 25 and slot 4, 5.0 gives 50
    // and slot 9. A multiplier of 2.7 gives 27, which has no slot, yet the wall still counts in
    // the sums below.
    const long k = static_cast<long>(static_cast<long double>(wall.bai) * 10);
    if (k >= 5 && k <= 50 && k % 5 == 0) histogram[k / 5 - 1] += static_cast<float>(own);

    // The two reductions compound: 0.2 and 0.1 leave 0.8 * 0.9 = 0.72.
    const double kept = (1.0 - wall.stiffness_reduction()) * (1.0 - wall.beam_reduction);
    const double brace = brace_multiplier(direction, storey, wall_index);
    for (int axis = 0; axis < 2; ++axis) {
        sums.reduced[axis] += kept * wall.bai * parts[axis];
        sums.unreduced[axis] += wall.bai * parts[axis];
        sums.brace_reduced[axis] += kept * brace * parts[axis];
        sums.brace_unreduced[axis] += brace * parts[axis];
    }
    const double unit = vkcom.wall_capacity_per_multiplier;
    // The sums already include this wall, so this is the reduced strength of the line up to and
    // including it.
    wall.cumulative_strength = static_cast<float>(sums.reduced[direction] * unit);
    return true;
}

// Called after each counted wall with the sums so far, so the last call leaves the line's totals
// and the coordinate of the last wall's node. A line without a counted wall keeps its cleared row.
void write_line_row(storey_result_record& r, int direction, int line, const line_sums& sums,
                    const float* histogram, double coordinate) {
    const double unit = vkcom.wall_capacity_per_multiplier;
    const int across = 1 - direction;
    line_coordinate(r, direction, line) = static_cast<float>(coordinate);
    std::copy(histogram, histogram + line_histogram_columns,
              line_length_histogram(r, direction, line));
    line_strength(r, direction, line) = static_cast<float>(sums.reduced[direction] * unit);
    line_cross_strength(r, direction, line) = static_cast<float>(sums.reduced[across] * unit);
    line_unreduced_strength(r, direction, line) =
        static_cast<float>(sums.unreduced[direction] * unit);
    line_unreduced_cross_strength(r, direction, line) =
        static_cast<float>(sums.unreduced[across] * unit);
    line_wall_flag(r, direction, line) = 1;
}

// The storey sums stay in metres times multiplier; the capacity per multiplier is applied once the
// storey is complete.
void add_line_to_storey(wall_step_work& work, int storey, const line_sums& sums) {
    work.qx_red[storey] += sums.reduced[0];
    work.qy_red[storey] += sums.reduced[1];
    work.qx[storey] += sums.unreduced[0];
    work.qy[storey] += sums.unreduced[1];
    work.bx_red[storey] += sums.brace_reduced[0];
    work.by_red[storey] += sums.brace_reduced[1];
    work.bx[storey] += sums.brace_unreduced[0];
    work.by[storey] += sums.brace_unreduced[1];
}

void walk_line(wall_step_work& work, int storey, int direction, int line) {
    line_sums sums;
    float histogram[line_histogram_columns] = {};
    bearing_wall_record* table = vkcom.w_h[storey];
    for (int position = 0; position < vkcom.spnmax[direction]; ++position) {
        const node_record& node = line_node(storey, direction, line, position);
        const int number = node.tw[direction];
        // Only a positive number marks a wall starting at this node; the upper bound keeps the
        // index inside the storey's table.
        if (number <= 0 || number > members_per_storey) continue;
        bearing_wall_record& wall = table[number - 1];
        if (!is_live(wall)) continue;
        if (!add_wall(storey, direction, line, position, wall, number - 1, sums, histogram))
            continue;
        write_line_row(vkcom.kcal[storey], direction, line, sums, histogram,
                       0.001 * node.za[1 - direction]);
    }
    add_line_to_storey(work, storey, sums);
}

}  // namespace

int calc_line_wall_quantities(wall_step_work& work) {
    const double unit = vkcom.wall_capacity_per_multiplier;
    for (int storey = 0; storey < calc_storey_count(); ++storey) {
        clear_storey(work, storey);
        for (int direction = 0; direction < 2; ++direction)
            for (int line = 0; line < vkcom.spnmax[1 - direction]; ++line)
                walk_line(work, storey, direction, line);
        work.px_red[storey] = work.qx_red[storey] * unit;
        work.py_red[storey] = work.qy_red[storey] * unit;
        work.pbx_red[storey] = work.bx_red[storey] * unit;
        work.pby_red[storey] = work.by_red[storey] * unit;
    }
    return 0;
}

float brace_multiplier(int direction, int storey, int wall) {
    if (storey < 0 || storey >= storey_slot_count || wall < 0 || wall >= members_per_storey)
        return 0;
    const bearing_wall_record& record = vkcom.w_h[storey][wall];
    const int entry = record.brace_spec();
    if (entry < 1 || entry > brace_entries) return 0;  // none, or beyond the tables
    const float base = brace_base[entry - 1];
    const int shape = record.brace_shape();
    // Two opposed braces: the changes for the two senses cancel, so the analysis case does not
    // matter.
    if (shape == crossed) return 2 * base;
    if (shape != one_way_left && shape != one_way_right) return 0;
    const int analysis_case = get_analysis_case();
    if (analysis_case < 1 || analysis_case > 4) return base;
    // Cases 1-4 load X+Y+, X+Y-, X-Y+, X-Y-: the sense along the line's direction.
    const bool positive = direction == 0 ? analysis_case <= 2 : analysis_case % 2 == 1;
    // Entry 1 with the left shape on an X line: case 1 is positive and gives 1 - 1 = 0, case 3 is
    // negative and gives 1 + 1 = 2. The right shape swaps the two.
    const bool takes_a = positive == (shape == one_way_left);
    return base + (takes_a ? brace_delta_a[entry - 1] : brace_delta_b[entry - 1]);
}
