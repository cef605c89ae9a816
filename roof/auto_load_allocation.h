// 荷重割自動作成: every roof plane of a storey divided into load polygons, one per segment of
// each transfer member lying in the plane, each bound to its member as if the user had
// drawn it. The outline of a segment's area is traced point by point with the boundary
// tracer and stored as an ordinary load polygon.
#pragma once

#include "geometry/geometry_types.h"

#include <vector>

namespace roof {

// The conditions chosen in 荷重割自動作成時の条件設定.
struct allocation_options {
    bool all_storeys = true;       // every named storey, else the current one
    bool clear_first = true;       // the storey's load polygons are removed first
    bool joist_direction = false;  // points go to members along the plane's joists
    bool nearest_fallback = true;  // ... or to the nearest member when none is met
};

// The traced chain holds this many points; an attempt that fills it starts again with the
// next step length.
constexpr int traced_chain_capacity = 2560;
constexpr double boundary_step_lengths[] = {10.0, 5.0, 3.0, 2.0};  // mm, one per attempt

// Results of store_traced_load_polygon.
constexpr int traced_polygon_stored = 0;
constexpr int traced_polygon_bad_kind = -1;
constexpr int traced_polygon_too_small = -2;
constexpr int traced_polygon_too_few_points = -3;
constexpr int traced_polygon_table_full = -4;

// Sets split_mark 1 on every roof beam, support line and strut of the storey lying in the
// outline (5 mm edge band; a line member by its ends or any hundredth of its length), 0 on
// the others. Returns the number marked.
int mark_members_in_plane(int storey, const plane_point* outline, int count);
// The segment cut to the outline: an end outside moves to the crossing with the outline
// nearest to it and takes the height along the segment. Returns 0.
int clip_segment_to_outline(const model_segment& segment, const plane_point* outline, int count,
                            model_segment& out);
// Lays the traced outline down as a load polygon of the storey carried by the member (kind
// 1 roof beam, 2 strut, 3 support line), with the floor list, zone and joist direction of
// roof plane `plane`, whose height the points take first. Returns one of the results above.
int store_traced_load_polygon(int storey, int kind, int member, int plane, int floor_list, int zone,
                              int joist_direction, std::vector<model_point> points);
// Merges runs of short edges of an outline of 128 points or more; returns the new count.
int thin_out_outline(std::vector<model_point>& points);

// Divides every roof plane of the storey; returns the number of polygons that found no free
// slot in the storey's table.
int allocate_storey_loads(int storey, const allocation_options& options);

}  // namespace roof
