/*
 * Turns the axial forces of a node, the column's section and the storey's wind into
 * demand-to-capacity ratios. check_column_section drives the work: its helpers hand one work
 * record along, and each reads figures that earlier ones stored, so forces and section come before
 * the allowable stresses, and these before the ratios. The stresses without snow factors travel
 * beside the record as plain_stresses, because heavy-snow areas compare against both sets. The
 * wind part reads outside_cell_map, shared state that mark_outside_cells has to fill first.
 * column_too_slender reuses the section steps alone.
 */
#include "calc/member_design/column_check.h"

#include "calc/horizontal_wall_stresses.h"
#include "calc/load_transfer/located_message.h"
#include "calc/member_design/column_data.h"
#include "calc/member_design/column_factors.h"
#include "calc/member_nodes.h"
#include "calc/wall_quantity/outside_fill.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Bounds the grades that grade_in_table accepts. grade_row subtracts 1, so grade 1 is the first
// row of the table and grade 12 the last one read here.
constexpr int grade_rows = 12;
// Slots of zone_heights behind the storey indices. zone_column_length reads a height from one slot
// and subtracts the deduction slot, so both numbers must match the layout of the zone record.
constexpr int penthouse_height_slot = 7;
constexpr int deduction_height_slot = 6;
// About 2 / 1.1, the proportion bearing_ratios applies to an entered capacity: a long-term 110
// gives a short-term 199.98.
constexpr double short_term_ratio = 1.818;  // short-term stress from the long-term one
constexpr double leeward_coefficient = 0.4;

// Columns of a grade row of the timber table.
constexpr int long_compression = 0, long_tension = 1, long_bending = 2, long_bearing = 4;
constexpr int short_compression = 6, short_tension = 7, short_bending = 8, short_bearing = 10;

// Failure bits of a column.
constexpr int long_bearing_fails = 1, long_compression_fails = 2, short_compression_fails = 4;
constexpr int short_bearing_fails = 128;
// combined_ratios[k] sets this bit shifted left by k, which takes up everything to 64 and leaves
// 128 for short-term bearing.
constexpr int first_combined_fails = 8;  // then 16, 32, 64
constexpr int slenderness_fails = 256;

// The effective slenderness a column may have at most (Order Art. 43).
constexpr double slenderness_limit = 150;

// Which cells of each storey lie outside the building; rebuilt by every column design.
cell_plane outside_cell_map[storey_slot_count];

const char* const input_error = "入力エラー";

// The allowable-stress increase of snow: the area's factors and whether they apply to this
// column.
struct snow_setting {
    // Factors of 1.0 leave a stress unchanged, so outside snow areas the setting can apply without
    // effect.
    double long_factor = 1.0;
    double short_factor = 1.0;
    bool applies = false;
};

bool heavy_snow_area() { return vkcom.general_items.heavy_snow_flag != 0; }
bool snow_area() { return vkcom.general_items.snow_load_flag != 0; }

// Picks the factors by area, the heavy-snow flag taking precedence over the plain one, then
// withdraws them when the node carries practically no snow force. That early return leaves both
// factors in work at their zero-filled 0.
snow_setting snow_of(column_check_work& work, double snow_force) {
    snow_setting snow;
    if (heavy_snow_area()) {
        snow = {1.3, 0.8, true};
        work.snow_mode = 2;
    } else if (snow_area()) {
        snow = {1.0, 0.8, true};
        work.snow_mode = 1;
    } else {
        // Here snow_mode keeps its zero-filled 0, yet the neutral factors are still stored below
        // if the node has a snow force.
        snow.applies = true;
    }
    if (std::fabs(snow_force) <= 1e-6) {
        work.snow_mode = 0;
        snow.applies = false;
        return snow;
    }
    work.long_snow_factor = snow.long_factor;
    work.short_snow_factor = snow.short_factor;
    return snow;
}

// The axial forces of the node (N) and their short-term combinations, in the order of
// column_check_work::n_short.
void combine_axial_forces(column_check_work& work, const node_force_record& forces,
                          const float beta[2]) {
    // The settings are percentages: 35 becomes a share of 0.35.
    work.snow_share_long = 0.01 * vkcom.general_items.long_term_snow_reduction;
    work.snow_share_seismic = 0.01 * vkcom.seismic_combination_snow_reduction;
    work.snow_share_wind = 0.01 * vkcom.wind_combination_snow_reduction;
    work.snow_share_short = 0.01 * vkcom.short_term_snow_reduction;
    // The factor 1000 brings the forces to the N that work holds. Snow and horizontal forces are
    // taken as magnitudes, the horizontal ones returning below as plus and minus pairs, while n
    // keeps its sign.
    const double n = forces.values[node_force_n] * 1000.0;
    const double s = std::fabs(forces.values[node_force_ns]) * 1000.0;
    double horizontal[4];
    horizontal_axial_forces(forces, horizontal);
    for (int d = 0; d < 2; ++d) {
        work.e_axial[d] = std::fabs(horizontal[d]) * 1000.0;
        work.w_axial[d] = std::fabs(horizontal[2 + d]) * 1000.0;
    }
    work.n_long = n;
    work.s_axial = s;
    const bool heavy = heavy_snow_area();
    // Snow joins the seismic and wind combinations only in a heavy-snow area. With n = 20000 N, s
    // = 10000 N and a seismic share of 0.35, the base is 23500 N there and 20000 N elsewhere.
    const double seismic_base = heavy ? n + work.snow_share_seismic * s : n;
    const double wind_base = heavy ? n + work.snow_share_wind * s : n;
    for (int d = 0; d < 2; ++d) {
        const double e = work.e_axial[d], w = work.w_axial[d], b = beta[d];
        const double plain[4] = {seismic_base + e, seismic_base - e, wind_base + w, wind_base - w};
        const double with_beta[4] = {seismic_base + b * e, seismic_base - b * e,
                                     wind_base + b * w, wind_base - b * w};
        for (int k = 0; k < 2; ++k) {
            // Seismic pairs first (X, then Y), then the wind pairs.
            work.n_short[2 * d + k] = plain[k];
            // For d = 1 and k = 0 this fills entry 6 (Y +W), where the line before filled entry 2
            // (Y +E).
            work.n_short[4 + 2 * d + k] = plain[2 + k];
            // Outside heavy-snow areas the combinations with beta are rounded to single precision
            // before they are stored, so the last digits of the short-term bearing ratio depend on
            // this cast.
            work.n_short_beta[2 * d + k] =
                heavy ? with_beta[k] : static_cast<float>(with_beta[k]);
            work.n_short_beta[4 + 2 * d + k] =
                heavy ? with_beta[2 + k] : static_cast<float>(with_beta[2 + k]);
        }
    }
    work.n_long_snow = heavy ? n + work.snow_share_long * s : n;
    work.n_snow_short = n + work.snow_share_short * s;
    // Starting from the first entry instead of 0 keeps the maximum right even when all
    // combinations are negative.
    work.n_short_max = work.n_short[0];
    work.n_short_beta_max = work.n_short_beta[0];
    for (int k = 1; k < 8; ++k) {
        if (work.n_short[k] > work.n_short_max) work.n_short_max = work.n_short[k];
        if (work.n_short_beta[k] > work.n_short_beta_max) work.n_short_beta_max = work.n_short_beta[k];
    }
}

// With the penthouse flag set, the topmost calculated storey is the penthouse and takes its height
// from a separate field or slot.
bool penthouse_storey(int storey) {
    return vkcom.penthouse_flag != 0 && storey == calc_storey_count() - 1;
}

// The buckling length (m): the column's own, else the storey height less the deduction.
double buckling_length(const column_record& column, int storey, int x, int y) {
    // An entered length wins over the storey height and is used without the deduction.
    if (column.column_length > 0) return column.column_length;
    const bool penthouse = penthouse_storey(storey);
    if (vkcom.zone_info.zone_analysis_flag != 0) {
        double length = 0;
        zone_column_length(x, y, penthouse ? penthouse_height_slot : storey, length);
        return length;
    }
    const storey_heights_area& heights = vkcom.storey_heights;
    // The clamp keeps the index within three storey heights: without the penthouse flag, a storey
    // index above 2 takes the third one.
    const double height = penthouse ? heights.penthouse_storey_height
                                    : heights.storey_height[std::clamp(storey, 0, 2)];
    return height - heights.storey_height_difference;
}

bool grade_in_table(int grade) { return grade >= 1 && grade <= grade_rows; }

// Call only with a grade that passed grade_in_table; a grade of 0 would index before the table.
const float* grade_row(int grade) { return vkcom.wood_stresses.wood_stress_table[grade - 1]; }

// The reason a column cannot be checked, or an empty text.
std::string unchecked_reason(const column_record& column, const column_check_work& work) {
    // The tenon test keeps bearing_area above 0, which bearing_ratios divides by, and the grade
    // test has to pass before grade_row may be called. The support's grade is read from the
    // column, so it must be set beforehand.
    if (work.d < 0.0001) return "の柱のサイズが０なので、検定から除外。";
    if (column.tenon_size[0] * column.tenon_size[1] >= work.d * work.depth)
        return "の柱のほぞ面積が断面積以上なので、検定から除外。";
    for (int grade : {static_cast<int>(column.k), static_cast<int>(column.effective_support_grade)})
        if (!grade_in_table(grade))
            return platform::format_text("の柱材種[ %d ]の許容応力度を入力して下さい。", grade);
    return {};
}

void section_properties(column_check_work& work) {
    const double d = work.d, depth = work.depth;
    work.area = d * depth;
    work.z_modulus = std::min(d * depth * depth / 6, d * d * depth / 6);
    work.second_moment = std::min(d * depth * depth * depth / 12, d * d * d * depth / 12);
    // About the weaker axis: i = √(I / A) = min(d, D) / √12 (cm), λ = lk / i with lk in m.
    work.radius = std::sqrt(work.second_moment / work.area);
    work.slenderness = work.lk * 100 / work.radius;
}

// The column's section and buckling length.
void take_section(column_check_work& work, const column_record& column, int storey, int x, int y) {
    work.d = column.d;
    // A second side below 0.0001 counts as absent, and the column is taken as square.
    work.depth = column.size_y() >= 0.0001f ? column.size_y() : column.d;
    work.lk = buckling_length(column, storey, x, y);
}

// The branches join without a jump: at 30 the middle one gives 1.0 f, and at 100 it meets the last
// one at 0.3 f. A slenderness of 89 leaves 0.41 f, one of 120 leaves 0.3 / 1.44, about 0.208 f.
// Nothing is cut off at 150 here; failure_bits tests that limit separately.
double buckling_stress(double f, double slenderness) {
    if (slenderness <= 30) return f;
    if (slenderness <= 100) return (1.3 - 0.01 * slenderness) * f;
    return 0.3 * f / ((0.01 * slenderness) * (0.01 * slenderness));
}

// The grade's stresses; false, with the input error written, when one of them is 0.
bool take_grade_stresses(column_check_work& work, const column_record& column, int storey,
                         int x, int y) {
    const float* grade = grade_row(column.k);
    const float* support = grade_row(column.effective_support_grade);
    work.grade = column.k;
    work.fc = grade[long_compression];
    work.fb = grade[long_bending];
    work.ft = grade[long_tension];
    work.fcv_support = support[long_bearing];
    // The compression, bending and bearing stresses end up in the divisors of the ratios, directly
    // or through short-term values derived from them, so a 0 in the table has to stop the check
    // here.
    if (work.fc != 0 && work.fb != 0 && work.ft != 0 && work.fcv_support != 0) return true;
    append_warning_message(platform::format_text(
        "入力エラー   階[ %d ] X[%s] Y[%s] の柱材種[ %d ]の許容応力度を入力して下さい。",
        storey + 1, grid_name(0, x).c_str(), grid_name(1, y).c_str(), column.k));
    return false;
}

// Storey indices start at 0, so for a structure kind other than 1 the lowest wooden storey is the
// second one.
int lowest_wooden_storey() { return vkcom.building_shape.structure_kind == 1 ? 0 : 1; }

// The stresses without the snow factors, which the ratios without snow take.
struct plain_stresses {
    double lfk, sfk, lfcv, sfcv;
};

// The allowable stresses, stored with the snow factors where they apply; returns them
// without.
plain_stresses allowable_stresses(column_check_work& work, const column_record& column,
                                  int storey, const snow_setting& snow) {
    const float* grade = grade_row(column.k);
    const float* support = grade_row(column.effective_support_grade);
    // The slenderness must already be in work, as lfk and sfk are the grade's compression stresses
    // reduced for buckling.
    work.lfk = buckling_stress(work.fc, work.slenderness);
    work.bearing_area = work.area - column.tenon_size[0] * column.tenon_size[1];
    work.lfb = work.fb;
    work.lft = work.ft;
    work.lfcv = work.fcv_support;
    if (storey == lowest_wooden_storey() && vkcom.allow_lowest_embedment != 0) {
        // Lifts the long-term bearing stress from the 1.1 level to the 1.5 level, so 110 becomes
        // 150. The flag set with it also switches the snow handling of bearing, here and in
        // bearing_ratios.
        work.lfcv = work.fcv_support / 1.1 * 1.5;
        work.bearing_raised = 1;
    }
    // A short-term value in the table takes precedence, and 0 means it is derived from the
    // long-term one. The fallback needs no buckling reduction of its own because lfk already has
    // it.
    work.sfk = grade[short_compression] != 0
                   ? buckling_stress(grade[short_compression], work.slenderness)
                   : work.lfk * short_term_ratio;
    work.sfb = grade[short_bending] != 0 ? grade[short_bending] : work.lfb * short_term_ratio;
    work.sft = grade[short_tension] != 0 ? grade[short_tension] : work.lft * short_term_ratio;
    work.sfcv = support[short_bearing] != 0 ? support[short_bearing] : work.lfcv * short_term_ratio;
    // This copy must be made before the factors are multiplied in, or the combinations without
    // snow would be compared with snow stresses.
    const plain_stresses plain = {work.lfk, work.sfk, work.lfcv, work.sfcv};
    if (!snow.applies) return plain;
    work.lfk *= snow.long_factor;
    work.sfk *= snow.short_factor;
    // A raised bearing stress takes no snow factor on top, so lfcv and sfcv then stay equal to the
    // plain values.
    if (work.bearing_raised) return plain;
    work.lfcv *= snow.long_factor;
    work.sfcv *= snow.short_factor;
    return plain;
}

// --- Wind on outer columns ---

const node_record& node_at(int storey, int x, int y) { return vkcom.htbl[storey][y][x]; }

int last_index(int d) { return std::clamp(vkcom.spnmax[d], 1, node_grid_size) - 1; }

// Walks from the node along direction d by `step` to the first node with a column, or
// with a member passing it across the line (unless only columns stop the walk), or to the
// outermost grid line; the distance walked (m).
double search_distance(int storey, int x, int y, int d, int step, bool columns_only) {
    int at[2] = {x, y};
    const int across = 1 - d;
    for (;;) {
        // The edge is tested before the step, so a walk that starts on the outermost line returns
        // 0 and the index never leaves the grid. The starting node itself is not examined.
        if ((step > 0 && at[d] >= last_index(d)) || (step < 0 && at[d] <= 0)) break;
        at[d] += step;
        const node_record& node = node_at(storey, at[0], at[1]);
        if (node.cc > 0) break;
        if (!columns_only && (node.gg[across] < 0 || node.tw[across] < 0 || node.ww[across] < 0))
            break;
    }
    const node_record& start = node_at(storey, x, y);
    const node_record& end = node_at(storey, at[0], at[1]);
    // Measured between the node coordinates rather than by adding spans, so a node shifted off its
    // grid line counts where it really stands. The factor 0.001 turns the coordinates into m.
    return std::hypot(end.za[0] - start.za[0], end.za[1] - start.za[1]) * 0.001;
}

bool member_on_span(int storey, int x, int y, int d) {
    const node_record& node = node_at(storey, x, y);
    return node.tw[d] != 0 || node.ww[d] != 0;
}

// Where the column stands against the outside: 0 inside, 1 on an outer wall along X, 2 on
// one along Y, 3-6 on an outer corner (by its inside or outside cell: lower left, lower
// right, upper right, upper left), 7-9 a free-standing wall line (along X, Y, both).
int position_case(int storey, int x, int y) {
    // Cells are numbered one ahead of nodes: around node (x, y), cell (x, y) is the lower left one
    // and (x + 1, y + 1) the upper right one.
    const cell_plane& plane = outside_cell_map[storey];
    const bool lower_left = plane.at(x, y) == outside_cell;
    const bool lower_right = plane.at(x + 1, y) == outside_cell;
    const bool upper_left = plane.at(x, y + 1) == outside_cell;
    const bool upper_right = plane.at(x + 1, y + 1) == outside_cell;
    const int outside = lower_left + lower_right + upper_left + upper_right;
    if (outside == 1 || outside == 3) {
        // One or three outside cells make a corner, and odd is the state of the single cell that
        // differs. With three outside, odd is false and the tests look for the inside cell; with
        // only the upper right one outside, odd is true and the result is 5.
        const bool odd = outside == 1;
        if (lower_left == odd) return 3;
        if (lower_right == odd) return 4;
        if (upper_right == odd) return 5;
        return 6;
    }
    if (outside == 2) {
        int position = 0;
        // A difference between lower and upper cells means a wall along X, one between left and
        // right a wall along Y. When the two outside cells lie diagonally both tests hold, and the
        // second decides for 2.
        if (lower_left != upper_left || lower_right != upper_right) position = 1;
        if (lower_left != lower_right || upper_left != upper_right) position = 2;
        return position;
    }
    if (outside == 4) {
        // With outside on all sides the cells tell nothing about direction, so the spans before
        // and after the node are examined. The test x > 0 keeps the index from reaching -1.
        const bool along_x = (x > 0 && member_on_span(storey, x - 1, y, 0)) ||
                             member_on_span(storey, x, y, 0);
        const bool along_y = (y > 0 && member_on_span(storey, x, y - 1, 1)) ||
                             member_on_span(storey, x, y, 1);
        return along_x && along_y ? 9 : along_x ? 7 : along_y ? 8 : 0;
    }
    return 0;
}

// The tributary widths (m) of wind in X (from the walks along Y) and in Y (along X).
void wind_widths(column_check_work& work, int storey, int x, int y) {
    auto walk = [&](int d, int step) { return search_distance(storey, x, y, d, step, false); };
    const int position = position_case(storey, x, y);
    double along_y = 0, along_x = 0;  // the sums of the distances walked
    switch (position) {
        case 1:
            along_x = search_distance(storey, x, y, 0, +1, true) + walk(0, -1);
            break;
        case 2: along_y = walk(1, +1) + walk(1, -1); break;
        // The two walls of a corner border its odd cell, so the walks head towards that cell: for
        // the lower left one, down along Y and left along X.
        case 3: along_y = walk(1, -1); along_x = walk(0, -1); break;
        case 4: along_y = walk(1, -1); along_x = walk(0, +1); break;
        case 5: along_y = walk(1, +1); along_x = walk(0, +1); break;
        case 6: along_y = walk(1, +1); along_x = walk(0, -1); break;
        default: break;
    }
    if (position == 7 || position == 9) {
        // A free-standing line is walked only on the sides where a member continues it, so a
        // column at its end gets half of a single walk.
        if (member_on_span(storey, x, y, 0)) along_x += walk(0, +1);
        if (x > 0 && member_on_span(storey, x - 1, y, 0)) along_x += walk(0, -1);
    }
    if (position == 8 || position == 9) {
        if (member_on_span(storey, x, y, 1)) along_y += walk(1, +1);
        if (y > 0 && member_on_span(storey, x, y - 1, 1)) along_y += walk(1, -1);
    }
    // Indexed by position: a wall along X (1, 7) takes wind in Y only, one along Y (2, 8) wind in
    // X only, corners and crossing lines both.
    static const int directions[10] = {0, 2, 1, 3, 3, 3, 3, 2, 1, 3};
    work.wind_direction = directions[position];
    // The column carries half the distance to its neighbour on either side: walks of 1.82 m and
    // 0.91 m give 1.365 m. For position 0 both widths stay 0, and with them the wind moments.
    work.width[0] = along_y * 0.5;
    work.width[1] = along_x * 0.5;
}

void wind_bending(column_check_work& work, int storey, double cf) {
    for (int d = 0; d < 2; ++d) work.q[d] = wind_pressure_q(vkcom.kcal[storey], d);
    work.cf_windward = cf;
    work.cf_leeward = leeward_coefficient;
    work.w_x = static_cast<float>(work.q[0] * cf * work.width[0]);
    work.w_y = static_cast<float>(work.q[1] * cf * work.width[1]);
    work.w_x_leeward = static_cast<float>(work.q[0] * leeward_coefficient * work.width[0]);
    work.w_y_leeward = static_cast<float>(work.q[1] * leeward_coefficient * work.width[1]);
    // A simple span under uniform load, M = w lk² / 8, with lk in m and the width in cm. For q =
    // 1000, cf = 0.9, a width of 91 and lk = 2.7, w is 81900 and M about 74631; with q in N/m²
    // that moment is in N cm, which suits Z in cm3.
    const double arm = work.lk * work.lk * 0.125;
    work.m_x = arm * work.w_x;
    work.m_y = arm * work.w_y;
    work.m_x_leeward = arm * work.w_x_leeward;
    work.m_y_leeward = arm * work.w_y_leeward;
}

// --- Ratios ---

void compression_ratios(column_check_work& work, const plain_stresses& plain) {
    work.long_compression_ratio = work.n_long / (work.area * plain.lfk);
    work.short_compression_ratio = work.n_short_max / (work.area * plain.sfk);
    // In a heavy-snow area the snow combinations are held against the factored stresses and the
    // worse ratio counts. The load without snow keeps its own comparison, so the long-term factor
    // of 1.3 cannot relieve it.
    if (!heavy_snow_area()) return;
    work.long_compression_ratio =
        std::max(work.long_compression_ratio, work.n_long_snow / (work.area * work.lfk));
    work.short_compression_ratio =
        std::max(work.short_compression_ratio, work.n_snow_short / (work.area * work.sfk));
}

void bearing_ratios(column_check_work& work, column_record& column,
                    const plain_stresses& plain) {
    const int kind = column.base_shape();
    const bool heavy = heavy_snow_area();
    double& long_ratio = work.long_bearing_ratio;
    double& short_ratio = work.short_bearing_ratio;
    // These base shapes get no bearing check, and ratios of 0 cannot set a failure bit.
    if (kind == 1 || kind == 2) {
        long_ratio = short_ratio = 0;
        return;
    }
    const double value = column.base_value();
    if (kind == 3) {
        // For this shape the value is a capacity, turned into N. The floor of 1e-5 prevents a
        // division by 0, so a loaded column with a capacity of 0 gets a huge ratio.
        const double v = std::max(value * 1000.0, 1e-5);
        const bool raised = work.bearing_raised != 0;
        // For a capacity of 11 kN the divisors are 11000 N long term (15000 raised) and 20000 N
        // short term. The snow combinations below use 14300 and 16000 N, or 15000 and 20000 N when
        // raised.
        long_ratio = work.n_long / (raised ? v * 1.5 / 1.1 : v);
        short_ratio = work.n_short_beta_max / (v * 2 / 1.1);
        if (!heavy) return;
        long_ratio = std::max(long_ratio, work.n_long_snow / (v * (raised ? 1.5 : 1.43) / 1.1));
        short_ratio = std::max(short_ratio, work.n_snow_short / (v * (raised ? 2 : 1.6) / 1.1));
        return;
    }
    // Shape 4 adds its value to the bearing area in the short-term ratios only; the long-term ones
    // keep the bare area less the tenon.
    const double added = kind == 4 ? value : 0.0;
    const double ae = work.bearing_area;
    long_ratio = work.n_long / (ae * plain.lfcv);
    short_ratio = work.n_short_beta_max / ((ae + added) * plain.sfcv);
    if (!heavy) return;
    long_ratio = std::max(long_ratio, work.n_long_snow / (ae * work.lfcv));
    short_ratio = std::max(short_ratio, work.n_snow_short / ((ae + added) * work.sfcv));
}

void combined_ratios(column_check_work& work) {
    const double moments[4] = {work.m_x, work.m_y, work.m_x_leeward, work.m_y_leeward};
    // The axial part is common to the four ratios and leaves the horizontal axial forces out;
    // outside heavy-snow areas n_long_snow is just n_long. A moment of 74631 on Z = 192.9 with sfb
    // = 1600 adds about 0.24 to it.
    const double axial = work.n_long_snow / (work.area * work.sfk);
    for (int k = 0; k < 4; ++k)
        work.combined_ratios[k] = axial + moments[k] / (work.z_modulus * work.sfb);
}

int failure_bits(const column_check_work& work) {
    int bits = 0;
    // A ratio of exactly 1.0 fails, whereas a slenderness of exactly 150 passes.
    if (work.long_compression_ratio >= 1.0) bits |= long_compression_fails;
    if (work.short_compression_ratio >= 1.0) bits |= short_compression_fails;
    if (work.long_bearing_ratio >= 1.0) bits |= long_bearing_fails;
    // With the flag off the ratio is still computed and kept in work; it just causes no failure.
    if (work.short_bearing_ratio >= 1.0 && vkcom.zone_info.short_term_bearing_check_flag != 0)
        bits |= short_bearing_fails;
    for (int k = 0; k < 4; ++k)
        if (work.combined_ratios[k] >= 1.0) bits |= first_combined_fails << k;
    if (work.slenderness > slenderness_limit) bits |= slenderness_fails;
    return bits;
}

const char* shortage_text(int bits) {
    // Whole bit patterns are matched: 1 | 128 = 129 names both bearing failures, while 1 | 2 = 3
    // falls through to the general text. Bearing is thus named only when nothing else fails, and
    // the slenderness bit has to be removed before the call.
    switch (bits) {
        case long_bearing_fails: return "の柱の耐力が不足しています。(長期めり込み)";
        case short_bearing_fails: return "の柱の耐力が不足しています。(短期めり込み)";
        case long_bearing_fails | short_bearing_fails:
            return "の柱の耐力が不足しています。(めり込み)";
        default: return "の柱の耐力が不足しています。";
    }
}

// One warning line for a column too slender, one for a column short of capacity.
void report_failures(int bits, int storey, int x, int y) {
    if (bits & slenderness_fails)
        write_located_message(located_at_point, storey, y, x, 0, 0, "計算エラー",
                              "の柱の有効細長比が150を超えています。");
    const int capacity_bits = bits & ~slenderness_fails;
    if (capacity_bits != 0)
        write_located_message(located_at_point, storey, y, x, 0, 0, "計算エラー",
                              shortage_text(capacity_bits));
}

}  // namespace

// The ratios are computed last, so a column rejected on the way keeps ratios of 0 in work, and the
// return value does not tell it from a checked one.
int check_column_section(int mode, column_check_work& work, int storey, int x, int y,
                         int column_index, int node_force) {
    column_record& column = vkcom.c_h[storey][column_index];
    const node_force_record& forces = vkcom.node_force_block[node_force];
    float beta[2];
    get_column_buckling_factors(x, y, storey, beta);
    snow_setting snow = snow_of(work, forces.values[node_force_ns]);
    const double cf = wall_pressure_coefficient(vkcom.revised_wind_flag, storey);
    combine_axial_forces(work, forces, beta);
    // In a snow area that is not a heavy one the factors stay recorded in work but are not
    // multiplied into the stresses; mode 10 replaces 1 to mark this.
    if (snow_area() && !heavy_snow_area() && snow.applies) {
        snow.applies = false;
        work.snow_mode = 10;
    }
    take_section(work, column, storey, x, y);
    // Has to come before unchecked_reason, which reads it. A second kind of 0 falls back to grade
    // 1. The value is stored in the building's column, not in work, so it outlasts this check.
    column.effective_support_grade = column.second_kind != 0 ? column.second_kind : 1;

    const std::string reason = unchecked_reason(column, work);
    if (!reason.empty()) {
        write_located_message(located_at_point, storey, y, x, 0, 0, input_error, reason);
        return 0;
    }
    section_properties(work);
    if (!take_grade_stresses(work, column, storey, x, y)) return 0;
    const plain_stresses plain = allowable_stresses(work, column, storey, snow);
    wind_widths(work, storey, x, y);
    // wind_widths leaves m and wind_bending expects cm; without this step the wind moments would
    // be 100 times too small.
    work.width[0] *= 100;
    work.width[1] *= 100;
    wind_bending(work, storey, cf);
    compression_ratios(work, plain);
    bearing_ratios(work, column, plain);
    combined_ratios(work);

    // The output pass repeats a case the design pass has already been through, so reporting there
    // as well would double the warnings.
    if (mode == column_design_pass) report_failures(failure_bits(work), storey, x, y);
    return 0;
}

bool column_too_slender(const column_record& column, int storey, int x, int y) {
    // Works on a scratch record and writes no message. effective_support_grade is taken as the
    // column holds it, and a value outside the table makes the answer false.
    column_check_work work{};
    take_section(work, column, storey, x, y);
    if (!unchecked_reason(column, work).empty()) return false;
    section_properties(work);
    return work.slenderness > slenderness_limit;
}

int mark_outside_cells() {
    // All planes are cleared, also those of storeys not calculated now, so no marks of an earlier
    // run remain.
    for (cell_plane& plane : outside_cell_map) plane.clear();
    const int storeys = std::min(calc_storey_count(), storey_slot_count);
    for (int storey = storeys - 1; storey >= 0; --storey)
        fill_outside_cells(storey, vkcom.spnmax[0], vkcom.spnmax[1], outside_blockers::walls,
                           outside_cell_map[storey]);
    return 0;
}

double wall_pressure_coefficient(int flag, int storey) {
    if (flag == 0) return 0.9;
    const storey_heights_area& heights = vkcom.storey_heights;
    const double h = (heights.eaves_height + heights.maximum_height) * 0.5;
    double z = 0;
    if (storey >= 0 && storey <= 2) {
        // Height of the storey's middle: with a first floor at 0.5 and storeys of 2.8 and 2.7,
        // storey 1 gives 0.5 + 1.35 + 2.8 = 4.65. An index outside 0 to 2 leaves z at 0.
        z = heights.first_floor_height + heights.storey_height[storey] * 0.5;
        for (int below = 0; below < storey; ++below) z += heights.storey_height[below];
    }
    const double zb = vkcom.wind_zb;
    if (h < zb) return 1.0;
    // A middle below Zb counts as Zb. With z = 4.65, Zb = 5, h = 7 and an alpha of 0.2, r is 0.714
    // and the result 0.8 * 0.874 + 0.2, about 0.90. The test on h guards the division.
    const double r = std::fabs(h) > 1e-7 ? (z >= zb ? z : zb) / h : 0.0;
    return 0.8 * std::pow(r, 2 * vkcom.wind_alpha) + 0.2;
}

int zone_column_length(int x, int y, int slot, double& length) {
    const zone_record* zones = vkcom.zone_info.zone_records;
    double zone_length[2];
    for (int z = 0; z < 2; ++z)
        zone_length[z] = static_cast<double>(zones[z].zone_heights[slot]) -
                         zones[z].zone_heights[deduction_height_slot];
    // A column stands on the boundary as a member along the split starts on it.
    const int zone = zone_of_member(vkcom.zone_info.zone_direction != 0, x, y);
    // On the boundary the longer length is the unfavourable choice: it gives the higher
    // slenderness and so the lower buckling stress.
    length = zone < 0 ? std::max(zone_length[0], zone_length[1]) : zone_length[zone];
    return 0;
}
