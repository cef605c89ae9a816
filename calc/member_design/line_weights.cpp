// Weights per wall line: the quantities of the bands and lines and their weights from the
// unit loads of the storey levels.
#include "calc/member_design/line_weights.h"

#include "calc/load_transfer/member_faces.h"
#include "calc/member_design/load_polygon_regions.h"
#include "calc/member_design/roof_outline.h"
#include "calc/member_nodes.h"
#include "calc/roof_load/roof_polygons.h"
#include "geometry/polygon_geometry.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// The weight items of a band or a line.
constexpr int item_count = 27;
using weight_items = std::array<double, item_count>;

constexpr int roof_item = 0;
constexpr int floor_item = 1;
constexpr int other_1_item = 2;       // others 1-9: items 2-10
constexpr int outer_above_item = 11;  // walls of the storey above: 11, 12
constexpr int outer_own_item = 13;    // walls of the storey: 13, 14
constexpr int column_item = 15;
constexpr int member_item = 16;
constexpr int kinds_above_item = 17;  // walls of kinds 1-5 of the storey above: 17-21
constexpr int kinds_own_item = 22;    // of the storey: 22-26
constexpr int weight_kinds = 11;      // floor, roof, others 1-9 of the load polygons

// A band or line quantity at or below this weighs nothing.
constexpr double quantity_floor = 0.0001;
constexpr double rest_floor = 0.00001;
// The whole grid before the first wall line, for the wall and load groups.
constexpr int from_grid_start = -99;

const char* const item_labels[item_count] = {
    "屋根", "床", "その他1", "その他2", "その他3", "その他4", "その他5", "その他6", "その他7",
    "その他8", "その他9", "外壁上", "内壁上", "外壁その階", "内壁その階", "柱追加荷重",
    "梁追加荷重"};

// Weight item of weight kind k of the load polygons (0 floor, 1 roof, 2-10 others 1-9).
int item_of_kind(int k) {
    return k == 0 ? floor_item : k == 1 ? roof_item : k;
}

// The storey and direction a weight computation walks: line i, position k on it.
struct weight_frame {
    int s;
    int d;
    int lines;
    int positions;
    bool polygons;         // the roof model carries the roofs
    int top_with_ph;       // the top storey, a penthouse counted
    int top_when_numbered; // the top storey, a numbered penthouse counted

    weight_frame(int storey_index, int direction)
        : s(storey_index),
          d(direction),
          lines(std::clamp(vkcom.spnmax[1 - direction], 0, max_grid_lines)),
          positions(std::clamp(vkcom.spnmax[direction], 0, max_grid_lines)),
          polygons(roof_model_has_load_polygons(vkcom.kai + vkcom.penthouse_as_fourth)),
          top_with_ph(vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0) - 1),
          top_when_numbered(vkcom.kai + vkcom.penthouse_as_fourth - 1) {}

    const node_record& node(int storey, int line, int k) const {
        return d == 0 ? vkcom.htbl[storey][line][k] : vkcom.htbl[storey][k][line];
    }
    bool wall_line(int i) const { return line_wall_flag(vkcom.kcal[s], d, i) != 0; }
    bool has_wall_line(int first, int end) const {
        for (int i = std::max(first, 0); i < end; ++i)
            if (wall_line(i)) return true;
        return false;
    }
};

// A band of lines from .. to - 1, as the groups take it.
struct band_range {
    int from;
    int to;
    bool from_start = false;  // the band begins at the start of the grid
    bool to_end = false;      // the band runs to the end of the grid
};

// The band from line `from` to line `to` for the area, wall and load groups (columns:
// `column_group`); false when the band is none.
bool band_of(const weight_frame& f, int from, int to, bool column_group, band_range& band) {
    band = {from, to};
    if (to >= f.lines + 1) {
        band.to = f.lines;
        band.to_end = true;
    }
    if (from == from_grid_start) {
        band.from = column_group ? -1 : 0;
        band.from_start = !column_group;
    } else if (from < 0) {
        return false;
    }
    return true;
}

// The weight item a floor cell's code feeds; -1 for none.
int cell_item(const weight_frame& f, int code, bool roof_panel) {
    if (code <= 0) return -1;
    if (code == 128 || code == 129)
        return roof_panel && !(f.polygons && f.s < f.top_with_ph) ? roof_item : floor_item;
    if (code == 64 || code == 65) return other_1_item;
    if (code == 32 || code == 33) return other_1_item + 1;
    if (code >= 200 && code <= 261 && code % 10 <= 1) return other_1_item + 2 + (code - 200) / 10;
    return floor_item;
}

double eaves_area(const eaves_counts& counts) {
    const storey_heights_area& h = vkcom.storey_heights;
    return counts.area(h.eaves_projection_x, h.eaves_projection_y);
}

void add_polygon_areas(const weight_frame& f, int c, int b, weight_items& items) {
    for (int k = 0; k < weight_kinds; ++k)
        items[item_of_kind(k)] += load_polygon_area_in_region(f.s, f.d, c, b, k);
}

// Floor cells, eaves and load polygons of the band.
void add_band_areas(const weight_frame& f, int from, int to, weight_items& items) {
    band_range band;
    if (!band_of(f, from, to, false, band)) return;
    for (int r = band.from; r < band.to; ++r)
        for (int k = 0; k < f.positions; ++k) {
            const node_record& corner = f.node(f.s, r, k);
            const int iy = f.d == 0 ? r : k, ix = f.d == 0 ? k : r;
            const int item = cell_item(f, corner.ss, is_roofed_cell(f.s, iy, ix) != 0);
            if (item < 0) continue;
            const node_record* corners[4] = {&vkcom.htbl[f.s][iy][ix], &vkcom.htbl[f.s][iy][ix + 1],
                                             &vkcom.htbl[f.s][iy + 1][ix + 1],
                                             &vkcom.htbl[f.s][iy + 1][ix]};
            double x[4], y[4];
            for (int n = 0; n < 4; ++n) {
                x[n] = corners[n]->za[0];
                y[n] = corners[n]->za[1];
            }
            items[item] += polygon_area_xy(4, x, y) * 1e-6;
        }
    if (!f.polygons || f.s >= f.top_with_ph) {
        roof_outline_table table;
        build_roof_outline_table(f.s, table);
        items[roof_item] += eaves_area(band_eaves(table, f.d, band.from, band.to, band.to_end));
    }
    add_polygon_areas(f, band.from, band.to, items);
}

double storey_height(int storey) {
    const storey_heights_area& h = vkcom.storey_heights;
    if (vkcom.penthouse_flag != 0 && storey >= vkcom.kai) return h.penthouse_storey_height;
    return h.storey_height[std::clamp(storey, 0, 2)];
}

// Adds the wall's length (m) to the accumulator of its kind; an outer wall of the storey
// itself with the wall-to-roof setting also brings the face up to the roof as length.
template <typename Wall>
void add_wall(int storey, Wall& wall, bool own_storey, weight_items& items) {
    double length = member_length(storey, wall);
    if (own_storey && vkcom.auto_outer_wall_roof_load != 0 && wall.exterior == 1) {
        double area = 0;
        member_face_area_below_roof(storey, wall.start_x, wall.start_y, wall.end_x, wall.end_y,
                                    area);
        const double h = storey_height(storey);
        if (h > 0.00001) length += area * 1e-6 / (0.5 * h);
    }
    const int kind = wall.wall_load_selection();
    const int first = own_storey ? kinds_own_item : kinds_above_item;
    const int outer = own_storey ? outer_own_item : outer_above_item;
    if (kind >= 1 && kind <= 5)
        items[first + kind - 1] += length;
    else
        items[wall.exterior == 1 ? outer : outer + 1] += length;
}

void add_node_walls(int storey, const node_record& node, int v, bool own_storey,
                    weight_items& items) {
    const int(&hcnt)[7][6] = vkcom.hcnt;
    if (bearing_wall_record* wall =
            starting_member(vkcom.w_h[storey], hcnt[bearing_wall_kind][storey], node.tw[v]))
        add_wall(storey, *wall, own_storey, items);
    if (wall_record* wall =
            starting_member(vkcom.k_h[storey], hcnt[wall_kind][storey], node.ww[v]))
        add_wall(storey, *wall, own_storey, items);
}

// The storey whose walls a wall group measures; -1 when there is none above.
int wall_storey(const weight_frame& f, bool own_storey) {
    if (own_storey) return f.s;
    return f.s >= f.top_with_ph ? -1 : f.s + 1;
}

// Whether member direction v counts on band line r: the members along the lines on the
// band's first line belong to that line, unless the band starts at the grid's start.
bool counts_on(const band_range& band, int r, int v, int d) {
    return !(v == d && r == band.from && !band.from_start);
}

void add_band_walls(const weight_frame& f, int from, int to, bool own_storey,
                    weight_items& items) {
    const int storey = wall_storey(f, own_storey);
    band_range band;
    if (storey < 0 || !band_of(f, from, to, false, band)) return;
    for (int r = band.from; r < band.to; ++r)
        for (int v = 0; v < 2; ++v)
            if (counts_on(band, r, v, f.d))
                for (int k = 0; k < f.positions; ++k)
                    add_node_walls(storey, f.node(storey, r, k), v, own_storey, items);
}

double column_load(int storey, const node_record& node) {
    const column_record* column = column_at_node(storey, node);
    return column != nullptr ? column->additional_load * 0.001 : 0.0;
}

void add_band_columns(const weight_frame& f, int from, int to, weight_items& items) {
    band_range band;
    if (!band_of(f, from, to, true, band)) return;
    for (int r = band.from + 1; r < band.to; ++r)
        for (int k = 0; k < f.positions; ++k) items[column_item] += column_load(f.s, f.node(f.s, r, k));
}

// Line loads of the member carrying loads from the node in direction v, and the added
// loads of a beam setting starting there with it (kN).
double member_loads(int storey, const node_record& node, int v) {
    double length = 0;
    int entry = 0;
    if (!leaving_member(storey, node, v, length, entry)) return 0.0;
    double load = 0;
    if (entry > 0 && entry <= spec_list_capacity) {
        const float* values = vkcom.wall_floor_spec_tables.line_load_list[entry - 1].floats;
        const general_items_area& general = vkcom.general_items;
        load += length * values[1] * 0.001;
        if (general.snow_load_flag != 0)
            load += length * values[2] * 0.001 * general.seismic_snow_reduction * 0.01;
    }
    const int reference = node.sg[v];
    if (reference <= 0 ||
        reference > std::min(vkcom.hcnt[beam_spec_kind][0], beam_spec_capacity))
        return load;
    const beam_spec_record& setting = beam_spec_table[reference - 1];
    if (!is_live(setting) || setting.transfer_added_load <= 0) return load;
    load += member_length(storey, setting) * setting.added_w * 0.001;
    if (setting.kind_code > 200) load += setting.added_p * 0.001;
    return load;
}

void add_band_member_loads(const weight_frame& f, int from, int to, weight_items& items) {
    band_range band;
    if (!band_of(f, from, to, false, band)) return;
    for (int r = band.from; r < band.to; ++r)
        for (int v = 0; v < 2; ++v)
            if (counts_on(band, r, v, f.d))
                for (int k = 0; k < f.positions; ++k)
                    items[member_item] += member_loads(f.s, f.node(f.s, r, k), v);
}

weight_items band_quantities(const weight_frame& f, int from, int to) {
    weight_items items{};
    if (from < 0) return items;
    add_band_walls(f, from, to, false, items);
    add_band_walls(f, from, to, true, items);
    add_band_areas(f, from, to, items);
    add_band_columns(f, from, to, items);
    add_band_member_loads(f, from, to, items);
    return items;
}

// Areas that belong to line i: its eaves, and everything before the first wall line and
// after the last.
void add_own_areas(const weight_frame& f, int i, bool first, bool last, weight_items& items) {
    double eaves = 0;
    if (!f.polygons || f.s >= f.top_when_numbered) {
        roof_outline_table table;
        build_roof_outline_table(f.s, table);
        eaves = eaves_area(line_eaves(table, f.d, i));
    }
    items[roof_item] = eaves;
    weight_items around{};
    if (first) {
        if (i > 0) add_band_areas(f, 0, i, around);
        add_polygon_areas(f, 0, region_before_line, around);
    }
    if (last) {
        weight_items after{};
        add_band_areas(f, i, f.lines + 1, after);
        add_polygon_areas(f, f.lines, region_beyond_line, after);
        if (after[roof_item] > rest_floor) after[roof_item] -= eaves;
        for (int k = 0; k <= other_1_item + 8; ++k) around[k] += after[k];
    }
    for (int k = 0; k <= other_1_item + 8; ++k) items[k] += around[k];
}

void add_own_walls(const weight_frame& f, int i, bool first, bool last, bool own_storey,
                   weight_items& items) {
    const int storey = wall_storey(f, own_storey);
    if (storey < 0) return;
    for (int k = 0; k < f.positions; ++k)
        add_node_walls(storey, f.node(storey, i, k), f.d, own_storey, items);
    if (first && i > 0) add_band_walls(f, from_grid_start, i, own_storey, items);
    if (last) add_band_walls(f, i, f.lines, own_storey, items);
}

void add_own_columns(const weight_frame& f, int i, bool first, bool last, weight_items& items) {
    for (int k = 0; k < f.positions; ++k) items[column_item] += column_load(f.s, f.node(f.s, i, k));
    if (first) add_band_columns(f, from_grid_start, i, items);
    if (last) add_band_columns(f, i, f.lines + 1, items);
}

void add_line_member_loads(const weight_frame& f, int line, weight_items& items) {
    for (int k = 0; k < f.positions; ++k)
        items[member_item] += member_loads(f.s, f.node(f.s, line, k), f.d);
}

void add_own_member_loads(const weight_frame& f, int i, bool first, bool last,
                          weight_items& items) {
    add_line_member_loads(f, i, items);
    if (first && i > 0) {
        add_band_member_loads(f, 0, i, items);
        add_line_member_loads(f, 0, items);
    }
    if (last) add_band_member_loads(f, i, f.lines, items);
}

weight_items line_own_quantities(const weight_frame& f, int i) {
    const bool first = !f.has_wall_line(0, i);
    const bool last = !f.has_wall_line(i + 1, f.lines);
    weight_items items{};
    add_own_walls(f, i, first, last, false, items);
    add_own_walls(f, i, first, last, true, items);
    add_own_areas(f, i, first, last, items);
    add_own_columns(f, i, first, last, items);
    add_own_member_loads(f, i, first, last, items);
    return items;
}

// Wall heights of a level (m): the outer walls with the walls of kinds 1-5, and the inner
// walls; 0 where the level has no such walls.
double outer_wall_height(int level) {
    storey_result_record& r = vkcom.kcal[level];
    double area = item_areas(r)[4], length = exterior_length(r);
    for (int c = 0; c < 5; ++c) {
        area += class_wall_areas(r)[c];
        length += class_wall_lengths(r)[c];
    }
    return length != 0 ? area / length : 0.0;
}

double inner_wall_height(int level) {
    storey_result_record& r = vkcom.kcal[level];
    return interior_length(r) != 0 ? item_areas(r)[5] / interior_length(r) : 0.0;
}

item_factors factors_of(int s, int k) {
    const bool above = k == outer_above_item || k == outer_above_item + 1 ||
                       (k >= kinds_above_item && k < kinds_own_item);
    storey_result_record& r = vkcom.kcal[above || k <= other_1_item + 8 ? s + 1 : s];
    const int level = above ? s + 1 : s;
    if (k == roof_item) return {item_unit_loads(r)[0]};
    if (k == floor_item) return {item_unit_loads(r)[2]};
    if (k == other_1_item) return {item_unit_loads(r)[6]};
    if (k == other_1_item + 1) return {item_unit_loads(r)[8]};
    if (k <= other_1_item + 8) return {other_item_unit_loads(r)[2 * (k - other_1_item - 2)]};
    if (k == column_item || k == member_item) return {0, 0, false, true};
    if (k == outer_above_item || k == outer_own_item)
        return {item_unit_loads(r)[4], outer_wall_height(level), true};
    if (k == outer_above_item + 1 || k == outer_own_item + 1)
        return {item_unit_loads(r)[5], inner_wall_height(level), true};
    const int kind = k - (above ? kinds_above_item : kinds_own_item);
    return {class_wall_unit_loads(r)[kind], outer_wall_height(level), true};
}

double weight_of(const item_factors& factors, double quantity) {
    if (factors.load) return quantity;
    return quantity * (factors.wall ? factors.height : 1.0) * factors.unit * 0.001;
}

// The storey label of the walls of the storey above, "PH" while that is a penthouse not
// numbered as a storey.
bool penthouse_above(int s) {
    return vkcom.penthouse_as_fourth == 0 && vkcom.penthouse_flag != 0 && s + 1 >= vkcom.kai;
}

std::string item_label(int s, int k) {
    const int rc = vkcom.zone_info.storey_number_offset;
    const bool above = k == outer_above_item || k == outer_above_item + 1 ||
                       (k >= kinds_above_item && k < kinds_own_item);
    const int storey_number = s + (above ? 2 : 1) + rc;
    const bool ph = above && penthouse_above(s);
    if (k >= outer_above_item && k <= outer_own_item + 1) {
        const char* wall = (k - outer_above_item) % 2 == 0 ? "外壁" : "内壁";
        return ph ? platform::format_text("%sPH階", wall)
                  : platform::format_text("%s%2d階", wall, storey_number);
    }
    if (k >= kinds_above_item) {
        const int kind = k - (above ? kinds_above_item : kinds_own_item) + 1;
        return ph ? platform::format_text("壁%d PH階", kind)
                  : platform::format_text("壁%d %2d階", kind, storey_number);
    }
    return item_labels[k];
}

// Turns the items into weights, summed once no further item weighs anything. Each weighing
// item gives its row.
weight_pass weigh_pass(int s, weight_items& items) {
    weight_pass pass;
    for (int k = 0; k < item_count; ++k) {
        const double quantity = items[k];
        if (std::fabs(quantity) <= quantity_floor) continue;
        const item_factors factors = factors_of(s, k);
        items[k] = weight_of(factors, quantity);
        const bool rest_empty = std::all_of(items.begin() + k + 1, items.end(),
                                            [](double q) { return std::fabs(q) <= rest_floor; });
        double sum = 0;
        if (rest_empty)
            for (double item : items) sum += item;
        pass.rows.push_back({item_label(s, k), factors, quantity, items[k], rest_empty, sum});
        if (rest_empty) {
            pass.summed = true;
            pass.sum = sum;
            return pass;
        }
    }
    return pass;
}

}  // namespace

direction_weights weigh_direction(int storey, int d) {
    const weight_frame f(storey - 1, d);
    direction_weights weights;
    int previous = -1;
    for (int i = 0; i < f.lines; ++i) {
        if (!f.wall_line(i)) continue;
        weight_items band = band_quantities(f, previous, i);
        previous = i;
        weight_items own = line_own_quantities(f, i);
        line_weights line{i, {}, {}};
        line.band = weigh_pass(f.s, band);
        line.own = weigh_pass(f.s, own);
        weights.total += line.band.sum;
        weights.total += line.own.sum;
        weights.lines.push_back(line);
    }
    return weights;
}

bool weighed_storey(int storey) {
    return storey >= 1 && storey <= storey_result_slots - 1;
}

void calc_line_weights(int storey) {
    if (!weighed_storey(storey)) return;
    storey_result_record& results = vkcom.kcal[storey - 1];
    for (int d = 0; d < 2; ++d)
        for (const line_weights& line : weigh_direction(storey, d).lines) {
            if (line.band.summed) diaphragm_band_weight(results, d, line.line) = static_cast<float>(line.band.sum);
            if (line.own.summed) diaphragm_line_weight(results, d, line.line) = static_cast<float>(line.own.sum);
        }
}
