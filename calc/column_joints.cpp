#include "calc/column_joints.h"

#include "calc/load_transfer/located_message.h"
#include "calc/member_design/column_factors.h"
#include "calc/member_nodes.h"
#include "calc/wall_quantity/outside_fill.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/calc_logs.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int joint_rows = column_joint_written_entries;
constexpr int max_levels = 3;
constexpr int analysis_cases = 5;
constexpr double joint_tolerance = 0.00001;
constexpr double nearby_upper_reach = 1.0;  // m along the grid line

const char* const error_prefix = "計算エラー";
const char* const warning_prefix = "ワーニング";

// The column forces that the horizontal-force step leaves at a node, X then Y: from the
// bearing walls' end forces under earthquake, then under wind.
constexpr int seismic_column_force = node_force_wall_end_force;
constexpr int wind_column_force = node_force_wall_end_force_2;
constexpr int seismic_set = 0, wind_set = 1;

// Storey levels from the first storey up, a penthouse counted once whatever its flag holds.
int level_count() {
    return std::clamp(vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0), 0, storey_slot_count);
}
int line_count(int d) { return std::clamp(vkcom.spnmax[d], 0, node_grid_size); }

double span_length(int d, int line) {
    const building_shape_area& shape = vkcom.building_shape;
    return d == 0 ? shape.span_lengths_x[line] : shape.span_lengths_y[line];
}

column_record* column_at(int level, int x, int y) {
    const node_record* node = grid_node(level, x, y);
    if (node == nullptr || vkcom.c_h[level] == nullptr) return nullptr;
    const int count = std::min<int>(vkcom.hcnt[column_kind][level], members_per_storey);
    if (node->cc <= 0 || node->cc > count) return nullptr;
    column_record& column = vkcom.c_h[level][node->cc - 1];
    return column.grid_x < 0 ? nullptr : &column;
}

// The bearing wall on the span after (side +1) or before (side -1) the node along direction
// d, starting at that span's first node or passing it.
const bearing_wall_record* side_wall(int level, int x, int y, int d, int side) {
    if (side < 0) (d == 0 ? x : y) -= 1;
    return bearing_wall_at_node(level, x, y, d);
}

// Any member (bearing wall or wall) on the span after or before the node.
bool side_member(int level, int x, int y, int d, int side) {
    if (side < 0) (d == 0 ? x : y) -= 1;
    const node_record* node = grid_node(level, x, y);
    return node != nullptr && (node->tw[d] != 0 || node->ww[d] != 0);
}

// The wall beside the column as the N-value method sees it: multiplier, brace kind 0-5 and
// brace direction (1, 2 single diagonals, 3 crossed).
struct side_values {
    double multiplier = 0;
    int brace_kind = 0;
    int brace_direction = 0;
};

side_values side_of(int level, int x, int y, int d, int side) {
    side_values values;
    const bearing_wall_record* wall = side_wall(level, x, y, d, side);
    if (wall == nullptr) return values;
    values.multiplier = wall->bai;
    values.brace_kind = wall->factor_class >= 1 && wall->factor_class <= 5 ? wall->factor_class : 0;
    values.brace_direction = wall->direction_kind;
    return values;
}

double brace_value(int kind) {
    static const double values[6] = {0, 0, 0, 0.5, 0.5, 2.0};
    return kind >= 0 && kind <= 5 ? values[kind] : 0.0;
}

// Brace correction cases: 1 a single brace meeting the column at its top, 2 at its foot,
// 3 braces on both sides, 4 a crossed brace before the column, 5 after it.
int brace_case(int before, int after) {
    if ((before == 2 && after == 0) || (before == 0 && after == 1)) return 1;
    if ((before == 1 && after == 0) || (before == 0 && after == 2)) return 2;
    if ((before == 1 && after == 1) || (before == 2 && after == 1) || (before == 2 && after == 2))
        return 3;
    if (before == 3 && (after == 1 || after == 2)) return 4;
    if (after == 3 && (before == 1 || before == 2)) return 5;
    return 0;
}

bool braced(int kind) { return kind >= 1 && kind <= 5; }

double brace_correction_value(int brace_case_number, const side_values& before,
                              const side_values& after, const side_values& single) {
    switch (brace_case_number) {
    case 1: return brace_value(single.brace_kind);
    case 2: return -brace_value(single.brace_kind);
    case 3:
        return braced(before.brace_kind) && braced(after.brace_kind)
                   ? brace_value(before.brace_kind) + brace_value(after.brace_kind)
                   : 0.0;
    case 4: return braced(before.brace_kind) ? brace_value(after.brace_kind) : 0.0;
    case 5: return braced(after.brace_kind) ? brace_value(before.brace_kind) : 0.0;
    default: return 0.0;
    }
}

// A1 of the column in direction d; keeps A1, the correction and the side multipliers.
double side_multiplier_a1(column_record& column, int level, int x, int y, int d,
                          double& largest_side) {
    const side_values before = side_of(level, x, y, d, -1);
    const side_values after = side_of(level, x, y, d, +1);
    // On the first and the last grid line only one side exists, and the cases of a single
    // wall there are those of a middle column with nothing on the other side.
    const double difference = after.multiplier - before.multiplier;
    const int number = brace_case(before.brace_direction, after.brace_direction);
    const double correction = brace_correction_value(
        number, before, after, after.brace_direction != 0 ? after : before);
    column.joint.n_correction[d] = static_cast<float>(correction);
    column.joint.n_a1[d] = static_cast<float>(std::fabs(difference) + correction);
    largest_side = std::max({largest_side, before.multiplier + correction,
                             after.multiplier + correction});
    return std::fabs(difference);
}

// --- Outside cells ---

struct level_cells {
    cell_plane planes[max_levels];

    // Cells around node (x, y): (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1).
    int outside_around(int level, int x, int y) const {
        const cell_plane& plane = planes[level];
        return (plane.at(x, y) == outside_cell) + (plane.at(x + 1, y) == outside_cell) +
               (plane.at(x, y + 1) == outside_cell) + (plane.at(x + 1, y + 1) == outside_cell);
    }
};

std::unique_ptr<level_cells> mark_joint_outside_cells() {
    auto cells = std::make_unique<level_cells>();
    for (int level = 0; level < std::min(level_count(), max_levels); ++level) {
        cells->planes[level].clear();
        fill_outside_cells(level, line_count(0) + 1, line_count(1) + 1, outside_blockers::walls,
                           cells->planes[level]);
    }
    return cells;
}

// --- Joint rows ---

double capacity_factor() {
    return get_wall_ratio_increase_flag() ? vkcom.hardware_ultimate_ratio : 1.0;
}

double joint_capacity(int row, int kind) {
    if (row < 1 || row > column_joint_capacity) return 0.0;
    const column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[row - 1];
    return (kind == joint_pull_out_capacity ? joint.capacity : joint.multiplier) *
           capacity_factor();
}

void log_joint(int level, int x, int y, const char* prefix, const char* text) {
    write_located_message(located_at_point, level, y, x, 0, 0, prefix, text);
}

bool joint_list_usable() {
    for (int row = 1; row <= joint_rows; ++row)
        if (vkcom.spec_tables.column_joint_specs[row - 1].use_flag == 1) return true;
    return false;
}

// Whether this run of the step has said that the list has no usable row.
bool unusable_list_reported = false;

// A column for which no usable row could be found. Without any usable row the fault lies
// with the list, which the step reports once, at the first column that needs a joint.
void log_unchosen_joint(int level, int x, int y, const char* prefix, const char* text) {
    if (joint_list_usable()) {
        log_joint(level, x, y, prefix, text);
    } else if (!unusable_list_reported) {
        append_warning_message("入力エラー   柱接合部リストに使用できる仕様がありません。");
        unusable_list_reported = true;
    }
}

const char* const n_too_large_text = "の接合部のＮ値が大きすぎます。";

void store_joint_result(column_record& column, double n, int row) {
    column.joint.design_n = static_cast<float>(n);
    column.joint_spec = static_cast<int16_t>(row);
    column.joint.joint_ok = row != -1 ? 1 : 0;
}

// --- The N-value and shape methods ---

// What the lower-storey formula needs of the level above a column.
struct upper_level {
    bool covers = false;                    // a cell of the upper floor round the node is inside
    const column_record* column = nullptr;  // the column directly above
    bool column_corner = false;
};

double b1_of(bool corner) { return corner ? 0.8 : 0.5; }
double lower_l_of(bool corner) { return corner ? 1.0 : 1.6; }

double n_value_formula(column_record& column, int d, bool corner, const upper_level& upper) {
    const double b1 = b1_of(corner);
    double l = corner ? 0.4 : 0.6;
    double upper_term = 0;
    if (upper.covers) {
        l = lower_l_of(corner);
        if (upper.column != nullptr) upper_term = upper.column->joint.n_a1[d] * b1_of(upper.column_corner);
    }
    column.joint.n_b1_pct[d] = static_cast<int16_t>(std::lround(b1 * 100));
    column.joint.n_l_pct[d] = static_cast<int16_t>(std::lround(l * 100));
    return column.joint.n_a1[d] * b1 + upper_term - l;
}

// Joint rows by wall-shape class (rows) and column pair (columns: top or single storey other
// and corner column; lower column both-corner, upper-corner-only, neither-corner).
constexpr int shape_classes = 10;
constexpr int shape_table[shape_classes][5] = {
    {1, 1, 1, 1, 1},     {1, 6, 6, 1, 1},      {6, 6, 16, 6, 1},     {6, 6, 31, 11, 6},
    {6, 21, 36, 26, 11}, {11, 31, 41, 31, 16}, {16, 31, 41, 36, 31}, {16, 31, 46, 36, 31},
    {26, 36, -1, 41, 36}, {31, 36, -1, 46, 36}};

int shape_pair_kind(const column_record& column, int level, bool top_level) {
    const bool corner = column.joint.corner_flags[level] == 1;
    if (top_level || column.joint.upper_relation == -1) return corner ? 1 : 0;
    const int relation = column.joint.upper_relation;
    if (corner && relation == 1) return 2;
    if (!corner && relation == 1) return 3;
    if (!corner && (relation == 0 || relation == -2)) return 4;
    return -1;
}

int select_joint_by_shape(const column_record& column, int level, bool top_level) {
    const int pair = shape_pair_kind(column, level, top_level);
    if (pair < 0) return -1;
    for (int c = 1; c <= shape_classes; ++c)
        if (column.joint.largest_side_multiplier <= 0.5f * c) return shape_table[c - 1][pair];
    return -1;
}

// The corner flag, the relation to the level above and the N value of one column.
void evaluate_column(column_record& column, int level, int x, int y, const level_cells& cells) {
    const bool corner = cells.outside_around(level, x, y) == 3;
    column.joint.corner_flags[level] = corner ? 1 : 0;
    upper_level upper;
    if (level < level_count() - 1) {
        upper.column = column_at(level + 1, x, y);
        upper.covers = cells.outside_around(level + 1, x, y) < 4;
        if (upper.column != nullptr) {
            upper.column_corner = upper.column->joint.corner_flags[level + 1] == 1;
            column.joint.upper_relation = upper.column->joint.corner_flags[level + 1];
        } else {
            column.joint.upper_relation = static_cast<int16_t>(upper.covers ? -2 : -1);
        }
        column.joint.no_column_above = upper.column == nullptr ? 1 : 0;
        if (level == 0) column.joint.corner_flags[1] = column.joint.upper_relation;
    }
    double largest_side = 0;
    double difference[2];
    for (int d = 0; d < 2; ++d) {
        difference[d] = side_multiplier_a1(column, level, x, y, d, largest_side);
        column.joint.n_value[d] = static_cast<float>(n_value_formula(column, d, corner, upper));
    }
    const int governing = column.joint.n_value[1] > column.joint.n_value[0] ? 1 : 0;
    column.joint.design_n = column.joint.n_value[governing];
    column.joint.multiplier_difference = static_cast<float>(difference[governing]);
    column.joint.largest_side_multiplier = static_cast<float>(largest_side);
}

void choose_joint(column_record& column, int level, int x, int y, bool by_shape) {
    int row;
    if (by_shape) {
        row = select_joint_by_shape(column, level, level == level_count() - 1);
        if (row == -1) log_joint(level, x, y, warning_prefix, "の接合部の仕様がありません。");
    } else {
        row = find_joint_spec(1, joint_n_capacity, column.joint.design_n);
        if (row == -1) log_unchosen_joint(level, x, y, error_prefix, n_too_large_text);
    }
    if (row > 0) {
        // The class row of the shape tables and the usable rows after it.
        row = find_joint_spec(row, joint_n_capacity, column.joint.design_n);
        if (row == -1)
            log_unchosen_joint(level, x, y, error_prefix,
                               "の接合部に合う仕様が柱接合部リストにありません。");
    }
    store_joint_result(column, column.joint.design_n, row);
}

template <typename Visit>
void for_each_column(int level, Visit visit) {
    for (int y = 0; y < line_count(1); ++y)
        for (int x = 0; x < line_count(0); ++x)
            if (column_record* column = column_at(level, x, y)) visit(*column, x, y);
}

// N of a first-storey column with the upper column standing within reach along the grid
// line in direction d over an empty first-storey node; false when there is none.
bool nearby_upper_n(column_record& column, int x, int y, int d, double& n) {
    const bool corner = column.joint.corner_flags[0] == 1;
    bool found = false;
    for (int step : {+1, -1}) {
        double reach = 0;
        for (int i = d == 0 ? x : y;;) {
            const int next = i + step;
            if (next < 0 || next >= line_count(d)) break;
            reach += span_length(d, std::min(i, next));
            if (reach > nearby_upper_reach) break;
            const int nx = d == 0 ? next : x;
            const int ny = d == 0 ? y : next;
            const column_record* upper = column_at(1, nx, ny);
            if (upper != nullptr && column_at(0, nx, ny) == nullptr) {
                const double b2 = b1_of(upper->joint.corner_flags[1] == 1);
                const double candidate =
                    column.joint.n_a1[d] * b1_of(corner) + upper->joint.n_a1[d] * b2 - lower_l_of(corner);
                if (!found || candidate > n) {
                    n = candidate;
                    column.joint.offset_a2[d] = upper->joint.n_a1[d];
                    column.joint.offset_b2[d] = static_cast<float>(b2);
                }
                found = true;
                break;
            }
            i = next;
        }
    }
    column.joint.offset_upper[d] = found ? 1 : 0;
    return found;
}

void n_value_with_nearby_upper_column(column_record& column, int x, int y) {
    double n[2] = {0, 0};
    bool found[2];
    for (int d = 0; d < 2; ++d) found[d] = nearby_upper_n(column, x, y, d, n[d]);
    if (!found[0] && !found[1]) return;
    const double l = lower_l_of(column.joint.corner_flags[0] == 1);
    for (int d = 0; d < 2; ++d)
        if (!found[d]) n[d] = column.joint.n_a1[d] * b1_of(column.joint.corner_flags[0] == 1) - l;
    const double governing = std::max(n[0], n[1]);
    const int row = find_joint_spec(1, joint_n_capacity, governing);
    // A column that had no row before has been reported already.
    if (row == -1 && column.joint_spec != -1) log_unchosen_joint(0, x, y, error_prefix, n_too_large_text);
    store_joint_result(column, governing, row);
}

// First-storey columns after all levels: the upper column's larger joint carries down, and
// a column with no column above takes an upper column standing close by.
void adjust_first_storey_joints(const level_cells& cells) {
    for_each_column(0, [&](column_record& column, int x, int y) {
        const column_record* upper = column_at(1, x, y);
        if (upper != nullptr) {
            if (column.joint_spec != -1 && upper->joint_spec != 0 &&
                upper->joint_spec > column.joint_spec) {
                column.joint_spec = upper->joint_spec;
                column.joint.design_n = upper->joint.design_n;
            }
        } else if (cells.outside_around(1, x, y) < 4) {
            n_value_with_nearby_upper_column(column, x, y);
        }
    });
}

void calc_joints_by_n_value(bool by_shape) {
    const std::unique_ptr<level_cells> cells = mark_joint_outside_cells();
    for (int level = level_count() - 1; level >= 0; --level)
        for_each_column(level, [&](column_record& column, int x, int y) {
            evaluate_column(column, level, x, y, *cells);
            choose_joint(column, level, x, y, by_shape);
        });
    if (!by_shape && level_count() > 1) adjust_first_storey_joints(*cells);
}

// --- The axial-force method ---

const node_force_record* node_forces_at(int level, int x, int y) {
    const node_record* node = grid_node(level, x, y);
    return node == nullptr ? nullptr : node_force_entry(*node);
}

// The factor the column check takes too, so the joint is chosen for the same forces.
double beta_of(int level, int x, int y, int d) {
    float factors[2];
    get_column_buckling_factors(x, y, level, factors);
    return factors[d];
}

// The governing combined force: the most severe of the seismic and the wind combinations
// of both directions (the largest pull-out, or the least compression).
double governing_pull_out(const float (&combined)[2][2]) {
    return std::min({combined[seismic_set][0], combined[seismic_set][1], combined[wind_set][0],
                     combined[wind_set][1]});
}

const char* const pull_out_texts[analysis_cases] = {
    "の接合部の引抜きが大きすぎます。(加力方向未考慮)",
    "の接合部の引抜きが大きすぎます。(加力方向X正Y正)",
    "の接合部の引抜きが大きすぎます。(加力方向X正Y負)",
    "の接合部の引抜きが大きすぎます。(加力方向X負Y正)",
    "の接合部の引抜きが大きすぎます。(加力方向X負Y負)",
};

void pull_out_of_case(column_record& column, int level, int x, int y, int analysis_case) {
    const node_force_record* forces = node_forces_at(level, x, y);
    if (forces == nullptr) return;
    const double nl = forces->values[node_force_n];
    float combined[2][2];
    for (int d = 0; d < 2; ++d) {
        const double beta = beta_of(level, x, y, d);
        combined[seismic_set][d] =
            static_cast<float>(beta * forces->values[seismic_column_force + d] + nl);
        combined[wind_set][d] = static_cast<float>(beta * forces->values[wind_column_force + d] + nl);
    }
    const double governing = governing_pull_out(combined);
    if (analysis_case > 1 && !(governing < column.joint.pull_out_force - joint_tolerance)) return;
    column.joint.governing_case = static_cast<int16_t>(analysis_case);
    column.joint.pull_out_force = static_cast<float>(governing);
    column.joint.long_term_force = static_cast<float>(nl);
    std::copy(&combined[0][0], &combined[0][0] + 4, &column.joint.combined_forces[0][0]);
    const int row = find_joint_spec(1, joint_pull_out_capacity, -governing);
    if (row == -1) log_unchosen_joint(level, x, y, error_prefix, pull_out_texts[analysis_case]);
    store_joint_result(column, 0.0, row);
}

// Runs over the five analysis cases and leaves the case selected on entry (the simple run
// keeps the user's case; the detailed runs enter with case 0).
void calc_joints_by_pull_out() {
    const int entry_case = get_analysis_case();
    for (int level = level_count() - 1; level >= 0; --level)
        for (int analysis_case = 0; analysis_case < analysis_cases; ++analysis_case) {
            select_analysis_case(analysis_case);
            for_each_column(level, [&](column_record& column, int x, int y) {
                pull_out_of_case(column, level, x, y, analysis_case);
            });
        }
    select_analysis_case(entry_case);
}

// --- Neighbour axial forces ---

// The long-term axial force kept for the column at the far end of the bearing wall on the
// span after (side +1) or before (side -1) the node along direction d; 0 without one.
double far_end_force(int level, int x, int y, int d, int side) {
    const bearing_wall_record* wall = side_wall(level, x, y, d, side);
    if (wall == nullptr) return 0.0;
    const column_record* far_column =
        side > 0 ? column_at(level, wall->end_x - 1, wall->end_y - 1)
                 : column_at(level, wall->start_x - 1, wall->start_y - 1);
    return far_column == nullptr ? 0.0 : far_column->joint.long_term_force;
}

// The more severe pull-out of each direction relieved by the long-term forces of the columns
// at the far ends of the bearing walls across it (X walls for the Y forces and the reverse).
void add_neighbour_axial_forces() {
    for (int level = level_count() - 1; level >= 0; --level)
        for_each_column(level, [&](column_record& column, int x, int y) {
            column_joint_figures& joint = column.joint;
            for (int d = 0; d < 2; ++d) {
                const double severe = std::min(joint.combined_forces[0][d], joint.combined_forces[1][d]);
                const int across = 1 - d;
                const double sum = severe < 0 ? far_end_force(level, x, y, across, +1) +
                                                    far_end_force(level, x, y, across, -1)
                                              : 0.0;
                joint.neighbour_sums[d] = static_cast<float>(sum);
                joint.neighbour_totals[d] = static_cast<float>(severe < 0 ? severe + sum : 0.0);
            }
        });
}

// The pull-out with the neighbour forces: the smaller relieved value limited to 0, or the
// governing value when neither direction had a pull-out.
double neighbour_pull_out(const column_joint_figures& joint) {
    const float* totals = joint.neighbour_totals;
    if (totals[0] == 0 && totals[1] == 0) return joint.pull_out_force;
    return std::min({totals[0], totals[1], 0.0f});
}

void select_joint_with_neighbour_forces() {
    for (int level = level_count() - 1; level >= 0; --level)
        for_each_column(level, [&](column_record& column, int x, int y) {
            const int row = find_joint_spec(1, joint_pull_out_capacity, -neighbour_pull_out(column.joint));
            if (row == -1)
                log_unchosen_joint(level, x, y, error_prefix,
                                   pull_out_texts[column.joint.governing_case]);
            store_joint_result(column, 0.0, row);
        });
}

// --- Specified joints and through columns ---

// The pull-out a placed joint is checked against: with the neighbour forces the smaller
// relieved value when the larger of them in size is not zero.
double checked_pull_out(const column_joint_figures& joint, bool neighbour_forces) {
    const float* totals = joint.neighbour_totals;
    const float larger = std::fabs(totals[0]) > std::fabs(totals[1]) ? totals[0] : totals[1];
    if (neighbour_forces && larger != 0) return std::min(totals[0], totals[1]);
    return joint.pull_out_force;
}

// Checks every column with a placed joint against its N (kind N) or its pull-out (with the
// neighbour forces when asked); the placed joint and the outcome replace the chosen ones.
void check_specified_joints(int kind, bool neighbour_forces = false) {
    for (int level = level_count() - 1; level >= 0; --level)
        for_each_column(level, [&](column_record& column, int x, int y) {
            const int row = column.placed_joint();
            if (row <= 0) return;
            const double capacity = joint_capacity(row, kind) + joint_tolerance;
            const bool passes = kind == joint_n_capacity ? capacity >= column.joint.design_n
                                                         : capacity > -checked_pull_out(column.joint, neighbour_forces);
            if (!passes) log_joint(level, x, y, warning_prefix, "の接合部がＮＧです。");
            column.joint_spec = static_cast<int16_t>(row);
            column.joint.joint_ok = passes ? 1 : 0;
        });
}

void classify_through_column_girths() {
    for (int level = 0; level < level_count(); ++level)
        for_each_column(level, [&](column_record& column, int x, int y) {
            if (column.OPT == 0) return;
            for (int d = 0; d < 2; ++d)
                column.joint.girth_sides[d] = static_cast<int16_t>(
                    side_member(level, x, y, d, +1) + side_member(level, x, y, d, -1));
            column.joint.girth_kind = std::max(column.joint.girth_sides[0], column.joint.girth_sides[1]);
        });
}

void clear_joint_results() {
    for (int level = 0; level < storey_slot_count; ++level) {
        if (vkcom.c_h[level] == nullptr) continue;
        const int count = std::min<int>(vkcom.hcnt[column_kind][level], members_per_storey);
        for (int i = 0; i < count; ++i) {
            vkcom.c_h[level][i].joint_spec = 0;
            vkcom.c_h[level][i].joint = column_joint_figures{};
        }
    }
}

}  // namespace

int find_joint_spec(int start_row, int kind, double demand) {
    const double needed = static_cast<float>(demand) - joint_tolerance;
    for (int row = std::max(start_row, 1); row <= joint_rows; ++row)
        if (vkcom.spec_tables.column_joint_specs[row - 1].use_flag == 1 &&
            joint_capacity(row, kind) > needed)
            return row;
    return -1;
}

int calc_column_joints(int /*variant*/) {
    clear_joint_results();
    unusable_list_reported = false;
    int16_t& method_used = vkcom.overall_results.overall_codes[0];
    if (vkcom.joint_method_simplified == 0) {
        method_used = joint_method_axial_forces;
        const bool checking = vkcom.sizing_mode == 0;
        const bool neighbour_forces =
            (checking ? vkcom.joint_calc_switch_b : vkcom.joint_calc_switch_a) != 0;
        calc_joints_by_pull_out();
        if (neighbour_forces) {
            add_neighbour_axial_forces();
            select_joint_with_neighbour_forces();
        }
        if (checking) check_specified_joints(joint_pull_out_capacity, neighbour_forces);
    } else {
        method_used = joint_method_none;
        const int levels = level_count();
        if (levels < 3 || (levels == 3 && vkcom.penthouse_flag != 0)) {
            const bool by_shape = vkcom.joint_method_by_shape == 1;
            method_used = by_shape ? joint_method_shape : joint_method_n_value;
            // The N values weigh the walls beside a column with the multipliers the law
            // gives them for the wall quantity, whichever route's strengths they hold.
            const wall_strengths_scope wall_quantity_strengths(0);
            calc_joints_by_n_value(by_shape);
            check_specified_joints(joint_n_capacity);
        }
    }
    classify_through_column_girths();
    return 0;
}
