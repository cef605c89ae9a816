// The effective wall length tables of section 2.1 under each storey's bearing-wall plan:
// per direction the bearing walls grid line by grid line, grouped by multiplier, with
// αi × li, the effective wall length Ld (Σαili) and the allowable strength Pi, running per
// line, and the storey's totals, the total strength also with the stiffness reduction.
#pragma once

#include <vector>

// Walls of one multiplier on a grid line and their summed length (m).
struct wall_group {
    float multiplier;
    float length;
};

// The groups of the last collection, by ascending multiplier.
extern std::vector<wall_group> line_wall_groups;
extern std::vector<wall_group> cross_wall_groups;

// The walls registered along grid line `line` of direction `direction` (0 X: a row, 1 Y:
// a column) of storey index `storey`, counted with their length along that direction,
// into line_wall_groups. The multipliers are those in the walls, not capped. Returns the
// number of groups.
int collect_line_wall_groups(int storey, int direction, int line);

// The inclined walls registered along grid line `line` of the other direction, counted
// with their projection on `direction`, into cross_wall_groups. Returns the number of
// groups.
int collect_cross_wall_groups(int storey, int direction, int line);

// Both directions' tables of storey `storey` (from 1; the penthouse is kai + 1) with the
// report's page handling; full_page non-zero when the tables begin a page, 0 under the
// plan in the upper half of one. The reduced total is shown at most at the plain one.
// Returns 0.
int print_effective_wall_length_table(int full_page, int storey);

// One direction's table of storey `storey` (from 1) for a drawing: no page handling, the
// reduced total as summed. Returns 0.
int write_effective_wall_length_table_unpaged(int direction, int storey);
