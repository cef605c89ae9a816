// Anchor bolts of the columns on sills: their sizes and capacities.
#include "calc/foundation/anchor_bolts.h"

#include "calc/foundation/foundation_beams.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int sill_species_count = 12;
// Short-term stresses of a species in the timber table, N/cm2 (× 0.01 gives N/mm2).
constexpr int short_term_compression = 6;
constexpr int short_term_bending = 8;
constexpr int short_term_partial_compression = 10;

// A joint holding less than this is no joint.
constexpr double least_joint_capacity = 0.0001;  // kN
// Above this joint capacity a column takes an M16 bolt.
constexpr double m12_joint_capacity = 10.0;  // kN
// Columns with a smaller joint capacity get no row in the tables.
constexpr double least_tabled_capacity = 0.00001;  // kN

constexpr double bolt_tensile_stress = 240.0;  // N/mm2, M12 and M16

// Short-term allowable shear of one bolt in the sill, kN, by the sill's compression c.
struct bolt_shear_values {
    // Lowest c that earns the row; sill_bolt_shear takes the first row whose bound c reaches.
    double least_c;
    double m12;
    double m16;
};
// The rows must stay in falling order of least_c: with the lowest bound first, a strong sill would
// stop at the weakest row.
constexpr bolt_shear_values bolt_shear_table[] = {
    {25.4, 9.18, 16.32}, {22.4, 8.62, 15.33}, {19.4, 8.02, 14.26}};

// Analysis cases whose wall-line strengths the shear table compares.
constexpr int compared_cases = 5;

// Species are numbered from 1 and the table rows from 0, so species 0 has to leave before the
// table is read.
double sill_stress(int element) {
    const int species = building_sill().species;
    if (species == 0) return 0.0;
    return vkcom.wood_stresses.wood_stress_table[species - 1][element] * 0.01;
}

// The live column standing at a node of the counted grid, or null.
const column_record* column_at(int storey, int y, int x) {
    // The storey range is tested first because || stops there, so a storey out of range reaches
    // neither the grid check nor the column lookup.
    if (storey < 0 || storey >= storey_slot_count || check_grid_index(0, 0, storey, y, x) != 0)
        return nullptr;
    return column_at_node(storey, y, x);
}

// An unknown size gives no area and so a steel capacity of 0, which anchor_bolt_allowable_tension
// reports as -1 for a force of 0 or more.
double effective_bolt_area(int bolt_size) {  // mm2, for tension
    if (bolt_size == 12) return 84.8;
    if (bolt_size == 16) return 157.0;
    return 0.0;
}

// Each limit belongs to the smaller washer: 6.4 kN still takes 1600 mm2, 6.5 kN takes 2916. Above
// 25.6 kN the area is 0, so the bearing capacity becomes 0 and the bolt fails its check.
double washer_area(double force) {  // mm2, by the force the bolt holds (kN)
    if (force <= 6.4) return 1600.0;
    if (force <= 14.4) return 2916.0;
    if (force <= 25.6) return 6400.0;
    return 0.0;
}

// Four spans can meet at a node: along X and along Y, the one that begins here and the one that
// begins a node earlier and ends here. A sill beam on one of them is enough, and the span ends it
// returns are not used.
bool sill_beam_passes(int storey, int y, int x) {
    model_segment span;
    return sill_beam_at_node(rising_wall_width, 0, storey, y, x, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 0, storey, y, x - 1, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 1, storey, y, x, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 1, storey, y - 1, x, span) != 0;
}

}  // namespace

// A species number outside the table becomes 0, the mark the other functions test for, while the
// width and depth are passed on as entered.
sill_section building_sill() {
    const sill_entry& sill = vkcom.sills[0];
    const int species = sill.sill_species >= 1 && sill.sill_species <= sill_species_count
                            ? sill.sill_species
                            : 0;
    return {species, sill.sill_values[1], sill.sill_values[2]};
}

double sill_short_term_compression() { return sill_stress(short_term_compression); }
double sill_short_term_bending() { return sill_stress(short_term_bending); }
double sill_short_term_partial_compression() { return sill_stress(short_term_partial_compression); }

int column_joint_at_node(int storey, int y, int x) {
    const column_record* column = column_at(storey, y, x);
    if (column == nullptr) return 0;
    // The calculated joint wins over the placed one. If it lies beyond the written entries the
    // result is 0, without falling back to the placed joint.
    const int entry = column->joint_spec >= 1 ? column->joint_spec : column->placed_joint();
    return entry >= 1 && entry <= column_joint_written_entries ? entry : 0;
}

double column_joint_capacity_at_node(int storey, int y, int x) {
    const int entry = column_joint_at_node(storey, y, x);
    if (entry == 0) return -1.0;
    const double capacity = vkcom.spec_tables.column_joint_specs[entry - 1].capacity;
    // A tiny capacity turns into -1 like a missing joint, so callers need a single test for a
    // negative value.
    return capacity < least_joint_capacity ? -1.0 : capacity;
}

int anchor_bolt_size_at_column(int storey, int y, int x) {
    const double capacity = column_joint_capacity_at_node(storey, y, x);
    if (capacity < 0.0) return 0;
    // Exactly 10 kN still gets an M12.
    return capacity > m12_joint_capacity ? 16 : 12;
}

int sill_beam_at_node(int width_kind, int direction, int storey, int y, int x,
                      model_segment& span) {
    foundation_node start;
    // A beam may start at an earlier node than the one asked about, so its start is looked up
    // first and the beam number is then read at that start. The span is meaningful to callers when
    // the returned number is not 0.
    if (find_foundation_beam_start_outline(direction, storey, y, x, start, span) == 0) return 0;
    double width = 0.0;
    const int number =
        foundation_beam_over_node(width_kind, direction, storey, start.y, start.x, width);
    foundation_beam_record* beam = foundation_beam(number);
    return beam != nullptr && beam->no_sill() == 0 ? number : 0;
}

void for_each_m12_sill_column(int storey, const bolted_column_visit& visit) {
    // The loops below run to the counted spans, so the count has to come first. The bounds are
    // inclusive because n spans have n + 1 grid lines.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    for (int y = 0; y <= plan_span_count_y; ++y)
        for (int x = 0; x <= plan_span_count_x; ++x) {
            if (column_at(storey, y, x) == nullptr || !sill_beam_passes(storey, y, x)) continue;
            if (anchor_bolt_size_at_column(storey, y, x) != 12) continue;
            const double capacity = column_joint_capacity_at_node(storey, y, x);
            if (capacity >= least_tabled_capacity) visit(y, x, capacity);
        }
}

// Traced for an M12 holding 6 kN in a sill of 4 N/mm2 partial compression: steel 84.8 × 240 =
// 20352 N, washer 1600 mm2, bearing 6400 N, so T is 6.4 kN and the result is 0.
int anchor_bolt_allowable_tension(int bolt_size, double force, double& capacity) {
    const double steel = effective_bolt_area(bolt_size) * bolt_tensile_stress;
    // A force of exactly 30 kN is shared by two washers.
    const double washer_force = force == 30.0 ? force * 0.5 : force;
    // For 30 kN the halved force of 15 kN selects the 6400 mm2 washer; the full 30 kN would be
    // beyond the last limit and give no area.
    const double washer = washer_area(washer_force);
    if (building_sill().species == 0) return -1;
    const double bearing = sill_short_term_partial_compression() * washer;
    capacity = std::min(steel, bearing) * 0.001;
    // A force equal to T already fails. T has been written by now, so a caller can show it beside
    // the failed check.
    return force >= capacity ? -1 : 0;
}

// A zero wall strength per multiplier ends the work before the result blocks are read, and the
// index tests keep the line and storey inside those blocks.
double line_shear_capacity(int direction, int storey, int grid_index) {
    if (values_differ(vkcom.wall_capacity_per_multiplier, 0.0) == 0) return 0.0;
    if (grid_index < 0 || grid_index >= result_line_rows || storey < 0 ||
        storey >= storey_result_slots)
        return 0.0;
    // The strengths are brought to kN by the factor 0.001 before they are compared.
    double largest = 0.0;
    for (int c = 0; c < compared_cases; ++c)
        largest = std::max(
            largest, line_strength(vkcom.storey_result_blocks[c][storey], direction, grid_index) *
                         0.001);
    return largest;
}

bool sill_bolt_shear(anchor_bolt_shear& values) {
    if (building_sill().species == 0) return false;
    // The short-term stress is multiplied by 2 / 1.1 before the table is entered: 14.0 N/mm2 gives
    // c = 25.45 and the first row, 12.4 gives 22.55 and the second.
    const double c = sill_short_term_compression() * 2.0 * 0.9090909090909090;
    for (const bolt_shear_values& row : bolt_shear_table) {
        if (c >= row.least_c) {
            values = {row.m12, row.m16};
            return true;
        }
    }
    // A species whose c stays below 19.4 also ends here, with values left unwritten, so the caller
    // must test the result.
    return false;
}

bool line_carries_sill(int direction, int storey, int line) {
    model_segment span;
    const int last = direction == 0 ? plan_span_count_x : plan_span_count_y;
    // The line number is fixed across the direction while k walks along it; the first span with a
    // sill beam settles the answer.
    for (int k = 0; k <= last; ++k) {
        const int y = direction == 0 ? line : k;
        const int x = direction == 0 ? k : line;
        if (sill_beam_at_node(rising_wall_width, direction, storey, y, x, span) != 0) return true;
    }
    return false;
}

// Looks at the span ahead of the node and the one behind it. With a sill beam on one side the bolt
// points there; with beams on both it points ahead unless the wall test on the span behind answers
// 1. On false, towards is left as it was.
bool anchor_bolt_side(int direction, int storey, int y, int x, model_point& towards) {
    model_segment ahead;
    model_segment behind;
    const int ahead_beam = sill_beam_at_node(rising_wall_width, direction, storey, y, x, ahead);
    const int behind_y = direction == 1 ? y - 1 : y;
    const int behind_x = direction == 0 ? x - 1 : x;
    const int behind_beam =
        sill_beam_at_node(rising_wall_width, direction, storey, behind_y, behind_x, behind);
    if (ahead_beam == 0 && behind_beam == 0) return false;
    bool go_behind = ahead_beam == 0;
    if (ahead_beam != 0 && behind_beam != 0) {
        // The band is filled for the call's sake; the choice rests on the return value alone.
        model_point band[4];
        go_behind = find_bearing_wall_across_span(direction, storey, behind_y, behind_x, band) == 1;
    }
    // The point is the far end of the chosen span, so behind uses its start and ahead its end.
    towards = go_behind ? behind.start : ahead.end;
    return true;
}
