// Anchor bolts of the columns on sills: sizes, capacities, report tables and plan marks.
#include "calc/foundation/anchor_bolts.h"

#include "calc/foundation/foundation_beams.h"
#include "construction/derivation_lines.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/frame_drawing.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "output/text_targets.h"
#include "output/window_points.h"
#include "platform/text.h"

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
    double least_c;
    double m12;
    double m16;
};
constexpr bolt_shear_values bolt_shear_table[] = {
    {25.4, 9.18, 16.32}, {22.4, 8.62, 15.33}, {19.4, 8.02, 14.26}};

// Analysis cases whose wall-line strengths the shear table compares.
constexpr int compared_cases = 5;

// Figure layout of the bolt marks.
constexpr double bolt_distance = 120.0;  // mm from the column node
constexpr double bolt_mark_radius = 30.0;
constexpr double m16_inner_radius = 15.0;

constexpr int full_page_lines = 80;

const char* const tension_heading[] = {
    "┌───────────┬───────┬────┬────────┬───┐",
    "│ 　　   柱位置  　　　│              │アンカー│　　　　　　　　│　　　│",
    "├─────┬─────┤接合部必要耐力│ ボルト │短期許容引張耐力│ 判定 │",
    "│  Ｙ通り  │  Ｘ通り  │    （kN）    │   径　 │　　 （kN） 　　│　　　│"};
const char* const tension_separator =
    "├─────┼─────┼───────┼────┼────────┼───┤";
const char* const tension_closing =
    "└─────┴─────┴───────┴────┴────────┴───┘";

const char* const shear_heading[] = {
    "┌────┬─────────┬───────────────┐",
    "│　　　　│　１階鉛直構面の　│        アンカーボルト        │",
    "│　通り　│短期許容せん断耐力├──┬────┬───────┤",
    "│　　　　│　 　　(kN) 　　　│ 径 │必要本数│ 許容耐力(kN) │",
    "├────┼─────────┼──┼────┼───────┤"};
const char* const shear_separator = "├────┼─────────┼──┼────┼───────┤";
const char* const shear_closing = "└────┴─────────┴──┴────┴───────┘";

double sill_stress(int element) {
    const int species = building_sill().species;
    if (species == 0) return 0.0;
    return vkcom.wood_stresses.wood_stress_table[species - 1][element] * 0.01;
}

// The live column standing at a node of the counted grid, or null.
const column_record* column_at(int storey, int y, int x) {
    if (storey < 0 || storey >= storey_slot_count || check_grid_index(0, 0, storey, y, x) != 0)
        return nullptr;
    return column_at_node(storey, y, x);
}

double effective_bolt_area(int bolt_size) {  // mm2, for tension
    if (bolt_size == 12) return 84.8;
    if (bolt_size == 16) return 157.0;
    return 0.0;
}

double washer_area(double force) {  // mm2, by the force the bolt holds (kN)
    if (force <= 6.4) return 1600.0;
    if (force <= 14.4) return 2916.0;
    if (force <= 25.6) return 6400.0;
    return 0.0;
}

bool sill_beam_passes(int storey, int y, int x) {
    model_segment span;
    return sill_beam_at_node(rising_wall_width, 0, storey, y, x, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 0, storey, y, x - 1, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 1, storey, y, x, span) != 0 ||
           sill_beam_at_node(rising_wall_width, 1, storey, y - 1, x, span) != 0;
}

void put_lines(const char* const* lines, int count) {
    for (int k = 0; k < count; ++k) put_text_line(lines[k]);
}

// --- Tension table ---

void put_tension_row(int y, int x, double capacity, bool new_y_line) {
    double allowable = 0.0;
    const int verdict = anchor_bolt_allowable_tension(12, capacity, allowable);
    const char* judgement = verdict == 0 ? "OK" : "NG";
    const std::string x_name = grid_name(0, x);
    if (!new_y_line) {
        put_text_line(platform::format_text(
            "│　        │　%7s │   %8.2f   │   M%d  │　　%8.2f　　│　%s　│", x_name.c_str(),
            capacity, 12, allowable, judgement));
        return;
    }
    put_text_line(tension_separator);
    put_text_line(platform::format_text(
        "│　%7s │　%7s │   %8.2f   │   M%d  │　　%8.2f　　│　%s　│", grid_name(1, y).c_str(),
        x_name.c_str(), capacity, 12, allowable, judgement));
}

// --- Shear table ---

struct per_bolt_shear {
    double m12;
    double m16;
};

// The per-bolt shear values of the sill's species; false when it has none.
bool sill_bolt_shear(per_bolt_shear& values) {
    if (building_sill().species == 0) return false;
    const double c = sill_short_term_compression() * 2.0 * 0.9090909090909090;
    for (const bolt_shear_values& row : bolt_shear_table) {
        if (c >= row.least_c) {
            values = {row.m12, row.m16};
            return true;
        }
    }
    return false;
}

bool line_carries_sill(int direction, int storey, int line) {
    model_segment span;
    const int last = direction == 0 ? plan_span_count_x : plan_span_count_y;
    for (int k = 0; k <= last; ++k) {
        const int y = direction == 0 ? line : k;
        const int x = direction == 0 ? k : line;
        if (sill_beam_at_node(rising_wall_width, direction, storey, y, x, span) != 0) return true;
    }
    return false;
}

void put_shear_note(const per_bolt_shear& bolt) {
    put_text_line(shear_closing);
    put_text_line("");
    put_text_line(platform::format_text(
        " ※アンカーボルト1本あたりの短期許容せん断耐力   M16＝%.2fkN、 M12＝%.2fkN", bolt.m16,
        bolt.m12));
}

// One direction of the shear table; returns the rows written.
int put_shear_direction(int direction, int storey, const per_bolt_shear& bolt) {
    const int last = direction == 0 ? plan_span_count_y : plan_span_count_x;
    int rows = 0;
    // Rows since the heading; a heading repeated after a page break is followed by two
    // rows without a separator.
    int rows_on_page = 0;
    for (int line = 0; line <= last; ++line) {
        if (!line_carries_sill(direction, storey, line)) continue;
        const double strength = line_shear_capacity(direction, storey, line);
        if (strength <= 0.0001) continue;
        if (rows == 0) {
            print_anchor_shear_heading(direction);
        } else if (is_page_full(full_page_lines)) {
            put_shear_note(bolt);
            break_to_fresh_page();
            print_anchor_shear_heading(direction);
            rows_on_page = -1;
        }
        if (rows_on_page > 0) put_text_line(shear_separator);
        const int m12_count = static_cast<int>(std::ceil(strength / bolt.m12));
        const int m16_count = static_cast<int>(std::ceil(strength / bolt.m16));
        put_text_line(platform::format_text("│ %7s│    %10.2f    │ 12 │  %4d  │  %10.2f  │",
                                            grid_name(1 - direction, line).c_str(), strength,
                                            m12_count, m12_count * bolt.m12));
        put_text_line(platform::format_text(
            "│        │                  │ 16 │  %4d  │  %10.2f  │", m16_count,
            m16_count * bolt.m16));
        ++rows;
        ++rows_on_page;
    }
    return rows;
}

// --- Plan marks ---

model_point node_point(int storey, int y, int x) {
    const double* za = vkcom.htbl[storey][y][x].za;
    return {za[0], za[1], 0.0};
}

// The neighbouring node the bolt of the direction points to, or false when no sill beam
// leaves the column in that direction.
bool bolt_side(int direction, int storey, int y, int x, model_point& towards) {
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
        model_point band[4];
        go_behind = find_bearing_wall_across_span(direction, storey, behind_y, behind_x, band) == 1;
    }
    towards = go_behind ? behind.start : ahead.end;
    return true;
}

void draw_bolt_mark(const model_point& bolt, int bolt_size) {
    const model_point c = window_paper_point(bolt.x, bolt.y);
    const auto circle = [&c](double r) { draw_circle(c.x - r, c.y - r, c.x + r, c.y + r); };
    circle(bolt_mark_radius);
    if (bolt_size == 16) circle(m16_inner_radius);
}

}  // namespace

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
    const int entry = column->joint_spec >= 1 ? column->joint_spec : column->placed_joint();
    return entry >= 1 && entry <= column_joint_written_entries ? entry : 0;
}

double column_joint_capacity_at_node(int storey, int y, int x) {
    const int entry = column_joint_at_node(storey, y, x);
    if (entry == 0) return -1.0;
    const double capacity = vkcom.spec_tables.column_joint_specs[entry - 1].capacity;
    return capacity < least_joint_capacity ? -1.0 : capacity;
}

int anchor_bolt_size_at_column(int storey, int y, int x) {
    const double capacity = column_joint_capacity_at_node(storey, y, x);
    if (capacity < 0.0) return 0;
    return capacity > m12_joint_capacity ? 16 : 12;
}

int sill_beam_at_node(int width_kind, int direction, int storey, int y, int x,
                      model_segment& span) {
    foundation_node start;
    if (find_foundation_beam_start_outline(direction, storey, y, x, start, span) == 0) return 0;
    double width = 0.0;
    const int number =
        foundation_beam_over_node(width_kind, direction, storey, start.y, start.x, width);
    foundation_beam_record* beam = foundation_beam(number);
    return beam != nullptr && beam->no_sill() == 0 ? number : 0;
}

void for_each_m12_sill_column(int storey, const bolted_column_visit& visit) {
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    for (int y = 0; y <= plan_span_count_y; ++y)
        for (int x = 0; x <= plan_span_count_x; ++x) {
            if (column_at(storey, y, x) == nullptr || !sill_beam_passes(storey, y, x)) continue;
            if (anchor_bolt_size_at_column(storey, y, x) != 12) continue;
            const double capacity = column_joint_capacity_at_node(storey, y, x);
            if (capacity >= least_tabled_capacity) visit(y, x, capacity);
        }
}

int anchor_bolt_allowable_tension(int bolt_size, double force, double& capacity) {
    const double steel = effective_bolt_area(bolt_size) * bolt_tensile_stress;
    // A force of exactly 30 kN is shared by two washers.
    const double washer_force = force == 30.0 ? force * 0.5 : force;
    const double washer = washer_area(washer_force);
    if (building_sill().species == 0) return -1;
    const double bearing = sill_short_term_partial_compression() * washer;
    capacity = std::min(steel, bearing) * 0.001;
    return force >= capacity ? -1 : 0;
}

double line_shear_capacity(int direction, int storey, int grid_index) {
    if (values_differ(vkcom.wall_capacity_per_multiplier, 0.0) == 0) return 0.0;
    if (grid_index < 0 || grid_index >= result_line_rows || storey < 0 ||
        storey >= storey_result_slots)
        return 0.0;
    double largest = 0.0;
    for (int c = 0; c < compared_cases; ++c)
        largest = std::max(
            largest, line_strength(vkcom.storey_result_blocks[c][storey], direction, grid_index) *
                         0.001);
    return largest;
}

void check_anchor_bolt_tension(int storey) {
    put_text_line("");
    put_text_line("");
    put_text_line("アンカーボルトの引張耐力検定");
    put_text_line("");
    bool heading_due = true;
    bool any_row = false;
    int previous_y = -1;
    for_each_m12_sill_column(storey, [&](int y, int x, double capacity) {
        if (heading_due) {
            put_lines(tension_heading, 4);
            heading_due = false;
            previous_y = -1;
        }
        put_tension_row(y, x, capacity, y != previous_y);
        previous_y = y;
        any_row = true;
        if (is_page_full(full_page_lines)) {
            put_text_line(tension_closing);
            break_to_fresh_page();
            heading_due = true;
        }
    });
    if (any_row && !heading_due) put_text_line(tension_closing);
}

int check_anchor_bolt_shear(int storey) {
    per_bolt_shear bolt{};
    if (!sill_bolt_shear(bolt)) return -1;
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    put_text_line("");
    put_text_line("");
    put_text_line("アンカーボルトのせん断に対する算定");
    if (put_shear_direction(0, storey, bolt) > 0) put_text_line(shear_closing);
    if (put_shear_direction(1, storey, bolt) > 0) put_shear_note(bolt);
    return 0;
}

void print_anchor_shear_heading(int direction) {
    put_text_line("");
    put_text_line("");
    put_text_line(direction == 0 ? "Ｘ方向" : "Ｙ方向");
    put_lines(shear_heading, 5);
}

int draw_column_base_marks(int storey, int x, int y) {
    const int bolt_size = anchor_bolt_size_at_column(storey, y, x);
    if (bolt_size == 0) return -1;
    set_dxf_layer(dxf_layer::anchor_bolts);
    const model_point column = node_point(storey, y, x);
    int result = 0;
    for (int direction = 0; direction < 2; ++direction) {
        model_point towards;
        if (!bolt_side(direction, storey, y, x, towards)) continue;
        const double angle = vector_angle_rad({column.x, column.y}, {towards.x, towards.y});
        plane_point bolt;
        point_at_angle({column.x, column.y}, angle, bolt_distance, bolt);
        draw_bolt_mark({bolt.x, bolt.y, 0.0}, bolt_size);
        result = bolt_size == 16 ? 2 : 1;
    }
    return result;
}
