// Free-slot rings, storey levels and grid coordinates, and the node grid's cross references.
#include "model/member_tables.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <algorithm>

// Hands out and takes back record numbers of the member tables, computes levels and grid
// coordinates, and enters members into the node grid. A table appends until it is full; from then
// on new records take the released numbers waiting in its ring. Releasing a record sets the sign
// bit of its first coordinate, and the node index skips records by that same sign. Rings must be
// reset before use, and rebuilding the index computes the coordinates first and then enters the
// references kind by kind.
member_slot_ring_set member_slot_rings;

namespace {

int wall_ratio_increase_flag;

// The ring of one member table with the table's count and capacity.
struct slot_ring {
    int16_t* entries;
    free_slot_ring* header;
    int* count;
    int limit;
};

// The result points at the live ring, header and count, so writing through it changes the model.
// The building-wide kinds ignore storey. The default case serves kinds 0-3, the only rows
// member_rings has.
slot_ring ring_of(member_table_kind kind, int storey) {
    member_slot_ring_set& rings = member_slot_rings;
    int (&hcnt)[7][6] = vkcom.hcnt;
    switch (kind) {
    case beam_spec_kind:
        return {rings.beam_spec_ring, &rings.beam_spec_header, &hcnt[beam_spec_kind][0],
                beam_spec_capacity};
    case region_kind:
        return {rings.region_rings[storey], &rings.region_headers[storey],
                &hcnt[region_kind][storey], regions_per_storey};
    case foundation_beam_kind:
        return {rings.foundation_beam_ring, &rings.foundation_beam_header,
                &hcnt[foundation_beam_kind][0], foundation_beam_capacity};
    default:
        return {rings.member_rings[kind][storey], &rings.member_headers[kind][storey],
                &hcnt[kind][storey], members_per_storey};
    }
}

// The field whose sign marks record `index` of the table dead.
int16_t& dead_mark_field(member_table_kind kind, int storey, int index) {
    // Returns a reference so that the caller can set the sign bit in place. The field is also a
    // grid coordinate, or the first value of a region.
    switch (kind) {
    case column_kind: return vkcom.c_h[storey][index].grid_x;
    case beam_kind: return vkcom.g_h[storey][index].start_x;
    case bearing_wall_kind: return vkcom.w_h[storey][index].start_x;
    case wall_kind: return vkcom.k_h[storey][index].start_x;
    case beam_spec_kind: return vkcom.beam_spec_table_ptr[index].start_x;
    case region_kind: return vkcom.simplified_regions[storey][index].region_values[0];
    default: return vkcom.foundation_beam_layout[index].start_x;
    }
}

// Reading starts at entry 0, which is where a reset ring stores its first released number.
void start_reusing(free_slot_ring& header) {
    header.read_position = 0;
    header.reuse = 1;
}

// Where the next slot of a table comes from. Brings the ring's header to the state a take
// reads from: a full table switches to reusing, an empty ring is marked exhausted.
enum class slot_source { append, released, none };

// Changes the header it is given, so a caller that only asks passes a copy.
slot_source next_slot_source(const slot_ring& ring, free_slot_ring& header) {
    if (header.read_position == -1) {
        if (*ring.count < ring.limit) return slot_source::append;
        // A full table whose ring was never armed can only reuse.
        start_reusing(header);
    }
    // Before the first take, equal positions are read as nothing released. A table that fills up
    // without any release has write_index 0 and read_position 0 and so yields none. After the
    // first take, take_member_slot sets exhausted itself.
    if (header.reuse == 1 && header.write_index == header.read_position) header.exhausted = 1;
    return header.exhausted == 1 ? slot_source::none : slot_source::released;
}

}  // namespace

void tell_member_table_full(member_table_kind kind, int storey) {
    // storey counts from 0 inside the program, and the message shows it from 1.
    const int limit = ring_of(kind, storey).limit;
    if (kind == foundation_beam_kind)
        show_confirm_box(platform::format_text("部材の配置数が制限値[%d]を超えました", limit));
    else
        show_confirm_box(platform::format_text("[%d]階の部材の配置数が制限値[%d]を超えました",
                                               storey + 1, limit));
}

namespace {

void fill_levels() {
    const storey_heights_area& heights = vkcom.storey_heights;
    const float storey_heights[storey_slot_count] = {
        heights.storey_height[0], heights.storey_height[1], heights.storey_height[2],
        heights.first_floor_height};
    vkcom.zz[0] = double(heights.first_floor_height) * 1000.0;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        // A file may hold any non-zero penthouse flag; the calculation counts it as one.
        const bool penthouse = vkcom.penthouse_flag != 0 && storey == vkcom.kai;
        const float height = penthouse ? heights.penthouse_storey_height : storey_heights[storey];
        // Each level builds on the one below: with a first floor height of 0.5 and a storey height
        // of 3.0, zz[0] is 500 and zz[1] is 3500. zz therefore needs one entry more than there are
        // storeys.
        vkcom.zz[storey + 1] = vkcom.zz[storey] + double(height) * 1000.0;
    }
}

void fill_grid_coordinates() {
    const building_shape_area& shape = vkcom.building_shape;
    vkcom.xx[0] = 0.0;
    vkcom.yy[0] = 0.0;
    for (int line = 1; line < max_grid_lines; ++line) {
        vkcom.xx[line] = vkcom.xx[line - 1] + shape.span_lengths_x[line] * 1000.0;
        vkcom.yy[line] = vkcom.yy[line - 1] + shape.span_lengths_y[line] * 1000.0;
    }
}

// Records in use of a table, never more than it holds.
int slots_in_use(int count, int capacity) {
    // Keeps a count above the capacity from running a loop past the end of its table. A negative
    // count passes through and gives no iterations.
    return std::min(count, capacity);
}

bool within_node_grid(int index) {
    return index >= 0 && index < node_grid_size;
}

// The grid is indexed y before x, while the records give their coordinates as x, y.
node_record& node_at(int storey, int y, int x) {
    return vkcom.htbl[storey][y][x];
}

// Enters record `number` at the node of grid lines (grid_x, grid_y).
template <typename Field>
void enter_point_reference(Field node_record::*field, int storey, int grid_x, int grid_y,
                           int number) {
    // A released record has a negative x, so this one test drops dead records as well as those
    // with coordinate 0.
    if (grid_x < 1 || grid_y < 1) return;  // dead or unplaced
    if (!within_node_grid(grid_x - 1) || !within_node_grid(grid_y - 1)) return;
    // Grid lines count from 1 and nodes from 0. If two records share a node, the one entered later
    // replaces the earlier.
    node_at(storey, grid_y - 1, grid_x - 1).*field = static_cast<Field>(number);
}

// A record's number is its position plus 1, dead slots included, so deleting a member does not
// renumber those after it.
template <typename Record>
void enter_storey_runs(int16_t (node_record::*field)[2], int storey, const Record* table,
                       int count) {
    for (int i = 0; i < slots_in_use(count, members_per_storey); ++i) {
        const Record& r = table[i];
        mark_member_run(field, storey, r.start_x, r.start_y, r.end_x, r.end_y, i + 1);
    }
}

void enter_storey_references(int storey) {
    const int (&hcnt)[7][6] = vkcom.hcnt;
    const column_record* columns = vkcom.c_h[storey];
    for (int i = 0; i < slots_in_use(hcnt[column_kind][storey], members_per_storey); ++i)
        enter_point_reference(&node_record::cc, storey, columns[i].grid_x, columns[i].grid_y,
                              i + 1);
    // The first two region values serve as the grid x and y of its point.
    const simplified_region_record* regions = vkcom.simplified_regions[storey];
    for (int i = 0; i < slots_in_use(hcnt[region_kind][storey], regions_per_storey); ++i)
        enter_point_reference(&node_record::region_no, storey, regions[i].region_values[0],
                              regions[i].region_values[1], i + 1);
    enter_storey_runs(&node_record::gg, storey, vkcom.g_h[storey], hcnt[beam_kind][storey]);
    enter_storey_runs(&node_record::tw, storey, vkcom.w_h[storey],
                      hcnt[bearing_wall_kind][storey]);
    enter_storey_runs(&node_record::ww, storey, vkcom.k_h[storey], hcnt[wall_kind][storey]);
}

bool is_storey_number(int storey_number) {
    return storey_number >= 1 && storey_number <= storey_slot_count;
}

void enter_beam_spec_references() {
    const int count = slots_in_use(vkcom.hcnt[beam_spec_kind][0], beam_spec_capacity);
    for (int i = 0; i < count; ++i) {
        const beam_spec_record& r = vkcom.beam_spec_table_ptr[i];
        // This number comes from the record and counts from 1; without the check a bad one would
        // index outside the node grid.
        if (!is_storey_number(r.storey)) continue;
        mark_member_run(&node_record::sg, r.storey - 1, r.start_x, r.start_y, r.end_x,
                            r.end_y, i + 1);
    }
}

void enter_foundation_beam_references() {
    const int count =
        slots_in_use(vkcom.hcnt[foundation_beam_kind][0], foundation_beam_capacity);
    for (int i = 0; i < count; ++i) {
        const foundation_beam_record& r = vkcom.foundation_beam_layout[i];
        // A storey number below 1 counts as the first storey, so 0 becomes 1; numbers above the
        // last storey are skipped.
        const int storey_number = r.storey < 1 ? 1 : r.storey;
        if (!is_storey_number(storey_number)) continue;
        mark_member_run(&node_record::fg, storey_number - 1, r.start_x, r.start_y, r.end_x,
                            r.end_y, i + 1);
    }
}

void enter_node_force_references() {
    const int count = slots_in_use(vkcom.node_force_count, node_force_block_length());
    for (int i = 0; i < count; ++i) {
        const node_force_record& r = vkcom.node_force_block[i];
        if (!is_storey_number(r.storey)) continue;
        enter_point_reference(&node_record::force_no, r.storey - 1, r.x_line, r.y_line, i + 1);
    }
}

}  // namespace

void mark_member_run(int16_t (node_record::*field)[2], int storey, int start_x, int start_y,
                     int end_x, int end_y, int number) {
    if (start_x < 1 || start_y < 1) return;  // dead or unplaced
    const int x = start_x - 1;
    const int y = start_y - 1;
    if (!within_node_grid(x) || !within_node_grid(y)) return;
    // Direction 0 is along x and 1 along y, so members crossing at a node keep separate entries.
    // If the start and end x differ, the run is taken along x and end_y is not looked at.
    const bool along_y = start_x == end_x;
    const int direction = along_y ? 1 : 0;
    (node_at(storey, y, x).*field)[direction] = static_cast<int16_t>(number);
    const int last_passed = std::min((along_y ? end_y : end_x) - 2, node_grid_size - 1);
    // ~(number - 1) equals -number, so 7 is stored as -7: the sign tells a passing member from a
    // starting one. Number 0 gives ~(-1) = 0, which is what makes clearing work.
    const int16_t passing = static_cast<int16_t>(~(number - 1));
    for (int i = (along_y ? y : x) + 1; i <= last_passed; ++i) {
        node_record& node = along_y ? node_at(storey, i, x) : node_at(storey, y, i);
        (node.*field)[direction] = passing;
    }
}


void reset_free_slot_rings() {
    member_slot_ring_set& rings = member_slot_rings;
    rings = member_slot_ring_set{};
    // Zero would mean that a ring is already reusing, so after the zero fill each read position
    // has to be set to -1.
    for (auto& kind_headers : rings.member_headers)
        for (free_slot_ring& header : kind_headers) header.read_position = -1;
    for (free_slot_ring& header : rings.region_headers) header.read_position = -1;
    rings.beam_spec_header.read_position = -1;
    rings.foundation_beam_header.read_position = -1;
}

// Puts no numbers into the rings: a full table with nothing released still refuses until a
// release. The loop relies on the kinds being numbered without gaps, and visits the building-wide
// tables once.
void arm_full_table_slot_reuse() {
    for (int kind = column_kind; kind <= foundation_beam_kind; ++kind) {
        const bool building_wide = kind == beam_spec_kind || kind == foundation_beam_kind;
        for (int storey = 0; storey < (building_wide ? 1 : storey_slot_count); ++storey) {
            slot_ring ring = ring_of(static_cast<member_table_kind>(kind), storey);
            if (*ring.count >= ring.limit) start_reusing(*ring.header);
        }
    }
}

int take_member_slot(member_table_kind kind, int storey) {
    slot_ring ring = ring_of(kind, storey);
    free_slot_ring& header = *ring.header;
    switch (next_slot_source(ring, header)) {
    case slot_source::append: {
        // Raises the count in hcnt itself; the new count is also the 1-based number of the new
        // record. Numbers released meanwhile stay in the ring until the table is full.
        const int number = ++*ring.count;
        if (number == ring.limit) start_reusing(header);
        return number;
    }
    case slot_source::none:
        tell_member_table_full(kind, storey);
        return 0;
    case slot_source::released:
        break;
    }
    header.reuse = 0;
    const int number = ring.entries[header.read_position];
    header.read_position = static_cast<int16_t>((header.read_position + 1) % ring.limit);
    // Numbers come back in the order of release. With 4 and 9 released, write_index is 2; the
    // takes return 4, then 9, read_position reaches 2 and the ring is exhausted, so the next take
    // returns 0.
    if (header.read_position == header.write_index) header.exhausted = 1;
    return number;
}

bool member_slot_available(member_table_kind kind, int storey) {
    slot_ring ring = ring_of(kind, storey);
    free_slot_ring header = *ring.header;  // a copy: asking changes nothing
    return next_slot_source(ring, header) != slot_source::none;
}

void release_member_slot(member_table_kind kind, int storey, int number) {
    slot_ring ring = ring_of(kind, storey);
    if (number < 1 || number > ring.limit) return;  // no record of this table
    free_slot_ring& header = *ring.header;
    ring.entries[header.write_index] = static_cast<int16_t>(number);
    header.write_index = static_cast<int16_t>((header.write_index + 1) % ring.limit);
    // A table that was refusing additions can hand out a number again.
    header.exhausted = 0;
    int16_t& mark = dead_mark_field(kind, storey, number - 1);
    // Only the sign bit changes, so the coordinate stays in the lower bits: 5 becomes -32763.
    // Marking a dead record again leaves the field as it is.
    mark = static_cast<int16_t>(mark | 0x8000);
}

// The levels and grid coordinates have to come first, because the node positions are computed from
// them.
void update_node_coordinates() {
    fill_levels();
    fill_grid_coordinates();
    refresh_node_positions();
}

void refresh_node_positions() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int y = 0; y < max_grid_lines; ++y)
            for (int x = 0; x < max_grid_lines; ++x) {
                node_record& node = node_at(storey, y, x);
                node.za[0] = vkcom.xx[x] + node.node_move_x;
                node.za[1] = vkcom.yy[y] + node.node_move_y;
                // A node lies at the upper level of its storey, hence storey + 1; node moves shift
                // it in plan only.
                node.za[2] = vkcom.zz[storey + 1];
            }
}

void rebuild_node_index() {
    update_node_coordinates();
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int y = 0; y < max_grid_lines; ++y)
            for (int x = 0; x < max_grid_lines; ++x)
                node_at(storey, y, x).ss = vkcom.s_h[storey][y + 1][x + 1].dt;
    for (int storey = 0; storey < storey_slot_count; ++storey) enter_storey_references(storey);
    enter_beam_spec_references();
    enter_foundation_beam_references();
    enter_node_force_references();
}

const column_record* live_column(int storey, int number) {
    const column_record* columns = vkcom.c_h[storey];
    // The range check comes before the table access, as number 0 would reach index -1. The
    // returned pointer leads into the table itself, so it shows later changes to the record.
    if (columns == nullptr || number < 1 ||
        number > slots_in_use(vkcom.hcnt[column_kind][storey], members_per_storey))
        return nullptr;
    const column_record& column = columns[number - 1];
    return is_live(column) ? &column : nullptr;
}

int set_wall_ratio_increase_flag(int value) {
    wall_ratio_increase_flag = value;
    return value;
}

int get_wall_ratio_increase_flag() {
    return wall_ratio_increase_flag;
}
