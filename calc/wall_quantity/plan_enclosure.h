// How the quarter-division check and the side-part requirement see a storey's plan: which
// cells are enclosed by walls, which lie under an enclosed part of a storey above, where
// the building starts and how far it reaches, where the quarter lines fall, and how much
// floor or wall lies in an end quarter. Coordinates are metres unless said otherwise; axis
// 0 is X, axis 1 is Y.
#pragma once

#include "calc/wall_quantity/outside_fill.h"
#include "geometry/geometry_types.h"
#include "model/member_records.h"

#include <vector>

// One cell of the cell work table: its rectangle (m).
struct plan_cell {
    double x0, y0, x1, y1;
};

// The planes and values one caller keeps from run to run.
struct plan_enclosure_grids {
    explicit plan_enclosure_grids(double cut_tolerance) : tolerance(cut_tolerance) {}

    // 0 enclosed by walls, 2 outside.
    cell_plane enclosure[storey_slot_count];
    // 4 enclosed here, 3 outside here but under an enclosed cell above, 0 neither.
    cell_plane overhang[storey_slot_count];
    // 1 a panel of the floor kinds 2 to 10, 2 otherwise (quarter-division check only).
    cell_plane floor_kind[storey_slot_count];
    double origin[storey_slot_count][2] = {};
    double top_wall_offset[2] = {};
    double tolerance;  // 1e-6 for the quarter-division check, 1e-4 for the requirement
    // Per storey, node row and node column; built by classify_plan_cells.
    std::vector<plan_cell> cells;

    plan_cell& cell(int storey, int x, int y) { return cells[cell_index(storey, x, y)]; }
    const plan_cell& cell(int storey, int x, int y) const { return cells[cell_index(storey, x, y)]; }
    static std::size_t cell_index(int storey, int x, int y);
};

// Quarter lines on one axis: c[0] .. c[3] are c1 .. c4.
struct quarter_cuts {
    double origin;
    double c[4];
};

// c1 = o + L/4 + e, c2 = o + L/2, c3 = o + 3L/4 - e, c4 = o + L + e: a wall or cell edge
// exactly on a quarter line belongs to the end quarter.
quarter_cuts cuts_of(double origin, double extent, double tolerance);

// Clears every storey's planes, then builds the enclosure and overhang planes of storeys
// 0 .. storeys - 1 (and the floor-kind planes when asked) and the cell work table.
// Returns 0.
int classify_plan_cells(plan_enclosure_grids& grids, int storeys, bool with_floor_kinds);

// The same without floor kinds, the enclosure planes taken from `classified`: a
// classification of the plan as it stands, of at least `storeys` storeys. The overhangs and
// the cell work table are those of `storeys` storeys.
void classify_plan_cells_from(const plan_enclosure_grids& classified, plan_enclosure_grids& grids,
                              int storeys);

// Distance from grid line 0 to the first node from which a wall or bearing wall leaves,
// least over the rows (X) and the columns (Y) of the storey.
void top_storey_wall_offsets(plan_enclosure_grids& grids, int top_storey);

// Origin and extent of the walls and bearing walls of storeys `storey` .. storeys - 1; a
// storey below the top takes no origin beyond the top storey's wall offsets. Without walls
// the origin stays 100000 and the extent -200000.
void storey_wall_extent(plan_enclosure_grids& grids, int storey, int storeys, double (&extent)[2]);

// Projections (on the other axis) of the parts of segment p1-p2 before c1, between c1 and
// c3, and after c3 on the axis; a rest no longer than 0.1 m past a cut is dropped.
void split_segment_at_cuts(int axis, plane_point p1, plane_point p2, double c1, double c3,
                           double (&lengths)[3]);

// Adds the floor of every counted cell of the storey lying in the first and in the last
// quarter of the axis to quarters[0] and quarters[3] (m2). Enclosed or overhung cells count
// whole; other-kind floor panels outside the walls count 0.4 below the top storey.
void side_quarter_cell_areas(const plan_enclosure_grids& grids, int axis, int storey,
                             int top_storey, const quarter_cuts& cuts, double (&quarters)[4]);

// The part of the range lo .. hi in each quarter, times the width w, added to quarters.
// Returns the quarters of lo and hi (-1 none).
void split_range_by_quarters(double lo, double hi, double width, const quarter_cuts& cuts,
                             double (&quarters)[4], int& low_quarter, int& high_quarter);

// The requirement's cell split: every enclosed or overhung cell of the storey, span by
// span, into the four quarters of the axis.
void split_cells_by_quarter_ranges(const plan_enclosure_grids& grids, int axis, int storey,
                                   const quarter_cuts& cuts, double (&quarters)[4]);
