// Line forces, seismic balance and interval capacity of the horizontal diaphragms.
#include "calc/member_design/diaphragm_forces.h"

#include "construction/floor_multiplier_regions.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double no_lever = 1e-6;           // mm: wall lines closer than this are one line
constexpr float no_factor = 0.0001f;        // a previous line's αe at or below this weighs nothing
constexpr float no_band_factor = 1e-5f;
constexpr float balanced = 1e-5f;
constexpr float no_multiplier = 1e-5f;
// A sentinel above real multipliers lets fill_cells take plain minimums; the test against 999
// rather than equality then finds the cells it still fills.
constexpr float unplaced = 1000.0f;         // a cell no placement reaches
constexpr float unplaced_floor = 999.0f;
constexpr float no_section = 1000000.0f;
constexpr double short_side = 0.1;          // m

bool wall_line(int s, int d, int i) {
    return line_wall_flag(vkcom.kcal[s], d, i) != 0;
}

// Coordinate of line i across direction d (mm) at the line's first node of storey s.
double line_position(int s, int d, int i) {
    return d == 0 ? vkcom.htbl[s][i][0].za[1] : vkcom.htbl[s][0][i].za[0];
}

// The last index counts the penthouse flag as one more storey: with kai 2 and the flag 0, index 1
// is the top; with the flag 1, index 2 is.
bool is_top_storey(int s) {
    return s >= vkcom.kai + vkcom.penthouse_flag - 1;
}

// Reads slot s + 1, so s + 1 must stay below storey_result_slots; line_diaphragm_force tests this
// before any shear is fetched.
float upper_shear(int mode, int s, int d, int k, int c) {
    storey_result_record& above = vkcom.kcal[s + 1];
    return mode == 0 ? line_seismic_shear(above, d, k, c) : line_wind_shear(above, d, k, c);
}

// Shears of the storey above on its wall lines `first` to `last` (a stretch beside line i,
// empty when first > last), shared with line i's neighbouring wall line at distance D by the
// lever rule; without a neighbour (D 0) they all go to line i.
float lever_shares(int mode, int s, int d, int i, int c, int first, int last, double D) {
    float P = 0;
    for (int k = first; k <= last; ++k) {
        if (!wall_line(s + 1, d, k)) continue;
        const float F = upper_shear(mode, s, d, k, c);
        // Handled before the division below, which would otherwise divide by a zero distance.
        if (D < no_lever) {
            P += F;
            continue;
        }
        const double dk = std::fabs(line_position(s, d, i) - line_position(s, d, k));
        // With D 4000 mm, dk 1000 mm and F 8 kN, line i takes (4000 - 1000) × 8 / 4000 = 6 kN; the
        // remaining 2 kN reach the neighbour when its own force is computed.
        if (dk < D) P += static_cast<float>((D - dk) * F / D);
    }
    return P;
}

// Distance (mm) from line i to wall line n of the storey; 0 when there is none.
double lever(int s, int d, int i, int n) {
    if (n < 0 || n >= diaphragm_line_count(d)) return 0.0;
    return std::fabs(line_position(s, d, i) - line_position(s, d, n));
}

// Adds three parts: the shear of the line above on i itself, then the stretches before and after
// it up to the nearest wall line of this storey. Without a neighbour on one side the stretch runs
// to the edge of the grid and its shears go to i undivided.
float shears_from_above(int mode, int s, int d, int i, int c) {
    const int count = diaphragm_line_count(d);
    float P = wall_line(s + 1, d, i) ? upper_shear(mode, s, d, i, c) : 0.0f;
    int p = i - 1;
    while (p >= 0 && !wall_line(s, d, p)) --p;
    const double before = lever(s, d, i, p);
    if (before < no_lever) p = -1;
    P += lever_shares(mode, s, d, i, c, p + 1, i - 1, before);
    int n = i + 1;
    while (n < count && !wall_line(s, d, n)) ++n;
    const double after = lever(s, d, i, n);
    if (after < no_lever) n = count;
    P += lever_shares(mode, s, d, i, c, i + 1, n - 1, after);
    return P;
}

// The floor multiplier of each cell of the storey: the smallest of the placements that
// cover it, 0 where none does. Indexed [y][x].
using cell_grid = float[node_grid_size][node_grid_size];

// Overlapping placements keep the lower value: 0.7 over 1.2 gives 0.7. A placement with a negative
// corner is skipped, so its cells count as having no floor unless another one covers them.
void fill_cells(int s, cell_grid& cells) {
    for (auto& row : cells) std::fill(std::begin(row), std::end(row), unplaced);
    for (const region_rect& r : storey_regions(s)) {
        if (r.x0 < 0 || r.y0 < 0 || r.x1 < 0 || r.y1 < 0) continue;
        for_each_cell(r, [&](int x, int y) { cells[y][x] = std::min(cells[y][x], r.multiplier); });
    }
    for (auto& row : cells)
        for (float& cell : row)
            if (cell > unplaced_floor) cell = 0.0f;
}

// Cell at position k along section line l of direction d.
float cell_on(const cell_grid& cells, int d, int l, int k) {
    return d == 0 ? cells[l][k] : cells[k][l];
}

// Compares the sums of multiplier × length for the cell rows from `from` up to, but not including,
// `to`. A row with 2 m of 1.0 and 4 m of 0.5 gives 4. The strict comparison keeps the first of
// equal rows; an empty range gives -1, and the caller then collects nothing.
int weakest_section(const cell_grid& cells, int d, int from, int to) {
    const int positions = region_grid_lines(d) - 1;
    int section = -1;
    float best = no_section;
    for (int l = from; l < to; ++l) {
        float S = 0;
        for (int k = 0; k < positions; ++k)
            S += cell_on(cells, d, l, k) * static_cast<float>(span_length(d, k, l));
        if (S < best) {
            best = S;
            section = l;
        }
    }
    return section;
}

void collect_segments(const cell_grid& cells, int d, int b, interval_capacity_record& record) {
    const int positions = region_grid_lines(d) - 1;
    bool in_run = false;
    for (int k = 0; k < positions; ++k) {
        const float value = cell_on(cells, d, b, k);
        // A cell without floor ends the run, so equal multipliers on both sides of an opening stay
        // two segments.
        if (value < no_multiplier) {
            in_run = false;
            continue;
        }
        const float depth = static_cast<float>(span_length(d, k, b));
        const float second = static_cast<float>(span_length(d, k, b + 1));
        // Exact equality works here because the cell values are copied from the placements, not
        // calculated.
        if (in_run && record.segments[record.segment_count - 1].multiplier == value) {
            diaphragm_segment& run = record.segments[record.segment_count - 1];
            run.depth += depth;
            run.second_side += second;
            continue;
        }
        if (record.segment_count == interval_segment_capacity) return;
        record.segments[record.segment_count++] = {value, depth, second, 0.0f};
        in_run = true;
    }
}

// Takes the first usable entry in table order, not the one with the smallest sufficient capacity,
// so the order of the table decides the choice.
int hardware_for(float tension) {
    const horizontal_joint_spec* entries = vkcom.spec_tables.horizontal_joint_specs[0];
    for (int e = 0; e < horizontal_joints_per_group; ++e)
        if (entries[e].use_flag != 0 && entries[e].tensile_capacity >= tension) return e + 1;
    return 0;
}

}  // namespace

// The lines that resist loading d are counted by the other direction's grid; the clamp keeps loops
// over them within the grid's capacity.
int diaphragm_line_count(int d) {
    return std::clamp(vkcom.spnmax[1 - d], 0, max_grid_lines);
}

float line_diaphragm_force(int mode, int s, int d, int i, int c, float alpha, float C, float W) {
    float P = alpha * C * W;
    if (!is_top_storey(s) && s + 1 < storey_result_slots) P += shears_from_above(mode, s, d, i, c);
    return P;
}

// The first pass sums forces, shears and band terms over the wall lines; the second needs the
// finished Cα to interpolate the band factors. C comes from result slot s + 1, so s must leave
// room for that slot.
seismic_balance calc_seismic_balance(int s, int d, int c) {
    seismic_balance b;
    storey_result_record& r = vkcom.kcal[s];
    const float C = ki(vkcom.kcal[s + 1], d);
    float previous = 0;
    const int count = diaphragm_line_count(d);
    for (int i = 0; i < count; ++i) {
        if (!wall_line(s, d, i)) continue;
        const float alpha = line_torsion_factor(r, d, i, c);
        const float band = diaphragm_band_weight(r, d, i);
        const float weight = diaphragm_line_weight(r, d, i);
        b.balance_sum_p += line_diaphragm_force(0, s, d, i, c, alpha, C, weight);
        b.balance_sum_v += line_seismic_shear(r, d, i, c);
        // The first wall line has no line before it, so its band stays out of both sums.
        if (previous > no_factor) {
            b.balance_sum_cur += band * alpha;
            b.balance_sum_prev += band * previous;
        }
        previous = alpha;
    }
    b.balance_sum_prev *= C;
    b.balance_sum_cur *= C;
    const float spread = b.balance_sum_prev - b.balance_sum_cur;
    // Solves P + cur + Cα × (prev - cur) = V. With V 50, P 40, cur 6 and prev 10, Cα is 4 / 4 = 1.
    // When the two band sums nearly agree the division has no meaning and Cα stays 0.
    if (std::fabs(spread) >= balanced)
        b.c_alpha = (b.balance_sum_v - b.balance_sum_p - b.balance_sum_cur) / spread;
    previous = 0;
    for (int i = 0; i < count; ++i) {
        if (!wall_line(s, d, i)) continue;
        const float alpha = line_torsion_factor(r, d, i, c);
        // Cα 0 gives this line's α and Cα 1 the previous line's; with previous 1.2, α 1.0 and Cα
        // 0.5 the factor is 1.1.
        if (previous > no_band_factor && b.band_factor_count < band_factor_capacity)
            b.band_factors[b.band_factor_count++] = (previous - alpha) * b.c_alpha + alpha;
        previous = alpha;
    }
    return b;
}

int interval_capacity(int s, int d, int from, int to, interval_capacity_record& record) {
    record = interval_capacity_record{};
    // The routine's own work grid, filled afresh by every call.
    static cell_grid cells;
    // The static grid is shared by all calls, so two calls must not run at the same time.
    fill_cells(s, cells);
    const int section = weakest_section(cells, d, from, to);
    if (section >= 0) collect_segments(cells, d, section, record);
    for (int n = 0; n < record.segment_count; ++n) {
        diaphragm_segment& g = record.segments[n];
        // The shorter of the two sides counts: depth 3.64 with second side 2.73 becomes 2.73. A
        // depth under 0.1 m also gives way to the second side, provided that one is longer than
        // 0.1 m.
        if (g.second_side > short_side && (g.depth < short_side || g.depth > g.second_side))
            g.depth = g.second_side;
        g.shear = g.multiplier * g.depth * diaphragm_unit_shear;
        record.total_shear += g.shear;
        record.largest_multiplier = std::max(record.largest_multiplier, g.multiplier);
    }
    record.span = static_cast<float>(
        0.001 * std::fabs(line_position(s, d, to) - line_position(s, d, from)));
    // A largest multiplier of 0.7 over a 4 m span gives 0.7 × 4 × 1.96 × 0.5 = 2.744 kN.
    record.required_tension =
        record.largest_multiplier * record.span * diaphragm_unit_shear * 0.5f;
    record.hardware = hardware_for(record.required_tension);
    // Raised only after the loop, so the zero segment adds nothing to the totals and merely gives
    // callers a row to show.
    if (record.segment_count == 0) record.segment_count = 1;
    return record.segment_count;
}

double span_length(int d, int i, int j) {
    // Clamping j lets collect_segments ask for the far side b + 1 even at the last grid line,
    // while a position i outside the grid has no length.
    j = std::clamp(j, 0, node_grid_size - 1);
    if (i < 0 || i + 1 >= node_grid_size) return 0.0;
    const node_row* rows = vkcom.htbl[0];
    const double a = d == 0 ? rows[j][i].za[0] : rows[i][j].za[1];
    const double b = d == 0 ? rows[j][i + 1].za[0] : rows[i + 1][j].za[1];
    return 0.001 * std::fabs(b - a);
}
