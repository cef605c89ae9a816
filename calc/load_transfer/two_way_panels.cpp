// Member segments and two-way floor panels of every storey.
#include "calc/load_transfer/two_way_panels.h"

#include "model/building_model.h"
#include "model/storey_ranges.h"

#include <algorithm>
#include <cstring>

// Cuts the members of each storey in the calculation into segments at the nodes where a member
// across meets them, then numbers the rectangular floor panels bounded by those segments. Marks,
// segments and panel numbers go into the shared two_way_work, which the lookup functions read.
// find_two_way_panels runs the whole sequence: segments first, because the panel search walks
// their marks, then each storey's panels. The panel grid holds one storey at a time, so its
// numbers must be copied to the nodes before the next storey is numbered.
two_way_panel_work two_way_work;

namespace {

constexpr int segment_source_member = 4;

// Direction 0 counts the lines met along X (columns), 1 those along Y (rows). The clamp keeps
// loops within max_grid_lines even when spnmax is negative or too large.
int grid_lines(int direction) {
    return std::clamp(vkcom.spnmax[direction], 0, max_grid_lines);
}

const node_record& node_at(int storey, int row, int column) {
    return vkcom.htbl[storey][row][column];
}

two_way_node_work& work_at(int storey, int row, int column) {
    return two_way_work.nodes[storey][row][column];
}

// A beam, wall or bearing wall of the direction starts, passes or ends at the node.
bool has_member_code(const node_record& node, int direction) {
    // Nonzero rather than positive, so a node that the member only passes counts too;
    // member_starting_at accepts positive codes only.
    return node.gg[direction] != 0 || node.ww[direction] != 0 || node.tw[direction] != 0;
}

// A member across the direction starts, passes or arrives at the node; one that ends here
// shows only at the node before it.
bool member_across_at(int storey, int direction, int row, int column) {
    const int across = 1 - direction;
    if (has_member_code(node_at(storey, row, column), across)) return true;
    if (direction == 0) return row > 0 && has_member_code(node_at(storey, row - 1, column), across);
    return column > 0 && has_member_code(node_at(storey, row, column - 1), across);
}

// The member of the direction that starts at the node; of a beam, a wall and a bearing wall
// starting together the bearing wall counts, then the wall.
bool member_starting_at(const node_record& node, int direction, int& kind, int& index) {
    // kind 0 reports that nothing starts here; index is then left as the caller set it.
    kind = 0;
    if (node.gg[direction] > 0) kind = segment_member_beam, index = node.gg[direction];
    if (node.ww[direction] > 0) kind = segment_member_wall, index = node.ww[direction];
    if (node.tw[direction] > 0) kind = segment_member_bearing_wall, index = node.tw[direction];
    return kind != 0;
}

// A new segment spans one grid step; cut_member moves its end outward afterwards. position and
// line are 1-based, as in the member records.
void append_segment(int storey, int direction, int position, int line, int kind, int index) {
    member_segment segment{};
    segment.start_x = static_cast<int16_t>(direction == 0 ? position : line);
    segment.start_y = static_cast<int16_t>(direction == 0 ? line : position);
    segment.end_x = static_cast<int16_t>(segment.start_x + (direction == 0 ? 1 : 0));
    segment.end_y = static_cast<int16_t>(segment.start_y + (direction == 0 ? 0 : 1));
    segment.member_kind = kind;
    segment.member_index = index;
    two_way_work.member_segments[storey].push_back(segment);
}

// Cuts the member starting at node (row, column) into segments along the direction.
void cut_member(int storey, int direction, int row, int column, int kind, int index) {
    member_grid_ends ends;
    if (!find_member_grid_ends(storey, kind, index, ends)) return;
    const int first = direction == 0 ? ends.start_x : ends.start_y;
    const int last = direction == 0 ? ends.end_x : ends.end_y;
    const int line = direction == 0 ? ends.start_y : ends.start_x;
    if (first < 1 || last > grid_lines(direction)) return;
    std::vector<member_segment>& segments = two_way_work.member_segments[storey];
    for (int position = first; position < last; ++position) {
        const int r = direction == 0 ? row : position - 1;
        const int c = direction == 0 ? position - 1 : column;
        int32_t& mark = direction == 0 ? work_at(storey, r, c).seg_x : work_at(storey, r, c).seg_y;
        // The first step always appends, so back() is this member's own segment and not the last
        // one of the member cut before it.
        if (position > first && !member_across_at(storey, direction, r, c)) {
            member_segment& segment = segments.back();
            (direction == 0 ? segment.end_x : segment.end_y) = static_cast<int16_t>(position + 1);
            // Negative where the segment runs on through the node, positive where it starts.
            // Numbers are 1-based, which leaves 0 for no segment.
            mark = -static_cast<int32_t>(segments.size());
        } else {
            append_segment(storey, direction, position, line, kind, index);
            mark = static_cast<int32_t>(segments.size());
        }
    }
}

void cut_storey_members(int storey, int direction) {
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column) {
            int kind = 0;
            int index = 0;
            if (member_starting_at(node_at(storey, row, column), direction, kind, index))
                cut_member(storey, direction, row, column, kind, index);
        }
}

// Both codes of a pair give the same class, for example 240 and 241 give 8. Any other code gives
// 0, including the 1 passed for cells whose DM1 is 1.
int load_class_of(int kind_code) {
    switch (kind_code) {
        case 128:
        case 129:
            return 1;
        case 64:
        case 65:
            return 2;
        case 32:
        case 33:
            return 3;
        case 200:
        case 201:
            return 4;
        case 210:
        case 211:
            return 5;
        case 220:
        case 221:
            return 6;
        case 230:
        case 231:
            return 7;
        case 240:
        case 241:
            return 8;
        case 250:
        case 251:
            return 9;
        case 260:
        case 261:
            return 10;
        default:
            return 0;
    }
}

void number_storey_panels(int storey) {
    // Panel numbers restart at 1 on every storey, and 0 stands for a cell without a panel.
    std::memset(two_way_work.two_way_panel_grid, 0, sizeof two_way_work.two_way_panel_grid);
    two_way_work.two_way_panel_count = 0;
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column) {
            const node_record& node = node_at(storey, row, column);
            // s_h is indexed one higher than the nodes: node (0, 0) goes with cell (1, 1).
            const floor_cell& cell = vkcom.s_h[storey][row + 1][column + 1];
            // A panel can start only where segments run along both the lower and the left edge of
            // the cell. The scan goes up and to the right, so cells already covered by a panel are
            // skipped.
            if (node.ss != 0 && cell.joistless_code != 0 &&
                node_has_both_segments(storey, row, column) &&
                two_way_work.two_way_panel_grid[row][column] == 0)
                mark_two_way_panel(storey, row, column, cell.DM1 == 1 ? 1 : node.ss);
        }
}

// Enters the panels on either side of every node's segments.
void enter_node_panels(int storey) {
    const auto& grid = two_way_work.two_way_panel_grid;
    for (int row = 0; row < grid_lines(1); ++row)
        for (int column = 0; column < grid_lines(0); ++column) {
            two_way_node_work& work = work_at(storey, row, column);
            // The cell with the node's own indices lies above and to the right of it, so below and
            // left step back by one, with 0 on the first line. Nodes without a segment keep the
            // zeros from build_member_segments.
            if (work.seg_x != 0) {
                work.panel_below = row > 0 ? grid[row - 1][column] : 0;
                work.panel_above = grid[row][column];
            }
            if (work.seg_y != 0) {
                work.panel_left = column > 0 ? grid[row][column - 1] : 0;
                work.panel_right = grid[row][column];
            }
        }
}

}  // namespace

int build_member_segments() {
    std::memset(two_way_work.nodes, 0, sizeof two_way_work.nodes);
    // Every slot is cleared, not just the storeys in the calculation, so none keeps segments or
    // strip counts of an earlier run.
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        two_way_work.member_segments[storey].clear();
        two_way_work.strips_overflowed[storey] = false;
        vkcom.joistless_strip_count[storey] = 0;
    }
    // X goes first, so in a storey's list the X segments have lower numbers than the Y segments.
    for (int storey = 0; storey < calc_storey_count(); ++storey)
        for (int direction = 0; direction < 2; ++direction) cut_storey_members(storey, direction);
    return 0;
}

int find_two_way_panels() {
    build_member_segments();
    for (int storey = 0; storey < calc_storey_count(); ++storey) {
        number_storey_panels(storey);
        enter_node_panels(storey);
    }
    return 0;
}

// Walks right along the lower row to the next Y segment and up the left column to the next X
// segment. From (0, 0) with these at column 3 and row 2, the cells of rows 0-1 and columns 0-2 get
// the number.
int mark_two_way_panel(int storey, int row, int column, int kind_code) {
    int right = column + 1;
    while (right < grid_lines(0) && work_at(storey, row, right).seg_y == 0) ++right;
    if (right >= grid_lines(0)) return -1;
    int top = row + 1;
    while (top < grid_lines(1) && work_at(storey, top, column).seg_x == 0) ++top;
    if (top >= grid_lines(1)) return -2;
    // Counted only after both far edges are found, so a failed search uses up no number.
    const int panel = ++two_way_work.two_way_panel_count;
    for (int r = row; r < top; ++r)
        for (int c = column; c < right; ++c) two_way_work.two_way_panel_grid[r][c] = panel;
    two_way_work.two_way_panel_class[storey][panel] = load_class_of(kind_code);
    return 0;
}

// Only a positive mark gives a number; at a node that the segment merely passes, both the result
// and source are 0.
int segment_start_at_node(int storey, int row, int column, int direction, int& source) {
    const two_way_node_work& work = work_at(storey, row, column);
    const int32_t mark = direction == 0 ? work.seg_x : work.seg_y;
    source = mark > 0 ? segment_source_member : 0;
    return mark > 0 ? mark : 0;
}

int node_has_x_segment(int storey, int row, int column) {
    return work_at(storey, row, column).seg_x != 0 ? 1 : 0;
}

int node_has_y_segment(int storey, int row, int column) {
    return work_at(storey, row, column).seg_y != 0 ? 1 : 0;
}

int node_has_both_segments(int storey, int row, int column) {
    return node_has_x_segment(storey, row, column) && node_has_y_segment(storey, row, column) ? 1
                                                                                              : 0;
}

// Takes the positive number, so a negative mark needs its sign turned first. The pointer leads
// into a vector that build_member_segments clears and refills; do not keep it across a rebuild.
const member_segment* find_member_segment(int storey, int number) {
    if (storey < 0 || storey >= storey_slot_count) return nullptr;
    const std::vector<member_segment>& segments = two_way_work.member_segments[storey];
    if (number < 1 || number > static_cast<int>(segments.size())) return nullptr;
    return &segments[number - 1];
}

namespace {

template <typename Record>
bool record_grid_ends(const Record* table, int count, int index, member_grid_ends& out) {
    if (index < 1 || index > std::min(count, members_per_storey)) return false;
    const Record& record = table[index - 1];
    // out is written only for a live record and stays untouched on every false return.
    if (!is_live(record)) return false;
    out = {record.start_x, record.start_y, record.end_x, record.end_y};
    return true;
}

}  // namespace

bool find_member_grid_ends(int storey, int kind, int index, member_grid_ends& out) {
    if (storey < 0 || storey >= storey_slot_count) return false;
    // kind is checked before it indexes hcnt, since the switch rejects other kinds only
    // afterwards.
    const int count = kind >= 1 && kind <= 3 ? vkcom.hcnt[kind][storey] : 0;
    switch (kind) {
        case segment_member_beam:
            return record_grid_ends(vkcom.g_h[storey], count, index, out);
        // Bearing walls (tw at the nodes) are read from w_h and walls (ww) from k_h.
        case segment_member_bearing_wall:
            return record_grid_ends(vkcom.w_h[storey], count, index, out);
        case segment_member_wall:
            return record_grid_ends(vkcom.k_h[storey], count, index, out);
        default:
            return false;
    }
}
