// Two-way (joist-less) floor panels: the member lines of every storey cut into member
// segments at the members that cross them, and the rectangles of grid cells bounded by
// segments numbered as panels, each with the load class of its floor. The work data live
// here, indexed like the node grid, and stay as the last run left them; the load areas of
// the panels (two_way_strips.h) read them within the same run.
#pragma once

#include "model/member_records.h"

#include <cstdint>
#include <vector>

// Member kinds of a segment, a strip record and the member-table rows of `hcnt`.
constexpr int segment_member_beam = 1;
constexpr int segment_member_bearing_wall = 2;
constexpr int segment_member_wall = 3;

// A stretch of one member between two crossing members. Grid line numbers from 1; the end
// lies one or more grid lines after the start along the segment's direction.
struct member_segment {
    int16_t start_x;
    int16_t start_y;
    int16_t end_x;
    int16_t end_y;
    int32_t member_kind;   // 1 beam, 2 bearing wall, 3 wall
    int32_t member_index;  // 1-based, in that member table of the storey
};

// Work fields of one grid node. Segment marks: +n where segment n starts, -n at its inner
// nodes, 0 none. Panels on either side of the node's segments, 0 none.
struct two_way_node_work {
    int32_t seg_x;
    int32_t seg_y;
    int32_t panel_below;  // beside the X segment
    int32_t panel_above;
    int32_t panel_left;  // beside the Y segment
    int32_t panel_right;
};

constexpr int two_way_panel_grid_size = 128;
constexpr int two_way_panel_class_slots = 10000;
// Every panel numbers at least its own first cell, which no later panel can start from.
static_assert((max_grid_lines - 1) * (max_grid_lines - 1) < two_way_panel_class_slots);

struct two_way_panel_work {
    two_way_node_work nodes[storey_slot_count][node_grid_size][node_grid_size];
    std::vector<member_segment> member_segments[storey_slot_count];  // segment n at [n - 1]
    int32_t two_way_panel_grid[two_way_panel_grid_size][two_way_panel_grid_size];  // [row][col]
    int32_t two_way_panel_count;  // of the storey numbered last
    int32_t two_way_panel_class[storey_slot_count][two_way_panel_class_slots];  // by panel
    bool strips_overflowed[storey_slot_count];  // the strip table of the storey ran full
};

extern two_way_panel_work two_way_work;

// Builds the segments and numbers the panels of every storey. Returns 0.
int find_two_way_panels();
// Clears the work fields and strip counts and cuts every storey's member lines. Returns 0.
int build_member_segments();
// Numbers the panel whose lower-left cell is (row, column) with the class of the floor-panel
// kind code: 0; -1 when no node to the right has a Y segment; -2 when no node above has an
// X segment.
int mark_two_way_panel(int storey, int row, int column, int kind_code);

// The number of the segment of the direction (0 X, 1 Y) starting at the node, with source 4
// (a member segment); otherwise 0 with source 0.
int segment_start_at_node(int storey, int row, int column, int direction, int& source);
int node_has_x_segment(int storey, int row, int column);
int node_has_y_segment(int storey, int row, int column);
int node_has_both_segments(int storey, int row, int column);

// Segment n (from 1) of the storey; null when there is none.
const member_segment* find_member_segment(int storey, int number);

// Grid line numbers (from 1) of a member's ends as its record stores them.
struct member_grid_ends {
    int start_x;
    int start_y;
    int end_x;
    int end_y;
};
// The ends of member `index` (from 1) of kind 1 beam, 2 bearing wall or 3 wall on the storey;
// false when the kind is another, the index lies beyond the storey's records or the record
// is dead.
bool find_member_grid_ends(int storey, int kind, int index, member_grid_ends& out);
