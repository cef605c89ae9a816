// The foundation model build and its transfer to the foundation calculator.
#include "calc/foundation/foundation_model_build.h"

#include "calc/foundation/foundation_beams.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "calc/foundation/mat_sections.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/calc_logs.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double concrete_unit_weight = 24.0;  // kN/m3
constexpr double no_embedment = 0.00001;       // m
constexpr double least_total_load = 1e-6;      // kN

foundation_beam_record& beam_of(int number) {
    return *foundation_beam(number);
}

// The first-floor design load of the first load kind, N/m2.
double first_floor_load() {
    return vkcom.kkjv[0].kval[1];
}

bool is_mat_foundation() {
    return vkcom.design_policy.mat_foundation_flag != 0;
}

void clear_computed_loads() {
    for (foundation_beam_record& beam : vkcom.foundation_beam_layout) {
        beam.column_load() = beam.wall_weight() = beam.added_load() = 0.0f;
        for (int side = 0; side < 2; ++side)
            beam.division_load(side) = beam.division_area(side) = 0.0f;
    }
}

// The long-term axial force of the column standing at the node, with its snow load in a
// heavy-snow area, kN; 0 without a column or node forces.
double column_axial_load(int storey, int y, int x) {
    model_point outline[4];
    if (column_outline_at_node(storey, y, x, outline) == 0) return 0.0;
    const node_force_record* forces = node_force_entry(vkcom.htbl[storey][y][x]);
    if (forces == nullptr) return 0.0;
    double load = forces->values[node_force_n];
    if (vkcom.general_items.heavy_snow_flag != 0)
        load += forces->values[node_force_ns] * vkcom.general_items.long_term_snow_reduction * 0.01;
    return load;
}

bool beam_covers_span(int direction, int storey, int y, int x) {
    model_point ends[4];
    return find_foundation_beam_over_span(rising_wall_width, direction, 1, storey, y, x, ends) != 0;
}

// The spans of beams at the node, both directions, that are not the beam's own: the
// crossing direction's two and, at an end, the one of the beam's own line beyond it.
int other_spans_at_node(int direction, int storey, int y, int x, bool at_start, bool at_end) {
    const int crossing = 1 - direction;
    const int back_y = crossing == 1 ? y - 1 : y, back_x = crossing == 0 ? x - 1 : x;
    int count = (beam_covers_span(crossing, storey, y, x) ? 1 : 0) +
                (beam_covers_span(crossing, storey, back_y, back_x) ? 1 : 0);
    const int before_y = direction == 1 ? y - 1 : y, before_x = direction == 0 ? x - 1 : x;
    if (at_start && beam_covers_span(direction, storey, before_y, before_x)) ++count;
    if (at_end && beam_covers_span(direction, storey, y, x)) ++count;
    return count;
}

// The load of the columns standing on the beam. A column is shared by the spans of beams
// meeting at its node, each beam taking the part of its own spans there, so that it counts
// once whether the beams end there or run through.
double columns_on_beam(int direction, int storey, const foundation_beam_record& beam) {
    const int first = (direction == 0 ? beam.start_x : beam.start_y) - 1;
    const int last = (direction == 0 ? beam.end_x : beam.end_y) - 1;
    double load = 0.0;
    for (int along = first; along <= last; ++along) {
        const int y = direction == 0 ? beam.start_y - 1 : along;
        const int x = direction == 0 ? along : beam.start_x - 1;
        const double column = column_axial_load(storey, y, x);
        if (column == 0.0) continue;
        const bool at_start = along == first, at_end = along == last;
        const int own = (at_start ? 0 : 1) + (at_end ? 0 : 1);
        if (own == 0) continue;
        const int others = other_spans_at_node(direction, storey, y, x, at_start, at_end);
        load += column * own / (own + others);
    }
    return load;
}

// The rising wall's weight over the length (mm); without embedment the slab takes the
// lower portion of the wall.
double rising_wall_weight(int number, double length) {
    foundation_beam_record& beam = beam_of(number);
    const double slab = values_differ(foundation_embedment_depth(number), 0.0) == 0
                            ? beam_slab_thickness(beam)
                            : 0.0;
    return length * 0.001 * beam.rising_width() * 0.01 * (beam.rising_height() - slab) * 0.01 *
           concrete_unit_weight;
}

double beam_added_load(foundation_beam_record& beam, double length) {
    double load = length * 0.001 * beam.added_line_load() * 0.001 + beam.added_point_load() * 0.001;
    if (beam.divide_first_floor() == 0)
        load += length * 0.001 * beam.floor_load_width() * 0.01 * first_floor_load() * 0.001;
    return load;
}

void compute_beam_loads(int direction, int storey, int number) {
    foundation_beam_record& beam = beam_of(number);
    const model_point start = foundation_node_position(storey, beam.start_y - 1, beam.start_x - 1);
    const model_point end = foundation_node_position(storey, beam.end_y - 1, beam.end_x - 1);
    const double length = point_distance({start.x, start.y}, {end.x, end.y});
    beam.column_load() = static_cast<float>(columns_on_beam(direction, storey, beam));
    beam.wall_weight() = static_cast<float>(rising_wall_weight(number, length));
    beam.added_load() = static_cast<float>(beam_added_load(beam, length));
    beam.length() = static_cast<float>(length * 0.001);
}

// Calls visit(direction, number) for every valid real beam of every foundation storey.
template <typename Visit>
void for_each_foundation_beam(Visit visit) {
    for (int storey : foundation_storeys())
        for_each_storey_foundation_beam(
            storey, false, [&](int direction, int, int, int number) { visit(direction, number); });
}

float beam_total_load(foundation_beam_record& beam) {
    return beam.column_load() + beam.wall_weight() + beam.added_load();
}

// "Y1(X1～X3)": the beam's own grid line and the lines of its ends.
std::string footing_name(int direction, const foundation_beam_record& beam) {
    const int across = 1 - direction;
    const int line = (direction == 0 ? beam.start_y : beam.start_x) - 1;
    const int from = (direction == 0 ? beam.start_x : beam.start_y) - 1;
    const int to = (direction == 0 ? beam.end_x : beam.end_y) - 1;
    return platform::format_text("%s(%s～%s)", grid_name(across, line).c_str(),
                                 grid_name(direction, from).c_str(),
                                 grid_name(direction, to).c_str());
}

void store_footing_name(const std::string& name) {
    char(&field)[32] = vkcom.kiso.footing_names[0];
    std::memset(field, 0, sizeof field);
    std::strncpy(field, name.c_str(), sizeof field - 1);
    cut_sjis_text(field, static_cast<int>(sizeof field) - 1);
}

// The slab area of every mat area and the extent of the area with the largest mean pressure.
void transfer_mat_areas() {
    double slab_area = 0.0;
    double largest_pressure = 0.0;
    model_point panel[2];
    for (int storey : foundation_storeys())
        for (int area = 1; area <= foundation_work.mat_area_count; ++area) {
            mat_area_sum sum;
            if (sum_mat_area_sections(storey, area, sum) == 0) continue;
            slab_area += sum.area;
            const double pressure = sum.area > 0.0 ? sum.load / sum.area : 0.0;
            if (pressure > largest_pressure) {
                largest_pressure = pressure;
                panel[0] = sum.box[0];
                panel[1] = sum.box[1];
            }
        }
    const double width = panel[1].x - panel[0].x, height = panel[1].y - panel[0].y;
    vkcom.kiso.mat_values[0] = static_cast<float>(slab_area);
    vkcom.kiso.mat_panels[0][0] = static_cast<float>(std::min(width, height) * 0.001);
    vkcom.kiso.mat_panels[0][1] = static_cast<float>(std::max(width, height) * 0.001);
}

// The total length and, as the first individual footing, the beam with the largest load
// per metre.
void transfer_strip_footings() {
    double total_length = 0.0;
    double largest = 0.0;
    std::string name;
    float load = 0.0f, length = 0.0f;
    for_each_foundation_beam([&](int direction, int number) {
        foundation_beam_record& beam = beam_of(number);
        total_length += beam.length();
        const float total = beam_total_load(beam);
        const double per_metre =
            total > least_total_load && beam.length() > 0.0f ? total / beam.length() : 0.0;
        if (per_metre <= largest) return;
        largest = per_metre;
        name = footing_name(direction, beam);
        load = total;
        length = beam.length();
    });
    vkcom.kiso.strip_values[1] = static_cast<float>(total_length);
    store_footing_name(name);
    vkcom.kiso.footing_loads[0] = load;
    vkcom.kiso.footing_lengths[0] = length;
}

}  // namespace

void build_foundation_model() {
    clear_computed_loads();
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    const bool divides_first_floor = uses_first_floor_division() == 1;
    const bool sections = is_mat_foundation() || divides_first_floor;
    if (sections) build_mat_sections();
    // The columns are looked up over the whole counted grid, whatever figure was set up last.
    const whole_grid_scope columns;
    for (int storey : foundation_storeys()) {
        bool has_beams = false;
        for_each_storey_foundation_beam(storey, false, [&](int direction, int, int, int number) {
            compute_beam_loads(direction, storey, number);
            has_beams = true;
        });
        if (!sections || !has_beams) continue;
        run_mat_division(storey);
        add_divided_first_floor_loads(storey);
        if (is_mat_foundation() && divides_first_floor) run_mat_division(storey);
    }
}

int run_mat_division(int storey) {
    if (storey == 0 && vkcom.building_shape.structure_kind > 1) return -1;
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result result;
        mat_load_division(divide_section, storey, section, result);
    }
    return 0;
}

int uses_first_floor_division() {
    int found = 0;
    for_each_foundation_beam([&found](int, int number) {
        if (beam_of(number).divide_first_floor() == 1) found = 1;
    });
    return found;
}

void add_divided_first_floor_loads(int storey) {
    // Each beam's tiles over every divided section it lies along, m2.
    std::map<int, double> divided;
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result found;
        if (section_first_floor(storey, section, found) != first_floor_reach::divided) continue;
        for (const auto& [number, slots] : section_tile_areas(storey, section))
            divided[number] += slots[0] + slots[1];
    }
    for (const auto& [number, area] : divided)
        beam_of(number).added_load() += static_cast<float>(first_floor_load() * 0.001 * area);
}

std::vector<unreached_first_floor> unreached_first_floor_sections(int storey) {
    std::vector<unreached_first_floor> sections;
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result found;
        if (section_first_floor(storey, section, found) != first_floor_reach::unreached)
            continue;
        const double area = section_floor_area(section, found.rect);
        sections.push_back({section, found.rect, area, area * first_floor_load() * 0.001});
    }
    return sections;
}

std::string unreached_first_floor_text(const unreached_first_floor& s) {
    const foundation_grid_rect& r = s.rect;
    return platform::format_text(
        "1階床を荷重割できない区画　階[%d] X[%s～%s] Y[%s～%s] 面積 %.2f(m2) 荷重 %.2f(kN)",
        r.start.level + 1, grid_name(0, r.start.x - 1).c_str(), grid_name(0, r.end.x - 1).c_str(),
        grid_name(1, r.start.y - 1).c_str(), grid_name(1, r.end.y - 1).c_str(), s.area, s.load);
}

int check_first_floor_division() {
    for (int storey : foundation_storeys())
        for (const unreached_first_floor& s : unreached_first_floor_sections(storey))
            append_warning_message("基礎梁配置警告： " + unreached_first_floor_text(s));
    return 0;
}

void transfer_layout_to_foundation_data() {
    build_foundation_model();
    double weight = 0.0, wall_weight = 0.0;
    for_each_foundation_beam([&](int, int number) {
        foundation_beam_record& beam = beam_of(number);
        weight += beam.column_load() + beam.added_load();
        wall_weight += beam.wall_weight();
    });
    vkcom.kiso.val[1] = static_cast<float>(weight);
    vkcom.kiso.val[2] = static_cast<float>(wall_weight);
    if (is_mat_foundation())
        transfer_mat_areas();
    else
        transfer_strip_footings();
}
