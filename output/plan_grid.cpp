// The plan grid: counted spans and storeys, and the walls found on its spans.
#include "output/plan_grid.h"

#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/figure_page.h"
#include "output/grid_measures.h"

#include <cstdlib>

// All three stay 0 until count_grid_spans has filled them. With a storey count of 0
// check_grid_index answers -1 for every floor, so the counting has to come before the span
// lookups.
int plan_span_count_x = 0;
int plan_span_count_y = 0;
int plan_storey_count = 0;

namespace {

// Spans are counted by the same rule as the figures measure them.
int count_spans(const double* span_lengths) { return sum_span_list(span_lengths).count; }

int span_count(int direction) { return direction == 0 ? plan_span_count_x : plan_span_count_y; }

// There is one more node than spans on a line, hence the inclusive upper bounds: 3 X spans give
// nodes ix 0 to 3.
bool is_counted_node(int iy, int ix) {
    return ix >= 0 && ix <= plan_span_count_x && iy >= 0 && iy <= plan_span_count_y;
}

// Tests against the size of the storey tables, not against the number of storeys the building has;
// check_grid_index does the latter.
bool is_storey_slot(int floor) { return floor >= 0 && floor < storey_slot_count; }

// Numbers count from 1 and table slots from 0, so a number that passes here is used as index
// number - 1. Zero and negative node entries fail.
bool is_member_number(int number) { return number >= 1 && number <= members_per_storey; }

const node_record& node_at(int floor, int iy, int ix) { return vkcom.htbl[floor][iy][ix]; }

// The member's start and end along the direction, counted from 1.
struct member_reach {
    int start;
    int end;
};

// A template because bearing walls and walls are different record types that share the names of
// their start and end fields.
template <typename Record>
member_reach reach_along(const Record& member, int direction) {
    if (direction == 0) return {member.start_x, member.end_x};
    return {member.start_y, member.end_y};
}

// A member reaching from grid number start to end covers the span that starts at index span.
bool covers_span(member_reach reach, int span) {
    // Span index 2 lies between grid numbers 3 and 4, so a member covers it when it starts at 3 or
    // before and ends at 4 or after.
    return reach.start <= span + 1 && reach.end >= span + 2;
}

// The section width (mm) of the bearing wall's section-check record; false when the wall has
// none, or names one the results do not hold.
bool bearing_wall_width(int floor, int number, double& width) {
    const beam_check_record* check = find_beam_check_record(
        vkcom.case_wall_tables[0][floor][number - 1].design.section_check_number);
    if (check == nullptr) return false;
    width = static_cast<double>(check->width()) * 10.0;
    return true;
}

// The node's bearing-wall entry with the wall's width, or 0.
int bearing_wall_entry(int direction, int floor, int iy, int ix, double& width) {
    if (!is_counted_node(iy, ix) || !is_storey_slot(floor)) return 0;
    const int entry = node_at(floor, iy, ix).tw[direction];
    // The sign only tells a start from a pass-through, so range and width are looked up by the
    // absolute value: an entry of -5 reads the width of wall 5 and is still returned as -5.
    if (entry == 0 || !is_member_number(std::abs(entry))) return 0;
    if (!bearing_wall_width(floor, std::abs(entry), width)) return 0;
    return entry;
}

model_point node_position(int floor, int iy, int ix) {
    const double* za = node_at(floor, iy, ix).za;
    return {za[0], za[1], 0.0};
}

}  // namespace

void count_grid_spans(int& storeys, int& y_spans, int& x_spans) {
    x_spans = count_spans(vkcom.building_shape.span_lengths_x);
    y_spans = count_spans(vkcom.building_shape.span_lengths_y);
    // A penthouse adds one storey whatever the flag's non-zero value: kai 5 with the flag set
    // counts 6.
    storeys = vkcom.kai + (vkcom.penthouse_flag != 0 ? 1 : 0);
}

int check_grid_index(int direction, int mode, int floor, int iy, int ix) {
    if (ix < 0 || iy < 0 || floor < 0 || floor >= plan_storey_count) return -1;
    if (mode == 0) return ix > plan_span_count_x || iy > plan_span_count_y ? -1 : 0;
    if (mode != 1) return 0;
    // Along X the last grid line starts no span, but the line itself may be the last Y line: with
    // 3 X spans and 2 Y spans, ix runs to 2 and iy to 2. Along Y the two bounds swap roles.
    if (direction == 0) return ix >= plan_span_count_x || iy > plan_span_count_y ? -1 : 0;
    return iy >= plan_span_count_y || ix > plan_span_count_x ? -1 : 0;
}

int find_member_across_span(int table, int direction, int floor, int iy, int ix) {
    if (check_grid_index(direction, 1, floor, iy, ix) != 0) return 0;
    const int span = direction == 0 ? ix : iy;
    // A member answers only from its start node, so the walk goes from the span's own node back to
    // the first line. For span 3 and a wall from grid number 2 to 5, the nodes at 3 and 2 give
    // nothing and the one at index 1 answers. The nearest start that covers the span wins.
    for (int n = span; n >= 0; --n) {
        const int number = direction == 0
                               ? node_member_covers_span(table, 0, floor, iy, n, span)
                               : node_member_covers_span(table, 1, floor, n, ix, span);
        if (number != 0) return number;
    }
    return 0;
}

int node_member_covers_span(int table, int direction, int floor, int iy, int ix, int span) {
    // The floor has to be both a counted storey and a slot of the tables, since the node and
    // member tables are indexed with it below.
    if (check_grid_index(direction, 0, floor, iy, ix) != 0 || floor >= storey_slot_count)
        return 0;
    const node_record& node = node_at(floor, iy, ix);
    const int number = table == bearing_wall_table ? node.tw[direction] : node.ww[direction];
    // This also turns away the negative entries of nodes a wall merely passes through, which keeps
    // the answer tied to the start node.
    if (!is_member_number(number)) return 0;
    const member_reach reach = table == bearing_wall_table
                                   ? reach_along(vkcom.w_h[floor][number - 1], direction)
                                   : reach_along(vkcom.k_h[floor][number - 1], direction);
    // The last span index is the count minus 1, so a member reaching beyond the counted grid is
    // not reported there.
    if (span + 1 > span_count(direction)) return 0;
    return covers_span(reach, span) ? number : 0;
}

int bearing_wall_on_edge(int direction, int floor, int iy, int ix, double& width) {
    return bearing_wall_entry(direction, floor, iy, ix, width);
}

int bearing_wall_on_edge_alt(int direction, int floor, int iy, int ix, double& width) {
    // Dropping the sign makes start and pass-through nodes answer alike: -5 and 5 both give 5.
    return std::abs(bearing_wall_entry(direction, floor, iy, ix, width));
}

void bearing_member_grid_range(int floor, int number, member_grid_range& range) {
    // On a bad number or floor the range keeps what the caller put in it. A zeroed range covers no
    // span, because its end of 0 never reaches span + 2.
    if (!is_member_number(number) || !is_storey_slot(floor)) return;
    const bearing_wall_record& wall = vkcom.w_h[floor][number - 1];
    range.start[0] = wall.start_x;
    range.start[1] = wall.start_y;
    range.end[0] = wall.end_x;
    range.end[1] = wall.end_y;
}

int bearing_wall_band_at_node(int direction, int floor, int iy, int ix, int span,
                              model_point* corners) {
    double width = 0.0;
    const int entry = bearing_wall_on_edge(direction, floor, iy, ix, width);
    // Zero means no usable wall and a negative entry a wall that started at an earlier node; both
    // leave the corners unwritten.
    if (entry < 1) return 0;
    member_grid_range range{};
    bearing_member_grid_range(floor, entry, range);
    const member_reach reach = direction == 0 ? member_reach{range.start[0], range.end[0]}
                                              : member_reach{range.start[1], range.end[1]};
    if (span < 0 || span + 1 > span_count(direction) || !covers_span(reach, span)) return 0;
    // The axis joins the two nodes that bound this one span, not the wall's ends, so a wall over
    // several spans gets a separate band for each.
    const model_segment axis = direction == 0
                                   ? model_segment{node_position(floor, iy, span),
                                                   node_position(floor, iy, span + 1)}
                                   : model_segment{node_position(floor, span, ix),
                                                   node_position(floor, span + 1, ix)};
    frame_band_corners(direction, width, axis, corners);
    return 1;
}

// Walks back to the wall's start node as find_member_across_span does, but needs the wall's width
// as well: a wall without a section-check record gives no band and the walk goes on past it. It
// stops at the first band, so the corners are written once.
int find_bearing_wall_across_span(int direction, int floor, int iy, int ix,
                                  model_point* corners) {
    if (!is_counted_node(iy, ix)) return 0;
    if (direction == 0) {
        for (int n = ix; n >= 0; --n)
            if (bearing_wall_band_at_node(0, floor, iy, n, ix, corners) == 1) return 1;
    } else {
        for (int n = iy; n >= 0; --n)
            if (bearing_wall_band_at_node(1, floor, n, ix, iy, corners) == 1) return 1;
    }
    return 0;
}

const column_record* column_at_node(int floor, int iy, int ix) {
    return live_column(floor, vkcom.htbl[floor][iy][ix].cc);
}

// The figure's limits are saved before they are overwritten, and the destructor puts them back on
// every way out of the block. Nested scopes unwind in reverse order, each restoring what it found.
whole_grid_scope::whole_grid_scope() : x_(figure_span_limit_x), y_(figure_span_limit_y) {
    figure_span_limit_x = plan_span_count_x;
    figure_span_limit_y = plan_span_count_y;
}

whole_grid_scope::~whole_grid_scope() {
    figure_span_limit_x = x_;
    figure_span_limit_y = y_;
}

// The figure limits say what is drawn and node_grid_size what the node table holds; a node has to
// satisfy both before it is looked up.
bool in_figure_grid(int floor, int iy, int ix) {
    return floor >= 0 && floor < storey_slot_count && ix >= 0 && ix <= figure_span_limit_x &&
           iy >= 0 && iy <= figure_span_limit_y && ix < node_grid_size && iy < node_grid_size;
}

int column_outline_at_node(int floor, int iy, int ix, model_point* corners) {
    if (!in_figure_grid(floor, iy, ix)) return 0;
    const int number = node_at(floor, iy, ix).cc;
    if (number < 1 || number > members_per_storey) return 0;
    const column_record& column = vkcom.c_h[floor][number - 1];
    // The column's own grid numbers count from 1 and become node indices below by subtracting 1,
    // so they must lie between 1 and node_grid_size.
    if (!is_live(column) || column.grid_x < 1 || column.grid_x > node_grid_size ||
        column.grid_y < 1 || column.grid_y > node_grid_size)
        return 0;
    const model_point centre = node_position(floor, column.grid_y - 1, column.grid_x - 1);
    // Half the side in mm: a d of 60 gives a 600 mm side and corners 300 mm either way from the
    // centre.
    const double half = static_cast<double>(column.d) * 10.0 / 2.0;
    const double dx[4] = {-half, half, half, -half};
    const double dy[4] = {-half, -half, half, half};
    // Only x and y are written; the z of each corner stays as the caller left it.
    for (int k = 0; k < 4; ++k) {
        corners[k].x = centre.x + dx[k];
        corners[k].y = centre.y + dy[k];
    }
    return number;
}
