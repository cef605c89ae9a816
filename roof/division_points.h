// The points at which a segment drawn on a storey is crossed by other things - support
// lines and struts for a new roof beam, whatever is displayed for the crossing registration,
// the transfer members for the automatic load allocation - and the pieces between them.
#pragma once

#include "geometry/geometry_types.h"

#include <vector>

namespace roof {

enum division_search {
    roof_beam_division = 0,     // support lines crossing it, struts standing on it
    crossing_registration = 3,  // what the 交点登録 options name
    allocation_division = 4,    // roof beams, support lines and struts but one member
};
// The member a search leaves out (kind 1 roof beam, 2 roof strut, 3 support line; index
// 0-based); kind 0 leaves nothing out.
struct excluded_member {
    int kind = 0;
    int index = -1;
};
constexpr int division_point_capacity = 256;

// P, then the division points in order along P-Q with interpolated heights, then Q; the
// result is the number of division points (at most division_point_capacity).
int find_division_points(division_search mode, int storey, const model_segment& segment,
                         std::vector<model_point>& result, excluded_member excluded = {});
// The pieces between consecutive points of find_division_points, kept in
// division_segment_list; returns their number.
int build_division_segments(division_search mode, int storey, const model_segment& segment,
                            excluded_member excluded = {});
extern std::vector<model_segment> division_segment_list;

}  // namespace roof
