// Member outlines of a frame elevation.
#include "drawings/elevation_outlines.h"

#include "drawings/joint_plan_parts.h"
#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/plan_grid.h"

namespace {

// What the elevation reads of a beam, bearing wall or wall along its grid line.
struct line_member {
    // One-based number in its storey's table, so the record itself sits at index number - 1.
    int number = 0;
    int start = 0;  // grid numbers along the line, from 1
    int end = 0;
    // Section number of the record; elevation_label_member passes over a member whose value is
    // below 1.
    int group = 0;
    // Key that checked_depth hands to find_beam_check_record; the outline's depth comes from that
    // record, not from the member.
    int check_number = 0;
};

// One body serves beams, bearing walls and walls because their records share these field names.
// Direction 0 reads the x grid numbers, any other value the y numbers.
template <typename Record>
line_member line_member_of(int number, const Record& record, int direction) {
    line_member member;
    member.number = number;
    member.start = direction == 0 ? record.start_x : record.start_y;
    member.end = direction == 0 ? record.end_x : record.end_y;
    member.group = record.design.section_number;
    member.check_number = record.design.section_check_number;
    return member;
}

// Keeps the storey inside 0 to storey_slot_count - 1 before it is used as a table index.
bool is_storey(int storey) {
    return storey >= 0 && storey < storey_slot_count;
}

// The storey is tested first, so check_grid_index runs only with a storey in range; its answer 0
// means the indices are accepted.
bool is_node(int storey, int iy, int ix) {
    return is_storey(storey) && check_grid_index(0, 0, storey, iy, ix) == 0;
}

// The live member of that kind that starts at the node in the direction; false when the
// node's entry is below 1, outside the table or names a dead record.
bool member_starting_at(int kind, int direction, int storey, int iy, int ix, line_member& out) {
    // The node is read without a bounds check here, so callers must have checked storey, iy and ix
    // first.
    const node_record& node = vkcom.htbl[storey][iy][ix];
    const int number = kind == elevation_beam           ? node.gg[direction]
                       : kind == elevation_bearing_wall ? node.tw[direction]
                                                        : node.ww[direction];
    // This has to come before the lookups below: number 0 would turn into index -1, while 1 reads
    // index 0 and members_per_storey the last entry used.
    if (number < 1 || number > members_per_storey) return false;
    switch (kind) {
        case elevation_beam: {
            const beam_record& beam = vkcom.g_h[storey][number - 1];
            if (!is_live(beam)) return false;
            out = line_member_of(number, beam, direction);
            return true;
        }
        case elevation_bearing_wall: {
            const bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
            if (!is_live(wall)) return false;
            out = line_member_of(number, wall, direction);
            return true;
        }
        // Any kind other than beam or bearing wall is looked up as a wall, matching the last
        // branch of the number selection above.
        default: {
            const wall_record& wall = vkcom.k_h[storey][number - 1];
            if (!is_live(wall)) return false;
            out = line_member_of(number, wall, direction);
            return true;
        }
    }
}

// Position of the node along the line of the direction, and the node at another position.
int position_along(int direction, int iy, int ix) {
    return direction == 0 ? ix : iy;
}

// Only the index along the line is replaced by position (from 0); the other index stays that of
// the node, so the reading remains on the same grid line.
double coordinate_at(int direction, int storey, int iy, int ix, int position) {
    const node_record& node =
        direction == 0 ? vkcom.htbl[storey][iy][position] : vkcom.htbl[storey][position][ix];
    return node.za[direction];
}

// The end position of the member on the line, -1 when it lies outside the counted grid.
int end_position(int direction, int storey, int iy, int ix, const line_member& member) {
    // Grid numbers count from 1 and positions from 0: an end number of 5 is position 4. An end
    // number of 0 becomes -1, which is left to is_node to judge.
    const int end = member.end - 1;
    const bool inside = direction == 0 ? is_node(storey, iy, end) : is_node(storey, end, ix);
    return inside ? end : -1;
}

// The outline between two coordinates along the line and two levels.
void write_outline(double from, double to, double bottom, double top, model_point* corners) {
    corners[bottom_start] = {from, bottom, 0.0};
    corners[bottom_end] = {to, bottom, 0.0};
    corners[top_end] = {to, top, 0.0};
    corners[top_start] = {from, top, 0.0};
}

// Depth (mm) of the member's section-check record; false when it has none.
bool checked_depth(const line_member& member, double& depth) {
    // A member without a check record has no known depth. The depth argument is then left as it
    // was, so callers must test the result before using it.
    const beam_check_record* check = find_beam_check_record(member.check_number);
    if (check == nullptr) return false;
    // The factor 10 brings the record's depth to the millimetres of the zz levels: 60 becomes 600.
    depth = static_cast<double>(check->depth()) * 10.0;
    return true;
}

// The order is the priority at a node where several kinds start: beam first, then bearing wall,
// then wall.
constexpr int line_member_kinds[] = {elevation_beam, elevation_bearing_wall, elevation_wall};

// The wall of the table starting at the node, with its end position; false when none does or
// its end lies outside the grid or at its start.
bool wall_on_line(int direction, int table, int storey, int iy, int ix, line_member& wall,
                  int& end) {
    if (!is_node(storey, iy, ix)) return false;
    const int kind = table == bearing_wall_table ? elevation_bearing_wall : elevation_wall;
    if (!member_starting_at(kind, direction, storey, iy, ix, wall)) return false;
    end = end_position(direction, storey, iy, ix, wall);
    // A member whose end falls on its own start position would give an outline of no width, so it
    // counts as no wall.
    return end >= 0 && end != position_along(direction, iy, ix);
}

}  // namespace

int elevation_column_outline(int direction, int storey, int iy, int ix, model_point* corners) {
    if (!is_node(storey, iy, ix)) return 0;
    const int number = vkcom.htbl[storey][iy][ix].cc;
    // The column's grid numbers are checked before they are lowered by 1 to index htbl below,
    // since the record may name a node other than the one asked for.
    const column_record* column = column_at_node(storey, iy, ix);
    if (column == nullptr || column->grid_x < 1 || column->grid_x > node_grid_size ||
        column->grid_y < 1 || column->grid_y > node_grid_size)
        return 0;
    const double at = vkcom.htbl[storey][column->grid_y - 1][column->grid_x - 1].za[direction];
    // The axis runs vertically at one horizontal coordinate, from the storey's lower level to its
    // upper one; frame_band_corners widens it by the column's d in millimetres.
    const model_segment axis{{at, vkcom.zz[storey], 0.0}, {at, vkcom.zz[storey + 1], 0.0}};
    frame_band_corners(1, static_cast<double>(column->d) * 10.0, axis, corners);
    return number;
}

int elevation_beam_at_node(int direction, int storey, int iy, int ix, int span, int& kind,
                           model_point* corners) {
    // kind is cleared first but set again once a member with a depth is found, before the span
    // test. A return of 0 can therefore leave kind nonzero; callers go by the number.
    kind = no_elevation_member;
    if (!is_storey(storey) || check_grid_index(direction, 1, storey, iy, ix) != 0) return 0;
    line_member member;
    int found = no_elevation_member;
    for (int candidate : line_member_kinds)
        if (member_starting_at(candidate, direction, storey, iy, ix, member)) {
            found = candidate;
            break;
        }
    double depth = 0.0;
    // The first kind found decides for the node. If it lacks a check record the later kinds are
    // not tried, unlike in elevation_label_member.
    if (found == no_elevation_member || !checked_depth(member, depth)) return 0;
    kind = found;
    const int spans = direction == 0 ? plan_span_count_x : plan_span_count_y;
    // Span n lies between grid numbers n + 1 and n + 2. A member from 2 to 5 thus covers spans 1,
    // 2 and 3, and fails for span 4 because 5 is less than 6. The limits on span also hold before
    // its two nodes are read below.
    if (member.start > span + 1 || member.end < span + 2 || span < 0 || span + 1 > spans) return 0;
    // The member hangs from the storey's upper level: with that level at 3500 and a depth of 600
    // the outline runs from 2900 to 3500.
    const double top = vkcom.zz[storey + 1];
    write_outline(coordinate_at(direction, storey, iy, ix, span),
                  coordinate_at(direction, storey, iy, ix, span + 1), top - depth, top, corners);
    return member.number;
}

int find_elevation_beam_across_span(int direction, int storey, int iy, int ix, int& kind,
                                    model_point* corners) {
    kind = no_elevation_member;
    if (!is_storey(storey) || check_grid_index(direction, 1, storey, iy, ix) != 0) return 0;
    const int span = position_along(direction, iy, ix);
    // The walk goes back towards the start of the line, as a member covering the span may start
    // several nodes earlier. The span asked for stays fixed while n moves, and the nearest member
    // that reaches over it wins.
    for (int n = span; n >= 0; --n) {
        const int number = direction == 0
                               ? elevation_beam_at_node(0, storey, iy, n, span, kind, corners)
                               : elevation_beam_at_node(1, storey, n, ix, span, kind, corners);
        if (number != 0) return number;
    }
    // A node that was turned down for its reach may have left its kind here, so it is cleared
    // again.
    kind = no_elevation_member;
    return 0;
}

int elevation_wall_outline(int direction, int table, int storey, int iy, int ix,
                           model_point* corners) {
    line_member wall;
    int end = 0;
    if (!wall_on_line(direction, table, storey, iy, ix, wall, end)) return 0;
    const int start = position_along(direction, iy, ix);
    // Unlike a beam's outline this one fills the storey, so no check record or depth is needed.
    write_outline(coordinate_at(direction, storey, iy, ix, start),
                  coordinate_at(direction, storey, iy, ix, end), vkcom.zz[storey],
                  vkcom.zz[storey + 1], corners);
    return wall.number;
}

int elevation_wall_end(int direction, int table, int storey, int iy, int ix) {
    line_member wall;
    int end = 0;
    // Uses the same test as elevation_wall_outline, so the two agree on whether a wall stands at
    // the node.
    return wall_on_line(direction, table, storey, iy, ix, wall, end) ? end : -1;
}

int elevation_label_member(int direction, int storey, int iy, int ix, int& group,
                           model_point* corners) {
    if (!is_node(storey, iy, ix)) return no_elevation_member;
    // A kind that lacks a group, a depth or an end inside the grid is passed over and the next one
    // tried. group and corners are written only for the kind that is returned.
    for (int kind : line_member_kinds) {
        line_member member;
        double depth = 0.0;
        if (!member_starting_at(kind, direction, storey, iy, ix, member) || member.group < 1 ||
            !checked_depth(member, depth))
            continue;
        const int end = end_position(direction, storey, iy, ix, member);
        if (end < 0) continue;
        const double top = vkcom.zz[storey + 1];
        write_outline(coordinate_at(direction, storey, iy, ix, position_along(direction, iy, ix)),
                      coordinate_at(direction, storey, iy, ix, end), top - depth, top, corners);
        group = member.group;
        return kind;
    }
    return no_elevation_member;
}
