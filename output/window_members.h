// Members of a plan inside the current page window: which member a node's entry names for
// the window, and the member's run clipped to the window's grid lines.
#pragma once

#include "model/member_records.h"
#include "output/page_windows.h"

// The member number (1 to the table's capacity) the node entry of direction d (0 X, 1 Y)
// names for the window: a positive entry is the member starting at the node; on the
// window's first X column (X members) or first Y row (Y members) a negative entry, the
// member passing the node, is taken too, so that a member entering from outside is drawn
// from the window edge. 0 none.
int window_member_number(int entry, int direction, int iy, int ix,
                         const grid_window_index& first, int capacity = members_per_storey);

// A member's run between grid numbers (from 1).
struct grid_run {
    int start_x = 0;
    int start_y = 0;
    int end_x = 0;
    int end_y = 0;
};

// The run clipped to the window: start at least the first indices + 1, end at most the last
// + 1. False when the clipped ends coincide or lie outside the node grid.
bool clip_run_to_window(const grid_run& run, const grid_window_index& first,
                        const grid_window_index& last, grid_run& clipped);

// The run of a member record.
template <typename Record>
grid_run run_of(const Record& member) {
    return {member.start_x, member.start_y, member.end_x, member.end_y};
}
