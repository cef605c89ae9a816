// Storage of the building model and its reset.
#include "model/building_model.h"

#include "model/building_value_ranges.h"
#include "model/member_tables.h"
#include "model/model_reset_hooks.h"
#include "model/project_sections.h"
#include "model/result_lists.h"
#include "platform/fixed_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

using platform::fixed_table;
using platform::whole_written_fixed_table;

// Binds the building's fixed tables to the names the program uses, resets them together, and
// answers questions about the grid from the spans and records they hold. vkcom holds pointers into
// the other tables, so clearing it leaves those pointers null until they are set again;
// reset_model does both, in that order. The grid queries read members and nodes through these
// pointers, and so see whichever tables they currently designate. Grid lines are numbered from 1,
// while node tables are indexed from 0.
building_model_record& vkcom = whole_written_fixed_table<building_model_record>();
int current_zone;
int current_analysis_case;

storey_member_tables<column_record>& column_tables =
    whole_written_fixed_table<storey_member_tables<column_record>>();
storey_member_tables<beam_record>& beam_tables =
    whole_written_fixed_table<storey_member_tables<beam_record>>();
// One full set of storey tables per analysis case, so the first index is the case, then the
// storey, then the record.
storey_member_tables<bearing_wall_record> (&case_bearing_wall_tables)[analysis_case_count] =
    whole_written_fixed_table<storey_member_tables<bearing_wall_record>[analysis_case_count]>();
storey_member_tables<wall_record>& wall_tables =
    whole_written_fixed_table<storey_member_tables<wall_record>>();
beam_spec_record (&beam_spec_table)[beam_spec_capacity] =
    whole_written_fixed_table<beam_spec_record[beam_spec_capacity]>();
storey_node_grids<floor_cell>& floor_cell_grid =
    whole_written_fixed_table<storey_node_grids<floor_cell>>();
storey_node_grids<node_record>& node_grid =
    whole_written_fixed_table<storey_node_grids<node_record>>();

// Nodes, bearing walls, walls and beams have zone copies here; columns, floor cells and beam
// settings have none.
storey_node_grids<node_record> (&zone_node_grids)[2] =
    whole_written_fixed_table<storey_node_grids<node_record>[2]>();
storey_member_tables<bearing_wall_record> (&zone_bearing_wall_tables)[2][analysis_case_count] =
    whole_written_fixed_table<storey_member_tables<bearing_wall_record>[2][analysis_case_count]>();
storey_member_tables<wall_record> (&zone_wall_tables)[2] =
    whole_written_fixed_table<storey_member_tables<wall_record>[2]>();
storey_member_tables<beam_record> (&zone_beam_tables)[2] =
    whole_written_fixed_table<storey_member_tables<beam_record>[2]>();

// A record contains the working pointers but not the member tables behind them, so an image holds
// the pointer values and not the members themselves.
building_model_record (&zone_model_snapshots)[2] = fixed_table<building_model_record[2]>();
whole_building_storey_data whole_building_backup;
bearing_wall_record* whole_building_w_h[storey_slot_count];
wall_record* whole_building_k_h[storey_slot_count];

namespace {

// Zero bytes over a whole static table (every record type is trivially copyable).
template <typename Table>
void clear_table(Table& table) {
    // The size is right because the table arrives by reference with its full array type; a pointer
    // passed here would have only its own bytes cleared.
    std::memset(&table, 0, sizeof table);
}

// Leaves the working references in vkcom null, so point_references_at_whole_building has to follow
// before anything reads members through them.
void clear_whole_building() {
    clear_table(vkcom);
    clear_table(column_tables);
    clear_table(beam_tables);
    clear_table(case_bearing_wall_tables);
    clear_table(wall_tables);
    clear_table(beam_spec_table);
    clear_table(floor_cell_grid);
    clear_table(node_grid);
    clear_result_lists();
}

void clear_zone_tables() {
    clear_table(zone_node_grids);
    clear_table(zone_bearing_wall_tables);
    clear_table(zone_wall_tables);
    clear_table(zone_beam_tables);
}

// Each reference receives the address of a storey's first record or first grid row; nothing is
// copied, so writes through vkcom change the tables themselves.
void point_references_at_whole_building() {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        vkcom.c_h[storey] = column_tables[storey];
        vkcom.g_h[storey] = beam_tables[storey];
        vkcom.k_h[storey] = wall_tables[storey];
        vkcom.s_h[storey] = floor_cell_grid[storey];
        vkcom.htbl[storey] = node_grid[storey];
        for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case)
            vkcom.case_wall_tables[analysis_case][storey] =
                case_bearing_wall_tables[analysis_case][storey];
        // The current-case reference, the storey results and the node-force block below must all
        // designate the same case, here 0, to agree with current_analysis_case after a reset.
        vkcom.w_h[storey] = case_bearing_wall_tables[0][storey];
    }
    vkcom.beam_spec_table_ptr = beam_spec_table;
    vkcom.kcal = vkcom.storey_result_blocks[0];
    point_node_force_block(0);
}

// Whether the spans held were read from a project file's grid lines since the model was
// last cleared: members read after them must stand on the grid they define.
bool grid_read_from_file = false;

}  // namespace

void reset_model(bool clear_zone_copies) {
    clear_whole_building();
    point_references_at_whole_building();
    current_analysis_case = 0;
    // The references now lead to the whole building, so no zone may stay selected: the next
    // zone selection must take a fresh backup instead of restoring a previous project's.
    current_zone = 0;
    // What the folders above keep about the building goes with it: the cleared walls hold
    // their entered strengths, nothing is parked, no foundation work data or undo step stays.
    run_model_reset_hooks();
    // A model read next takes its grid's span slots from its own file's header, never from
    // the file read before.
    file_span_slots = 100;
    grid_read_from_file = false;
    if (clear_zone_copies) clear_zone_tables();
}

// Starts at slot 1 because slot 0 holds no span. Spans of 3.64, 0.91 and 0 in slots 1 to 3 give 3:
// two spans join three lines. An all-zero table gives 1, never 0. The table needs a slot numbered
// max_grid_lines, as the loop reads that far.
int grid_lines_of_spans(const double* spans) {
    for (int line = 1; line <= max_grid_lines; ++line)
        if (spans[line] < 0.00001) return line;
    return max_grid_lines;
}

// Counts from the spans at every call instead of reading spnmax, so the answer is right even
// before recount_spnmax has run. Any direction other than 0 is taken as Y.
int defined_grid_lines(int direction) {
    const building_shape_area& shape = vkcom.building_shape;
    return grid_lines_of_spans(direction == 0 ? shape.span_lengths_x : shape.span_lengths_y);
}

void note_grid_read_from_file() {
    grid_read_from_file = true;
}

// If the spans define 3 lines, number 4 is refused once a file's grid has been noted but accepted
// before that. Zero and negative numbers are refused in both cases.
bool lies_on_defined_grid(int direction, int number) {
    return number >= 1 &&
           number <= (grid_read_from_file ? defined_grid_lines(direction) : max_grid_lines);
}

bool lies_on_defined_grid(int start_x, int start_y, int end_x, int end_y) {
    return lies_on_defined_grid(0, start_x) && lies_on_defined_grid(1, start_y) &&
           lies_on_defined_grid(0, end_x) && lies_on_defined_grid(1, end_y);
}

namespace {

// The furthest of the grid numbers `lines` (X or Y numbers of one record) and `last`.
int furthest(int last, std::initializer_list<int> lines) {
    // The list must not be empty, since std::max has no result for an empty one.
    return std::max(last, std::max(lines));
}

// The count is capped at the table's capacity so that the loop stays inside it, and dead records
// are skipped because counts include them. Both ends are compared, as either may be the further
// one.
template <typename Record>
int last_line_of_members(int direction, const Record* table, int count, int capacity, int last) {
    for (int i = 0; i < std::min(count, capacity); ++i) {
        const Record& member = table[i];
        if (!is_live(member)) continue;
        last = direction == 0 ? furthest(last, {member.start_x, member.end_x})
                              : furthest(last, {member.start_y, member.end_y});
    }
    return last;
}

int last_line_of_storey(int direction, int storey, int last) {
    const int(&counts)[7][6] = vkcom.hcnt;
    // Columns stand on a single node and have no start and end, so they cannot go through
    // last_line_of_members.
    for (int i = 0; i < std::min(counts[column_kind][storey], members_per_storey); ++i) {
        const column_record& column = vkcom.c_h[storey][i];
        if (is_live(column))
            last = furthest(last, {direction == 0 ? column.grid_x : column.grid_y});
    }
    last = last_line_of_members(direction, vkcom.g_h[storey], counts[beam_kind][storey],
                                members_per_storey, last);
    last = last_line_of_members(direction, vkcom.w_h[storey], counts[bearing_wall_kind][storey],
                                members_per_storey, last);
    last = last_line_of_members(direction, vkcom.k_h[storey], counts[wall_kind][storey],
                                members_per_storey, last);
    for (int i = 0; i < std::min(counts[region_kind][storey], regions_per_storey); ++i) {
        const int16_t* values = vkcom.simplified_regions[storey][i].region_values;
        // The values run X, Y, X, Y for the two corners, so direction 1 picks values 1 and 3. A
        // region whose first value is negative is passed over.
        if (values[0] >= 0) last = furthest(last, {values[direction], values[direction + 2]});
    }
    // A painted node stands on the grid line of its number.
    for (int y = 0; y < node_grid_size; ++y)
        for (int x = 0; x < node_grid_size; ++x) {
            const int16_t* codes = vkcom.htbl[storey][y][x].floor_panel_codes;
            if (std::any_of(codes, codes + 4, [](int16_t code) { return code != 0; }))
                last = furthest(last, {direction == 0 ? x + 1 : y + 1});
        }
    for (int i = 0; i < std::min(vkcom.room_count[storey], rooms_per_storey); ++i) {
        const int32_t* values = vkcom.room_names[storey][i].room_values;
        last = furthest(last, {values[direction], values[direction + 2]});
    }
    return last;
}

// Looks at storey 0 alone, the same node row set from which node_keeps_its_place takes the moves.
int last_moved_node_line(int direction, int last) {
    for (int y = 0; y < max_grid_lines; ++y)
        for (int x = 0; x < max_grid_lines; ++x) {
            const node_record& node = vkcom.htbl[0][y][x];
            if (node.node_move_x != 0 || node.node_move_y != 0)
                last = furthest(last, {direction == 0 ? x + 1 : y + 1});
        }
    return last;
}

}  // namespace

// Carries one running maximum through every source, so their order does not matter. Beam settings
// and foundation beams belong to no storey and are counted once, after the storey loop.
int last_grid_line_in_use(int direction) {
    int last = 0;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        last = last_line_of_storey(direction, storey, last);
    last = last_line_of_members(direction, vkcom.beam_spec_table_ptr, vkcom.hcnt[beam_spec_kind][0],
                                beam_spec_capacity, last);
    last =
        last_line_of_members(direction, vkcom.foundation_beam_layout,
                             vkcom.hcnt[foundation_beam_kind][0], foundation_beam_capacity, last);
    last = last_moved_node_line(direction, last);
    const zone_info_area& zone = vkcom.zone_info;
    // Any nonzero zone_direction counts as Y. The boundary counts whether or not
    // zone_analysis_flag is set, and a boundary of 0 changes nothing.
    if ((zone.zone_direction == 0 ? 0 : 1) == direction)
        last = furthest(last, {zone.zone_boundary_line});
    return last;
}

namespace {

// Where node `index` (from 0) of a direction stands on the grid, unmoved, mm.
double grid_position(const double* spans, int index) {
    // Spans are in metres and positions in millimetres: spans of 0.91 and 1.82 put index 2 at 910
    // + 1820 = 2730, and index 0 at 0.
    double position = 0;
    for (int line = 1; line <= index; ++line) position += spans[line] * 1000.0;
    return position;
}

}  // namespace

// Judges the move already stored in storey 0, so a new move has to be written there before the
// call. X order is checked along the node's row and Y order along its column. For example, with
// spans of 0.91 m and a shortest span of 0.1 m, the node at 910 between unmoved neighbours at 0
// and 1820 may move by up to 810 either way.
bool node_keeps_its_place(int y, int x) {
    const building_shape_area& shape = vkcom.building_shape;
    const node_row* nodes = vkcom.htbl[0];
    const int columns = defined_grid_lines(0);
    const int rows = defined_grid_lines(1);
    auto x_of = [&](int column) {
        return grid_position(shape.span_lengths_x, column) + nodes[y][column].node_move_x;
    };
    auto y_of = [&](int row) {
        return grid_position(shape.span_lengths_y, row) + nodes[row][x].node_move_y;
    };
    // Neighbours closer than the shortest span would meet in a member of no length.
    const double least_gap = shortest_span * 1000.0;
    // The bounds tests come first in each clause, so no neighbour before index 0 or past the last
    // defined line is looked up. A node outside the defined lines of a direction has no order to
    // keep there.
    const bool in_order = (x == 0 || x >= columns || x_of(x - 1) + least_gap <= x_of(x)) &&
                          (x + 1 >= columns || x_of(x) + least_gap <= x_of(x + 1)) &&
                          (y == 0 || y >= rows || y_of(y - 1) + least_gap <= y_of(y)) &&
                          (y + 1 >= rows || y_of(y) + least_gap <= y_of(y + 1));
    // Absolute values are compared because a negative move can carry a node below 0. This limit
    // also applies to nodes outside the defined grid.
    return in_order && std::fabs(x_of(x)) <= farthest_grid_coordinate &&
           std::fabs(y_of(y)) <= farthest_grid_coordinate;
}

// spnmax is a stored copy that does not follow the spans by itself, so this has to run again after
// they change.
void recount_spnmax() {
    vkcom.spnmax[0] = grid_lines_of_spans(vkcom.building_shape.span_lengths_x);
    vkcom.spnmax[1] = grid_lines_of_spans(vkcom.building_shape.span_lengths_y);
}
