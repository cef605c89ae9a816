// The weight table of the building: per level 40 load items (roof, floor, walls, other
// floor kinds, each for the seismic and the columns/beams use and a snow variant), the
// columns' additional loads and the line loads, summed into the seismic weight A, the
// columns/beams weight B and the snow-combination weight C of every level.
#include "calc/decimal_cut.h"
#include "calc/floor_load_kind.h"
#include "calc/load_transfer/member_faces.h"
#include "calc/member_nodes.h"
#include "calc/wall_quantity/storey_forces.h"
#include "calc/wall_quantity/wall_step_work.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// Load kinds of the load table.
constexpr int roof_kind = 3;
constexpr int interior_wall_kind = 5;  // storeys 1-3
constexpr int exterior_wall_kind = 8;  // storeys 1-3
constexpr int other_1_kind = 11;       // others 1-9
constexpr int penthouse_floor_kind = 20;
constexpr int penthouse_interior_kind = 21;
constexpr int penthouse_exterior_kind = 22;
constexpr int wall_class_kind = 23;  // walls 1-5

// Design-load uses of a load kind.
constexpr int columns_use = 1;
constexpr int seismic_use = 2;
constexpr int snow_use = 3;

// Further items of the weight table: the snow variants and the wall items.
constexpr int roof_snow_item = 10;
constexpr int other_snow_item = 28;  // others 3-9: items 28-34
constexpr int exterior_wall_item = 4;
constexpr int interior_wall_item = 5;
constexpr int class_wall_item = 35;

// Line loads of a storey: for the seismic and columns/beams sums (LA, LB), the columns
// and beams (LC) and the snow (LD).
constexpr int line_la = 0, line_lb = 1, line_lc = 2, line_ld = 3;

const load_kind_record& load_kind(int kind) {
    return vkcom.kkjv[kind];
}

// Snow percentages: long-term, seismic, and of the seismic combination.
struct snow_shares {
    bool heavy = false;
    double long_term = 0, seismic = 0, combination = 0;
};

snow_shares snow_settings() {
    const general_items_area& general = vkcom.general_items;
    return {general.heavy_snow_flag != 0, general.long_term_snow_reduction,
            general.seismic_snow_reduction, vkcom.seismic_combination_snow_reduction};
}

bool penthouse_storey(int storey) {
    return vkcom.penthouse_flag != 0 && storey == std::clamp(vkcom.kai, 0, 3);
}

double storey_height(int storey) {
    if (penthouse_storey(storey)) return vkcom.storey_heights.penthouse_storey_height;
    return storey >= 0 && storey < 3 ? vkcom.storey_heights.storey_height[storey] : 0.0;
}

// The floor kind of a level: level k carries the floor of storey k - 1; the roof level
// over the top storey carries none and keeps the kind of its number.
int floor_kind(int level) {
    const bool carries_floor = level >= 1 && (level < vkcom.kai || penthouse_storey(level));
    if (carries_floor) return carried_floor_load_kind(level - 1);
    return level <= 2 ? level : penthouse_floor_kind;
}

// The load kind of other n = 1-9.
int other_kind(int n) {
    return other_1_kind + n - 1;
}

// Weight-table item of other n = 1-9 for the seismic use; the next item is its
// columns/beams use.
int other_weight_item(int n) {
    return n == 1 ? other_1_item : n == 2 ? other_2_item : other_3_item + 2 * (n - 3);
}

// Snow-combination item of other n = 1-9.
int other_snow_weight_item(int n) {
    return n <= 2 ? 10 + n : other_snow_item + n - 3;
}

// Whether the storey below level k has a roof: a load polygon on its roof level or a
// roof panel among its floor cells.
bool level_has_roof(int level) {
    if (level < 1 || level >= roof_storey_count) return false;
    if (vkcom.roof_model[level].load_polygon_count > 0) return true;
    const int storey = level - 1;
    const int last_x = std::min(vkcom.spnmax[0] + 1, node_grid_size);
    const int last_y = std::min(vkcom.spnmax[1] + 1, node_grid_size);
    for (int y = 0; y < last_y; ++y)
        for (int x = 0; x < last_x; ++x)
            if (vkcom.s_h[storey][y][x].DM1 == 1) return true;
    return false;
}

// Unit loads (N/m2) of every item of level k, and those without snow.
void set_unit_loads(wall_step_work& work, int level, const snow_shares& snow) {
    double* unit = work.unit_loads[level];
    double* plain = work.unit_loads_without_snow[level];
    auto snow_l = [&](int kind) { return snow.heavy ? snow_load(kind, snow.long_term) : 0; };
    auto snow_s = [&](int kind) {
        return snow.heavy ? load_kind(kind).kval[columns_use] + snow_load(kind, snow.combination)
                          : 0.0;
    };
    const load_kind_record& roof = load_kind(roof_kind);
    unit[roof_item] = roof.kval[seismic_use];
    unit[roof_item + 1] = roof.kval[columns_use] + snow_l(roof_kind);
    unit[roof_snow_item] = snow_s(roof_kind);
    plain[0] = roof.kval[columns_use];
    const load_kind_record& floor = load_kind(floor_kind(level));
    unit[floor_item] = floor.kval[seismic_use];
    unit[floor_item + 1] = unit[13] = plain[1] = floor.kval[columns_use];
    for (int n = 1; n <= 9; ++n) {
        const int kind = other_kind(n);
        const int item = other_weight_item(n);
        unit[item] = load_kind(kind).kval[seismic_use];
        unit[item + 1] = load_kind(kind).kval[columns_use] + snow_l(kind);
        unit[other_snow_weight_item(n)] = snow_s(kind);
        plain[n + 1] = load_kind(kind).kval[columns_use];
    }
    const bool penthouse = penthouse_storey(level);
    const int storey_kind = std::min(level, 2);
    unit[exterior_wall_item] =
        load_kind(penthouse ? penthouse_exterior_kind : exterior_wall_kind + storey_kind).tval;
    unit[interior_wall_item] =
        load_kind(penthouse ? penthouse_interior_kind : interior_wall_kind + storey_kind).tval;
    for (int c = 0; c < special_wall_classes; ++c)
        unit[class_wall_item + c] = load_kind(wall_class_kind + c).tval;
}

// Areas of the items of level k that the plan areas do not fill directly.
void set_areas(wall_step_work& work, int level, int top_level, bool roof) {
    double* area = work.areas[level];
    const double roof_area_total = roof ? area[roof_item] + roof_area(vkcom.kcal[level]) : 0.0;
    area[roof_item] = area[roof_item + 1] = area[roof_snow_item] = roof_area_total;
    area[floor_item + 1] = area[13] = area[floor_item];
    if (level < top_level) {
        const double half_height = 0.5 * storey_height(level);
        area[exterior_wall_item] = half_height * work.exterior_length[level];
        area[interior_wall_item] = half_height * work.interior_length[level];
        for (int c = 0; c < special_wall_classes; ++c)
            area[class_wall_item + c] = half_height * work.class_wall_lengths[level][c];
    }
    if (level < 1) return;
    for (int n = 1; n <= 9; ++n) {
        const int item = other_weight_item(n);
        area[item + 1] = area[other_snow_weight_item(n)] = area[item];
    }
}

// Item count and print flags of level k.
void set_print_flags(wall_step_work& work, int level, int top_level) {
    const double* area = work.areas[level];
    int* flags = work.item_print_flags[level];
    int& count = work.weight_item_count[level];
    auto weighs = [&](int item) { return area[item] > 0; };
    auto below_weighs = [&](int item) { return level > 0 && work.areas[level - 1][item] > 0; };
    if (level == 0) {
        flags[exterior_wall_item] = weighs(exterior_wall_item);
        flags[interior_wall_item] = weighs(interior_wall_item);
        return;
    }
    for (int item : {exterior_wall_item, interior_wall_item}) count += below_weighs(item);
    if (level == top_level) {
        for (int item : {0, 1, 10, 6, 7, 11, 8, 9, 12}) count += weighs(item);
        for (int item = 14; item <= 39; ++item)
            if (item != 32) count += weighs(item);
        for (int item : {0, 1, 10, 6, 7, 8, 9}) flags[item] = weighs(item);
        for (int item = 14; item <= 27; ++item) flags[item] = weighs(item);
        flags[exterior_wall_item] = below_weighs(exterior_wall_item);
        flags[interior_wall_item] = below_weighs(interior_wall_item);
        return;
    }
    for (int item = 0; item <= 39; ++item) {
        if (item != 13 && item != 32) count += weighs(item);
        flags[item] = weighs(item);
    }
}

// Added loads of the beam-calculation setting starting at the node in direction d (kN),
// when the setting sends them down as axial forces.
double added_setting_load(const node_record& node, int d, double length) {
    const int reference = node.sg[d];
    if (reference <= 0 || reference > std::min(vkcom.hcnt[beam_spec_kind][0], beam_spec_capacity))
        return 0;
    const beam_spec_record& setting = beam_spec_table[reference - 1];
    if (setting.start_x < 0 || setting.storey <= 0 || setting.transfer_added_load <= 0) return 0;
    double load = 0.001 * setting.added_w * length;
    if (setting.kind_code > 200) load += 0.001 * setting.added_p;
    return load;
}

void add_node_loads(int storey, const node_record& node, double* lines, double& columns) {
    if (const column_record* column = column_at_node(storey, node))
        columns += 0.001 * column->additional_load;
    for (int d = 0; d < 2; ++d) {
        double length = 0;
        int entry = 0;
        const bool member = leaving_member(storey, node, d, length, entry);
        lines[line_la] += added_setting_load(node, d, member ? length : 0.0);
        if (!member || entry < 1 || entry > spec_list_capacity - 1) continue;
        const float* load = vkcom.wall_floor_spec_tables.line_load_list[entry - 1].floats;
        lines[line_la] += 0.001 * length * load[1];
        lines[line_lb] += 0.001 * length * load[1];
        lines[line_lc] += 0.001 * length * load[0];
        lines[line_ld] += 0.001 * length * load[2];
    }
}

// Column loads and line loads of a storey, and the line-load weights of the level above.
void add_storey_loads(wall_step_work& work, int storey, const snow_shares& snow) {
    double* lines = work.line_loads[storey];
    const int last_x = std::min(vkcom.spnmax[0], node_grid_size);
    const int last_y = std::min(vkcom.spnmax[1], node_grid_size);
    for (int y = 0; y < last_y; ++y)
        for (int x = 0; x < last_x; ++x)
            add_node_loads(storey, vkcom.htbl[storey][y][x], lines, work.column_weight[storey]);
    const double shared = lines[line_la] - lines[line_lb] + lines[line_lc];
    double* weight = work.line_load_weight[storey + 1];
    weight[0] = lines[line_la];
    weight[1] = weight[2] = shared;
    if (snow.heavy) {
        weight[0] += lines[line_ld] * snow.seismic * 0.01;
        weight[1] += lines[line_ld] * snow.long_term * 0.01;
        weight[2] += lines[line_ld] * snow.combination * 0.01;
    }
    work.line_load_flag[storey + 1] = std::any_of(lines, lines + 4, [](double v) { return v > 0; });
}

// Areas (mm2) of the walls of a storey up to the roof, by face kind: ordinary walls and
// wall classes 1-5.
void top_member_face_areas(int storey, double (&areas)[wall_face_kinds]) {
    for (int face = 0; face < wall_face_kinds; ++face)
        sum_top_member_face_areas(storey, face, areas[face]);
}

// With the wall-face option, the weights of the walls up to the roof at every level k >= 1,
// with the wall unit loads of storey k - 1.
void add_wall_face_weights(wall_step_work& work, int top_level) {
    if (vkcom.auto_outer_wall_roof_load == 0) return;
    for (int level = 1; level <= top_level; ++level) {
        double areas[wall_face_kinds];
        top_member_face_areas(level - 1, areas);
        const double* unit = work.unit_loads[level - 1];
        for (int face = 0; face < wall_face_kinds; ++face) {
            const int item = face == 0 ? exterior_wall_item : class_wall_item + face - 1;
            work.face_areas[level][face] = areas[face] * 0.000001;
            work.face_unit_loads[level][face] = unit[item];
            work.face_weights[level][face] =
                0.001 * work.face_areas[level][face] * work.face_unit_loads[level][face];
        }
    }
}

double item_sum(const double* weights, std::initializer_list<int> items) {
    double sum = 0;
    for (int item : items) sum += weights[item];
    return sum;
}

double items_from(const double* weights, int first, int last, int step) {
    double sum = 0;
    for (int item = first; item <= last; item += step) sum += weights[item];
    return sum;
}

double wall_items(const double* weights) {
    return item_sum(weights, {exterior_wall_item, interior_wall_item}) +
           items_from(weights, class_wall_item, class_wall_item + 4, 1);
}

// The sums A, B, C of level k (X values).
void sum_level(wall_step_work& work, int level, int top_level, const snow_shares& snow) {
    const double* w = work.item_weights[level];
    double faces = 0;
    for (double face : work.face_weights[level]) faces += face;
    double a, b, c;
    if (level == 0) {
        a = b = c = wall_items(w);
    } else {
        const double below = wall_items(work.item_weights[level - 1]);
        const double others_a = item_sum(w, {6, 8}) + items_from(w, 14, 26, 2);
        const double others_b = item_sum(w, {7, 9}) + items_from(w, 15, 27, 2);
        const double others_c = item_sum(w, {11, 12}) + items_from(w, 28, 34, 1);
        a = w[0] + others_a + below + faces;
        b = w[1] + others_b + below + faces;
        c = w[10] + others_c + below + faces;
        if (level < top_level) {
            const double own_walls = wall_items(w);
            a += w[2] + own_walls;
            b += w[3] + own_walls;
            c += w[13] + own_walls;
        }
        const double* lines = work.line_loads[level - 1];
        const double columns = work.column_weight[level - 1];
        const double shared = lines[line_la] - lines[line_lb] + lines[line_lc];
        a += columns + lines[line_la];
        b += columns + shared;
        c += columns + shared;
        if (snow.heavy) {
            a += snow.seismic * 0.01 * lines[line_ld];
            b += snow.long_term * 0.01 * lines[line_ld];
            c += snow.combination * 0.01 * lines[line_ld];
        }
    }
    work.weight_a[level][0] = work.weight_a[level][1] = a;
    work.weight_b[level][0] = work.weight_b[level][1] = b;
    work.weight_c[level][0] = work.weight_c[level][1] = c;
}

// A first storey of concrete or steel: level 1 weighs the entered lower part, or levels 2
// and 3 together.
void set_concrete_first_storey(wall_step_work& work) {
    const int entered = vkcom.building_shape.first_storey_weight;
    double(*sums[3])[2] = {work.weight_a, work.weight_b, work.weight_c};
    for (double(*sum)[2] : sums) {
        const double value = entered == 0 ? sum[2][0] + sum[3][0] : entered * 0.01;
        sum[1][0] = sum[1][1] = value;
    }
}

void apply_weight_overrides(wall_step_work& work, int top_level) {
    for (int level = 1; level <= top_level; ++level)
        for (int d = 0; d < 2; ++d) {
            const float entered = vkcom.ai_inputs[current_zone][level - 1][d][1];
            if (entered > 0.0001f) work.weight_a[level][d] = entered;
        }
}

void sum_cumulative(wall_step_work& work, int top_level) {
    const std::pair<double(*)[2], double(*)[2]> sums[3] = {
        {work.weight_a, work.cumulative_weight_a},
        {work.weight_b, work.cumulative_weight_b},
        {work.weight_c, work.cumulative_weight_c}};
    for (const auto& [sum, cumulative] : sums)
        for (int level = top_level; level >= 0; --level) {
            const double above = level == top_level ? 0.0 : cumulative[level + 1][0];
            cumulative[level][0] = cumulative[level][1] = sum[level][0] + above;
        }
}

}  // namespace

int snow_load(int kind, double percent) {
    return round_up_load_to_5(load_kind(kind).kval[snow_use] * percent * 0.01);
}

int calc_storey_weights(wall_step_work& work) {
    const int top_level = calc_storey_count();
    const snow_shares snow = snow_settings();
    for (int level = top_level; level >= 0; --level) {
        set_unit_loads(work, level, snow);
        set_areas(work, level, top_level, level >= 1 && level_has_roof(level));
        for (int item = 0; item < weight_items; ++item)
            work.item_weights[level][item] =
                0.001 * work.unit_loads[level][item] * work.areas[level][item];
        work.level_present[level] = 1;
    }
    add_wall_face_weights(work, top_level);
    for (int level = top_level; level >= 0; --level) set_print_flags(work, level, top_level);
    for (int storey = top_level - 1; storey >= 0; --storey) add_storey_loads(work, storey, snow);
    for (int level = top_level; level >= 0; --level) sum_level(work, level, top_level, snow);
    if (vkcom.building_shape.structure_kind > 1 && top_level >= 1) set_concrete_first_storey(work);
    apply_weight_overrides(work, top_level);
    sum_cumulative(work, top_level);
    return 0;
}
