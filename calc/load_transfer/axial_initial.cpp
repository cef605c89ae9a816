// Initial processing of the long-term axial forces.
#include "calc/load_transfer/axial_initial.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/located_message.h"
#include "calc/load_transfer/member_faces.h"
#include "calc/load_transfer/wall_weight_kind.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"

#include <algorithm>
#include <new>

namespace {

constexpr int transfer_spare_records = 512;

// Marks the node as a calculation node; the numbering replaces the mark.
void mark_node(men3d_node& node) {
    if (node.IDX == 0) node.IDX = 1;
}

void fill_coordinates(int storey) {
    for (int y = 0; y <= axial_y_last; ++y)
        for (int x = 0; x <= axial_x_last; ++x) {
            men3d_node* node = men3d_at(storey, y, x);
            if (node == nullptr) continue;
            const node_record& grid = vkcom.htbl[storey][y][x];
            node->x = grid.za[0];
            node->y = grid.za[1];
            node->z = grid.za[2];
            node->storey_height = vkcom.zz[storey + 1] - vkcom.zz[storey];
        }
}

void fill_floor_codes(int storey) {
    const int rows = std::min(vkcom.spnmax[1], node_grid_size - 1);
    const int columns = std::min(vkcom.spnmax[0], node_grid_size - 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            men3d_node* node = men3d_at(storey, y, x);
            const int16_t code = vkcom.htbl[storey][y][x].ss;
            if (node == nullptr || code <= 0) continue;
            const floor_cell& cell = vkcom.s_h[storey][y + 1][x + 1];
            node->floor_code = code;
            node->roof_flag = cell.DM1;
            node->joistless_flag = cell.joistless_code;
        }
}

// The slots of a column's load items that the axial forces fill.
void clear_axial_load_items(column_record& column) {
    float* items = column.column_load_items();
    std::fill(items + column_own_load_slot, items + column_n + 1, 0.0f);
    std::fill(items + column_snow_load_slot, items + column_ns + 1, 0.0f);
    items[column_storey_p] = items[column_storey_ps] = 0.0f;
    std::fill(items + column_class_pair_slot, items + column_load_item_count, 0.0f);
}

int record_count(int kind, int storey) {
    return std::clamp(vkcom.hcnt[kind][storey], 0, members_per_storey);
}

void place_columns(int storey) {
    for (int i = 0; i < record_count(column_kind, storey); ++i) {
        column_record& column = vkcom.c_h[storey][i];
        clear_axial_load_items(column);
        if (!is_live(column)) continue;
        men3d_node* node = men3d_at(storey, column.grid_y - 1, column.grid_x - 1);
        if (node == nullptr) continue;
        const int16_t code = vkcom.htbl[storey][column.grid_y - 1][column.grid_x - 1].cc;
        if (code == 0) continue;
        mark_node(*node);
        node->C = code;
        node->column_load = 0.001 * column.additional_load;
    }
}

// A member laid onto the nodes between its ends: direction, span count and the nodes.
struct member_run {
    int direction = 0;  // 0 along X, 1 along Y
    int spans = 0;
    men3d_node* start = nullptr;
    men3d_node* end = nullptr;
    const node_record* start_grid = nullptr;
    const node_record* end_grid = nullptr;
};

template <typename Member>
bool find_member_run(int storey, const Member& member, member_run& run) {
    run.start = men3d_at(storey, member.start_y - 1, member.start_x - 1);
    run.end = men3d_at(storey, member.end_y - 1, member.end_x - 1);
    if (run.start == nullptr || run.end == nullptr) return false;
    run.start_grid = &vkcom.htbl[storey][member.start_y - 1][member.start_x - 1];
    run.end_grid = &vkcom.htbl[storey][member.end_y - 1][member.end_x - 1];
    run.direction = member.start_x == member.end_x ? 1 : 0;
    run.spans = run.direction == 0 ? member.end_x - member.start_x : member.end_y - member.start_y;
    return true;
}

// The node j spans from the member's start along its direction.
template <typename Member>
men3d_node* node_along(int storey, const Member& member, const member_run& run, int j) {
    return run.direction == 0 ? men3d_at(storey, member.start_y - 1, member.start_x - 1 + j)
                              : men3d_at(storey, member.start_y - 1 + j, member.start_x - 1);
}

// Lays the member onto its nodes: its bit, its number (positive at the start, negated at the
// nodes it passes), its length in spans at the start and the offset from it further on;
// `more` writes the member's further fields on each of these nodes.
template <typename Member, typename Fields>
void lay_member(int storey, const Member& member, const member_run& run, int bit,
                int32_t (men3d_node::*numbers)[2], int number, Fields more) {
    const int d = run.direction;
    mark_node(*run.start);
    mark_node(*run.end);
    for (int j = 0; j < run.spans; ++j) {
        men3d_node* node = node_along(storey, member, run, j);
        if (node == nullptr) break;
        const int sign = j == 0 ? 1 : -1;
        node->BUZAI[d] |= bit;
        (node->*numbers)[d] = sign * number;
        node->carrier[d] = sign * number;
        node->GEX[d] = j == 0 ? run.spans : -j;
        more(*node);
    }
}

// The roof area of a member split onto its ends: the middle part halved, each end part whole.
template <typename Member>
void add_roof_area_to_ends(const Member& member, const member_run& run) {
    const double middle =
        (member.eave_area - member.eave_start_correction - member.eave_end_correction) / 2;
    run.start->MEN[0] += middle + member.eave_start_correction;
    run.end->MEN[0] += middle + member.eave_end_correction;
}

int support_kind_of(const member_run& run) {
    const bool at_start = run.start_grid->cc != 0;
    const bool at_end = run.end_grid->cc != 0;
    if (at_start && at_end) return on_both_columns;
    if (at_start) return on_start_column;
    if (at_end) return on_end_column;
    return on_no_column;
}

// The beam ends without a column: X beam 4 at the start, 3 at the end; Y beam 1 and 2.
void mark_pins(const member_run& run, int support) {
    const bool along_x = run.direction == 0;
    if (support == on_end_column || support == on_no_column) run.start->PIN = along_x ? 4 : 1;
    if (support == on_start_column || support == on_no_column) run.end->PIN = along_x ? 3 : 2;
}

void add_beam_roof_area(const beam_record& beam, const member_run& run, int support) {
    if ((beam.dt & cantilever_bit) == 0) {
        add_roof_area_to_ends(beam, run);
        return;
    }
    if (support == on_start_column || (beam.dt & fixed_at_start_bit) != 0)
        run.start->MEN[0] += beam.eave_area;
    if (support == on_end_column || (beam.dt & fixed_at_end_bit) != 0)
        run.end->MEN[0] += beam.eave_area;
}

void place_beam(int storey, const beam_record& beam) {
    member_run run;
    if (!is_live(beam) || !find_member_run(storey, beam, run)) return;
    const int d = run.direction;
    const int number = run.start_grid->gg[d];
    if (number == 0) return;
    const int support = support_kind_of(run);
    mark_pins(run, support);
    lay_member(storey, beam, run, beam_bit, &men3d_node::G, number, [&](men3d_node& node) {
        node.support_kind[d] = support;
        node.type_bits[d] = beam.dt;
    });
    add_beam_roof_area(beam, run, support);
    if ((beam.dt & fixed_at_start_bit) != 0) run.end->SAKI[d] = 3;
    if ((beam.dt & fixed_at_end_bit) != 0) run.start->SAKI[d] = 2;
}

// Unit weight (kN/m2) of a wall of the weight kind on the storey.
double wall_unit_weight(int storey, bool outer, int weight_kind) {
    const bool penthouse = vkcom.penthouse_flag != 0 && storey == vkcom.kai;
    int load_kind = 0;
    if (weight_kind > 0)
        load_kind = 22 + weight_kind;
    else if (penthouse)
        load_kind = outer ? 22 : 21;
    else
        load_kind = (outer ? 8 : 5) + storey;
    if (load_kind < 0 || load_kind >= load_kind_count) return 0;
    return 0.001 * vkcom.kkjv[load_kind].tval;
}

// The length share of the wall at a node that its weight follows from.
double& wall_length_share(men3d_node& node, bool outer, int weight_kind) {
    if (weight_kind > 0) return node.wall_kind_length[weight_kind - 1];
    return outer ? node.TW_L : node.WW_L;
}

// Area and weight of the wall at a node from its length share and the storey height.
void set_wall_weight(men3d_node& node, bool outer, int weight_kind, double unit_weight) {
    const double area = 1e-6 * wall_length_share(node, outer, weight_kind) * node.storey_height;
    if (weight_kind > 0) {
        node.wall_kind_area[weight_kind - 1] = area;
        node.added_loads[weight_kind - 1] = area * unit_weight;
    } else if (outer) {
        node.outer_wall_area = area;
        node.outer_wall_load = area * unit_weight;
    } else {
        node.inner_wall_area = area;
        node.inner_wall_load = area * unit_weight;
    }
}

// What differs between bearing walls and walls.
struct wall_table_kind {
    int member_kind;
    int bit;
    int16_t (node_record::*codes)[2];
    int32_t (men3d_node::*numbers)[2];
    const char* prefix;
};

const wall_table_kind bearing_walls{bearing_wall_kind, bearing_wall_bit, &node_record::tw,
                                    &men3d_node::T, "入力エラー"};
const wall_table_kind walls{wall_kind, wall_bit, &node_record::ww, &men3d_node::W, "入力警告　"};

template <typename Wall>
void add_wall_weights(int storey, Wall& wall, const member_run& run) {
    const bool outer = wall.exterior != 0;
    const int weight_kind = wall_weight_kind(wall);
    const double half = 0.5 * xy_distance(run.start->x, run.start->y, run.end->x, run.end->y);
    wall_length_share(*run.start, outer, weight_kind) += half;
    wall_length_share(*run.end, outer, weight_kind) += half;
    if (outer && vkcom.auto_outer_wall_roof_load != 0) {
        double area = 0, shares[2] = {0, 0};
        member_face_roof_load(storey, wall.start_x, wall.start_y, wall.end_x, wall.end_y, area,
                              shares);
        men3d_node* ends[2] = {run.start, run.end};
        for (int k = 0; k < 2; ++k)
            if (ends[k]->storey_height > 0.00001)
                wall_length_share(*ends[k], outer, weight_kind) +=
                    shares[k] * 1000000 / ends[k]->storey_height;
    }
    const double unit_weight = wall_unit_weight(storey, outer, weight_kind);
    set_wall_weight(*run.start, outer, weight_kind, unit_weight);
    set_wall_weight(*run.end, outer, weight_kind, unit_weight);
}

template <typename Wall>
void place_wall(int storey, Wall& wall, const wall_table_kind& table) {
    member_run run;
    if (!is_live(wall) || !find_member_run(storey, wall, run)) return;
    const int d = run.direction;
    const int code = (run.start_grid->*table.codes)[d];
    if (code == 0) return;
    lay_member(storey, wall, run, table.bit, table.numbers, code, [](men3d_node&) {});
    add_roof_area_to_ends(wall, run);
    add_wall_weights(storey, wall, run);
    if (run.start->C < 1 || run.end->C < 1)
        write_located_message(located_from_to, storey, wall.start_y - 1, wall.start_x - 1,
                              wall.end_y - 1, wall.end_x - 1, table.prefix,
                              "の壁を支える部材がありません。");
}

template <typename Wall>
void place_walls(int storey, Wall* records, const wall_table_kind& table) {
    if (records == nullptr) return;
    for (int i = 0; i < record_count(table.member_kind, storey); ++i)
        place_wall(storey, records[i], table);
}

void place_members(int storey) {
    if (vkcom.c_h[storey] != nullptr) place_columns(storey);
    if (vkcom.g_h[storey] != nullptr)
        for (int i = 0; i < record_count(beam_kind, storey); ++i)
            place_beam(storey, vkcom.g_h[storey][i]);
    place_walls(storey, vkcom.w_h[storey], bearing_walls);
    place_walls(storey, vkcom.k_h[storey], walls);
}

// Numbers the marked nodes from 1 in the order storey, row, node; returns their count.
int number_calculation_nodes() {
    int counter = 0;
    for (men3d_node& node : MEN3D)
        if (node.IDX != 0) node.IDX = ++counter;
    return counter;
}

// The current case's node forces cleared for `count` nodes, and the transfer list emptied
// with room for the transfers; the column-force transfer counts what it writes.
void reset_node_forces(int count) {
    reserve_node_force_records(count);
    if (vkcom.node_force_block != nullptr)
        std::fill_n(vkcom.node_force_block, node_force_block_length(), node_force_record{});
    result_lists.axial_transfer_table.clear();
    try {
        result_lists.axial_transfer_table.reserve(count + transfer_spare_records);
    } catch (const std::bad_alloc&) {
        // The list grows record by record as the transfers are written.
    }
    vkcom.axial_transfer_count = count;
}

}  // namespace

int prepare_axial_calculation() {
    for (int storey = 0; storey < axial_storey_count; ++storey) {
        fill_coordinates(storey);
        fill_floor_codes(storey);
        place_members(storey);
    }
    const int count = number_calculation_nodes();
    axial_node_counter = count;
    vkcom.node_force_count = count;
    reset_node_forces(count);
    return 0;
}
