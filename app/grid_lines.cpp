// Grid-line insertion and deletion over the model: names and spans, the records that stand
// on a deleted line, and the renumbering of every grid index behind the line.
#include "app/grid_lines.h"

#include "app/haichi_place.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"

#include <algorithm>
#include <cstring>

namespace {

// Names and spans of the grid lines of one axis; slot k + 1 of the spans is the span
// behind line k.
struct grid_line_tables {
    char (&names)[grid_table_slots][8];
    double (&spans)[grid_table_slots];
    int& count;
};

grid_line_tables tables_of(int axis) {
    building_shape_area& shape = vkcom.building_shape;
    if (axis == x_grid_line_axis)
        return {shape.axis_names_x, shape.span_lengths_x, vkcom.spnmax[0]};
    return {shape.axis_names_y, shape.span_lengths_y, vkcom.spnmax[1]};
}

void set_name(char (&slot)[8], const char* name) {
    std::memset(slot, 0, sizeof slot);
    std::strncpy(slot, name, sizeof slot - 1);
}

// Whether node (y, x) lies on the line of the axis.
bool on_line(int axis, int line, int y, int x) {
    return (axis == x_grid_line_axis ? x : y) == line;
}

// The 1-based end index, in the direction of the axis, of the record a node reference
// names; start and end index sit as start X, start Y, end X, end Y.
int end_index(const int16_t* ends, int axis) {
    return axis == x_grid_line_axis ? ends[2] : ends[3];
}

struct line_member_field {
    int kind;
    int16_t (node_record::*field)[2];
};

// The line members a deleted line takes along, with the placement kind that removes each.
constexpr line_member_field line_member_fields[] = {
    {11, &node_record::sg}, {2, &node_record::gg}, {1, &node_record::tw},
    {4, &node_record::ww},  {33, &node_record::fg},
};

const int16_t* line_member_ends(int kind, int storey, int index) {
    switch (kind) {
    case 2: return &vkcom.g_h[storey][index].start_x;
    case 1: return &vkcom.w_h[storey][index].start_x;
    case 4: return &vkcom.k_h[storey][index].start_x;
    case 33: return &vkcom.foundation_beam_layout[index].start_x;
    default: return &vkcom.beam_spec_table_ptr[index].start_x;
    }
}

// Direction of the line members that lie along a grid line of the axis: a line member
// runs in Y along an X grid line.
int along_direction(int axis) {
    return axis == x_grid_line_axis ? 1 : 0;
}

void remove_line_members_on(THaiti& form, int axis, int line, int storey, int y, int x) {
    const node_record& node = vkcom.htbl[storey][y][x];
    for (const line_member_field& member : line_member_fields)
        for (int direction = 0; direction < 2; ++direction) {
            const int16_t reference = (node.*member.field)[direction];
            if (reference <= 0) continue;
            const bool starts_on = on_line(axis, line, y, x);
            const bool along = direction == along_direction(axis);
            const bool ends_on =
                !along && end_index(line_member_ends(member.kind, storey, reference - 1), axis) ==
                              line + 1;
            if ((starts_on && along) || (!along && (starts_on || ends_on)))
                remove_member(form, member.kind, storey, y, x, y, x, direction, 1, 0, 0);
        }
}

void remove_regions_on(THaiti& form, int axis, int line, int storey) {
    const int count = std::min(vkcom.hcnt[region_kind][storey], regions_per_storey);
    for (int i = 0; i < count; ++i) {
        const int16_t* v = vkcom.simplified_regions[storey][i].region_values;
        if (v[0] < 1 || v[1] < 1 || v[0] > max_grid_lines || v[1] > max_grid_lines) continue;
        const int first = axis == x_grid_line_axis ? v[0] : v[1];
        const int end = axis == x_grid_line_axis ? v[2] : v[3];
        if (first - 1 == line || end == line + 1)
            remove_member(form, 8, storey, v[1] - 1, v[0] - 1, node_grid_size, node_grid_size, 0,
                          1, 0, 0);
    }
}

// The rooms of the storey that reach the line: one that spans only from or to it goes, one
// that ends on it ends on the line before; one that starts on it starts on the line after,
// which takes its number.
void shrink_rooms_off(int axis, int line, int storey) {
    const int first = axis == x_grid_line_axis ? 0 : 1;
    const int on = line + 1;
    room_record* rooms = vkcom.room_names[storey];
    const int count = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        int32_t& start = rooms[i].room_values[first];
        int32_t& end = rooms[i].room_values[first + 2];
        int32_t& low = start <= end ? start : end;
        int32_t& high = start <= end ? end : start;
        if (high - low <= 1 && (low == on || high == on)) continue;
        if (high == on) --high;
        if (kept != i) rooms[kept] = rooms[i];
        ++kept;
    }
    if (kept != count) vkcom.room_count[storey] = kept;
}

// A zone boundary on the line goes: the zones are divided on no line.
void remove_zone_boundary_on(int axis, int line) {
    zone_info_area& zones = vkcom.zone_info;
    const int boundary_axis = zones.zone_direction == 0 ? x_grid_line_axis : y_grid_line_axis;
    if (boundary_axis == axis && zones.zone_boundary_line == line + 1) zones.zone_boundary_line = 0;
}

// Moves a 1-based grid index behind the line by delta.
template <typename Index>
void shift_index(Index& index, int line, int delta) {
    if (index - 1 > line) index = static_cast<Index>(index + delta);
}

// Shifts the ends of a record laid out as start X, start Y, end X, end Y.
template <typename Index>
void shift_ends(Index* ends, int axis, int line, int delta) {
    const int first = axis == x_grid_line_axis ? 0 : 1;
    shift_index(ends[first], line, delta);
    shift_index(ends[first + 2], line, delta);
}

template <typename Record>
void shift_line_records(Record* table, int count, int capacity, int axis, int line, int delta) {
    for (int i = 0; i < std::min(count, capacity); ++i)
        if (table[i].start_x >= 0) shift_ends(&table[i].start_x, axis, line, delta);
}

void shift_storey_records(int storey, int axis, int line, int delta) {
    const int (&hcnt)[7][6] = vkcom.hcnt;
    column_record* columns = vkcom.c_h[storey];
    for (int i = 0; i < std::min(hcnt[column_kind][storey], members_per_storey); ++i) {
        column_record& column = columns[i];
        if (column.grid_x < 1 || column.grid_y < 1) continue;
        shift_index(axis == x_grid_line_axis ? column.grid_x : column.grid_y, line, delta);
    }
    for (int i = 0; i < std::min(hcnt[region_kind][storey], regions_per_storey); ++i) {
        int16_t* v = vkcom.simplified_regions[storey][i].region_values;
        if (v[0] >= 0) shift_ends(v, axis, line, delta);
    }
    for (int i = 0; i < std::min(vkcom.room_count[storey], rooms_per_storey); ++i)
        shift_ends(vkcom.room_names[storey][i].room_values, axis, line, delta);
    shift_line_records(vkcom.g_h[storey], hcnt[beam_kind][storey], members_per_storey, axis, line,
                       delta);
    shift_line_records(vkcom.w_h[storey], hcnt[bearing_wall_kind][storey], members_per_storey,
                       axis, line, delta);
    shift_line_records(vkcom.k_h[storey], hcnt[wall_kind][storey], members_per_storey, axis, line,
                       delta);
}

// The item of a grid row or column at index k along the axis.
template <typename Item>
Item& along(Item (*grid)[node_grid_size], int axis, int across, int k) {
    return axis == x_grid_line_axis ? grid[across][k] : grid[k][across];
}

void shift_floor_cells(int storey, int axis, int line, int delta) {
    floor_cell_row* cells = vkcom.s_h[storey];
    for (int across = 0; across < node_grid_size; ++across) {
        if (delta < 0) {
            // The merged cell keeps the floor of the cell before the line.
            for (int k = line + 1; k + 1 < node_grid_size; ++k) {
                floor_cell& cell = along(cells, axis, across, k);
                const floor_cell& next = along(cells, axis, across, k + 1);
                cell.dt = next.dt;
                cell.joistless_code = next.joistless_code;
            }
        } else {
            // Both halves of the split cell keep its floor.
            for (int k = node_grid_size - 1; k >= line + 2; --k)
                along(cells, axis, across, k) = along(cells, axis, across, k - 1);
        }
    }
}

void shift_nodes(node_row* nodes, int axis, int line, int delta) {
    for (int across = 0; across < node_grid_size; ++across) {
        if (delta < 0) {
            for (int k = std::max(line, 0); k + 1 < node_grid_size; ++k)
                along(nodes, axis, across, k) = along(nodes, axis, across, k + 1);
            continue;
        }
        for (int k = node_grid_size - 1; k >= line + 2; --k) {
            along(nodes, axis, across, k) = along(nodes, axis, across, k - 1);
            along(nodes, axis, across, k - 1) = node_record{};
        }
        // The new line's nodes carry the floor mark and attic height of the cell they split.
        if (line + 1 > 0) {
            node_record& added = along(nodes, axis, across, line + 1);
            const node_record& before = along(nodes, axis, across, line);
            added.floor_mark() = before.floor_panel_codes[0];
            added.attic_height = before.attic_height;
        }
    }
}

// The bearing walls, walls and beams of one storey of a zone copy, as the whole
// building's tables of that storey count them.
void shift_zone_copy_records(int zone, int storey, int axis, int line, int delta) {
    const int (&hcnt)[7][6] = vkcom.hcnt;
    for (auto& case_tables : zone_bearing_wall_tables[zone])
        shift_line_records(case_tables[storey], hcnt[bearing_wall_kind][storey], members_per_storey,
                           axis, line, delta);
    shift_line_records(zone_wall_tables[zone][storey], hcnt[wall_kind][storey], members_per_storey,
                       axis, line, delta);
    shift_line_records(zone_beam_tables[zone][storey], hcnt[beam_kind][storey], members_per_storey,
                       axis, line, delta);
    shift_nodes(zone_node_grids[zone][storey], axis, line, delta);
}

// The zone copies follow the whole building; while a zone is the working model its copy is
// what the working references already shift.
void shift_zone_copies(int axis, int line, int delta) {
    for (int zone = 0; zone < 2; ++zone) {
        if (vkcom.htbl[0] == zone_node_grids[zone][0]) continue;
        for (int storey = 0; storey < storey_slot_count; ++storey)
            shift_zone_copy_records(zone, storey, axis, line, delta);
    }
    zone_info_area& zones = vkcom.zone_info;
    const int boundary_axis = zones.zone_direction == 0 ? x_grid_line_axis : y_grid_line_axis;
    if (boundary_axis == axis) shift_index(zones.zone_boundary_line, line, delta);
}

// The node forces stand at nodes named by grid line: those on a deleted line go in every
// analysis case, the others follow their lines.
void shift_node_forces(int axis, int line, int delta) {
    const int count = std::min(vkcom.node_force_count, node_force_block_length());
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const node_force_record& force = result_lists.node_force_blocks[0][i];
        const int on = axis == x_grid_line_axis ? force.x_line : force.y_line;
        if (delta < 0 && on - 1 == line) continue;
        for (std::vector<node_force_record>& block : result_lists.node_force_blocks) {
            node_force_record& moved = block[kept] = block[i];
            shift_index(axis == x_grid_line_axis ? moved.x_line : moved.y_line, line, delta);
        }
        ++kept;
    }
    for (std::vector<node_force_record>& block : result_lists.node_force_blocks)
        std::fill(block.begin() + kept, block.begin() + count, node_force_record{});
    vkcom.node_force_count = kept;
}

}  // namespace

int remove_members_on_grid_line(THaiti& form, int axis, int line) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        for (int y = 0; y < max_grid_lines; ++y)
            for (int x = 0; x < max_grid_lines; ++x) {
                if (!on_line(axis, line, y, x)) continue;
                remove_member(form, 0, storey, y, x, y, x, 0, 0, 0, 0);
                remove_member(form, 3, storey, y, x, y, x, 0, 0, 0, 0);
            }
        remove_regions_on(form, axis, line, storey);
        shrink_rooms_off(axis, line, storey);
        for (int y = 0; y < max_grid_lines; ++y)
            for (int x = 0; x < max_grid_lines; ++x)
                remove_line_members_on(form, axis, line, storey, y, x);
    }
    remove_zone_boundary_on(axis, line);
    return 0;
}

int shift_grid_indices(int axis, int line, int delta) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        shift_storey_records(storey, axis, line, delta);
        shift_floor_cells(storey, axis, line, delta);
        shift_nodes(vkcom.htbl[storey], axis, line, delta);
    }
    shift_zone_copies(axis, line, delta);
    shift_node_forces(axis, line, delta);
    shift_line_records(vkcom.foundation_beam_layout, vkcom.hcnt[foundation_beam_kind][0],
                       foundation_beam_capacity, axis, line, delta);
    shift_line_records(vkcom.beam_spec_table_ptr, vkcom.hcnt[beam_spec_kind][0],
                       beam_spec_capacity, axis, line, delta);
    return 0;
}

bool grid_line_can_be_inserted(int axis) { return tables_of(axis).count < max_grid_lines; }

double span_made_by_grid_change(int axis, int line, bool inserting) {
    const grid_line_tables grid = tables_of(axis);
    if (line <= 0 || line >= max_grid_lines) return 0.0;
    if (inserting) return grid.spans[line] * 0.5;
    return line == grid.count - 1 ? 0.0 : grid.spans[line] + grid.spans[line + 1];
}

bool insert_grid_line(int axis, int line, const char* name) {
    grid_line_tables grid = tables_of(axis);
    if (!grid_line_can_be_inserted(axis) || line < 0 || line >= max_grid_lines) return false;
    for (int i = max_grid_lines - 2; i >= line; --i) std::memcpy(grid.names[i + 1], grid.names[i], 8);
    set_name(grid.names[line], name);
    for (int i = max_grid_lines - 1; i >= line + 1; --i) grid.spans[i + 1] = grid.spans[i];
    if (line > 0) {
        grid.spans[line] *= 0.5;
        grid.spans[line + 1] = grid.spans[line];
    } else {
        grid.spans[1] = grid.spans[2];
    }
    shift_grid_indices(axis, line - 1, +1);
    return true;
}

void delete_grid_line(THaiti& form, int axis, int line) {
    grid_line_tables grid = tables_of(axis);
    if (line < 0 || line >= max_grid_lines) return;
    for (int i = line; i < max_grid_lines - 1; ++i) std::memcpy(grid.names[i], grid.names[i + 1], 8);
    set_name(grid.names[max_grid_lines - 1], "");
    // The spans beside the line merge; the last line's span goes with it.
    const bool last_line = line == grid.count - 1;
    if (line > 0) grid.spans[line] = last_line ? 0.0 : grid.spans[line] + grid.spans[line + 1];
    for (int i = line; i < max_grid_lines - 1; ++i) grid.spans[i + 1] = grid.spans[i + 2];
    grid.spans[max_grid_lines] = 0.0;
    remove_members_on_grid_line(form, axis, line);
    shift_grid_indices(axis, line, -1);
}
