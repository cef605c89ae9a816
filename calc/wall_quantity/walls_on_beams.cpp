/*
 * Finds the walls that lack a column under at least one end and works out how much the horizontal
 * member below weakens them. The pass over the node grid hands each wall to a sub-step that looks
 * for columns and a carrying member one storey down. The factor then comes from that member's span
 * and section and from the multipliers of the walls standing along it. Node table, wall tables and
 * check records must be filled beforehand. Only the beam fields of the walls are written, while
 * the factor reads their `bai`, so the order of the walls does not matter.
 */
#include "calc/wall_quantity/walls_on_beams.h"

#include "model/building_model.h"
#include "model/result_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Storey 1 rests on storey 0, so when this holds only walls from storey 2 upwards can be reduced.
bool first_storey_not_timber() {
    return vkcom.building_shape.structure_kind > 1;
}

// Takes indices from 0, whereas records hold grid numbers from 1; callers subtract 1 first.
bool within_grid(int x, int y) {
    return x >= 0 && y >= 0 && x < node_grid_size && y < node_grid_size;
}

void clear_beam_fields(bearing_wall_record& wall) {
    wall.beam_reduction = 0;
    wall.beam_depth = 0;
    wall.beam_span = 0;
    wall.beam_young = 0;
    wall.beam_step = 0;
}

bool has_column(int storey, int x, int y) {
    return within_grid(x, y) && vkcom.htbl[storey][y][x].cc != 0;
}

// The member leaving node (x, y) of the storey in the direction: main beam, wall, bearing
// wall, in that order, starting there or passing. Kind and number; number 0 for none.
struct carrying_member {
    int kind = beam_member;
    int number = 0;
};

carrying_member member_under(int storey, int x, int y, int direction) {
    if (!within_grid(x, y)) return {};
    const node_record& node = vkcom.htbl[storey][y][x];
    if (node.gg[direction] != 0) return {beam_member, node.gg[direction]};
    if (node.ww[direction] != 0) return {wall_member, node.ww[direction]};
    if (node.tw[direction] != 0) return {bearing_wall_member, node.tw[direction]};
    return {};
}

// Start and end grid numbers and the check record of a member; null when it has none.
struct member_run {
    int start_x, start_y, end_x, end_y;
    int check_number;
};

// Does not check the range of `index`; the caller must have tested it against
// `members_per_storey`.
template <typename Record>
bool run_of(const Record* table, int index, member_run& run) {
    if (table == nullptr || !is_live(table[index])) return false;
    const Record& r = table[index];
    run = {r.start_x, r.start_y, r.end_x, r.end_y, r.design.section_check_number};
    return true;
}

bool find_member(int kind, int storey, int index, member_run& run) {
    switch (kind) {
        case beam_member:
            return run_of(vkcom.g_h[storey], index, run);
        case wall_member:
            return run_of(vkcom.k_h[storey], index, run);
        case bearing_wall_member:
            if (!run_of(vkcom.w_h[storey], index, run)) return false;
            // A bearing wall's check record is kept in the table of case 0.
            run.check_number =
                case_bearing_wall_tables[0][storey][index].design.section_check_number;
            return true;
        default:
            return false;
    }
}

// A2 of the walls of `storey` along the member's grid positions.
double multiplier_step(int storey, const member_run& run, int direction) {
    const int along_start = (direction == 0 ? run.start_x : run.start_y) - 1;
    const int along_end = (direction == 0 ? run.end_x : run.end_y) - 1;
    double current = 0, largest = 0;
    // The end node is excluded because each position stands for the stretch that begins there:
    // grid numbers 3 to 6 give positions 2, 3 and 4.
    for (int p = along_start; p < along_end; ++p) {
        const int x = direction == 0 ? p : run.start_x - 1;
        const int y = direction == 0 ? run.start_y - 1 : p;
        if (!within_grid(x, y)) break;
        const int reference = vkcom.htbl[storey][y][x].tw[direction];
        const int index = std::abs(reference) - 1;
        const bool wall = reference != 0 && index < members_per_storey;
        const double bai = wall ? vkcom.w_h[storey][index].bai : 0.0;
        // The first multiplier is only the starting value, not a step. A member with equal
        // multipliers all along, or just one position long, therefore gives 0 and Ck 1.
        if (p == along_start) {
            current = bai;
            continue;
        }
        // A position without a wall counts as multiplier 0, so the step there is the whole
        // previous multiplier. Multipliers 2, 2, 0, 3 give steps 0, 2, 3 and the result 3.
        largest = std::max(largest, wall ? std::fabs(current - bai) : current);
        current = bai;
    }
    return largest;
}

void reduce_wall(int storey, int x, int y, int direction, bearing_wall_record& wall) {
    // Clearing comes before the early returns, so a wall that is not reduced keeps no values from
    // an earlier run.
    clear_beam_fields(wall);
    if (wall.no_auto_reduction() != 0 || storey < 1) return;
    if (storey == 1 && first_storey_not_timber()) return;
    const int a = (direction == 0 ? wall.start_x : wall.start_y) - 1;
    const int b = (direction == 0 ? wall.end_x : wall.end_y) - 1;
    const int below = storey - 1;
    const bool start_column = direction == 0 ? has_column(below, a, y) : has_column(below, x, a);
    const bool end_column = direction == 0 ? has_column(below, b, y) : has_column(below, x, b);
    // One column is not enough: a wall with a single supported end still goes on to the member
    // below.
    if (start_column && end_column) return;
    const carrying_member member = member_under(below, x, y, direction);
    if (member.number == 0) return;
    float ck = 1;
    beam_factor_values values;
    // The return code is not needed: when no member is found Ck stays 1 and the values 0, which
    // gives a reduction of 0.
    wall_on_beam_factor(member.kind, storey, member.number, ck, values);
    ck = std::clamp(ck, 0.0f, 1.0f);
    wall.beam_reduction = 1 - ck;
    wall.beam_depth = static_cast<float>(values.depth);
    wall.beam_span = static_cast<float>(values.span);
    wall.beam_young = static_cast<float>(values.young);
    wall.beam_step = static_cast<float>(values.step);
}

}  // namespace

int reduce_walls_on_beams() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int y = 0; y < vkcom.spnmax[1]; ++y)
            for (int x = 0; x < vkcom.spnmax[0]; ++x)
                for (int direction = 0; direction < 2; ++direction) {
                    const int reference = vkcom.htbl[storey][y][x].tw[direction];
                    // Only a positive reference leads to a wall here; zero and negative ones are
                    // skipped.
                    if (reference <= 0 || reference > members_per_storey) continue;
                    bearing_wall_record& wall = vkcom.w_h[storey][reference - 1];
                    if (is_live(wall)) reduce_wall(storey, x, y, direction, wall);
                }
    return 0;
}

int wall_on_beam_factor(int member_kind, int storey, int member, float& ck,
                        beam_factor_values& values) {
    values = {};
    ck = 1;
    const int index = std::abs(member) - 1;
    if (index < 0 || index >= members_per_storey) return -1;
    if (storey < 1 || storey >= storey_slot_count) return -2;
    if (storey == 1 && first_storey_not_timber()) return -2;
    const int below = storey - 1;
    member_run run{};
    if (!find_member(member_kind, below, index, run)) return -1;
    if (!within_grid(run.start_x - 1, run.start_y - 1) ||
        !within_grid(run.end_x - 1, run.end_y - 1))
        return -1;
    const node_record& a = vkcom.htbl[below][run.start_y - 1][run.start_x - 1];
    const node_record& b = vkcom.htbl[below][run.end_y - 1][run.end_x - 1];
    // The span is the distance between the member's end nodes, not between the columns beneath it.
    const double span = std::hypot(b.za[0] - a.za[0], b.za[1] - a.za[1]);
    const int direction = run.start_y != run.end_y ? 1 : 0;
    const double step = multiplier_step(storey, run, direction);
    // Without a check record both stay 0, and `ck_formula` puts its defaults in their place.
    double depth = 0, young = 0;
    if (const beam_check_record* check = find_beam_check_record(run.check_number)) {
        depth = check->depth();
        young = check->young_modulus();
    }
    ck_formula(span, depth, young, step, ck, values);
    return 0;
}

int ck_formula(double span, double depth, double young, double step, float& ck,
               beam_factor_values& values) {
    const double span_cm = 0.1 * span;
    if (span_cm < 0.00001) {
        ck = 0;
        return -1;
    }
    // The substituted defaults also reach `values`, so a missing depth is reported as 105 mm and a
    // missing E as 10 kN/mm2.
    const double depth_cm = depth < 0.00001 ? 10.5 : depth;
    double young_tenth = 0.1 * young;
    if (young_tenth < 0.00001) young_tenth = 1000.0;
    const double depth_mm = 10 * depth_cm;
    const double span_mm = 10 * span_cm;
    const double young_kn = 0.01 * young_tenth;
    // With L = 3640 mm, d = 300 mm, E = 10 kN/mm2 and A2 = 2 the quotient is about 0.461, so Ck is
    // about 0.684 and the wall's reduction about 0.316.
    ck = static_cast<float>(
        1.0 / (span_mm * span_mm * 4.7 * step / (depth_mm * depth_mm * depth_mm * young_kn) + 1));
    values = {depth_mm, span_mm, young_kn, step};
    return 0;
}
