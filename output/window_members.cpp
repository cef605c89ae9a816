// Members of a plan inside the current page window.
#include "output/window_members.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool valid_grid_number(int number) { return number >= 1 && number <= node_grid_size; }

}  // namespace

int window_member_number(int entry, int direction, int iy, int ix,
                         const grid_window_index& first, int capacity) {
    const bool first_line = direction == 0 ? ix == first.x : iy == first.y;
    // Dropping the sign only on the window's first line draws a passing member once: entry -7
    // gives 7 there, but stays negative further in and yields 0.
    const int number = first_line ? std::abs(entry) : entry;
    return number >= 1 && number <= capacity ? number : 0;
}

bool clip_run_to_window(const grid_run& run, const grid_window_index& first,
                        const grid_window_index& last, grid_run& clipped) {
    // Window indices count from 0 and grid numbers from 1: with first.x 2, a run from 1 to 6
    // starts at 3.
    clipped.start_x = std::max(run.start_x, first.x + 1);
    clipped.start_y = std::max(run.start_y, first.y + 1);
    clipped.end_x = std::min(run.end_x, last.x + 1);
    clipped.end_y = std::min(run.end_y, last.y + 1);
    if (clipped.start_x == clipped.end_x && clipped.start_y == clipped.end_y) return false;
    // Callers subtract 1 from these numbers to index the node table.
    return valid_grid_number(clipped.start_x) && valid_grid_number(clipped.start_y) &&
           valid_grid_number(clipped.end_x) && valid_grid_number(clipped.end_y);
}
