// Nodal transfer loads of the long-term axial forces.
#include "calc/load_transfer/nodal_loads.h"

#include "calc/floor_load_kind.h"
#include "calc/load_transfer/located_message.h"
#include "calc/member_nodes.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int floor_class = 1;

// Design loads of a load kind by use.
constexpr int columns_and_beams_use = 1;
constexpr int snow_use = 3;
constexpr int seismic_use = 5;

// Load kinds of the loads tab that the classes take.
constexpr int roof_load_kind = 3;
constexpr int other_1_load_kind = 11;

// The load kind whose design loads apply to the load class on the storey.
int class_load_kind(int storey, int load_class) {
    if (load_class == 0) return roof_load_kind;
    if (load_class == floor_class) return carried_floor_load_kind(storey);
    return other_1_load_kind + load_class - 2;
}

double unit_load(int storey, int load_class, int use) {
    return vkcom.kkjv[class_load_kind(storey, load_class)].kval[use];
}

// A member resolved onto MEN3D: its ends and its direction.
struct member_nodes {
    selected_member member{};
    member_end_indices ends{};
    men3d_node* start = nullptr;
    men3d_node* end = nullptr;
    int direction = 0;
};

bool resolve_member(int storey, int beam, int bearing_wall, int wall, member_nodes& out) {
    out.member = select_member(beam, bearing_wall, wall);
    if (member_end_nodes(storey, beam, bearing_wall, wall, out.ends) != 0) return false;
    out.start = men3d_at(storey, out.ends.start_y, out.ends.start_x);
    out.end = men3d_at(storey, out.ends.end_y, out.ends.end_x);
    out.direction = out.ends.start_x == out.ends.end_x ? 1 : 0;
    return out.start != nullptr && out.end != nullptr;
}

double member_length(const member_nodes& m) {
    return xy_distance(m.start->x, m.start->y, m.end->x, m.end->y);
}

// Adds the shares to the values of the member's ends, after the cantilever rule at its
// start node.
void add_shares(const member_nodes& m, double start_share, double end_share, double& start_value,
                double& end_value) {
    apply_cantilever_rule(*m.start, m.direction, start_share, end_share);
    start_value += start_share;
    end_value += end_share;
}

}  // namespace

const line_load_record* member_line_load(int storey, const selected_member& member) {
    const int count =
        std::min(vkcom.hcnt[static_cast<int>(member.kind)][storey], members_per_storey);
    if (member.number < 1 || member.number > count) return nullptr;
    int entry = 0;
    switch (member.kind) {
        case member_kind_code::beam:
            if (vkcom.g_h[storey] != nullptr)
                entry = vkcom.g_h[storey][member.number - 1].line_load_no();
            break;
        case member_kind_code::bearing_wall: {
            // The placement input is kept with the walls of case 0.
            bearing_wall_record* walls = vkcom.case_wall_tables[0][storey] != nullptr
                                             ? vkcom.case_wall_tables[0][storey]
                                             : vkcom.w_h[storey];
            if (walls != nullptr) entry = walls[member.number - 1].line_load_no();
            break;
        }
        case member_kind_code::wall:
            if (vkcom.k_h[storey] != nullptr)
                entry = vkcom.k_h[storey][member.number - 1].line_load_no();
            break;
        case member_kind_code::none:
            break;
    }
    if (entry < 1 || entry > spec_list_written_entries) return nullptr;
    return &vkcom.wall_floor_spec_tables.line_load_list[entry - 1];
}

void apply_cantilever_rule(const men3d_node& node, int d, double& start_share, double& end_share) {
    const int bits = node.type_bits[d];
    if ((bits & cantilever_bit) == 0) return;
    if (node.support_kind[d] == on_end_column || (bits & fixed_at_end_bit) != 0) {
        end_share += start_share;
        start_share = 0;
    }
    if (node.support_kind[d] == on_start_column || (bits & fixed_at_start_bit) != 0) {
        start_share += end_share;
        end_share = 0;
    }
}

const beam_spec_record* beam_setting_at(int storey, int y, int x, int d) {
    // The settings are read after the axial-force work area is gone, so the node grid bounds
    // the look-up.
    if (storey < 0 || storey >= storey_slot_count || d < 0 || d > 1) return nullptr;
    const node_record* node = grid_node(storey, x, y);
    if (node == nullptr) return nullptr;
    const int number = node->sg[d];
    if (number < 1 || number > std::min(vkcom.hcnt[beam_spec_kind][0], beam_spec_capacity))
        return nullptr;
    return &beam_spec_table[number - 1];
}

int member_line_load_to_ends(int storey, int beam, int bearing_wall, int wall) {
    member_nodes m;
    if (!resolve_member(storey, beam, bearing_wall, wall, m)) return -1;
    const double half_length = 0.5 * 0.001 * member_length(m);
    if (const line_load_record* entry = member_line_load(storey, m.member))
        for (int k = 0; k < 3; ++k) {
            const double share = half_length * entry->floats[k];
            add_shares(m, share, share, m.start->line_loads[k + 1], m.end->line_loads[k + 1]);
        }
    const beam_spec_record* setting =
        beam_setting_at(storey, m.ends.start_y, m.ends.start_x, m.direction);
    if (setting == nullptr) return -2;
    if (!is_live(*setting) || setting->transfer_added_load <= 0) return -3;
    double share = half_length * setting->added_w;
    // Only a cantilever carries the setting's tip load.
    if ((m.start->type_bits[m.direction] & cantilever_bit) != 0) share += 0.5 * setting->added_p;
    add_shares(m, share, share, m.start->line_loads[0], m.end->line_loads[0]);
    return 0;
}

int member_added_loads_to_ends(int storey, int beam, int bearing_wall, int wall) {
    member_nodes m;
    if (!resolve_member(storey, beam, bearing_wall, wall, m)) return -1;
    const int count =
        std::clamp(vkcom.joistless_strip_count[storey], 0, joistless_strips_per_storey);
    for (int k = 0; k < count; ++k) {
        const joistless_strip_record& strip = vkcom.joistless_floor_results[storey][k];
        if (strip.member_kind != static_cast<int>(m.member.kind) ||
            strip.member_index != m.member.number || strip.segment_number <= 0 ||
            strip.load_class < 0 || strip.load_class >= load_class_count)
            continue;
        add_shares(m, std::fabs(strip.start_shear), std::fabs(strip.end_shear),
                   m.start->MEN[strip.load_class], m.end->MEN[strip.load_class]);
    }
    return 0;
}

namespace {

// The grid as a member of direction d sees it: `line` counts across the member (Y lines
// for a member along X), `along` along it.
const men3d_node* node_on(int storey, int d, int line, int along) {
    return d == 0 ? men3d_at(storey, line, along) : men3d_at(storey, along, line);
}
const men3d_node* cell_on(int storey, int d, int line, int along) {
    return d == 0 ? floor_cell_at(storey, line, along) : floor_cell_at(storey, along, line);
}

// The load class of a cell's floor; a roof cell carries roof load.
int floor_load_class(const men3d_node& cell) {
    if (cell.roof_flag != 0) return 0;
    switch (cell.floor_code) {
        case 128:
        case 129:
            return floor_class;
        case 64:
        case 65:
            return 2;
        case 32:
        case 33:
            return 3;
        default:
            break;
    }
    const int code = cell.floor_code & ~1;
    if (code >= 200 && code <= 260 && code % 10 == 0) return 4 + (code - 200) / 10;
    return 0;
}

// The corners of the cell between lines `line` and `line` + 1, counter-clockwise from the
// member's side; false when one lies outside MEN3D.
bool cell_corners(int storey, int d, int line, int along, const men3d_node* (&corners)[4]) {
    corners[0] = node_on(storey, d, line, along);
    corners[1] = node_on(storey, d, line, along + 1);
    corners[2] = node_on(storey, d, line + 1, along + 1);
    corners[3] = node_on(storey, d, line + 1, along);
    return std::all_of(corners, corners + 4, [](const men3d_node* n) { return n != nullptr; });
}

// Plan area of the cell's quadrilateral, mm2.
double cell_area(int storey, int d, int line, int along) {
    const men3d_node* corners[4];
    if (!cell_corners(storey, d, line, along, corners)) return 0;
    double twice = 0;
    for (int k = 0; k < 4; ++k) {
        const men3d_node& a = *corners[k];
        const men3d_node& b = *corners[(k + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// The centre of the cell in the member's direction (x for a member along X).
double cell_centre_along(int storey, int d, int line, int along) {
    const men3d_node* corners[4];
    if (!cell_corners(storey, d, line, along, corners)) return 0;
    double sum = 0;
    for (const men3d_node* corner : corners) sum += d == 0 ? corner->x : corner->y;
    return sum / 4;
}

// Width of the strip of cells between the member's neighbouring nodes, on a line.
double strip_width(int storey, int d, int line, int along) {
    const men3d_node* a = node_on(storey, d, line, along);
    const men3d_node* b = node_on(storey, d, line, along + 1);
    return a != nullptr && b != nullptr ? xy_distance(a->x, a->y, b->x, b->y) : 0;
}

// Whether the cell's joists rest on members of direction d. A joist-less cell has none: its
// load reaches the members through its strips.
bool joists_rest_on(const men3d_node& cell, int d) {
    return has_floor(cell) && cell.joistless_flag == 0 && joists_along_y(cell) == (d == 0);
}

constexpr double least_cell_area = 1e-6;  // mm2

// What the joists of a strip of cells carry: the cells counted from the member up to the
// opposite support, the first cell without joists resting on the member's direction, or
// the building edge.
struct joist_walk {
    int cells = 0;
    double area = 0;        // mm2
    int support_line = -1;  // the line of the opposite support; -1 none
};

joist_walk walk_joists(int storey, int d, int first_line, int step, int along) {
    joist_walk walk;
    for (int line = first_line;; line += step) {
        const men3d_node* cell = cell_on(storey, d, line, along);
        if (cell == nullptr || !joists_rest_on(*cell, d)) break;
        const double area = cell_area(storey, d, line, along);
        if (area > least_cell_area) {
            walk.area += area;
            ++walk.cells;
        }
        const int ahead = step > 0 ? line + 1 : line;
        const men3d_node* node = node_on(storey, d, ahead, along);
        if (node != nullptr && node->BUZAI[d] != 0) {
            walk.support_line = ahead;
            break;
        }
    }
    return walk;
}

void warn_one_sided_joists(int storey, int d, int x, int y) {
    if (d == 0) {
        if (x > 0)
            write_located_message(located_from_to, storey, y, x - 1, y + 1, x, "ワーニング",
                                  "根太を支える部材が片側のみです。(X)");
        return;
    }
    write_located_message(located_from_to, storey, y, x, y + 1, x + 1, "ワーニング",
                          "根太を支える部材が片側のみです。");
}

}  // namespace

int transfer_joist_floor_area(int side, int x, int y, int storey, int beam, int bearing_wall,
                              int wall) {
    member_nodes m;
    if (!resolve_member(storey, beam, bearing_wall, wall, m)) return -1;
    const int d = side == joists_above || side == joists_below ? 0 : 1;
    const int member_line = d == 0 ? y : x;
    const int along = d == 0 ? x : y;
    const int step = side == joists_above || side == joists_right ? 1 : -1;
    const int first_line = step > 0 ? member_line : member_line - 1;
    const men3d_node* first = cell_on(storey, d, first_line, along);
    if (first == nullptr) return 0;
    const joist_walk walk = walk_joists(storey, d, first_line, step, along);
    if (walk.cells == 0) return 0;
    double area = walk.area * 1e-6;
    if (walk.support_line >= 0) {
        const double near_width = strip_width(storey, d, member_line, along);
        const double far_width = strip_width(storey, d, walk.support_line, along);
        if (far_width > 1e-5) area *= near_width / (near_width + far_width);
    } else {
        warn_one_sided_joists(storey, d, x, y);
    }
    // The strip's middle on the member's line.
    const double centre = cell_centre_along(storey, d, first_line, along);
    const double px = d == 0 ? centre : (m.start->x + m.end->x) / 2;
    const double py = d == 0 ? (m.start->y + m.end->y) / 2 : centre;
    const double d1 = xy_distance(m.start->x, m.start->y, px, py);
    const double d2 = xy_distance(m.end->x, m.end->y, px, py);
    double start_share = area / 2;
    double end_share = area / 2;
    if (d1 + d2 > 0.0001) {
        start_share = area * d2 / (d1 + d2);
        end_share = area * d1 / (d1 + d2);
    }
    apply_cantilever_rule(*node_on(storey, d, member_line, along), d, start_share, end_share);
    const int load_class = floor_load_class(*first);
    m.start->MEN[load_class] += start_share;
    m.end->MEN[load_class] += end_share;
    return walk.support_line >= 0 ? 1 : 0;
}

namespace {

// The loads of the member of direction d that starts at node (x, y): its strips, its line
// loads and the joist floor areas of the cells on both sides along it. 0, or -1 when its
// ends cannot be found.
int collect_member_loads(int storey, int d, int y, int x, const men3d_node& node) {
    const int beam = node.G[d], bearing_wall = node.T[d], wall = node.W[d];
    member_end_points points{};
    member_end_indices ends{};
    if (member_end_coordinates(storey, beam, bearing_wall, wall, points) != 0 ||
        member_end_nodes(storey, beam, bearing_wall, wall, ends) != 0)
        return -1;
    member_added_loads_to_ends(storey, beam, bearing_wall, wall);
    member_line_load_to_ends(storey, beam, bearing_wall, wall);
    // Sides whose cells lie inside the grid: the first with the line ahead, the second
    // behind the member's line.
    const int line = d == 0 ? y : x;
    const int last_line = d == 0 ? axial_y_last : axial_x_last;
    const int ahead = d == 0 ? joists_above : joists_right;
    const int behind = d == 0 ? joists_below : joists_left;
    for (int k = 0; k < node.GEX[d]; ++k) {
        const int cell_x = d == 0 ? x + k : x;
        const int cell_y = d == 0 ? y : y + k;
        if (line < last_line)
            transfer_joist_floor_area(ahead, cell_x, cell_y, storey, beam, bearing_wall, wall);
        if (line > 0)
            transfer_joist_floor_area(behind, cell_x, cell_y, storey, beam, bearing_wall, wall);
    }
    return 0;
}

}  // namespace

int collect_member_loads_to_nodes() {
    for (int d = 0; d < 2; ++d)
        for (int storey = 0; storey < axial_storey_count; ++storey)
            for (int y = 0; y <= axial_y_last; ++y)
                for (int x = 0; x <= axial_x_last; ++x) {
                    const men3d_node* node = men3d_at(storey, y, x);
                    if (node == nullptr || node->BUZAI[d] == 0 || node->GEX[d] <= 0) continue;
                    if (collect_member_loads(storey, d, y, x, *node) != 0) return -1;
                }
    return 0;
}

node_force_record* node_force_of(const men3d_node& node) {
    if (node.IDX < 1 || node.IDX > node_force_block_length() || vkcom.node_force_block == nullptr)
        return nullptr;
    return &vkcom.node_force_block[node.IDX - 1];
}

void write_class_loads(node_force_record& force, int storey, int load_class, double area) {
    force.values[node_force_long_term_index(load_class)] =
        static_cast<float>(area * unit_load(storey, load_class, columns_and_beams_use) * 0.001);
    force.values[node_force_seismic_index(load_class)] =
        static_cast<float>(area * unit_load(storey, load_class, seismic_use) * 0.001);
    const int snow = node_force_snow_index(load_class);
    if (snow >= 0)
        force.values[snow] =
            static_cast<float>(area * unit_load(storey, load_class, snow_use) * 0.001);
}

void write_line_loads(node_force_record& force, const double (&line_loads)[4]) {
    force.values[node_force_long_term_line_load] =
        static_cast<float>((line_loads[0] + line_loads[1]) * 0.001);
    force.values[node_force_seismic_line_load] =
        static_cast<float>((line_loads[0] + line_loads[2]) * 0.001);
    force.values[node_force_snow_line_load] = static_cast<float>(line_loads[3] * 0.001);
}

namespace {

// The loads of the node's walls and column, kN, which long-term and seismic totals share.
double wall_and_column_loads(const men3d_node& node) {
    double sum = node.inner_wall_load + node.outer_wall_load + node.column_load;
    for (double load : node.added_loads) sum += load;
    return sum;
}

void fill_node_force(int storey, int y, int x, const men3d_node& node, node_force_record& force) {
    force.storey = static_cast<int16_t>(storey + 1);
    force.y_line = static_cast<int16_t>(y + 1);
    force.x_line = static_cast<int16_t>(x + 1);
    std::fill_n(force.values + node_force_horizontal_values, 4, 0.0f);
    std::fill_n(force.values + node_force_horizontal_values + 6, 4, 0.0f);
    write_line_loads(force, node.line_loads);
    double n = 0, seismic = 0, ns = 0;
    for (int c = 0; c < load_class_count; ++c) {
        write_class_loads(force, storey, c, node.MEN[c]);
        n += force.values[node_force_long_term_index(c)];
        seismic += force.values[node_force_seismic_index(c)];
        if (node_force_snow_index(c) >= 0) ns += force.values[node_force_snow_index(c)];
    }
    const double walls_and_column = wall_and_column_loads(node);
    force.values[node_force_n] =
        static_cast<float>(n + force.values[node_force_long_term_line_load] + walls_and_column);
    force.values[node_force_seismic_total] =
        static_cast<float>(seismic + force.values[node_force_seismic_line_load] + walls_and_column);
    force.values[node_force_ns] = static_cast<float>(ns + force.values[node_force_snow_line_load]);
}

}  // namespace

void detach_node_forces() {
    for (node_row* grid : vkcom.htbl) {
        if (grid == nullptr) continue;
        for (int y = 0; y < node_grid_size; ++y)
            for (node_record& point : grid[y]) point.force_no = 0;
    }
}

int build_node_forces() {
    detach_node_forces();
    for (int storey = 0; storey < axial_storey_count; ++storey) {
        node_row* grid = vkcom.htbl[storey];
        if (grid == nullptr) continue;
        for (int y = 0; y <= axial_y_last; ++y)
            for (int x = 0; x <= axial_x_last; ++x) {
                const men3d_node* node = men3d_at(storey, y, x);
                node_force_record* force = node != nullptr ? node_force_of(*node) : nullptr;
                if (force == nullptr) continue;
                fill_node_force(storey, y, x, *node, *force);
                grid[y][x].force_no = node->IDX;
            }
    }
    return 0;
}
