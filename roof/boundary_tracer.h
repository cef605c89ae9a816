// Which transfer member carries a point of a roof plane, and the step that follows the
// outline of the area one segment of a member carries. A point belongs to the nearest member
// lying in the plane (or, with the joists' direction taken into account, to the member met
// first along the joist line through it), and on a line member to its nearest segment
// between the division points. The outline is followed by standing on a boundary point,
// looking one step ahead and turning the look-ahead point until its owner changes.
#pragma once

#include "geometry/geometry_types.h"

namespace roof {

// How points of one roof plane are given to members: the plane's plan outline, the
// direction mode (0 nearest member, 1 along X, 2 along Y), the threshold below which the
// nearest member carries whatever the direction (mm), and whether a point that meets no
// member along the joist line goes to its nearest member.
struct ownership_rule {
    int storey = 0;
    const plane_point* outline = nullptr;
    int count = 0;
    int mode = 0;
    double threshold = 0.0;
    bool nearest_fallback = false;
};

// The segment whose area is being traced: member kind (1 roof beam, 2 roof strut, 3 support
// line), member index and segment index in division_segment_list.
struct traced_segment {
    int kind = 0;
    int index = -1;
    int division = 0;
};

// The marked member (split_mark 1) that carries the point, with its kind; -1 and kind 0
// when none does, or when `inside_check` is set and the point lies outside the plane by
// more than 0.01 mm.
int nearest_transfer_member(const ownership_rule& rule, const plane_point& point, int& kind,
                            bool inside_check);
// The segment of division_segment_list nearest to the point under the same rule (0 with
// fewer than two pieces, or when no segment qualifies).
int nearest_division_segment(const plane_point& point, int mode, double threshold);
// Whether the point belongs to the segment.
bool owns_point(const ownership_rule& rule, const traced_segment& segment,
                const plane_point& point);

// Angle modes of the boundary step.
constexpr double boundary_scan = 0.0;       // turn in 3-degree steps both ways
constexpr double boundary_bisection = 1.0;  // follow a straight run: +-1 degree
constexpr double boundary_start = -100.0;   // find a first point on the boundary

// From the previous boundary point a and the current one b, the next boundary point `s`
// ahead of b (bisection: at most s ahead), or in start mode the point where the area of
// the segment ends outwards from b. 1 found (out written), 0 none, -1 when a and b are less
// than 1e-13 apart.
int next_boundary_point(const ownership_rule& rule, const traced_segment& segment,
                        const plane_point& a, const plane_point& b, double s, plane_point& out,
                        double angle_mode);

}  // namespace roof
